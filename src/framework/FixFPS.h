// Asks the engine for 300 frames per second when created; nothing else.
#pragma once

#include "platform/Component.h"

namespace BaseKestrel {

class FixFPS : public Platform::Component {
public:
    void Awake() override;
};

}  // namespace BaseKestrel
