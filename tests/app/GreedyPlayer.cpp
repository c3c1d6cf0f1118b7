/*
 * Plays solitaire from the JSON state alone, one step at a time. The loop lets the table settle,
 * has a move chosen by fixed priorities, sends it as a drag or else presses the stock, and reads
 * the state again. The rule helpers work on card codes and never change the state. No plan is kept
 * between steps, only a count of fruitless ones, so each choice rests on the latest settled table.
 */
#include "GreedyPlayer.h"

#include <fmt/format.h>

namespace TestGame {

namespace {

// A code from 0 to 51 packs rank and suit: 50 is rank 12, a King, of suit 2. Suits 0 and 1 share
// one colour, 2 and 3 the other.
int Rank(int code) { return code / 4; }
int Suit(int code) { return code % 4; }
int Colour(int code) { return code % 4 / 2; }
constexpr int KING = 12;
constexpr int FIRST_FOUNDATION = 7;

const nlohmann::json& CardObject(const nlohmann::json& s, int code) {
    // The result refers into `s`, so the state must outlive it.
    for (auto& c : s["cards"])
        if (c["code"] == code) return c;
    throw std::runtime_error(fmt::format("no card object {}", code));
}

// Where a card dropped on `pile` lands: on its top card, or on its slot.
std::pair<float, float> DropPoint(const nlohmann::json& s, int pile) {
    // Code 0 is a real card, so -1 marks an empty pile and the test below is >= 0.
    int top = -1;
    if (pile < FIRST_FOUNDATION && !s["columns"][pile].empty()) top = s["columns"][pile].back()["code"];
    if (pile >= FIRST_FOUNDATION && !s["foundations"][pile - FIRST_FOUNDATION].empty())
        top = s["foundations"][pile - FIRST_FOUNDATION].back();
    const auto& at = top >= 0 ? CardObject(s, top) : s["slots"][pile];
    return {at["x"], at["y"]};
}

nlohmann::json Layout(const nlohmann::json& s) { return {s["columns"], s["foundations"], s["stock"], s["waste"]}; }

}  // namespace

// An Ace takes the first empty foundation, whatever its suit; after that the pile's top card sets
// the suit. On code 6 (rank 1, suit 2) only code 10 fits.
std::optional<int> GreedyPlayer::FoundationFor(const nlohmann::json& s, int code) {
    for (int f = 0; f < 4; ++f) {
        const auto& pile = s["foundations"][f];
        if (pile.empty() ? Rank(code) == 0 : Suit(pile.back()) == Suit(code) && Rank(code) == Rank(pile.back()) + 1)
            return FIRST_FOUNDATION + f;
    }
    return std::nullopt;
}

// Passes over column `except`; -1 excludes none, as for a waste card. Code 20 (rank 5, colour 0)
// may go on 26 (rank 6, colour 1).
std::optional<int> GreedyPlayer::ColumnFor(const nlohmann::json& s, int code, int except) {
    for (int c = 0; c < 7; ++c) {
        if (c == except) continue;
        const auto& column = s["columns"][c];
        if (column.empty()) {
            if (Rank(code) == KING) return c;
            continue;
        }
        const auto& top = column.back();
        if (top["up"] == true && Rank(top["code"]) == Rank(code) + 1 && Colour(top["code"]) != Colour(code)) return c;
    }
    return std::nullopt;
}

std::optional<GreedyPlayer::Move> GreedyPlayer::Choose(const nlohmann::json& s) const {
    const int waste = s["waste"].empty() ? -1 : s["waste"].back().get<int>();
    if (waste >= 0)
        if (auto f = FoundationFor(s, waste)) return Move{waste, *f};
    for (auto& column : s["columns"])
        if (!column.empty() && column.back()["up"] == true)
            if (auto f = FoundationFor(s, column.back()["code"])) return Move{column.back()["code"], *f};
    // A whole face-up run: its move turns up a face-down card or empties a column for a King.
    for (int c = 0; c < 7; ++c) {
        const auto& column = s["columns"][c];
        size_t first = 0;
        while (first < column.size() && column[first]["up"] == false) ++first;
        // No face-up card here, which covers an empty column too.
        if (first >= column.size()) continue;
        const int code = column[first]["code"];
        if (first == 0 && Rank(code) == KING) continue;  // it heads its column already
        const auto d = ColumnFor(s, code, c);
        if (d && (first > 0 || !s["columns"][*d].empty())) return Move{code, *d};
    }
    if (waste >= 0)
        if (auto d = ColumnFor(s, waste, -1)) return Move{waste, *d};
    return std::nullopt;
}

nlohmann::json GreedyPlayer::PlayUntilFinishOrStuck(int steps) {
    nlohmann::json s = m_game.Settle();
    int fruitless = 0;  // presses and moves in a row that changed nothing useful
    for (int step = 0; step < steps && !Finished(s) && fruitless < 40; ++step) {
        const auto move = Choose(s);
        // With both piles empty a press on the stock could bring no new card.
        if (!move && s["stock"].empty() && s["waste"].empty()) break;
        const nlohmann::json before = Layout(s);
        if (move) {
            auto [x, y] = DropPoint(s, move->pile);
            m_game.Do(fmt::format("dragcard {} {} {}", move->code, x, y));
        } else {
            m_game.Do("click stock");
        }
        s = m_game.Settle();
        // Only a drag that changed the layout resets the count; a draw adds to it even though
        // cards move. Drawing singly, 24 cards and the turn-over take 25 presses, so 40 allow more
        // than a full pass.
        fruitless = move && Layout(s) != before ? 0 : fruitless + 1;
    }
    return s;
}

}  // namespace TestGame
