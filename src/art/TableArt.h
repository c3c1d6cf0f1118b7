// The pictures of the table itself: the felt, the outlines of empty piles, the hint glow and the
// mark of an empty stock.
#pragma once

#include "art/Glyph.h"
#include "platform/Image.h"
#include "platform/Math.h"

namespace Art {

// The glow reaches this far (in pixels) beyond every side of a card `cardWidth` wide.
int HintGlowMargin(int cardWidth);

// Card-sized faint rounded outline of an empty column.
Platform::ImagePtr SlotOutline(int cardWidth);
// The same for a foundation, with the faint letter `ace` ("A") in the middle.
Platform::ImagePtr FoundationSlot(int cardWidth, const Glyph& ace);
// A soft glowing rounded frame, card size plus HintGlowMargin on every side, centred on the card.
Platform::ImagePtr HintGlow(int cardWidth, Platform::Color color = Platform::Color::Hex(0xFFD54A));
// Card-sized recycle mark shown on the empty stock; drawn opaque white, the table shows it faint.
Platform::ImagePtr EmptyStock(int cardWidth);

// A soft shadow to lie under a card: card size plus CardShadowMargin on every side, centred on the
// card; it falls a little downwards.
int CardShadowMargin(int cardWidth);
Platform::ImagePtr CardShadow(int cardWidth);

// Green felt with fine grain, soft mottling and a vignette.
Platform::ImagePtr Felt(int width, int height);
// The felt to be shown at `width` x `height`, painted FELT_REDUCTION times smaller on each side and
// marked smooth: it is soft enough to be stretched, and a phone-sized felt would be many megabytes.
constexpr int FELT_REDUCTION = 4;
Platform::ImagePtr ShownFelt(int width, int height);
// Paints rows [y0, y1) of a felt picture, so that several threads can share one.
void PaintFeltRows(Platform::Image& image, int y0, int y1);

}  // namespace Art
