// Draws a frame's list into 32-bit pixels on the CPU: the headless backend's renderer. Only the tiles
// where the list differs from the one drawn last are painted again, each from the topmost picture
// that hides everything under it. Rows are mixed whole in branch-free loops that the compiler
// vectorises; a picture drawn at its own size has the opaque middle of each row copied as one block;
// scaled ones are sampled nearest-neighbour (straight into the frame when opaque), smooth ones (the
// felt) stretched bilinearly.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/DrawList.h"

namespace Platform {

class SoftwareRenderer {
public:
    // The side of the square tiles whose changes are tracked.
    static constexpr int TILE = 32;

    // `pixels` is width x height, 0xAARRGGBB, `pitch` pixels per row. The result is opaque. Drawing
    // again into the same pixels repaints only what changed since.
    void Draw(const DrawList& list, uint32_t* pixels, int width, int height, int pitch);
    // The pixels last drawn into are gone or were changed by someone else: the next Draw paints all.
    void Forget();

    // A pixel rectangle [x0, x1) x [y0, y1).
    struct Box {
        int x0, y0, x1, y1;
    };
    // Where the last Draw painted: a window shows only these again.
    const std::vector<Box>& Repainted() const { return m_repainted; }
    // Every picture drawn at another size than its own is stretched bilinearly, as a GPU's linear
    // filter does (a window scaled to its display); otherwise only smooth ones are.
    void SetSmoothScaling(bool smooth);

private:
    struct Target {
        uint32_t* pixels;
        int width, height, pitch;
    };
    struct Tint;  // an item's colour as bytes
    // Per row, the longest run of fully opaque pixels [first, second).
    using Runs = std::vector<std::pair<int, int>>;

    bool IsOpaque(const Image& image);
    const Runs& OpaqueRuns(const Image& image);
    bool Hides(const DrawItem& item, const Box& box);
    void MarkChanged(const DrawList& list);
    void Paint(const DrawList& list, const Box& box);
    void BlendRow(uint32_t* dst, const uint32_t* src, int n, const Tint& tint);
    void Fill(const DrawItem& item, const Box& clip);
    void Blit(const DrawItem& item, const Box& clip);
    void Stretch(const DrawItem& item, const Box& clip);

    std::unordered_map<uint64_t, bool> m_opaque;  // by image id; pictures never change once made
    std::unordered_map<uint64_t, Runs> m_runs;
    Target m_target{};
    DrawList m_last;              // what the target shows
    bool m_valid = false;         // m_last is on the target
    std::vector<uint8_t> m_dirty; // per tile, row by row
    int m_tilesX = 0, m_tilesY = 0;
    // Scratch rows: sampled pixels, tinted ones, a stretch's source pixels left and right of each
    // column and the rows stretched across, its source columns and their weights (one per byte), a
    // plain block's share of every byte.
    std::vector<uint32_t> m_row, m_tinted, m_left, m_right, m_upper, m_lower;
    std::vector<int> m_tapLeft, m_tapRight;
    std::vector<uint16_t> m_tapWeight, m_share;
    std::vector<Box> m_repainted;
    bool m_smoothScaling = false;
};

}  // namespace Platform
