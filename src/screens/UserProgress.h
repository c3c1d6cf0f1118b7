// The arcade progress string stored under USER_DATA: one "*" part per map, one "+unlocked-stars-score"
// part per level, e.g. "*+1-2-300+0-0-0*+0-0-0".
#pragma once

#include <optional>
#include <string>

#include "screens/MapData.h"

namespace UserProgress {

// A fresh string: `mapNumber` maps of `levelPerMap` levels, only the first level unlocked.
std::string Fresh(int mapNumber, int levelPerMap);
// The maps the string holds, or nothing when any level part cannot be read (a field that is not a
// number, fewer than three fields, a number out of range).
std::optional<AllMapDataTable> Parse(const std::string& text);
// The string for `maps`; positions carry the level numbers.
std::string Write(const AllMapDataTable& maps);

}  // namespace UserProgress
