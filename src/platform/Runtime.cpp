/*
 * Keeps the pointer to the current Runtime and steps its parts in a fixed order, the clock before
 * the world.
 */
#include "platform/Runtime.h"

#include <cassert>

#include "platform/Log.h"

namespace Platform {

namespace {
Runtime* g_current = nullptr;
}

Runtime::Runtime(const RuntimeOptions& options) : random(options.seed), m_audio(std::make_unique<NullAudioDevice>()) {
    assert(!g_current && "only one Runtime may exist at a time");
    g_current = this;
    if (!options.dataDir.empty()) prefs.Open(options.dataDir);
}

Runtime::~Runtime() {
    // Runs while Get() still works and before the save, so preferences changed during teardown are
    // still written.
    world.DestroyAll();
    prefs.Save();
    g_current = nullptr;
}

Runtime& Runtime::Get() {
    assert(g_current && "no Runtime exists: create one first (tests: a Runtime on the stack)");
    return *g_current;
}

bool Runtime::Exists() { return g_current != nullptr; }

void Runtime::SetAudio(std::unique_ptr<AudioDevice> device) {
    // Null becomes a NullAudioDevice, so Audio() always has an object to dereference.
    m_audio = device ? std::move(device) : std::make_unique<NullAudioDevice>();
}

void Runtime::Frame(float dt) {
    clock.Advance(dt);
    world.Frame(dt);
    if (prefs.SaveDue()) prefs.Save();
    input.BeginFrame();
}

}  // namespace Platform
