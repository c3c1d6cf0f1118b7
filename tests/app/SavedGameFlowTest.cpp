// The game in progress across runs: played, sent to the background, the program started again on the
// same data folder and the game taken up with Continue; and stored games that are damaged.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "GameSession.h"
#include "GreedyPlayer.h"
#include "engine/SavedGame.h"
#include "platform/Runtime.h"
#include "screens/SavedGameKeeper.h"

namespace {

using nlohmann::json;
using TestGame::GameSession;

// The keeper of the scene, added when the scene has none.
SavedGameKeeper& Keeper(GameSession& game) {
    // Adds a keeper only when the scene has none, so there are never two from here. One frame runs
    // before the instance is dereferenced, which means a call moves game time on by a frame; a
    // clock compared exactly has to be read with that in mind.
    if (!SavedGameKeeper::instance) AddSavedGameKeeper(Platform::Runtime::Get().world);
    game.Do("frames 1");
    return *SavedGameKeeper::instance;
}

// What the player sees of the table: the piles and, for every card, pile, face, touchability and
// where it lies (place and depth too for the cards of the columns and foundations).
json Table(const json& s) {
    // Two runs are compared through this value, so it holds only what must be equal in both.
    json cards = json::array();
    for (const json& c : s["cards"]) {
        json seen = {{"code", c["code"]}, {"pile", c["pile"]}, {"up", c["up"]}, {"hit", c["hit"]},
                     {"x", c["x"]},       {"y", c["y"]}};
        // Piles 0 to 6 are the columns and 7 to 10 the foundations. For a stock or waste card the
        // place and depth are left out, so a difference there does not fail a comparison.
        if (c["pile"].get<int>() < 11) {
            seen["index"] = c["index"];
            seen["depth"] = c["depth"];
        }
        cards.push_back(seen);
    }
    return {{"columns", s["columns"]}, {"foundations", s["foundations"]}, {"stock", s["stock"]},
            {"waste", s["waste"]},     {"cards", cards}};
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The restart test first asserts more moves than this, so that each undo has a move to take back.
constexpr int UNDO_STEPS = 4;

// Presses undo UNDO_STEPS times and records the table and the move counter after each one, once
// the cards have settled. It changes the game, so whatever is checked about the position must be
// read before the call.
json UndoSteps(GameSession& game) {
    json seen = json::array();
    for (int i = 0; i < UNDO_STEPS; ++i) {
        game.Do("click undo");
        const json s = game.Settle();
        seen.push_back({{"table", Table(s)}, {"moves", s["game"]["moves"]}});
    }
    return seen;
}

// The first run supplies both expectations: the table at the pause, and what four undos make of
// it. The second run starts from the file stored at the pause, so its undos must come from the
// stored history.
TEST(SavedGameFlowTest, AGameComesBackAfterARestartWithItsUndoClockAndCounter) {
    const App::Options options = TestGame::HeadlessOptions(11, "saved-game");
    TestGame::ReturningPlayer(options);
    // The suffix makes this a file beside the data folder, not in it, so it outlives the first
    // session, which clears its folder when it ends.
    const std::filesystem::path kept = options.dataDir.string() + "-kept.json";
    json before, undone;
    {
        GameSession game(options);
        game.ToHome();
        Keeper(game);
        game.StartClassic();
        TestGame::GreedyPlayer(game).PlayUntilFinishOrStuck(12);
        game.Do("wait 3");
        before = game.Settle();
        ASSERT_GT(before["game"]["moves"].get<int>(), UNDO_STEPS);
        // The order matters: the store is copied while the game is paused and before the undos, so
        // it holds the position in before and not one that is four steps back.
        game.Do("pause");
        std::filesystem::copy_file(options.dataDir / "prefs.json", kept, std::filesystem::copy_options::overwrite_existing);
        game.Do("resume");
        undone = UndoSteps(game);
    }
    // The folder went with the first session, so it is made again before the kept store is put
    // back.
    std::filesystem::create_directories(options.dataDir);
    std::filesystem::copy_file(kept, options.dataDir / "prefs.json", std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(kept);

    GameSession game(options);
    json s = game.ToHome();
    ASSERT_TRUE(s["prefs"].contains(SavedGameKeeper::SAVED_GAME_STATE));
    SavedGameKeeper& keeper = Keeper(game);
    ASSERT_TRUE(keeper.HasSavedGame());
    ASSERT_TRUE(keeper.Continue());
    // The state is read with no wait after Continue, since the clock must equal the stored one
    // exactly.
    s = game.State();
    EXPECT_FALSE(GameSession::Shown(s, "home"));
    EXPECT_EQ(Table(s), Table(before));
    EXPECT_EQ(s["game"]["moves"], before["game"]["moves"]);
    EXPECT_EQ(s["game"]["clock"], before["game"]["clock"]);
    EXPECT_EQ(s["texts"]["time"], before["texts"]["time"]);
    EXPECT_EQ(s["game"]["gate"], true);
    // The clock goes on from there.
    s = game.Do("wait 2");
    EXPECT_EQ(s["game"]["clock"].get<int>(), before["game"]["clock"].get<int>() + 2);
    EXPECT_EQ(UndoSteps(game), undone);
}

// One move and two seconds are enough for a saved game to exist, without a pause; the new deal
// must then remove it.
TEST(SavedGameFlowTest, ANewDealForgetsTheSavedGame) {
    const App::Options options = TestGame::HeadlessOptions(5, "saved-game-new");
    TestGame::ReturningPlayer(options);
    GameSession game(options);
    game.ToHome();
    SavedGameKeeper& keeper = Keeper(game);
    game.StartClassic();
    game.Do("click stock\nwait 2");
    EXPECT_TRUE(keeper.HasSavedGame());
    game.Do("click newgame\nwait 1");
    EXPECT_FALSE(keeper.HasSavedGame());
}

// A sound stored game of the unshuffled deck, as text.
json SoundGame() {
    // Column c gets c + 1 cards with all but the last face down: column 0 holds card 0, column 1
    // cards 1 and 2, and column 6 ends with card 27.
    SavedGame g;
    int code = 0;
    for (int c = 0; c < GameData::NUMBER_COLLUM; ++c) {
        for (int i = 0; i <= c; ++i) g.piles[c].push_back(code++);
        g.faceDown[c] = c;
    }
    // The columns took 28 cards, so codes 28 to 51 go to the stock, 24 in all.
    for (; code < GameData::NUMBER_CARD; ++code) g.stock.push_back(code);
    g.moves = 1;
    return g.ToJson();
}

TEST(SavedGameFlowTest, ADamagedSavedGameIsDroppedAndLoggedAndHomeStaysUsable) {
    struct Case {
        const char* name;
        std::string text;
        const char* logged;
    };
    json duplicated = SoundGame();
    // Card 28 was here. Card 0 now lies in column 0 and in the stock.
    duplicated["stock"][0] = 0;
    json faceDown = SoundGame();
    // Column 4 holds five cards, so nine of them cannot be face down.
    faceDown["faceDown"][4] = 9;
    json pile99 = SoundGame();
    pile99["undo"].push_back({0, 99, 3, {5}, false});
    const Case cases[] = {{"bad JSON", "{\"piles\": [", "it is not JSON"},
                          {"a duplicated card", duplicated.dump(), "card 0 lies twice"},
                          {"a face-down count out of range", faceDown.dump(), "column 4"},
                          {"an undo record naming pile 99", pile99.dump(), "pile 99"}};
    int n = 0;
    for (const Case& c : cases) {
        // A folder for each case keeps one case's log and store out of the next.
        const App::Options options = TestGame::HeadlessOptions(3, "saved-game-bad-" + std::to_string(n++));
        TestGame::WritePrefs(options, {{"IS_SHOW_TUTORIAL", "true"}, {"GAME_MODE", 1}, {"SAVED_GAME_STATE", c.text}});
        GameSession game(options);
        game.ToHome();
        SavedGameKeeper& keeper = Keeper(game);
        // A damaged text still counts as a saved game here; the damage comes to light in Continue,
        // which refuses it and removes the key.
        ASSERT_TRUE(keeper.HasSavedGame()) << c.name;
        EXPECT_FALSE(keeper.Continue()) << c.name;
        EXPECT_FALSE(keeper.HasSavedGame()) << c.name;
        json s = game.State();
        EXPECT_TRUE(GameSession::Shown(s, "home")) << c.name;
        EXPECT_FALSE(s["prefs"].contains("SAVED_GAME_STATE")) << c.name;
        const std::string log = ReadFile(options.dataDir / "log.txt");
        const size_t line = log.find("SavedGame: the saved game is dropped: ");
        ASSERT_NE(line, std::string::npos) << c.name;
        // The search starts at the drop message, so the same words earlier in the log cannot
        // satisfy it.
        EXPECT_NE(log.find(c.logged, line), std::string::npos) << c.name << ": " << log.substr(line, 200);
        s = game.StartClassic();
        EXPECT_EQ(s["stock"].size(), 24u) << c.name;
        EXPECT_EQ(s["game"]["moves"], 0) << c.name;
    }
}

// Continue with nothing stored must simply return false. A deal without a move is not worth
// keeping, so even a pause leaves the key out.
TEST(SavedGameFlowTest, WithNothingSavedNoKeyIsWrittenBeforeAMove) {
    const App::Options options = TestGame::HeadlessOptions(9, "saved-game-none");
    TestGame::ReturningPlayer(options);
    GameSession game(options);
    game.ToHome();
    SavedGameKeeper& keeper = Keeper(game);
    EXPECT_FALSE(keeper.HasSavedGame());
    EXPECT_FALSE(keeper.Continue());
    json s = game.StartClassic();
    s = game.Do("pause\nresume");
    EXPECT_FALSE(s["prefs"].contains("SAVED_GAME_STATE"));
}

}  // namespace
