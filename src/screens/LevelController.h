// One level button of the map: the level number, the stars of its last win and a grey lock cover.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"
#include "screens/MapData.h"

class LevelController : public Platform::Component {
public:
    MapDataPtr mapData;
    int Level = 0;  // index over all maps, from 0
    int Star = 0;
    bool IsLock = false;
    Platform::UiText* LevelText = nullptr;
    std::vector<Platform::UiImage*> StarList;
    Platform::UiImage* Block = nullptr;

    void InitData(MapDataPtr _mapData, int _mapLevel);
    void OnThisLevelClick();
};
