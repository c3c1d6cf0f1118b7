// The arcade level map: two pages of level buttons reused for every map, page turns by swipe or arrow
// key, the mini map of page markers, and the choice of the next level after a win.
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Panel.h"
#include "screens/MapData.h"

class MapBoxController;

class MapController : public Platform::Component {
public:
    static constexpr float PAGE_OFFSET = 800;  // a page's local x when it waits beside the screen (design px)
    static constexpr float TOUCH_DELAY = 0.5f; // seconds after opening before a swipe turns the page

    Platform::Panel* Map = nullptr;
    MapBoxController* MapBox1 = nullptr;
    MapBoxController* MapBox2 = nullptr;
    std::vector<Platform::GameObject*> MiniMap;  // marker k - 1 stands for map k
    // Hints at swiping, shown only where there is a map to swipe to.
    Platform::GameObject* ArrowPrevious = nullptr;
    Platform::GameObject* ArrowNext = nullptr;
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

    MapBoxController* PageOnScreen() const { return isShowMap1 ? MapBox1 : MapBox2; }

private:
    // The number of maps the pages may show (the root's MapNumber).
    int MapCount() const;
    // The records of map `map`; empty when the stored progress lacks it.
    const MapDataList& Records(int map) const;
    // PAGE_OFFSET in screen pixels.
    float PageOffset() const;
    void ShowArrows();
    void ReadSwipe();

    RoutineId m_touchDelay = 0;
    bool m_touchBegan = false;  // the current touch began while page turning by touch was allowed
};
