// Property: long random sequences of gestures, draws, undos and hint requests on seeded deals keep
// every card exactly once and every pile legal, and undoing everything restores the deal exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

#include "FakeLinks.h"
#include "ModelFixture.h"
#include "engine/CardControl.h"
#include "engine/Deck.h"

namespace {

// Everything that undoing must bring back. The undo list and the move counter are left out on
// purpose: an undo counts as a move too, so the counter keeps rising while the table returns to
// the deal.
struct Snapshot {
    PileLists piles;
    FlipCounts flips;
    std::vector<int> stock, waste;
    std::array<bool, 52> faceUp;

    bool operator==(const Snapshot&) const = default;
};

class PlayThrough {
public:
    // One seed feeds both the runtime's options and the test's own generator, so the seed printed
    // in a failure message is enough to run the same game again.
    explicit PlayThrough(uint64_t seed) : m_Runtime(Options(seed)), m_Rng(static_cast<unsigned>(seed)) {
        UseReferenceLayout();
        m_Model = &m_Runtime.world.Create("model").AddComponent<Compute>();
        m_Runtime.world.WakeNewComponents();
        m_Model->SetTableLink(&m_Table);
        m_Model->SetPlayLink(&m_Play);
        std::array<int, 52> deck{};
        CardControl(deck, GameData::eCardControl::Init);
        Deck::Prepare(deck);
        m_Model->InitData(deck);
        // The columns take 1 + 2 + ... + 7 = 28 cards, so the other 24 form the stock. InitData
        // fills only the model; the fake table's stock and face-up marks are set by hand here and
        // must agree with it.
        m_Table.stock.assign(deck.begin() + 28, deck.end());
        for (int c = 0; c < 7; ++c) m_Table.faceUp[m_Model->Collums[c].back()] = true;
    }

    Snapshot Take() const {
        return {m_Model->Collums, m_Model->CardFlip, m_Table.stock, m_Table.waste, m_Table.faceUp};
    }

    // One random action; returns a description for failure messages.
    std::string Step() {
        // Out of 100 rolls, 0..59 are gestures, 60..81 draws (22 %), 82..94 undos (13 %) and
        // 95..99 hint requests (5 %).
        const int roll = Uniform(0, 99);
        if (roll < 60) return RandomGesture();
        if (roll < 82) {
            const auto mode = Uniform(0, 1) ? GameData::eModeDraw::ThreeCard : GameData::eModeDraw::OneCard;
            // Read before Draw, which may take the last stock card. Only a draw from a stock that
            // still holds cards counts as a move; with an empty stock the call adds nothing to the
            // expected count.
            const bool counts = !m_Table.stock.empty();
            m_Table.Draw(*m_Model, mode, m_Play);
            m_ExpectedMoves += counts;
            return "draw";
        }
        if (roll < 95) {
            // Also read before the call: Undo removes the record it takes back, and with an empty
            // list it must count no move.
            m_ExpectedMoves += !m_Model->GetListUndo().empty();
            m_Model->Undo();
            return "undo";
        }
        m_Model->HandleCheckHint();
        CheckHints();
        return "hint";
    }

    // Ends only because each Undo shortens the list. The expected move count is not kept up here,
    // so Check would fail after an undo made this way; compare with Take instead.
    void UndoAll() {
        while (!m_Model->GetListUndo().empty()) m_Model->Undo();
    }

    // Every invariant of the model between operations.
    void Check(const std::string& step) const {
        // Counting each code over piles, stock and waste finds losses and copies alike: if card 5
        // were overwritten by a second 9, seen[5] would be 0 and seen[9] would be 2.
        std::array<int, 52> seen{};
        for (const auto& pile : m_Model->Collums)
            for (int v : pile) ++seen[v];
        for (int v : m_Table.stock) ++seen[v];
        for (int v : m_Table.waste) ++seen[v];
        for (int v = 0; v < 52; ++v) ASSERT_EQ(seen[v], 1) << "card " << v << " after " << step;
        // A failed ASSERT inside a helper leaves only that helper, so Check carries on; the test's
        // loop notices through HasFatalFailure.
        for (int c = 0; c < 7; ++c) CheckColumn(c, step);
        for (int f = 7; f < 11; ++f) CheckFoundation(f, step);
        for (int c = 0; c < 11; ++c) {
            // The remembered top card of an empty pile has no meaning and may hold anything.
            if (m_Model->Collums[c].empty()) continue;
            ASSERT_EQ(m_Model->LastCardCollums[c], m_Model->Collums[c].back()) << c << " after " << step;
        }
        // Between operations no trace of a gesture may remain: no destinations, no dragged cards,
        // no drag flag, and the current pile back at 0.
        ASSERT_TRUE(m_Model->GetResult().empty()) << step;
        ASSERT_TRUE(m_Model->CurrentCardDarg.empty()) << step;
        ASSERT_TRUE(m_Table.result.empty()) << step;
        ASSERT_FALSE(m_Model->isDrag) << step;
        ASSERT_EQ(m_Model->CurrentCollum, 0) << step;
        ASSERT_EQ(m_Play.moveCount, m_ExpectedMoves) << step;
    }

    size_t Moves() const { return m_Table.moves.size(); }

private:
    static Platform::RuntimeOptions Options(uint64_t seed) {
        Platform::RuntimeOptions o;
        o.seed = seed;
        return o;
    }
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_Rng); }
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(m_Rng); }

    // A card the player could press: face up in a column, any foundation card, the top waste card.
    struct Target {
        int collum, index;
    };
    // Face-up cards in the middle of a run or a foundation are included, so gestures the rules
    // must turn down are tried as well.
    std::vector<Target> Targets() const {
        std::vector<Target> targets;
        for (int c = 0; c < 11; ++c)
            for (int i = 0; i < static_cast<int>(m_Model->Collums[c].size()); ++i)
                if (m_Table.faceUp[m_Model->Collums[c][i]]) targets.push_back({c, i});
        if (!m_Table.waste.empty()) targets.push_back({Pile::WASTE, static_cast<int>(m_Table.waste.size()) - 1});
        return targets;
    }

    // Cards in a column step down by CARD_RATIO each, so index 3 lies three steps below the base,
    // while all cards of a foundation share the base position.
    Platform::Vec2 CardAt(Target t) const {
        if (t.collum == Pile::WASTE) return m_Model->PositionDraw;
        const Platform::Vec2 base = m_Model->PosCollums[t.collum];
        const float dy = t.collum < 7 ? GameData::CARD_RATIO * static_cast<float>(t.index) : 0;
        return {base.x, base.y - dy};
    }

    Platform::Vec2 RandomPoint() {
        // Half of the points fall around a pile: up to 0.7 to either side, from 0.5 above its base
        // to 4.0 below. The zone checked in RuleTest reaches 0.625 sideways, so both hits and near
        // misses occur. The other half fall anywhere on the table.
        if (Uniform(0, 1)) {
            const Platform::Vec2 base = m_Model->PosCollums[Uniform(0, 10)];
            return {base.x + Uniform(-0.7f, 0.7f), base.y - Uniform(-0.5f, 4.0f)};
        }
        return {Uniform(-4.2f, 4.2f), Uniform(-6.4f, 6.4f)};
    }

    Platform::Vec2 PileTop() {
        const int c = Uniform(0, 10);
        // The max keeps an empty pile at index 0, its base; index -1 would put the point one step
        // above an empty column.
        return CardAt({c, std::max(0, static_cast<int>(m_Model->Collums[c].size()) - 1)});
    }

    std::string RandomGesture() {
        const std::vector<Target> targets = Targets();
        // Without this the pick below would ask for a number in 0..-1, a range the distribution
        // does not allow.
        if (targets.empty()) return "no card";
        const Target t = targets[static_cast<size_t>(Uniform(0, static_cast<int>(targets.size()) - 1))];
        const bool waste = t.collum == Pile::WASTE;
        // Taken before the touch, because the gesture may move the card away, and press and
        // release must both name the same card.
        const int value = waste ? m_Table.waste.back() : m_Model->Collums[t.collum][t.index];
        if (waste) Compute::Dept = -static_cast<float>(t.index);
        Platform::Vec2 at = CardAt(t);
        const size_t movesBefore = m_Table.moves.size();
        m_Model->HandleOnTouch(t.collum, t.index, value, at);
        // A third are taps; the others drag, mostly ending over some pile's top card.
        const int drags = Uniform(0, 2) == 0 ? 0 : Uniform(1, 10);
        for (int i = 0; i < drags; ++i) {
            // Only the last drag point may aim at a pile's top card, with a chance of two in
            // three. The release reuses this last point; for a tap it is the point of the press.
            at = i + 1 == drags && Uniform(0, 2) > 0 ? PileTop() : RandomPoint();
            m_Model->HandleOnDrag(at, t.collum, t.index);
        }
        m_Model->HandleEndDrag(t.collum, t.index, value, at);
        // The rules may refuse the gesture, so the expected count follows what the table was told
        // to move instead of predicting it.
        m_ExpectedMoves += static_cast<int>(m_Table.moves.size() - movesBefore);
        return "gesture on " + std::to_string(t.collum) + ":" + std::to_string(t.index);
    }

    void CheckColumn(int c, const std::string& step) const {
        const std::vector<int>& pile = m_Model->Collums[c];
        const int down = m_Model->CardFlip[c];
        // CardFlip counts the face-down cards from the bottom. An empty column allows only a count
        // of 0, and four cards allow 0..3, because an uncovered top card must have been turned up.
        ASSERT_LE(down, static_cast<int>(pile.size())) << c << " after " << step;
        ASSERT_TRUE(pile.empty() || down < static_cast<int>(pile.size())) << "top face down on " << c;
        for (int i = 0; i < static_cast<int>(pile.size()); ++i)
            ASSERT_EQ(m_Table.faceUp[pile[i]], i >= down) << c << ":" << i << " after " << step;
        // Starts at the first face-up card, since the face-down cards below lie as dealt and
        // follow no order.
        for (int i = down; i + 1 < static_cast<int>(pile.size()); ++i) {
            ASSERT_TRUE(CardCode::OppositeColour(pile[i], pile[i + 1])) << c << ":" << i << " after " << step;
            ASSERT_TRUE(CardCode::IsOneRankAbove(pile[i], pile[i + 1])) << c << ":" << i << " after " << step;
        }
    }

    void CheckFoundation(int f, const std::string& step) const {
        const std::vector<int>& pile = m_Model->Collums[f];
        for (int i = 0; i < static_cast<int>(pile.size()); ++i) {
            // Rank counts from 0 here, while the fixture's Card() counts from 1: a foundation of
            // three cards must hold ranks 0, 1, 2.
            ASSERT_EQ(CardCode::Rank(pile[i]), i) << f << " after " << step;
            ASSERT_TRUE(CardCode::SameSuit(pile[i], pile[0])) << f << " after " << step;
        }
    }

    // Every hint names cards that lie where it says, and at least one destination; the waste hint
    // comes last.
    void CheckHints() const {
        const std::vector<Hint>& hints = m_Model->GetListHint();
        for (const Hint& h : hints) {
            ASSERT_FALSE(h.ListDes.empty());
            ASSERT_EQ(h.ListDes.size(), h.ListPos.size());
            // Each card lies in one place, so a hint that lists just the top waste card can only
            // be the waste hint. The next line compares addresses, which proves it is the last
            // entry itself and not an equal one.
            if (!m_Table.waste.empty() && h.ListCard == std::vector<int>{m_Table.waste.back()}) {
                ASSERT_EQ(&h, &hints.back());
                continue;
            }
            const std::vector<int>& pile = m_Model->Collums[h.Collum];
            ASSERT_LT(h.Index, static_cast<int>(pile.size()));
            // A hint moves a card with everything on top of it, so its list must run to the end of
            // the pile.
            ASSERT_EQ(std::vector<int>(pile.begin() + h.Index, pile.end()), h.ListCard);
        }
    }

    Platform::Runtime m_Runtime;
    std::mt19937 m_Rng;
    FakeTable m_Table;
    FakePlay m_Play;
    Compute* m_Model = nullptr;
    // Tallied by Step apart from the model; Check compares it with the play screen's counter.
    int m_ExpectedMoves = 0;
};

}  // namespace

TEST(PlayThrough, RandomPlayKeepsEveryCardOnceAndUndoRestoresTheDeal) {
    size_t totalMoves = 0;
    for (uint64_t seed = 1; seed <= 25; ++seed) {
        PlayThrough game(seed);
        const Snapshot deal = game.Take();
        game.Check("the deal");
        for (int step = 0; step < 600; ++step) {
            const std::string what = game.Step();
            game.Check(what + " (step " + std::to_string(step) + ", seed " + std::to_string(seed) + ")");
            // An ASSERT in Check returns only from Check. Without this line one broken rule would
            // be reported again for each of the remaining steps.
            if (::testing::Test::HasFatalFailure()) return;
        }
        totalMoves += game.Moves();
        game.UndoAll();
        EXPECT_TRUE(game.Take() == deal) << "seed " << seed;
    }
    // Over 25 games this asks for a little more than 12 moves a game, so the test cannot pass on
    // gestures that were all refused.
    EXPECT_GT(totalMoves, 300u);  // the random play did move cards
}
