// One page of the level map: LevelPerMap buttons, the first of which is the template of the others.
#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/UiText.h"
#include "screens/MapData.h"

class LevelController;

class MapBoxController : public Platform::Component {
public:
    Platform::GameObject* Template = nullptr;  // the page's first level button
    // Rebuilds the template's look and wiring on a fresh object (what cloning the template makes).
    std::function<void(Platform::GameObject&)> CloneTemplate;
    // The scene's arrangement: puts button `index` of `count` at its place on the page.
    std::function<void(Platform::GameObject& button, int index, int count)> PlaceButton;
    std::vector<LevelController*> CurrentLevelList;
    Platform::UiText* Level = nullptr;  // the map number shown on the page

    void Start() override;
    // Fills the page with map `level` (from 1); positions the map lacks have their buttons switched off.
    void InitData(int level, const MapDataList& mapData);
    // The page's buttons carry their script names only while the page is on screen.
    void ShowNames(bool shown);

    static std::string Title(int level);
};
