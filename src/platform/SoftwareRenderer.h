// Draws a frame's list into 32-bit pixels on the CPU: the headless backend's renderer. Pictures drawn
// at their own size are copied pixel for pixel (fully opaque rows as whole rows); scaled ones (a card
// in the middle of its flip) are sampled nearest-neighbour.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/DrawList.h"

namespace Platform {

class SoftwareRenderer {
public:
    // `pixels` is width x height, 0xAARRGGBB, `pitch` pixels per row. The result is opaque.
    void Draw(const DrawList& list, uint32_t* pixels, int width, int height, int pitch);

private:
    bool IsOpaque(const Image& image);
    void Fill(const DrawItem& item, uint32_t* pixels, int width, int height, int pitch) const;
    void Blit(const DrawItem& item, uint32_t* pixels, int width, int height, int pitch);

    std::unordered_map<uint64_t, bool> m_opaque;  // by image id; pictures never change once made
};

}  // namespace Platform
