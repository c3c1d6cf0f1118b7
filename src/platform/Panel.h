// A group of UI elements with one opacity and one switch for catching touches (a canvas group).
// Named panels are reported by the script driver's state.
#pragma once

#include <string>

#include "platform/Component.h"

namespace Platform {

class Panel : public Component {
public:
    std::string panelName;
    float alpha = 1;
    bool catchTouches = true;  // blocks touches for everything inside
    bool interactable = true;  // buttons inside can be pressed
};

}  // namespace Platform
