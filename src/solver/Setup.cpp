// Checking outside positions and turning them into solver positions.
#include "solver/Setup.h"

#include <array>
#include <string>

#include "engine/Compute.h"
#include "engine/Deck.h"

namespace Solver {

namespace {

constexpr int CARDS = GameData::NUMBER_CARD;
constexpr int COLUMNS = GameData::NUMBER_COLLUM;

Setup Fail(std::string error) { return {std::nullopt, std::move(error)}; }

// Tallies piles, stock and waste in one array, so a card repeated across two places is caught as
// well as one repeated within a list. An empty string means the 52 codes each appear exactly once;
// otherwise the first problem found is returned.
std::string CountCards(const PileLists& piles, const std::vector<int>& stock, const std::vector<int>& waste) {
    std::array<int, CARDS> seen{};
    auto count = [&](const std::vector<int>& list) -> std::string {
        for (const int v : list) {
            // The range test has to come before the tally, because the code is used as an index
            // into seen.
            if (v < 0 || v >= CARDS) return "card code " + std::to_string(v) + " is not a card (0-51)";
            ++seen[v];
        }
        return {};
    };
    for (const auto& pile : piles)
        if (std::string e = count(pile); !e.empty()) return e;
    if (std::string e = count(stock); !e.empty()) return e;
    if (std::string e = count(waste); !e.empty()) return e;
    for (int v = 0; v < CARDS; ++v) {
        if (seen[v] == 0) return "card " + std::to_string(v) + " is missing";
        if (seen[v] > 1) return "card " + std::to_string(v) + " appears " + std::to_string(seen[v]) + " times";
    }
    return {};
}

std::string CheckColumn(const std::vector<int>& pile, int flips, int c) {
    const std::string name = "column " + std::to_string(c);
    const int n = static_cast<int>(pile.size());
    if (flips < 0 || flips > n) return name + ": " + std::to_string(flips) + " face-down cards in a pile of " + std::to_string(n);
    if (flips > Position::MAX_DOWN) return name + ": more than " + std::to_string(Position::MAX_DOWN) + " face-down cards";
    // The solver reads a column's top card as face up, so a non-empty column needs at least one
    // face-up card. An empty column passes with zero flips.
    if (n > 0 && flips == n) return name + ": its top card lies face down";
    // Only the face-up run is checked, since face-down cards may lie in any order. A descending
    // run has at most 13 cards, so with at most 7 face down the column fits MAX_COLUMN, 20.
    for (int i = flips; i + 1 < n; ++i)
        if (!CardCode::IsOneRankAbove(pile[i], pile[i + 1]) || !CardCode::OppositeColour(pile[i], pile[i + 1]))
            return name + ": the face-up cards do not descend by one rank in alternating colours";
    return {};
}

// Rank must equal the list place, so the first card has rank 0 and a pile of five ends at rank 4.
// An empty pile passes without pile[0] being read.
std::string CheckFoundation(const std::vector<int>& pile, int f) {
    for (size_t i = 0; i < pile.size(); ++i)
        if (CardCode::Rank(pile[i]) != static_cast<int>(i) || !CardCode::SameSuit(pile[i], pile[0]))
            return "foundation " + std::to_string(f) + ": not built up from an Ace in one suit";
    return {};
}

}  // namespace

Setup FromDeck(std::span<const int> deck) {
    if (deck.size() != static_cast<size_t>(CARDS))
        return Fail("a deck holds " + std::to_string(CARDS) + " cards, not " + std::to_string(deck.size()));
    PileLists piles;
    FlipCounts flips{};
    for (int c = 0; c < COLUMNS; ++c) {
        // Column c takes c + 1 consecutive cards and turns down the first c: column 6 gets seven
        // cards, six of them face down.
        const auto first = deck.begin() + Deck::SumNumber(c);
        piles[c].assign(first, first + c + 1);
        flips[c] = c;
    }
    const std::vector<int> stock(deck.begin() + GameData::TOTALCARD_INCOLLUM, deck.end());
    return FromPiles(piles, flips, stock, {});
}

Setup FromPiles(const PileLists& piles, const FlipCounts& flips, const std::vector<int>& stock,
                const std::vector<int>& waste) {
    // This check goes first: the later ones can then count on valid codes without repeats. It also
    // means two foundations cannot both start with the same Ace, so no suit is filled twice below.
    if (std::string e = CountCards(piles, stock, waste); !e.empty()) return Fail(e);
    for (int c = 0; c < COLUMNS; ++c)
        if (std::string e = CheckColumn(piles[c], flips[c], c); !e.empty()) return Fail(e);
    for (int f = Pile::FIRST_FOUNDATION; f < GameData::TOTAL_COLLUM; ++f)
        if (std::string e = CheckFoundation(piles[f], f); !e.empty()) return Fail(e);
    // Must be checked before the copy below, which writes into a fixed array of MAX_TALON places.
    const size_t talon = stock.size() + waste.size();
    if (talon > static_cast<size_t>(Position::MAX_TALON))
        return Fail("stock and waste hold " + std::to_string(talon) + " cards, more than " +
                    std::to_string(Position::MAX_TALON));

    Position p;
    for (int c = 0; c < COLUMNS; ++c) {
        p.count[c] = static_cast<uint8_t>(piles[c].size());
        p.down[c] = static_cast<uint8_t>(flips[c]);
        for (size_t i = 0; i < piles[c].size(); ++i) p.cards[c][i] = static_cast<int8_t>(piles[c][i]);
    }
    for (int f = Pile::FIRST_FOUNDATION; f < GameData::TOTAL_COLLUM; ++f) {
        // An empty pile has no front card to give its suit; that suit keeps count 0 and NO_SLOT.
        if (piles[f].empty()) continue;
        const int suit = CardCode::Suit(piles[f].front());
        p.foundation[suit] = static_cast<uint8_t>(piles[f].size());
        p.slot[suit] = static_cast<int8_t>(f);
    }
    // The talon in draw order: the waste as it lies, then the stock from its top card down.
    for (const int v : waste) p.talon[p.talonCount++] = static_cast<int8_t>(v);
    // The stock's top is its last element, hence the reverse walk. Waste {5, 9} and stock {20, 30,
    // 40} give talon 5, 9, 40, 30, 20 with waste = 2, so talon[1], card 9, is the waste's top.
    for (auto it = stock.rbegin(); it != stock.rend(); ++it) p.talon[p.talonCount++] = static_cast<int8_t>(*it);
    p.waste = static_cast<uint8_t>(waste.size());
    return {p, {}};
}

Setup FromModel(const Compute& model) {
    const TableLink* table = model.GetTableLink();
    if (!table) return Fail("the model has no table linked, so its stock and waste are unknown");
    return FromPiles(model.Collums, model.CardFlip, table->GetListCardResult(), table->GetListCarDrawed());
}

}  // namespace Solver
