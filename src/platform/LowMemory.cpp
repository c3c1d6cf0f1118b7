#include "platform/LowMemory.h"

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/UiText.h"

namespace Platform {

void HandleLowMemory(Runtime& runtime) {
    Log::Warn("Memory: the system is short of memory; dropping the text pictures and caches");
    // Hidden screens hold pictures too, so every label counts, shown or not.
    for (const auto& o : runtime.world.Objects())
        for (const auto& c : o->Components())
            if (const auto* text = dynamic_cast<const UiText*>(c.get())) text->DropCache();
    runtime.app.RunLowMemoryHandlers();
}

}  // namespace Platform
