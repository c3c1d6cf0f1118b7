/*
 * Places UI elements on the screen, combines what their enclosing panels say, calls button
 * listeners and renders label pictures on demand. The group queries climb from the element's own
 * object to the root, so a panel on that same object counts too.
 */
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Panel.h"
#include "platform/Runtime.h"
#include "platform/UiButton.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"

namespace Platform {

Rect UiElement::ScreenRect() const {
    const Vec2 screen = Runtime::Get().app.ScreenSize();
    const Vec3 p = gameObject().Position();
    const Vec3 s = gameObject().LossyScale();
    // The y axis flips here: on a screen 600 high, an object at y = 100 has its centre at 300 -
    // 100 = 200 from the top.
    return {{screen.x / 2 + p.x, screen.y / 2 - p.y}, {std::fabs(size.x * s.x), std::fabs(size.y * s.y)}};
}

float UiElement::GroupAlpha() const {
    float a = 1;
    for (const GameObject* o = &gameObject(); o; o = o->Parent())
        if (auto* p = o->GetComponent<Panel>()) a *= p->alpha;
    return a;
}

bool UiElement::GroupCatchesTouches() const {
    for (const GameObject* o = &gameObject(); o; o = o->Parent())
        if (auto* p = o->GetComponent<Panel>(); p && !p->catchTouches) return false;
    return true;
}

bool UiElement::GroupInteractable() const {
    for (const GameObject* o = &gameObject(); o; o = o->Parent())
        if (auto* p = o->GetComponent<Panel>(); p && !p->interactable) return false;
    return true;
}

bool UiButton::Pressable() const { return interactable && IsActiveAndEnabled() && GroupInteractable(); }

void UiButton::Click() {
    // A listener may add listeners; call the ones present when the click happened.
    const auto listeners = onClick;
    for (auto& fn : listeners)
        if (fn) fn();
}

ImagePtr UiText::Rendered() const {
    if (text.empty()) return nullptr;
    // Colour and alignment are not compared, so changing them keeps the picture.
    if (m_cache && m_cacheText == text && m_cacheSize == fontSize && m_cacheBold == bold) return m_cache;
    auto* raster = Runtime::Get().Text();
    // The cache keys stay as they were, so a later call tries again.
    if (!raster) return nullptr;
    m_cache = raster->Render(text, fontSize, bold);
    m_cacheText = text;
    m_cacheSize = fontSize;
    m_cacheBold = bold;
    return m_cache;
}

}  // namespace Platform
