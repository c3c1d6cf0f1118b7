// Draws a frame's list into 32-bit pixels on the CPU: the headless backend's renderer. Pictures drawn
// at their own size are copied pixel for pixel, the opaque middle of each row as one block (a card is
// opaque but for its rounded corners); scaled ones (a card in the middle of its flip) are sampled
// nearest-neighbour.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/DrawList.h"

namespace Platform {

class SoftwareRenderer {
public:
    // `pixels` is width x height, 0xAARRGGBB, `pitch` pixels per row. The result is opaque.
    void Draw(const DrawList& list, uint32_t* pixels, int width, int height, int pitch);

private:
    // Per row, the longest run of fully opaque pixels [first, second).
    using Runs = std::vector<std::pair<int, int>>;

    bool IsOpaque(const Image& image);
    const Runs& OpaqueRuns(const Image& image);
    void Fill(const DrawItem& item, uint32_t* pixels, int width, int height, int pitch) const;
    void Blit(const DrawItem& item, uint32_t* pixels, int width, int height, int pitch);

    // By image id; pictures never change once made.
    std::unordered_map<uint64_t, bool> m_opaque;
    std::unordered_map<uint64_t, Runs> m_runs;
};

}  // namespace Platform
