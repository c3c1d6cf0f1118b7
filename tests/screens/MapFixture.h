// The level map alone on a 600 x 960 screen under the virtual clock: its screen, the root with the
// stored progress the test chose, and a sound player that records what it plays.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "art/ArtSet.h"
#include "engine/Config.h"
#include "platform/AudioSource.h"
#include "platform/Canvas.h"
#include "platform/Runtime.h"
#include "platform/sdl/SdlText.h"
#include "screens/AudioController.h"
#include "screens/LevelController.h"
#include "screens/MapBoxController.h"
#include "screens/MapController.h"
#include "screens/MapScreenBuilder.h"
#include "screens/PanelView.h"
#include "screens/SceneManager.h"
#include "screens/UserProgress.h"

class MapFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 1 / 60.f;
    static constexpr float TOUCH_Y = 480;

    explicit MapFixture(Platform::Vec2 screen = {600, 960}) {
        rt.SetText(std::make_unique<Platform::Sdl::SdlText>());
        auto audio = std::make_unique<Platform::NullAudioDevice>();
        sound = audio.get();
        rt.SetAudio(std::move(audio));
        rt.app.SetScreenSize(screen);
        rt.app.SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        Config::IsClickCard = false;
        art = Art::BuildArtSet(*rt.Text(), static_cast<int>(screen.x), static_cast<int>(screen.y));
        canvas = &rt.world.Create("Canvas");
        canvas->AddComponent<Platform::Canvas>();
        map = &Screens::BuildMapScreen(*canvas, art);
        auto& player = rt.world.Create("AudioController");
        player.AddComponent<Platform::AudioSource>();
        auto& clips = player.AddComponent<AudioController>();
        clips.Clip[AudioController::SORT_CARD] = Clip("SortCard");
        clips.Clip[AudioController::BUTTON] = Clip("Button");
        root = &rt.world.Create("SceneManager").AddComponent<SceneManager>();
        root->MapController = map;
    }

    // Stores `progress` as the saved arcade progress and starts the scene.
    void Start(const std::string& progress = "") {
        if (!progress.empty()) rt.prefs.SetString(SceneManager::USER_DATA, progress);
        rt.Frame(FRAME);
    }

    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) rt.Frame(FRAME);
    }
    // Opens the map and waits until swipes count.
    void Open() {
        map->ShowMap();
        Run(0.6f);
    }
    // A finger down at x0 in one frame, up at x1 in the next.
    void Swipe(float x0, float x1) {
        rt.input.Press({x0, TOUCH_Y});
        rt.Frame(FRAME);
        rt.input.Move({x1, TOUCH_Y});
        rt.input.Release();
        rt.Frame(FRAME);
    }
    void Key(const std::string& name) {
        rt.input.Key(name);
        rt.Frame(FRAME);
    }

    MapBoxController& OnScreen() const { return *map->PageOnScreen(); }
    // The numbers shown on the active buttons of the page on screen.
    std::vector<std::string> Numbers() const {
        std::vector<std::string> out;
        for (auto* b : OnScreen().CurrentLevelList)
            if (b->gameObject().ActiveSelf()) out.push_back(b->LevelText->text);
        return out;
    }
    nlohmann::json State() const {
        nlohmann::json s;
        map->AddState(s);
        return s;
    }

    // Progress of `maps` maps of `levels` levels in which the first `won` levels (over all maps) are won.
    static std::string Progress(int maps, int levels, int won) {
        std::string text;
        for (int m = 0; m < maps; ++m) {
            text += '*';
            for (int l = 0; l < levels; ++l) {
                const int i = m * levels + l;
                text += i < won ? "+1-3-900" : i == won ? "+1-0-0" : "+0-0-0";
            }
        }
        return text;
    }

    static Platform::AudioClipPtr Clip(const std::string& name) {
        return std::make_shared<Platform::AudioClip>(Platform::AudioClip{name, {0}});
    }

    Platform::Runtime rt{Platform::RuntimeOptions{{}, 5}};
    Platform::NullAudioDevice* sound = nullptr;
    Art::ArtSet art;
    Platform::GameObject* canvas = nullptr;
    MapController* map = nullptr;
    SceneManager* root = nullptr;
    std::vector<std::string> opened;
};
