// A live model with the recording table (from the engine tests) that replays a solver's steps through
// the model's own gestures and rules, and says whether they won.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "engine/ModelFixture.h"
#include "solver/Solve.h"

// Puts a position on a live model and its recording table, gives it to the solver as a
// Solver::Position, and plays the returned steps back on the same model. Deal or Load comes first
// and Current reads the position; Replay then changes model and table step by step, so another
// replay needs the position laid out again. Play sends each step to a turn-over, a press or a pile
// move and returns an empty string on success, otherwise the reason, which Replay turns into a
// test failure. In both stock and waste the top card is the vector's last.
class ReplayTest : public ModelTest {
protected:
    // Deals `deck` into the model and the table as the game does.
    void Deal(std::span<const int> deck) {
        ClearModel();
        model->InitData(deck);
        // The first TOTALCARD_INCOLLUM cards of the deck belong to the columns. The rest keep
        // their order, so the deck's last card is the stock's top and is drawn first.
        table.stock.assign(deck.begin() + GameData::TOTALCARD_INCOLLUM, deck.end());
        for (int c = 0; c < GameData::NUMBER_COLLUM; ++c) table.faceUp[model->Collums[c].back()] = true;
    }
    // Lays out a position: piles 0-10 with the face-down counts of the columns, stock and waste.
    void Load(const PileLists& piles, const FlipCounts& flips, const std::vector<int>& stock,
              const std::vector<int>& waste) {
        ClearModel();
        // The face-down counts are read for columns only; foundations are laid with none.
        for (int c = 0; c < GameData::TOTAL_COLLUM; ++c)
            Lay(c, piles[c], c < GameData::NUMBER_COLLUM ? flips[c] : 0);
        table.stock = stock;
        LayWaste(waste);
    }
    Solver::Position Current() const {
        const Solver::Setup setup = Solver::FromModel(*model);
        // EXPECT rather than ASSERT, because gtest's fatal assertions need a function that returns
        // void. After a refused setup the failure is recorded and the caller gets a default
        // Position.
        EXPECT_TRUE(setup.position) << setup.error;
        return setup.position.value_or(Solver::Position{});
    }

    // Plays every step on the model; succeeds when they are all legal and end in a win.
    testing::AssertionResult Replay(const std::vector<Solver::Step>& steps, Solver::RuleSet rules, Solver::DrawCount draw) {
        for (size_t i = 0; i < steps.size(); ++i) {
            const std::string problem = Play(steps[i], rules, draw);
            if (!problem.empty()) return testing::AssertionFailure() << "step " << i << ": " << problem;
        }
        if (FoundationCards() == GameData::NUMBER_CARD) return testing::AssertionSuccess();
        // The game's rule set counts a position it can finish by itself as won, so the steps may
        // stop before all cards are home, or there may be none at all. Standard rules get no such
        // allowance.
        if (rules == Solver::RuleSet::Game && model->ChecAutokWin()) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the steps end before the game is won (" << FoundationCards()
                                           << " cards on the foundations)";
    }

private:
    // The table holds stock, waste and face-up flags of its own beside the model's piles. Tests
    // lay out several positions on one fixture, so both sides are emptied each time.
    void ClearModel() {
        model->Reset();
        table.stock.clear();
        table.waste.clear();
        table.faceUp.fill(false);
    }
    int FoundationCards() const {
        int total = 0;
        for (int f = Pile::FIRST_FOUNDATION; f < GameData::TOTAL_COLLUM; ++f)
            total += static_cast<int>(model->Collums[f].size());
        return total;
    }

    std::string Play(const Solver::Step& step, Solver::RuleSet rules, Solver::DrawCount draw) {
        using Kind = Solver::Step::Kind;
        if (step.kind == Kind::Turnover) {
            if (!table.stock.empty()) return "a turn-over while the stock holds cards";
            // The draw count does not matter here: the stock is known to be empty, so this press
            // deals no card from it.
            table.Draw(*model, GameData::eModeDraw::OneCard, play);
            return {};
        }
        if (step.kind == Kind::Draw) {
            if (table.stock.empty()) return "a draw from an empty stock";
            Press(rules, draw);
            return {};
        }
        return PlayMove(step, rules);
    }

    // A press on a stock that holds cards, as the rule set deals them out.
    void Press(Solver::RuleSet rules, Solver::DrawCount draw) {
        const auto mode = draw == Solver::DrawCount::One ? GameData::eModeDraw::OneCard : GameData::eModeDraw::ThreeCard;
        if (rules == Solver::RuleSet::Game) {
            table.Draw(*model, mode, play);
            return;
        }
        // Plain Klondike gives the last one or two cards together.
        const int n = Solver::CardsPerPress(static_cast<int>(table.stock.size()), draw, rules);
        // Standard rules move the cards on the table directly instead of going through the model's
        // draw. Each card leaves the stock's back for the waste's back, so with a stock ending in
        // A, B, C a press of three puts C down first and leaves A on top, ready to play.
        for (int i = 0; i < n; ++i) {
            table.faceUp[table.stock.back()] = true;
            table.waste.push_back(table.stock.back());
            table.stock.pop_back();
        }
    }

    std::string PlayMove(const Solver::Step& step, Solver::RuleSet rules) {
        const bool fromWaste = step.from == Pile::WASTE;
        // The waste is exempt from the range check because it is not one of the model's numbered
        // piles; it has its own check below.
        if (!fromWaste && (step.from < 0 || step.from >= GameData::TOTAL_COLLUM)) return "no such pile " + std::to_string(step.from);
        if (step.to < 0 || step.to >= GameData::TOTAL_COLLUM) return "no such pile " + std::to_string(step.to);
        if (fromWaste) {
            if (table.waste.empty() || table.waste.back() != step.card) return "card " + std::to_string(step.card) + " is not on top of the waste";
        } else {
            const std::vector<int>& pile = model->Collums[step.from];
            // The bounds are tested before the subscript, so a step with a bad index becomes a
            // message instead of a read outside the pile.
            if (step.index < 0 || step.index >= static_cast<int>(pile.size()) || pile[step.index] != step.card)
                return "card " + std::to_string(step.card) + " is not at place " + std::to_string(step.index) + " of pile " + std::to_string(step.from);
            if (!table.faceUp[step.card]) return "card " + std::to_string(step.card) + " lies face down";
        }
        // The Ace rule is checked here for the standard rules only; under the game's rules the
        // model alone decides.
        if (rules == Solver::RuleSet::Standard && CardCode::IsAce(step.card) && Pile::IsTableau(step.to))
            return "an Ace onto a column, which plain Klondike forbids";
        Drop(fromWaste ? Pile::WASTE : step.from, step.index, step.to);
        const std::vector<int>& target = model->Collums[step.to];
        // The gesture's outcome is read from the target pile. The whole pile is searched, not just
        // its top, because a moved run leaves the step's card beneath others: a Queen carrying a
        // Jack ends up second from the top.
        if (std::find(target.begin(), target.end(), step.card) == target.end())
            return "the model refused card " + std::to_string(step.card) + " onto pile " + std::to_string(step.to);
        return {};
    }
};
