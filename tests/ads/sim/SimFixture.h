// A runtime under the virtual clock with a font, a data folder of its own and the four simulated SDKs,
// pumped before every frame as the app does; taps go through the real hit test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/sim/SimSdks.h"
#include "platform/Runtime.h"
#include "platform/UiButton.h"
#include "platform/sdl/SdlText.h"

namespace SimTests {

inline constexpr float FRAME = 1 / 60.f;

inline std::filesystem::path FreshFolder() {
    static int n = 0;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    auto dir = std::filesystem::temp_directory_path() /
               ("adsim_" + std::to_string(::getpid()) + "_" + info->name() + "_" + std::to_string(++n));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

class SimFixture {
public:
    explicit SimFixture(Platform::Vec2 screen = {600, 960}, const Ads::SimSettings& settings = {})
        : dir(FreshFolder()), rt({{}, 7}), sims(std::make_unique<AdSim::SimSdks>(settings, dir)) {
        rt.SetText(std::make_unique<Platform::Sdl::SdlText>());
        rt.app.SetScreenSize(screen);
        rt.app.SetUrlOpener([](const std::string&) { return true; });
    }
    ~SimFixture() {
        sims.reset();
        std::filesystem::remove_all(dir);
    }
    SimFixture(const SimFixture&) = delete;
    SimFixture& operator=(const SimFixture&) = delete;

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            sims->Pump();
            rt.Frame(FRAME);
        }
    }
    void RunFor(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

    Platform::UiButton* Find(const std::string& control) const {
        Platform::UiButton* found = nullptr;
        rt.world.ForEach<Platform::UiButton>([&](Platform::UiButton& b) {
            if (b.controlName == control && b.GroupAlpha() > 0) found = &b;
        });
        return found;
    }
    // A finger down at `at` in one frame and up in the next.
    void TapAt(Platform::Vec2 at) {
        rt.input.Press(at);
        Frames();
        rt.input.Release();
        Frames();
    }
    // False when no such control is on screen.
    bool Tap(const std::string& control) {
        auto* button = Find(control);
        if (!button) return false;
        TapAt(button->ScreenRect().centre);
        return true;
    }

    // The records of a jsonl file, each line parsed back.
    static std::vector<nlohmann::json> Records(const std::filesystem::path& file) {
        std::vector<nlohmann::json> out;
        std::ifstream in(file, std::ios::binary);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }

    AdSim::SimMediation& Mediation() { return sims->Mediation(); }
    AdSim::SimAppOpen& AppOpen() { return sims->AppOpen(); }

    std::filesystem::path dir;
    Platform::Runtime rt;
    std::unique_ptr<AdSim::SimSdks> sims;
};

}  // namespace SimTests
