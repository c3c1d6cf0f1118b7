// The win celebration: the cards gather one after another at four points around the centre of the
// screen, one suit per point, then the four piles turn a quarter turn clockwise and a new game starts.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "platform/Math.h"
#include "table/Card.h"

class Rectange {
public:
    // `playSortCard` plays the card sound of every flight; `newGame` starts the next game at the end.
    Rectange(std::function<void()> playSortCard, std::function<void()> newGame);

    // One step of the gathering: the next card flies, and its arrival starts the next step.
    void DrawRectange(const CardObjects& cards, std::span<const int> cardvalue);
    // The quarter turn of the four piles.
    void MoveRect(const CardObjects& cards);
    // Steps and turns still due start nothing.
    void StopAnimation() { isDraw = false; }
    // Armed again for a celebration that starts with the first card.
    void Reset();

    static constexpr int POINTS = 4;

    Platform::Vec2 Center{0, 0};
    float Radius = 2.5f;
    std::array<Platform::Vec2, POINTS> ListPos{};  // top, right, bottom, left
    int index = 0;
    std::array<std::vector<int>, POINTS> ListResult;  // the step numbers gathered at each point
    bool isDraw = true;
    float TimeMove = 0.1f;

private:
    void InitPosition();
    void ClearResults();

    std::function<void()> m_PlaySortCard;
    std::function<void()> m_NewGame;
};
