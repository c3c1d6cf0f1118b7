// A model on a scene object with the recording table and play screen linked, on the reference layout
// (800 x 1280 pixels, cards 1.0 x 1.4 world units), and helpers to lay out piles.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "FakeLinks.h"
#include "engine/Compute.h"
#include "engine/Config.h"
#include "engine/GameData.h"
#include "engine/TableSizing.h"
#include "platform/Runtime.h"

// Card code from a rank 1 (Ace) .. 13 (King) and a suit 0..3 (suits 0, 1 one colour, 2, 3 the other).
constexpr int Card(int rank, int suit) { return (rank - 1) * 4 + suit; }

inline void UseReferenceLayout() {
    SizeReferenceTable();
    Config::IsTestWinGame = false;
}

class ModelTest : public ::testing::Test {
protected:
    ModelTest() {
        UseReferenceLayout();
        model = &rt.world.Create("model").AddComponent<Compute>();
        rt.world.WakeNewComponents();
        model->SetTableLink(&table);
        model->SetPlayLink(&play);
    }

    // Puts `codes` on pile `collum`, the lowest `faceDown` of them face down.
    void Lay(int collum, const std::vector<int>& codes, int faceDown = 0) {
        model->Collums[collum] = codes;
        if (collum < GameData::NUMBER_COLLUM) model->CardFlip[collum] = faceDown;
        for (size_t i = 0; i < codes.size(); ++i) table.faceUp[codes[i]] = static_cast<int>(i) >= faceDown;
        model->UpdateAllCollum();
    }
    void LayWaste(const std::vector<int>& codes) {
        table.waste = codes;
        for (int v : codes) table.faceUp[v] = true;
    }
    // Where card `index` of pile `collum` lies on the table.
    Platform::Vec2 CardPosition(int collum, int index) const {
        const Platform::Vec2 base = model->GetPositionCollum(collum);
        if (collum >= GameData::NUMBER_COLLUM) return base;
        return {base.x, base.y - GameData::CARD_RATIO * static_cast<float>(index)};
    }
    // A whole gesture on card `index` of pile `collum`, with drag updates at `path` and the release there.
    void Gesture(int collum, int index, const std::vector<Platform::Vec2>& path) {
        const int value = collum < GameData::TOTAL_COLLUM ? model->Collums[collum][index] : table.waste.back();
        const Platform::Vec2 start = collum < GameData::TOTAL_COLLUM ? CardPosition(collum, index) : model->PositionDraw;
        model->HandleOnTouch(collum, index, value, start);
        for (const Platform::Vec2 p : path) model->HandleOnDrag(p, collum, index);
        model->HandleEndDrag(collum, index, value, path.empty() ? start : path.back());
    }
    void Tap(int collum, int index) { Gesture(collum, index, {}); }
    void Drop(int collum, int index, int onto) {
        Gesture(collum, index, {CardPosition(onto, static_cast<int>(model->Collums[onto].size()))});
    }

    Platform::Runtime rt;
    FakeTable table;
    FakePlay play;
    Compute* model = nullptr;
};
