// One level button of the map: the level number, the stars of its last win and a grey lock cover.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/UiButton.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"
#include "screens/MapData.h"

class LevelController : public Platform::Component {
public:
    // The cover's tint while the level is locked, on a 0-255 scale.
    static constexpr float BLOCK_GREY = 137 / 255.0f;

    MapDataPtr mapData;
    int Level = 0;  // index over all maps, from 0
    int Star = 0;
    bool IsLock = false;
    Platform::UiText* LevelText = nullptr;
    std::vector<Platform::UiImage*> StarList;
    Platform::UiImage* Block = nullptr;
    Platform::UiButton* Button = nullptr;  // named for scripts while its page is on screen

    void InitData(MapDataPtr _mapData, int _mapLevel);
    void OnThisLevelClick();
    // Gives the button its script name ("map.level.N", N from 1), or takes it away.
    void ShowName(bool shown);
    static std::string ControlName(int level);
};
