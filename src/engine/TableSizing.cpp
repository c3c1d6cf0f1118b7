/*
 * Fits the cards to the screen width and stores the sizes and spacing derived from them in
 * GameData.
 */
#include "engine/TableSizing.h"

#include "engine/GameData.h"
#include "platform/Math.h"

namespace {
// The layout is designed for a screen this many pixels wide.
constexpr float DESIGN_WIDTH = 800;
}  // namespace

void SizeTable(Platform::Vec2 screen, Platform::Vec2 card, float templateScale) {
    GameData::SCREEN_WIDTH = screen.x;
    GameData::SCREEN_HEIGHT = screen.y;
    GameData::CARD_WIDTH = card.x;
    GameData::CARD_HEIGHT = card.y;
    GameData::CARD_SCALE = templateScale;
    // Card width and pixels per unit cancel out, leaving templateScale * screen width / 800: a
    // 1200-pixel screen with scale 1 gives 1.5. The card width must not be zero.
    GameData::CARD_SCALE = GameData::CARD_SCALE * (GameData::SCREEN_WIDTH * GameData::CARD_WIDTH * Platform::PIXELS_PER_UNIT) /
                           (GameData::CARD_WIDTH * DESIGN_WIDTH * Platform::PIXELS_PER_UNIT);
    GameData::CARD_WIDTH = GameData::CARD_WIDTH * GameData::CARD_SCALE;
    GameData::CARD_HEIGHT = GameData::CARD_HEIGHT * GameData::CARD_SCALE;
    // The spacings must follow the scaling above, since they are fractions of the final card size.
    GameData::CARD_RATIO = GameData::CARD_HEIGHT / GameData::CARD_PERCENT;
    GameData::CARDDRAW_RATIO = GameData::CARD_WIDTH / GameData::CARDDRAW_PERCENT;
    GameData::CARD_PADDING_HEIGHT = GameData::CARD_HEIGHT;
}
