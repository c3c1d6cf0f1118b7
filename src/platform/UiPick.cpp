/*
 * Finds the element a touch reaches and the button it belongs to, walking the draw order backwards
 * so that what is drawn last is asked first.
 */
#include "platform/UiPick.h"

#include "platform/DrawList.h"
#include "platform/GameObject.h"
#include "platform/UiButton.h"
#include "platform/UiElement.h"

namespace Platform {

UiElement* PickUi(const World& world, Vec2 screen) {
    auto elements = UiElementsInDrawOrder(world);
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        UiElement* e = *it;
        // An element skipped here lets the touch through to whatever lies behind it.
        if (!e->raycastTarget || !e->IsActiveAndEnabled() || !e->GroupCatchesTouches()) continue;
        if (e->ScreenRect().Contains(screen)) return e;
    }
    return nullptr;
}

// Accepts null, so the result of PickUi can be passed straight in.
UiButton* OwningButton(UiElement* e) {
    for (GameObject* o = e ? &e->gameObject() : nullptr; o; o = o->Parent())
        if (auto* b = o->GetComponent<UiButton>()) return b;
    return nullptr;
}

}  // namespace Platform
