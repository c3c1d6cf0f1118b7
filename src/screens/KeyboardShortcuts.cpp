#include "screens/KeyboardShortcuts.h"

#include <array>
#include <utility>

#include "engine/Config.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/UiButton.h"
#include "platform/UiPick.h"
#include "screens/PanelView.h"
#include "screens/PlayGameController.h"
#include "table/DrawCard.h"
#include "table/Table.h"
#include "table/TableState.h"

namespace Screens {

namespace {

const std::array<std::pair<const char*, Shortcut>, 5> KEYS = {{
    {"n", Shortcut::NewGame},
    {"u", Shortcut::Undo},
    {"ctrl+z", Shortcut::Undo},
    {"h", Shortcut::Hint},
    {"d", Shortcut::Draw},
}};

// A tap at the centre of `button` would reach it and press it: nothing in front catches the tap
// (a popup, the tutorial, a waiting overlay) and the button takes presses now.
bool TapWouldPress(const Platform::UiButton* button) {
    if (!button || !button->Pressable()) return false;
    const auto& world = Platform::Runtime::Get().world;
    return Platform::OwningButton(Platform::PickUi(world, button->ScreenRect().centre)) == button;
}

// A tap on the stock would reach its press handler: no UI in front of it and its hit area enabled.
bool TapWouldDraw(const DrawCard* draw) {
    if (!draw || !draw->gameObject().ActiveInHierarchy() || !draw->IsDrawEnabled()) return false;
    const std::optional<Platform::Vec2> at = StockPoint();
    return at && !Platform::PickUi(Platform::Runtime::Get().world, *at);
}

}  // namespace

std::optional<Shortcut> ShortcutFor(const std::string& key) {
    for (const auto& [name, shortcut] : KEYS)
        if (key == name) return shortcut;
    return std::nullopt;
}

bool KeyboardShortcuts::Run(Shortcut shortcut) {
    PlayGameController* play = PlayGameController::instance;
    // The same gates as the play screen's buttons and the card touches.
    if (!play || !IsShown(play->PlayGame) || !Config::IsClickCard) return false;
    switch (shortcut) {
        case Shortcut::NewGame:
            if (!TapWouldPress(play->m_NewGame)) return false;
            play->NewGame();
            return true;
        case Shortcut::Undo:
            if (!TapWouldPress(play->m_Undo)) return false;
            play->Undo();
            return true;
        case Shortcut::Hint:
            if (!TapWouldPress(play->m_Hint)) return false;
            play->Hint();
            return true;
        case Shortcut::Draw: {
            Table* table = Table::GetInstance();
            DrawCard* draw = table ? table->GetCardDraw() : nullptr;
            if (!TapWouldDraw(draw)) return false;
            draw->OnMouseDown();  // the stock's own press handler, as a tap calls it
            return true;
        }
    }
    return false;
}

void KeyboardShortcuts::Update() {
    const auto& input = Platform::Runtime::Get().input;
    for (const auto& [name, shortcut] : KEYS)
        if (input.KeyDown(name)) Run(shortcut);
}

KeyboardShortcuts& AddKeyboardShortcuts(Platform::World& world) {
    return world.Create("KeyboardShortcuts").AddComponent<KeyboardShortcuts>();
}

}  // namespace Screens
