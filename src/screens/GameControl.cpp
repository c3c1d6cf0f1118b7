// Start-up sizing of the screen, the cards, the camera and the background.
#include "screens/GameControl.h"

#include "engine/Config.h"
#include "engine/GameData.h"
#include "engine/TableSizing.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace {


// The picture's own size in world units, before any object scale.
Platform::Vec2 SpriteSize(const Platform::SpriteRenderer& sprite) {
    if (sprite.size.x != 0 && sprite.size.y != 0) return sprite.size;
    if (!sprite.sprite) return {};
    return {sprite.sprite->Width() / Platform::PIXELS_PER_UNIT, sprite.sprite->Height() / Platform::PIXELS_PER_UNIT};
}

}  // namespace

void GameControl::Awake() {
    Config::URL_RATE += Platform::Runtime::Get().app.Identifier();
    InitGameData();
}

void GameControl::InitGameData() {
    if (!m_SpriteCard || !m_PrefabCard || !m_Camera) {
        Platform::Log::Error("GameControl: card image, card template and camera must be set by the scene");
        return;
    }
    const Platform::Vec2 card = SpriteSize(*m_SpriteCard);
    if (card.x <= 0 || card.y <= 0) {
        Platform::Log::Error("GameControl: the card image has no size; give it a size or a picture");
        return;
    }
    SizeTable(Platform::Runtime::Get().app.ScreenSize(), card, m_PrefabCard->LocalScale().x);
    // One world unit spans 100 pixels and the origin lies at the screen centre.
    m_Camera->orthographicSize = GameData::SCREEN_HEIGHT / (2 * Platform::PIXELS_PER_UNIT);
    SetUpPositionUI();
}

void GameControl::SetUpPositionUI() {
    if (!m_BackGround) return;
    const float width = m_BackGround->WorldSize().x;
    if (width <= 0) return;
    const float s = GameData::SCREEN_WIDTH / (width * Platform::PIXELS_PER_UNIT) * 1.25f;
    if (s > 1) m_BackGround->gameObject().SetLocalScale({s, s, 1});
}
