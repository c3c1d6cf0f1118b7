// Keys for players at a desk: N a new game, U or Ctrl+Z undo, H a hint, D a draw from the stock. Each
// does exactly what a tap on its button (or on the stock) would do at that moment, and nothing when
// that tap would do nothing.
#pragma once

#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/World.h"

namespace Screens {

enum class Shortcut { NewGame, Undo, Hint, Draw };

// The shortcut of a key name as Platform::Input gives it, if it has one.
std::optional<Shortcut> ShortcutFor(const std::string& key);

class KeyboardShortcuts : public Platform::Component {
public:
    void Update() override;
    // Runs `shortcut` if a tap on its control would act now; returns whether it ran.
    static bool Run(Shortcut shortcut);
};

// The one call a scene makes: an object holding the shortcuts.
KeyboardShortcuts& AddKeyboardShortcuts(Platform::World& world);

}  // namespace Screens
