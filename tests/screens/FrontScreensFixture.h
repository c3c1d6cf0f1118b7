// A small scene for the front screens' tests: a runtime under the virtual clock with a font and no
// sound, a canvas, the art for its screen size, and taps on named controls through the real hit test.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "art/ArtSet.h"
#include "engine/Config.h"
#include "platform/AudioDevice.h"
#include "platform/Canvas.h"
#include "platform/Runtime.h"
#include "platform/UiButton.h"
#include "platform/sdl/SdlText.h"
#include "screens/SceneManager.h"

namespace FrontTests {

inline constexpr float FRAME = 1 / 60.f;

// The art takes a while to make; it depends only on the screen width, so each width is made once.
inline const Art::ArtSet& ArtFor(Platform::Vec2 screen) {
    static std::map<int, Art::ArtSet> made;
    const int width = static_cast<int>(screen.x);
    auto found = made.find(width);
    if (found != made.end()) return found->second;
    Platform::Sdl::SdlText text;
    return made.emplace(width, Art::BuildArtSet(text, width, static_cast<int>(screen.y))).first->second;
}

class Scene {
public:
    explicit Scene(Platform::Vec2 screen = {600, 960}, const Platform::RuntimeOptions& options = {{}, 7})
        : rt(options) {
        rt.SetText(std::make_unique<Platform::Sdl::SdlText>());
        rt.SetAudio(std::make_unique<Platform::NullAudioDevice>());
        rt.app.SetScreenSize(screen);
        rt.app.SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        canvas = &rt.world.Create("Canvas");
        canvas->AddComponent<Platform::Canvas>();
        Config::IsClickCard = false;
    }
    ~Scene() { Config::URL_RATE = m_storeUrl; }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const Art::ArtSet& Art() const { return ArtFor(rt.app.ScreenSize()); }

    // The root, on an object created now: the creation order decides whether its frame handler runs
    // before or after those of the screens built so far.
    SceneManager& AddRoot() {
        auto& root = rt.world.Create("SceneManager").AddComponent<SceneManager>();
        return root;
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) rt.Frame(FRAME);
    }
    void Run(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

    void Back() {
        rt.input.Key("back");
        Frames();
    }

    Platform::UiButton* Find(const std::string& control) const {
        Platform::UiButton* found = nullptr;
        rt.world.ForEach<Platform::UiButton>([&](Platform::UiButton& b) {
            if (b.controlName == control) found = &b;
        });
        return found;
    }

    // A finger down on the control's centre in one frame and up in the next. False when there is no
    // such control on screen.
    bool Tap(const std::string& control) {
        auto* button = Find(control);
        if (!button) return false;
        const Platform::Vec2 at = button->ScreenRect().centre;
        rt.input.Press(at);
        Frames();
        rt.input.Release();
        Frames();
        return true;
    }

    Platform::Runtime rt;
    Platform::GameObject* canvas = nullptr;
    std::vector<std::string> opened;  // addresses handed to the browser

private:
    std::string m_storeUrl = Config::URL_RATE;  // tests may change the process-wide address
};

}  // namespace FrontTests
