// A small scene for the table's tests: an 800 x 1280 screen with its camera, the model, a fake play
// screen and sound player, plain 1 x 1 pictures, and the table built on them, under the virtual clock.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Compute.h"
#include "engine/GameData.h"
#include "engine/PlayLink.h"
#include "platform/Math.h"
#include "platform/Runtime.h"
#include "table/Table.h"
#include "table/TableArt.h"
#include "table/TableScreenLink.h"
#include "table/TableSounds.h"

namespace TableTest {

// The card of `rank` (1 = Ace ... 13 = King) and `suit`.
constexpr int C(int rank, int suit) { return (rank - 1) * 4 + suit; }

class FakePlay final : public PlayLink, public TableScreenLink {
public:
    void StartTimeCount() override { ++clockStarts; }
    int MoveCount() const override { return moves; }
    void SetMoveCount(int count) override { moves = count; }
    void ShowWin() override { ++wins; }
    void ShowAutoWin() override { ++autoWinOffers; }
    void ShowLose() override { ++loses; }
    void ActiveHintButton(bool isShow) override { hintButtons.push_back(isShow); }
    void ActiveUI(bool isActive) override { ui.push_back(isActive); }
    void ActiveNewGameButton(bool isActive) override { newGameButton.push_back(isActive); }
    void NewGame() override {
        ++newGames;
        if (onNewGame) onNewGame();
    }

    int clockStarts = 0, moves = 0, wins = 0, autoWinOffers = 0, loses = 0, newGames = 0;
    std::vector<bool> hintButtons, ui, newGameButton;
    std::function<void()> onNewGame;
};

class FakeSounds final : public TableSounds {
public:
    void PlaySoundSortCard() override { ++sortCard; }
    void PlaySoundWrong() override { ++wrong; }
    void PlayShowHint(bool) override { ++hint; }

    int sortCard = 0, wrong = 0, hint = 0;
};

// A position to lay on the table at once: columns bottom first with their face-down counts,
// foundations bottom first, and the stock bottom first; every card named nowhere goes under the stock.
struct Layout {
    std::array<std::vector<int>, GameData::NUMBER_COLLUM> columns;
    std::array<int, GameData::NUMBER_COLLUM> faceDown{};
    std::array<std::vector<int>, GameData::DESTINATION> foundations;
    std::vector<int> stock;
};

class TableFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 1 / 60.f;

    TableFixture();
    ~TableFixture() override;

    void Frame() { rt.Frame(FRAME); }
    // Frames of 1/60 s until `seconds` have passed.
    void Run(float seconds);
    // Builds the table, deals and waits until the deal and its last flip are over.
    void Deal();
    void Lay(const Layout& layout);
    // One press on the stock, then the stock's lock runs out.
    void DrawStock();

    // Touches at screen points, each step one frame.
    void Press(Platform::Vec2 screen);
    void DragTo(Platform::Vec2 screen);
    void Release();
    void Tap(Platform::Vec2 screen);
    void TapCard(int code);

    Card& CardOf(int code) const { return *table->Cards[code]; }
    // The card object holds pile `collum` and place `index` and lies exactly there.
    void ExpectInPlace(int code, int collum, int index) const;
    DrawCard& Stock() const { return *table->GetCardDraw(); }
    Platform::Vec3 Where(int code) const { return CardOf(code).Object().Position(); }
    Platform::Vec2 ScreenOf(Platform::Vec3 world) const;
    Platform::Vec2 SlotOf(int collum) const { return model->GetPositionCollum(collum); }

    Platform::Runtime rt;
    FakePlay play;
    FakeSounds sounds;
    TableArt art;
    Compute* model = nullptr;
    Table* table = nullptr;
};

}  // namespace TableTest
