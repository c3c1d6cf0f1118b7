// The saved game: its JSON round trip, the model it rebuilds (undo included), and the stored texts it
// refuses, each with the reason it names.
#include <functional>

#include "ModelFixture.h"
#include "engine/SavedGame.h"

namespace {

using nlohmann::json;

// A fresh deal of the unshuffled deck: column c holds c + 1 cards, c of them face down.
SavedGame Dealt() {
    SavedGame g;
    int code = 0;
    for (int c = 0; c < GameData::NUMBER_COLLUM; ++c) {
        // Codes run on from column to column: column 0 gets 0, column 1 gets 1 and 2, column 2
        // gets 3..5, and column 6 ends with 21..27. The faults below rely on these places.
        for (int i = 0; i <= c; ++i) g.piles[c].push_back(code++);
        g.faceDown[c] = c;
    }
    // Goes on at code 28, so the stock holds 28..51 with 51 at its end.
    for (; code < GameData::NUMBER_CARD; ++code) g.stock.push_back(code);
    return g;
}

// A game under way: a foundation started, a run on a column, a waste and undo records of every kind.
SavedGame UnderWay() {
    SavedGame g = Dealt();
    // Ace of suit 0 (code 0, column 0) to foundation 7; column 0 is empty.
    g.piles[0].clear();
    g.piles[7] = {0};
    // The two cards drawn are the last two of the stock, 51 first and then 50. The resize below
    // removes them there, so that each card still lies in one place.
    g.waste = {51, 50};
    g.stock.resize(g.stock.size() - 2);
    // The arguments are index, source, destination, card and flip. For the draws the index is the
    // card's place in the stock: 51 lay at 23 and 50 at 22. Source and destination are both 11, as
    // for any stock record.
    g.undo = {Undo(0, 0, 7, 0, false), Undo(23, 11, 11, 51, false), Undo(22, 11, 11, 50, false)};
    g.moves = 3;
    g.clock = 75;
    g.clockRunning = true;
    g.drawMode = GameData::eModeDraw::OneCard;
    g.gameMode = 0;
    g.level = 12;
    g.map = 2;
    g.place = 2;
    return g;
}

void ExpectSame(const SavedGame& a, const SavedGame& b) {
    EXPECT_EQ(a.piles, b.piles);
    EXPECT_EQ(a.faceDown, b.faceDown);
    EXPECT_EQ(a.stock, b.stock);
    EXPECT_EQ(a.waste, b.waste);
    // Fatal, unlike the other checks, because the loop indexes both lists by the length of the
    // first.
    ASSERT_EQ(a.undo.size(), b.undo.size());
    for (size_t n = 0; n < a.undo.size(); ++n) {
        EXPECT_EQ(a.undo[n].Index, b.undo[n].Index) << n;
        EXPECT_EQ(a.undo[n].Collum, b.undo[n].Collum) << n;
        EXPECT_EQ(a.undo[n].CollumDes, b.undo[n].CollumDes) << n;
        EXPECT_EQ(a.undo[n].ListCard, b.undo[n].ListCard) << n;
        EXPECT_EQ(a.undo[n].IsFlip, b.undo[n].IsFlip) << n;
    }
    EXPECT_EQ(a.moves, b.moves);
    EXPECT_EQ(a.clock, b.clock);
    EXPECT_EQ(a.clockRunning, b.clockRunning);
    EXPECT_EQ(a.drawMode, b.drawMode);
    EXPECT_EQ(a.gameMode, b.gameMode);
    EXPECT_EQ(a.level, b.level);
    EXPECT_EQ(a.map, b.map);
    EXPECT_EQ(a.place, b.place);
}

TEST(SavedGameTest, TheJsonTextGivesBackTheSameGame) {
    // The fresh deal covers an empty waste and an empty undo list, the other game covers filled
    // ones.
    for (const SavedGame& original : {Dealt(), UnderWay()}) {
        // Check gives an empty text for a legal game. Asking first shows that a refusal by Parse
        // comes from the JSON and not from the sample.
        ASSERT_EQ(original.Check(), "");
        std::string why;
        const std::optional<SavedGame> back = SavedGame::Parse(original.ToJson().dump(), why);
        ASSERT_TRUE(back) << why;
        ExpectSame(original, *back);
    }
}

struct Fault {
    const char* reason;  // why the text is refused
    // Edits the JSON of a legal game in place.
    std::function<void(json&)> spoil;
    const char* named;   // a word the reason must hold
};

TEST(SavedGameTest, AStoredGameThatBreaksTheModelIsRefusedWithItsReason) {
    // Some faults break two rules, and the expected word fixes which one is reported: stock[0] =
    // 52 also loses card 28, yet the reason must name the code. Others are built to break just
    // one: the foundation fault swaps codes 0 and 4, so no card is missing or doubled. With five
    // cards face down, column 6 shows 26 and 27, which share a rank and so form no run.
    const Fault faults[] = {
        {"a card lies twice", [](json& j) { j["stock"][0] = j["piles"][6][0]; }, "twice"},
        {"a card is missing", [](json& j) { j["stock"].erase(0); }, "missing"},
        {"a code that is no card", [](json& j) { j["stock"][0] = 52; }, "card code 52"},
        {"more face-down cards than the column holds", [](json& j) { j["faceDown"][3] = 9; }, "column 3"},
        {"the top card face down", [](json& j) { j["faceDown"][3] = 4; }, "column 3"},
        {"a negative face-down count", [](json& j) { j["faceDown"][2] = -1; }, "column 2"},
        {"a face-up part that is no run", [](json& j) { j["faceDown"][6] = 5; }, "column 6"},
        {"a foundation without its Ace", [](json& j) { j["piles"][7] = {4}; j["piles"][2] = {3, 0, 5}; }, "foundation 7"},
        {"an undo record naming pile 99", [](json& j) { j["undo"].push_back({0, 99, 3, {5}, false}); }, "pile 99"},
        {"a draw record from a column", [](json& j) { j["undo"].push_back({0, 3, 11, {5}, false}); }, "undo record"},
        {"a turn-over record with a card", [](json& j) { j["undo"].push_back({-1, 11, 11, {5}, false}); }, "undo record"},
        {"a record of two cards drawn", [](json& j) { j["undo"].push_back({4, 11, 11, {5, 6}, false}); }, "undo record"},
        {"a waste card to the stock's marker", [](json& j) { j["undo"].push_back({4, 12, 12, {5}, false}); }, "undo record"},
        {"an undo record of the wrong shape", [](json& j) { j["undo"].push_back({0, 3}); }, "undo record"},
        {"a counter that is text", [](json& j) { j["moves"] = "12"; }, "moves"},
        {"a counter out of range", [](json& j) { j["clock"] = 1LL << 40; }, "clock"},
        {"a negative counter", [](json& j) { j["moves"] = -1; }, "negative"},
        {"a missing clock", [](json& j) { j.erase("clock"); }, "clock"},
        {"ten piles", [](json& j) { j["piles"].erase(10); }, "piles"},
        {"a pile that is no list", [](json& j) { j["piles"][2] = 7; }, "pile"},
        {"a draw mode of two", [](json& j) { j["drawMode"] = 2; }, "drawMode"},
        {"a game mode that does not exist", [](json& j) { j["gameMode"] = 5; }, "game mode"},
        {"another format", [](json& j) { j["format"] = 2; }, "format"},
    };
    for (const Fault& f : faults) {
        // Built anew for each fault, so that no damage carries over to the next.
        json j = UnderWay().ToJson();
        f.spoil(j);
        std::string why;
        EXPECT_FALSE(SavedGame::Parse(j.dump(), why)) << f.reason;
        // A refusal for some other reason fails here, so a case cannot pass by accident.
        EXPECT_NE(why.find(f.named), std::string::npos) << f.reason << ": " << why;
    }
}

TEST(SavedGameTest, TextThatIsNoGameIsRefused) {
    // The first two are not complete JSON, the next two are JSON but no object, and the last has a
    // format and nothing else. Parse must answer each with a reason and let no exception out.
    for (const char* text : {"", "{", "[1, 2]", "null", "{\"format\": 1}"}) {
        std::string why;
        EXPECT_FALSE(SavedGame::Parse(text, why)) << text;
        EXPECT_FALSE(why.empty()) << text;
    }
}

// The model tests need a fixture, and googletest does not allow TEST and TEST_F under one suite
// name.
class SavedGameModelTest : public ModelTest {};

TEST_F(SavedGameModelTest, ApplyingAGameRebuildsTheModelWithNoGestureLeft) {
    const SavedGame game = UnderWay();
    // Fakes a gesture in progress, so that ApplyTo has something to clear.
    model->CurrentCardDarg = {9};
    model->isDrag = true;
    game.ApplyTo(*model);
    EXPECT_EQ(model->Collums, game.piles);
    EXPECT_EQ(model->CardFlip, game.faceDown);
    // The top cards are not among the compared fields of a saved game; they have to follow from
    // the piles.
    EXPECT_EQ(model->LastCardCollums[7], 0);
    EXPECT_EQ(model->LastCardCollums[6], game.piles[6].back());
    EXPECT_EQ(model->GetListUndo().size(), game.undo.size());
    EXPECT_TRUE(model->CurrentCardDarg.empty());
    EXPECT_FALSE(model->isDrag);
    EXPECT_FALSE(model->isFirstTouch);  // its clock had started
}

TEST_F(SavedGameModelTest, TheTakenUpGameUndoesAsTheOriginalDoes) {
    // Column 1 holds 2 (face up) on 1; the Ace of suit 0 goes up, then a Two of suit 0 (code 4, the top of
    // column 2 laid here as a face-up card) follows it, uncovering column 2's card below.
    Lay(0, {0});
    Lay(2, {3, 4}, 1);
    table.faceUp[3] = false;
    Lay(1, {1, 2}, 1);
    Tap(0, 0);
    Tap(2, 1);
    ASSERT_EQ(model->Collums[7], (std::vector<int>{0, 4}));
    ASSERT_EQ(model->GetListUndo().size(), 2u);
    // Stock and waste are passed separately because they belong to the table, not the model. The
    // capture must come before the undos below, which empty the undo list.
    const SavedGame saved = SavedGame::Capture(*model, table.stock, table.waste);

    auto undoTwice = [this] {
        model->Undo();
        model->Undo();
        return std::make_pair(model->Collums, model->CardFlip);
    };
    // The original is undone first, back to the layout before the taps. ApplyTo then has to
    // restore the later state and its undo list from the capture alone.
    const auto original = undoTwice();
    saved.ApplyTo(*model);
    EXPECT_EQ(model->Collums[7], (std::vector<int>{0, 4}));
    EXPECT_EQ(undoTwice(), original);
    EXPECT_EQ(model->Collums[0], std::vector<int>{0});
    // Taking the Two back must cover code 3 again, so the flip mark of its record has to survive
    // the capture.
    EXPECT_EQ(model->CardFlip[2], 1);
}

}  // namespace
