/*
 * Turns the stored progress text into a table of maps and levels, and back. A '*' opens a map, a
 * '+' opens a level, and '-' parts its three numbers; maps and levels are numbered from 1 by their
 * place in the text.
 */
#include "screens/UserProgress.h"

#include <charconv>
#include <string_view>
#include <vector>

namespace UserProgress {

namespace {

// The pieces between separators; the first piece is what stands before the first separator.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t from = 0;
    // "*a*b" gives "", "a" and "b"; an empty text gives one empty piece.
    for (size_t at; (at = text.find(separator, from)) != std::string_view::npos; from = at + 1)
        pieces.push_back(text.substr(from, at - from));
    pieces.push_back(text.substr(from));
    return pieces;
}

// A whole decimal integer within int range; a leading minus is accepted as integer parsing does.
bool ToInt(std::string_view s, int& out) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The end test refuses "12x", where parsing stops early; a number too large for int sets ec.
    return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

// Only the first level of the first map starts open: Fresh(2, 1) gives "*+1-0-0*+0-0-0".
std::string Fresh(int mapNumber, int levelPerMap) {
    std::string text;
    for (int i = 0; i < mapNumber; ++i) {
        text += '*';
        for (int j = 0; j < levelPerMap; ++j) text += (i == 0 && j == 0) ? "+1-0-0" : "+0-0-0";
    }
    return text;
}

std::optional<AllMapDataTable> Parse(const std::string& text) {
    AllMapDataTable maps;
    const auto mapPieces = Split(text, '*');
    // Starts at 1 to skip what stands before the first '*', so an empty text gives an empty table,
    // not a failure.
    for (size_t k = 1; k < mapPieces.size(); ++k) {
        MapDataList list;
        const auto levelPieces = Split(mapPieces[k], '+');
        for (size_t l = 1; l < levelPieces.size(); ++l) {
            const auto fields = Split(levelPieces[l], '-');
            int a = 0, b = 0, c = 0;
            // One bad level rejects the whole text. Fields after the third are ignored.
            if (fields.size() < 3 || !ToInt(fields[0], a) || !ToInt(fields[1], b) || !ToInt(fields[2], c))
                return std::nullopt;
            list.push_back(std::make_shared<MapData>(static_cast<int>(l), a, b, c));
        }
        maps[static_cast<int>(k)] = std::move(list);
    }
    return maps;
}

std::string Write(const AllMapDataTable& maps) {
    std::string text;
    const int count = static_cast<int>(maps.size());
    // Keys must run from 1 without gaps, as Parse makes them, because the loop goes only as far as
    // the count.
    for (int k = 1; k <= count; ++k) {
        text += '*';
        const auto it = maps.find(k);
        if (it == maps.end()) continue;
        for (const auto& record : it->second) {
            text += '+';
            text += record->IsLock ? '0' : '1';
            text += '-' + std::to_string(record->Star) + '-' + std::to_string(record->Score);
        }
    }
    return text;
}

}  // namespace UserProgress
