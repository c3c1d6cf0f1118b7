/*
 * Fills one level button from its map data and, on a click, carries the chosen level to the play
 * screen through the fields of SceneManager. InitData has to run first, since the click and the
 * script name both use what it stored.
 */
#include "screens/LevelController.h"

#include "platform/GameObject.h"
#include "screens/AudioController.h"
#include "screens/HomeController.h"
#include "screens/MapController.h"
#include "screens/PlayGameController.h"
#include "screens/SceneManager.h"

void LevelController::InitData(MapDataPtr _mapData, int _mapLevel) {
    mapData = std::move(_mapData);
    Level = _mapLevel;
    Star = mapData ? mapData->Star : 0;
    // A level without data counts as locked.
    IsLock = mapData ? mapData->IsLock : true;
    // A button left out of a shorter map before comes back when its page holds it again.
    gameObject().SetActive(true);
    if (LevelText) LevelText->text = std::to_string(_mapLevel + 1);
    // Stars are hidden by alpha alone: with Star at 2, three images get 1, 1 and 0.
    for (size_t i = 0; i < StarList.size(); ++i)
        if (StarList[i]) StarList[i]->color = {1, 1, 1, static_cast<int>(i) < Star ? 1.0f : 0.0f};
    if (Block) Block->color = {BLOCK_GREY, BLOCK_GREY, BLOCK_GREY, IsLock ? 1.0f : 0.0f};
    ShowName(true);
}

void LevelController::OnThisLevelClick() {
    if (AudioController::instance) AudioController::instance->PlayButton(true);
    auto* root = SceneManager::instance;
    // The click has already sounded by now, so a locked level is heard but does nothing else.
    if (IsLock || !mapData || !root) return;
    root->CurrentLevel = Level;
    root->CurrentMapData = mapData;
    if (root->MapController) root->MapController->HideMap();
    auto* play = root->PlayGameController;
    if (!play) return;
    play->ShowPlayGame();
    // Coming from a game already on the play screen, the level begins through NewGame instead of
    // StartGame.
    if (root->HomeController && root->HomeController->isPlayGame)
        play->NewGame();
    else
        play->StartGame();
}

void LevelController::ShowName(bool shown) {
    if (Button) Button->controlName = shown ? ControlName(Level) : std::string();
}

std::string LevelController::ControlName(int level) { return "map.level." + std::to_string(level + 1); }
