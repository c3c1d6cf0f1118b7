// The real main scene on a 600 x 960 screen under the virtual clock, launched once the test has set the
// stored preferences and stopped at the home screen: games started from there, wins, taps on controls.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Config.h"
#include "platform/AudioDevice.h"
#include "platform/Runtime.h"
#include "platform/UiButton.h"
#include "platform/sdl/SdlText.h"
#include "screens/CardPackController.h"
#include "screens/GameScenes.h"
#include "screens/HomeController.h"
#include "screens/PanelView.h"
#include "screens/PlayGameController.h"
#include "screens/PopupController.h"
#include "screens/SceneManager.h"
#include "screens/SettingController.h"
#include "table/Table.h"

class SettingsFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 1 / 60.f;

    SettingsFixture() {
        rt.SetText(std::make_unique<Platform::Sdl::SdlText>());
        auto audio = std::make_unique<Platform::NullAudioDevice>();
        sound = audio.get();
        rt.SetAudio(std::move(audio));
        rt.app.SetScreenSize({600, 960});
        rt.prefs.SetString("IS_SHOW_TUTORIAL", "true");  // no tutorial over the first game
    }

    // Starts the app with what the store holds now and waits for the home screen.
    void Launch() {
        Screens::RegisterScenes(rt.world, {});
        rt.world.LoadSceneAsync(Screens::MAIN_SCENE);
        Run(1.2f);
        root = SceneManager::instance;
        ASSERT_NE(root, nullptr);
        ASSERT_TRUE(Screens::IsShown(root->HomeController->Alpha)) << "the home screen after the loading bar";
        play = root->PlayGameController;
        popup = play->PopupController;
        settings = root->SettingController;
        picker = root->CardPackController;
        table = Table::GetInstance();
    }

    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) rt.Frame(FRAME);
    }

    // A finger down on the centre of a control that shows, up in the next frame. False when the control
    // is missing or hidden.
    bool Tap(const std::string& control) {
        Platform::UiButton* found = nullptr;
        rt.world.ForEach<Platform::UiButton>([&](Platform::UiButton& b) {
            if (!found && b.controlName == control && b.IsActiveAndEnabled() && b.GroupAlpha() > 0) found = &b;
        });
        if (!found) return false;
        TapAt(found->ScreenRect().centre);
        return true;
    }
    void TapAt(Platform::Vec2 at) {
        rt.input.Press(at);
        rt.Frame(FRAME);
        rt.input.Release();
        rt.Frame(FRAME);
    }

    void StartClassic() {
        ASSERT_TRUE(Tap("home.classic"));
        Run(3);  // the deal
    }

    // Plays arcade level `level` (from 1 over all maps), chosen as the level map would choose it.
    void StartArcade(int level) {
        ASSERT_TRUE(Tap("home.arcade"));
        Run(0.6f);
        ASSERT_TRUE(Tap("map.level.1"));
        Run(3);
        const int index = level - 1;
        root->CurrentLevel = index;
        root->CurrentMap = index / root->LevelPerMap + 1;
        root->CurrentMapData = root->AllMapData.at(root->CurrentMap).at(index % root->LevelPerMap);
    }

    // The game in progress is won in `seconds`.
    void Win(int seconds) {
        play->SetTime(seconds);
        play->ShowWin();
    }

    bool PopupShown() const { return Screens::IsShown(popup->Alpha); }

    Platform::Runtime rt{Platform::RuntimeOptions{{}, 11}};
    Platform::NullAudioDevice* sound = nullptr;  // what was played; muted sounds in brackets
    SceneManager* root = nullptr;
    PlayGameController* play = nullptr;
    PopupController* popup = nullptr;
    SettingController* settings = nullptr;
    CardPackController* picker = nullptr;
    Table* table = nullptr;
};
