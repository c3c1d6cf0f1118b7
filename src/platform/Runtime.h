// Everything a running game has once: the world, the clock, input, random numbers, preferences, the
// application services, the audio device and the text rasterizer. One Runtime is current at a time
// (the app's, or a test's); creating one makes it current, destroying it clears it, so that every
// test starts clean.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/Application.h"
#include "platform/AudioDevice.h"
#include "platform/Input.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/TextRasterizer.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace Platform {

struct RuntimeOptions {
    std::filesystem::path dataDir;  // empty: preferences live in memory only
    uint64_t seed = 0;
};

class Runtime {
public:
    explicit Runtime(const RuntimeOptions& options = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& Get();
    static bool Exists();

    // Runs one frame: advances the clock by dt, then the world's frame; saves changed preferences.
    void Frame(float dt);

    World world;
    Clock clock;
    Input input;
    Random random;
    Prefs prefs;
    Application app;

    AudioDevice& Audio() { return *m_audio; }
    void SetAudio(std::unique_ptr<AudioDevice> device);
    // Null until a backend provides one; UI text then draws nothing.
    TextRasterizer* Text() const { return m_text.get(); }
    void SetText(std::unique_ptr<TextRasterizer> text) { m_text = std::move(text); }

private:
    std::unique_ptr<AudioDevice> m_audio;
    std::unique_ptr<TextRasterizer> m_text;
};

// Short forms used all over the game.
inline float DeltaTime() { return Runtime::Get().clock.DeltaTime(); }
inline double GameTime() { return Runtime::Get().clock.Now(); }
inline int RandomRange(int lo, int hi) { return Runtime::Get().random.Range(lo, hi); }
inline float RandomRange(float lo, float hi) { return Runtime::Get().random.Range(lo, hi); }

}  // namespace Platform
