// The real main scene on a 600 x 960 screen, under the virtual clock: a classic game from the home
// screen, dealt and ready to play.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/Config.h"
#include "platform/AudioDevice.h"
#include "platform/Runtime.h"
#include "platform/sdl/SdlText.h"
#include "screens/GameScenes.h"
#include "screens/HomeController.h"
#include "screens/SceneManager.h"
#include "screens/PlayGameController.h"
#include "table/Table.h"

class PlayScreenFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 1 / 60.f;

    explicit PlayScreenFixture(Screens::LaunchOptions options = {}) {
        rt.SetText(std::make_unique<Platform::Sdl::SdlText>());
        auto audio = std::make_unique<Platform::NullAudioDevice>();
        sound = audio.get();
        rt.SetAudio(std::move(audio));
        rt.app.SetScreenSize({600, 960});
        // A returning player who draws three and has seen the tutorial.
        rt.prefs.SetInt("GAME_MODE", 3);
        rt.prefs.SetString("IS_SHOW_TUTORIAL", "true");
        Screens::RegisterScenes(rt.world, options);
        rt.world.LoadSceneAsync(Screens::MAIN_SCENE);
        Run(1.2);  // the main scene's loading bar, then the home screen
        SceneManager::instance->HomeController->OnButtonClassisClick();
        Run(3);  // the deal
        play = PlayGameController::instance;
        table = Table::GetInstance();
    }

    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) rt.Frame(FRAME);
    }

    Platform::Runtime rt{Platform::RuntimeOptions{{}, 5}};
    Platform::NullAudioDevice* sound = nullptr;
    PlayGameController* play = nullptr;
    Table* table = nullptr;
};
