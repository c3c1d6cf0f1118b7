// Winnable deals only: the stored switch and its row in settings, deals the solver proves won, further
// numbers drawn past a deal that is not, and the budget that gives up on proving.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "SettingsFixture.h"
#include "framework/LogCapture.h"
#include "screens/WinnableDeals.h"
#include "engine/Compute.h"
#include "solver/Setup.h"
#include "solver/Solve.h"

namespace {

// The verdict on deal `number` with room enough to settle it.
Solver::Verdict VerdictOf(uint32_t number, Solver::DrawCount draw) {
    // The deck follows from the number alone, so the verdict can be worked out here without the
    // table that dealt it.
    const auto deck = Table::DeckOf(number);
    const Solver::Setup setup = Solver::FromDeck(deck);
    EXPECT_TRUE(setup.position) << setup.error;
    Solver::Budget budget;
    budget.seconds = 60;  // the node budget decides, so that a slow machine gives the same verdict
    return Solver::Solve(*setup.position, draw, Solver::RuleSet::Game, budget).verdict;
}

// The level must match exactly, while the text needs only to contain the part, so a test need not
// repeat the whole message.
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
    // The default of -1 tells an absent key from a stored 0, which matters below: turning the row
    // off writes 0 and does not remove the key.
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
    // The mode is stored before Launch() and must agree with the DrawCount::Three used for the
    // verdict below, since a deal won drawing one may be lost drawing three.
    rt.prefs.SetInt("GAME_MODE", 3);
    Launch();
    StartClassic();
    // The first round checks the deal StartClassic() made, and each later round the one started by
    // the tap that ended the round before.
    for (int deal = 0; deal < 3; ++deal) {
        SCOPED_TRACE("deal " + std::to_string(deal));
        const uint32_t number = table->DealNumber();
        const auto deck = Table::DeckOf(number);
        EXPECT_TRUE(std::equal(deck.begin(), deck.end(), table->CardValues.begin())) << "the proved deck is dealt";
        EXPECT_EQ(VerdictOf(number, Solver::DrawCount::Three), Solver::Verdict::Won);
        ASSERT_TRUE(Tap("newgame"));
        // Gives the deal time to finish, so that the next round reads the number finally dealt and
        // not the one first drawn.
        Run(3);
    }
}

TEST_F(WinnableDealsTest, TheDealAnimationDealsTheChosenNumberInPlaceOfTheDrawnOne) {
    Launch();
    StartClassic();
    const uint32_t chosen = 4242;
    uint32_t drawnNumber = 0;
    int asked = 0;
    // Choosing has two stages: the chooser gets the drawn number when a deal is asked for, and the
    // function it returns is called later for the number to deal. The counter sees only the second
    // stage. The returned function outlives this call, so it holds its own copy of the chosen
    // number.
    table->SetDealChooser([&](uint32_t drawn) -> Table::DealAnswer {
        drawnNumber = drawn;
        return [&asked, chosen] {
            ++asked;
            return chosen;
        };
    });
    ASSERT_TRUE(Tap("newgame"));
    EXPECT_TRUE(table->DealPending()) << "the answer is taken when the deal starts, not before";
    EXPECT_EQ(asked, 0);
    // Until the answer is taken the table still reports the drawn number, and the label stays
    // empty so that the player never sees a number that is about to be replaced.
    EXPECT_EQ(table->DealNumber(), drawnNumber);
    EXPECT_EQ(play->DealText->text, "");
    Run(3);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(table->DealPending());
    EXPECT_EQ(table->DealNumber(), chosen);
    EXPECT_EQ(play->DealText->text, "Deal #4242");
    const auto deck = Table::DeckOf(chosen);
    EXPECT_TRUE(std::equal(deck.begin(), deck.end(), table->CardValues.begin()));
    // The model, the stock and the card objects hold the chosen deal, not the drawn one.
    const Compute& model = *Compute::GetInstance();
    for (int c = 0; c < GameData::NUMBER_COLLUM; ++c) {
        // Column c takes the cards from SumNumber(c) up to, but not including, SumNumber(c + 1),
        // so neighbouring columns share no card and leave no gap. The last card of the slice is
        // the top one, and its value is also its index in Cards.
        const std::vector<int> column(deck.begin() + Table::SumNumber(c), deck.begin() + Table::SumNumber(c + 1));
        EXPECT_EQ(model.Collums[c], column) << "column " << c;
        EXPECT_TRUE(table->Cards[column.back()]->IsFlip()) << "its top card is dealt face up";
    }
    // The cards left after the columns form the stock in deck order, and none of them has been
    // drawn yet.
    EXPECT_EQ(table->GetListCardResult(), std::vector<int>(deck.begin() + GameData::TOTALCARD_INCOLLUM, deck.end()));
    EXPECT_TRUE(table->GetListCarDrawed().empty());
}

TEST_F(WinnableDealsTest, OnTheChoiceRunsOffTheMainThreadAndTheDealIsTheProvedOne) {
    rt.prefs.SetInt(WinnableDeals::KEY, 1);
    rt.prefs.SetInt("GAME_MODE", 1);
    Launch();
    // Tapped directly, with no frames run afterwards, so that the deal can be seen while its
    // choice is still pending.
    ASSERT_TRUE(Tap("home.classic"));
    EXPECT_TRUE(table->DealPending()) << "chosen while the cards gather";
    Run(3);
    EXPECT_FALSE(table->DealPending());
    // DrawCount::One matches the mode stored above; the solver is asked again here, apart from the
    // choice made during the deal.
    EXPECT_EQ(VerdictOf(table->DealNumber(), Solver::DrawCount::One), Solver::Verdict::Won);
    ASSERT_TRUE(Tap("newgame"));
    EXPECT_TRUE(table->DealPending());
    table->StopMotion();  // as a saved game taken up lays its own position
    EXPECT_FALSE(table->DealPending()) << "the choice for a deal that is not dealt is dropped";
}

TEST_F(WinnableDealsTest, OffTheDrawnNumberIsDealtWithoutASolve) {
    // Capturing starts before Launch(), so a line written at any moment up to the end of the deal
    // would be found.
    LogCapture log;
    Launch();
    StartClassic();
    // Shows that a deal did take place; without one, the missing log line would mean nothing.
    ASSERT_NE(table->DealNumber(), 0u);
    EXPECT_FALSE(Logged(log, "info", "WinnableDeals"));
}

TEST_F(WinnableDealsTest, ADealThatCannotBeWonIsPassedOver) {
    // The first of the numbers 1, 2, ... that the solver proves lost.
    uint32_t lost = 0;
    // Zero stands for "none found yet", which works because the numbers start at 1. A verdict that
    // is neither won nor lost is passed over, as this test needs a deal proved lost.
    for (uint32_t n = 1; n < 400 && !lost; ++n)
        if (VerdictOf(n, Solver::DrawCount::Three) == Solver::Verdict::Lost) lost = n;
    ASSERT_NE(lost, 0u) << "no lost deal among the first 400";

    // The candidates start with the lost deal itself, so the chooser has to reject it and draw on
    // before it can return a winnable one.
    const uint32_t chosen = WinnableDeals::ChooseAmong(WinnableDeals::Candidates(lost), Solver::DrawCount::Three, 30);
    EXPECT_NE(chosen, lost);
    EXPECT_EQ(VerdictOf(chosen, Solver::DrawCount::Three), Solver::Verdict::Won);
}

TEST_F(WinnableDealsTest, WhenTheBudgetRunsOutTheLastDealIsDealtAndLogged) {
    LogCapture log;
    // Zero is a budget spent before any work, and 1e-7 is one that is positive but far too short
    // for a proof. Both end with the first candidate, 12345, because a deal must be given even
    // when nothing is proved.
    for (const double budget : {0.0, 1e-7}) {
        SCOPED_TRACE(budget);
        const uint32_t chosen = WinnableDeals::ChooseAmong(WinnableDeals::Candidates(12345), Solver::DrawCount::One, budget);
        EXPECT_EQ(chosen, 12345u) << "no time to draw another";
        EXPECT_TRUE(Logged(log, "warning", "deal 12345 is dealt unproved"));
    }
}

}  // namespace
