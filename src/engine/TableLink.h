// What the model asks of the table on screen. The table implements it and hands itself to
// Compute::SetTableLink; engine code never includes the table itself.
#pragma once

#include <span>
#include <vector>

#include "engine/Hint.h"
#include "engine/Undo.h"
#include "platform/Math.h"

class TableLink {
public:
    virtual ~TableLink() = default;

    // Removes every hint highlight (cards and stock).
    virtual void HideHint() = 0;
    // Appends picked-up card codes to the cards that follow the finger (Table.Result).
    virtual void AddResult(std::span<const int> cards) = 0;
    // Moves the cards that follow the finger to the pointer position.
    virtual void DragCard(Platform::Vec2 position) = 0;
    // A completed move: fly the cards to pile `collum` (base `position`, z 0) from place `index` on,
    // turn up `cardflip` (or -1), and remove `value` from the waste when it came from there (else -1).
    virtual void Handle_OnCardEndDrag(Platform::Vec3 position, int collum, int index, int cardflip, int value) = 0;
    // No move: put the picked-up cards back on pile `collum` from place `index` (waste: at `position`).
    virtual void Handle_OnCardEndDrag(Platform::Vec3 position, int index, int collum) = 0;
    // Plays one undo on screen; when `isFlip`, turns `cardflip` face down again.
    virtual void Undo(const ::Undo& undo, int cardflip, bool isFlip) = 0;
    // Shows the hints of a search one after another (an empty list highlights the stock).
    virtual void HandleShowHint(const std::vector<Hint>& hintdes) = 0;
    // Whether card object `cardValue` lies face up.
    virtual bool GetStateCard(int cardValue) const = 0;
    // No card reacts while a prompt or an animation runs.
    virtual void BlockClick() = 0;
    // No card and not the stock reacts any more (won or lost).
    virtual void BlockAllCard() = 0;
    // The waste, oldest first (the playable card last).
    virtual const std::vector<int>& GetListCarDrawed() const = 0;
    // The stock, bottom first (the next card to draw last).
    virtual const std::vector<int>& GetListCardResult() const = 0;
};
