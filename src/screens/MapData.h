// One arcade level's record, shared by reference between the root's progress table, the level buttons
// of the map and the level being played.
#pragma once

#include <map>
#include <memory>
#include <vector>

class MapData {
public:
    // `_isLock` is the unlocked digit as the progress string stores it: 0 means locked.
    MapData(int _level, int _isLock, int _star, int _score)
        : Level(_level), Star(_star), Score(_score), IsLock(_isLock == 0) {}

    int Level;    // position within its map, from 1
    int Star;     // stars of the last recorded win, 0 (never won) to 3
    int Score;    // score of the last recorded win; 0 = never won
    bool IsLock;  // the level cannot be chosen yet
};

using MapDataPtr = std::shared_ptr<MapData>;
using MapDataList = std::vector<MapDataPtr>;
// Map number (from 1) to that map's records in level order.
using AllMapDataTable = std::map<int, MapDataList>;
