// The root of a UI tree. Canvases draw in ascending sortOrder, after the world.
#pragma once

#include "platform/Component.h"

namespace Platform {

class Canvas : public Component {
public:
    int sortOrder = 0;
};

}  // namespace Platform
