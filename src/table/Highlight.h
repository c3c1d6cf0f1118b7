// The highlight drawn around a card or the stock: a child picture sized from its pixel size relative
// to the picture it surrounds, so that the art decides how far a glow reaches beyond its card.
#pragma once

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"

namespace Highlight {

// `base` scaled by the pixel ratio of `image` to `reference` (base itself when either is missing).
inline Platform::Vec2 SizeAround(const Platform::ImagePtr& image, const Platform::ImagePtr& reference,
                             Platform::Vec2 base) {
    if (!image || !reference || reference->Width() <= 0 || reference->Height() <= 0) return base;
    return {base.x * static_cast<float>(image->Width()) / static_cast<float>(reference->Width()),
            base.y * static_cast<float>(image->Height()) / static_cast<float>(reference->Height())};
}

// A hidden highlight child of `owner`, drawn just behind it and in front of whatever lies one depth
// step further back (the card below it).
inline Platform::GameObject& Add(Platform::GameObject& owner, const char* name,
                                const Platform::ImagePtr& image, const Platform::ImagePtr& reference,
                                Platform::Vec2 base) {
    constexpr float BEHIND = 0.5f;
    Platform::GameObject& border = owner.world().Create(name, &owner);
    auto& glow = border.AddComponent<Platform::SpriteRenderer>();
    glow.sprite = image;
    glow.size = SizeAround(image, reference, base);
    border.SetLocalPosition({0, 0, BEHIND});
    border.SetActive(false);
    return border;
}

}  // namespace Highlight
