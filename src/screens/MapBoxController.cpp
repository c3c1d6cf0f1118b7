/*
 * Manages one page of level buttons: Start collects the template and its clones in a list, and
 * InitData then fills that list for a given map. Start has to come first, because with an empty
 * list InitData sets only the title.
 */
#include "screens/MapBoxController.h"

#include <string>

#include "platform/World.h"
#include "screens/LevelController.h"
#include "screens/SceneManager.h"

void MapBoxController::Start() {
    if (!Template) return;
    const int count = SceneManager::instance ? SceneManager::instance->LevelPerMap : 1;
    if (auto* first = Template->GetComponent<LevelController>()) CurrentLevelList.push_back(first);
    // Counts from 1 because the template itself is the first button.
    for (int i = 1; i < count && CloneTemplate; ++i) {
        auto& copy = gameObject().world().Instantiate(CloneTemplate, &gameObject(), Template->Name());
        copy.SetLocalScale(Template->LocalScale());
        if (auto* level = copy.GetComponent<LevelController>()) CurrentLevelList.push_back(level);
    }
    if (!PlaceButton) return;
    // Placing waits until the list is complete, as each call is given the final count.
    for (size_t i = 0; i < CurrentLevelList.size(); ++i)
        PlaceButton(CurrentLevelList[i]->gameObject(), static_cast<int>(i), static_cast<int>(CurrentLevelList.size()));
}

void MapBoxController::InitData(int level, const MapDataList& mapData) {
    if (Level) Level->text = Title(level);
    const int perMap = SceneManager::instance ? SceneManager::instance->LevelPerMap
                                              : static_cast<int>(CurrentLevelList.size());
    for (size_t i = 0; i < CurrentLevelList.size(); ++i) {
        LevelController* button = CurrentLevelList[i];
        if (i < mapData.size() && mapData[i]) {
            // Maps count from 1 and levels from 0: with 20 levels per map, button 4 of map 3 is
            // level 4 + 20 * 2 = 44, shown as 45.
            button->InitData(mapData[i], static_cast<int>(i) + perMap * (level - 1));
        } else {
            // A button with no data also gives up its script name, which it may still hold from an
            // earlier map.
            button->ShowName(false);
            button->gameObject().SetActive(false);
        }
    }
}

void MapBoxController::ShowNames(bool shown) {
    for (auto* button : CurrentLevelList) button->ShowName(shown);
}

std::string MapBoxController::Title(int level) { return "Map " + std::to_string(level); }
