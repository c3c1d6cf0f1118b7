// Winnable deals only: the stored switch and its row in settings, deals the solver proves won, further
// numbers drawn past a deal that is not, and the budget that gives up on proving.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "SettingsFixture.h"
#include "framework/LogCapture.h"
#include "screens/WinnableDeals.h"
#include "solver/Setup.h"
#include "solver/Solve.h"

namespace {

// The verdict on deal `number` with room enough to settle it.
Solver::Verdict VerdictOf(uint32_t number, Solver::DrawCount draw) {
    const auto deck = Table::DeckOf(number);
    const Solver::Setup setup = Solver::FromDeck(deck);
    EXPECT_TRUE(setup.position) << setup.error;
    Solver::Budget budget;
    budget.seconds = 60;  // the node budget decides, so that a slow machine gives the same verdict
    return Solver::Solve(*setup.position, draw, Solver::RuleSet::Game, budget).verdict;
}

bool Logged(LogCapture& log, const std::string& level, const std::string& part) {
    const auto lines = log.Lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const LogLine& l) { return l.level == level && l.text.find(part) != std::string::npos; });
}

class WinnableDealsTest : public SettingsFixture {};

TEST_F(WinnableDealsTest, TheKeyStaysAbsentUntilThePlayerTapsTheRow) {
    Launch();
    ASSERT_TRUE(Tap("home.settings"));
    ASSERT_TRUE(Tap("settings.back"));
    Run(1);
    StartClassic();
    EXPECT_FALSE(rt.prefs.HasKey(WinnableDeals::KEY)) << "opening settings and playing write nothing";
    EXPECT_FALSE(WinnableDeals::IsOn());

    ASSERT_TRUE(Tap("settings"));
    ASSERT_TRUE(Tap("settings.winnable"));
    EXPECT_EQ(rt.prefs.GetInt(WinnableDeals::KEY, -1), 1);
    EXPECT_EQ(settings->WinnableMark->sprite, settings->Checked);
    ASSERT_TRUE(Tap("settings.winnable"));
    EXPECT_EQ(rt.prefs.GetInt(WinnableDeals::KEY, -1), 0);
    EXPECT_EQ(settings->WinnableMark->sprite, settings->Uncheck);
    WinnableDeals::Set(false);
    EXPECT_EQ(rt.prefs.GetInt(WinnableDeals::KEY, -1), 0) << "unchanged";
}

TEST_F(WinnableDealsTest, StoredOnEveryDealIsOneTheSolverWins) {
    rt.prefs.SetInt(WinnableDeals::KEY, 1);
    rt.prefs.SetInt("GAME_MODE", 3);
    Launch();
    StartClassic();
    for (int deal = 0; deal < 3; ++deal) {
        SCOPED_TRACE("deal " + std::to_string(deal));
        const uint32_t number = table->DealNumber();
        const auto deck = Table::DeckOf(number);
        EXPECT_TRUE(std::equal(deck.begin(), deck.end(), table->CardValues.begin())) << "the proved deck is dealt";
        EXPECT_EQ(VerdictOf(number, Solver::DrawCount::Three), Solver::Verdict::Won);
        ASSERT_TRUE(Tap("newgame"));
        Run(3);
    }
}

TEST_F(WinnableDealsTest, OffTheDrawnNumberIsDealtWithoutASolve) {
    LogCapture log;
    Launch();
    StartClassic();
    ASSERT_NE(table->DealNumber(), 0u);
    EXPECT_FALSE(Logged(log, "info", "WinnableDeals"));
}

TEST_F(WinnableDealsTest, ADealThatCannotBeWonIsPassedOver) {
    // The first of the numbers 1, 2, ... that the solver proves lost.
    uint32_t lost = 0;
    for (uint32_t n = 1; n < 400 && !lost; ++n)
        if (VerdictOf(n, Solver::DrawCount::Three) == Solver::Verdict::Lost) lost = n;
    ASSERT_NE(lost, 0u) << "no lost deal among the first 400";

    const uint32_t chosen = WinnableDeals::Choose(lost, Solver::DrawCount::Three, 30);
    EXPECT_NE(chosen, lost);
    EXPECT_EQ(VerdictOf(chosen, Solver::DrawCount::Three), Solver::Verdict::Won);
}

TEST_F(WinnableDealsTest, WhenTheBudgetRunsOutTheLastDealIsDealtAndLogged) {
    LogCapture log;
    for (const double budget : {0.0, 1e-7}) {
        SCOPED_TRACE(budget);
        const uint32_t chosen = WinnableDeals::Choose(12345, Solver::DrawCount::One, budget);
        EXPECT_EQ(chosen, 12345u) << "no time to draw another";
        EXPECT_TRUE(Logged(log, "warning", "deal 12345 is dealt unproved"));
    }
}

}  // namespace
