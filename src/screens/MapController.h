// The arcade level map: two pages of level buttons reused for every map, page turns by swipe or arrow
// key, the mini map of page markers, and the choice of the next level after a win.
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Panel.h"

class MapBoxController;

class MapController : public Platform::Component {
public:
    static constexpr float PAGE_OFFSET = 800;  // a page's local x when it waits beside the screen (design px)

    Platform::Panel* Map = nullptr;
    MapBoxController* MapBox1 = nullptr;
    MapBoxController* MapBox2 = nullptr;
    std::vector<Platform::GameObject*> MiniMap;  // marker k - 1 stands for map k
    float TimeTween = 0.2f;
    int _currentLevel = 0;  // the map (from 1) on the open page
    Platform::Vec3 positon;
    int OffSet = 3;
    bool _isTouch = false;
    bool isShowMap1 = true;
    bool isBlockClick = false;

    void Update() override;

    void ShowMap();
    void HideMap();
    void InitData();
    int CheckCurrentMap() const;
    void ShowMiniMap();
    void OnChangeMapClick(bool isRight);
    void OnMoveComplete();
    void NextLevel();
    void OnBackClick();
    void OnLikeClick();

    // The map's part of the script driver's state line ("map", and the level buttons' controls).
    void AddState(nlohmann::json& state) const;
};
