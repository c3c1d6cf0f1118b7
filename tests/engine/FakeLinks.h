// A recording stand-in for the table and the play screen: it keeps the stock, the waste and the face
// state of every card the way the real table would, and records every call of the model.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "engine/Compute.h"
#include "engine/PlayLink.h"
#include "engine/TableLink.h"

struct FakePlay final : PlayLink {
    int moveCount = 0;
    int clockStarts = 0;
    int wins = 0;
    int autoWins = 0;
    int loses = 0;

    void StartTimeCount() override { ++clockStarts; }
    int MoveCount() const override { return moveCount; }
    void SetMoveCount(int count) override { moveCount = count; }
    void ShowWin() override { ++wins; }
    void ShowAutoWin() override { ++autoWins; }
    void ShowLose() override { ++loses; }
    void ActiveHintButton(bool) override {}
    void ActiveUI(bool) override {}
};

struct FakeTable final : TableLink {
    struct Move {
        Platform::Vec3 position;
        int collum, index, cardflip, value;
    };
    struct Back {
        Platform::Vec3 position;
        int index, collum;
    };
    struct UndoCall {
        ::Undo undo;
        int cardflip;
        bool isFlip;
    };

    std::array<bool, 52> faceUp{};
    std::vector<int> stock;
    std::vector<int> waste;
    std::vector<int> result;  // the cards following the finger
    std::vector<Platform::Vec2> drags;
    std::vector<Move> moves;
    std::vector<Back> backs;
    std::vector<UndoCall> undos;
    std::vector<std::vector<Hint>> shownHints;
    int hideHints = 0;
    int blockClicks = 0;
    int blockAlls = 0;

    void HideHint() override { ++hideHints; }
    void AddResult(std::span<const int> cards) override { result.insert(result.end(), cards.begin(), cards.end()); }
    void DragCard(Platform::Vec2 position) override { drags.push_back(position); }
    void Handle_OnCardEndDrag(Platform::Vec3 position, int collum, int index, int cardflip, int value) override {
        moves.push_back({position, collum, index, cardflip, value});
        if (value >= 0) waste.erase(std::find(waste.begin(), waste.end(), value));
        if (cardflip >= 0) faceUp[cardflip] = true;
        result.clear();
    }
    void Handle_OnCardEndDrag(Platform::Vec3 position, int index, int collum) override {
        backs.push_back({position, index, collum});
        result.clear();
    }
    void Undo(const ::Undo& undo, int cardflip, bool isFlip) override {
        undos.push_back({undo, cardflip, isFlip});
        if (isFlip) faceUp[cardflip] = false;
        if (undo.Collum < GameData::TOTAL_COLLUM) return;
        if (undo.CollumDes != GameData::TOTAL_COLLUM) {  // a waste card goes back to the waste
            waste.push_back(undo.ListCard.front());
        } else if (undo.Index == -1) {  // a turn-over: the stock becomes the waste again
            waste.assign(stock.rbegin(), stock.rend());
            stock.clear();
            for (int v : waste) faceUp[v] = true;
        } else {  // a draw: the newest waste cards return to the stock
            for (size_t i = 0; i < undo.ListCard.size(); ++i) {
                faceUp[waste.back()] = false;
                stock.push_back(waste.back());
                waste.pop_back();
            }
        }
    }
    void HandleShowHint(const std::vector<Hint>& hintdes) override { shownHints.push_back(hintdes); }
    bool GetStateCard(int cardValue) const override { return faceUp[cardValue]; }
    void BlockClick() override { ++blockClicks; }
    void BlockAllCard() override { ++blockAlls; }
    const std::vector<int>& GetListCarDrawed() const override { return waste; }
    const std::vector<int>& GetListCardResult() const override { return stock; }

    // A press on the stock as the stock object makes it: draw one or three, or turn the waste over.
    void Draw(Compute& model, GameData::eModeDraw mode, FakePlay& play) {
        const int n = static_cast<int>(stock.size());
        if (n == 0) {
            model.AddUndo(-1, GameData::TOTAL_COLLUM, GameData::TOTAL_COLLUM, -1);
            stock.assign(waste.rbegin(), waste.rend());
            waste.clear();
            for (int v : stock) faceUp[v] = false;
            return;
        }
        const int count = mode == GameData::eModeDraw::ThreeCard && n >= 3 ? 3 : 1;
        std::vector<int> drawn;
        for (int i = 0; i < count; ++i) {
            drawn.push_back(stock.back());
            faceUp[stock.back()] = true;
            waste.push_back(stock.back());
            stock.pop_back();
        }
        if (count == 1)
            model.AddUndo(n - 1, GameData::TOTAL_COLLUM, GameData::TOTAL_COLLUM, drawn.front());
        else
            model.AddUndo(n - 1, GameData::TOTAL_COLLUM, GameData::TOTAL_COLLUM, drawn);
        ++play.moveCount;
    }
};
