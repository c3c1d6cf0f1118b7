// The card faces are painted as the table first shows them: in every frame of a deal, of draws, moves
// and undos, and of a game taken up again, no card on the table is drawn with a blank face.
#include <filesystem>

#include "GameSession.h"
#include "platform/Runtime.h"
#include "platform/SpriteRenderer.h"
#include "screens/SavedGameKeeper.h"
#include "table/Card.h"
#include "table/Table.h"

namespace {

using nlohmann::json;
using TestGame::GameSession;

// The cards on screen whose picture is clear at its centre: a face not painted yet (faces and backs
// are opaque there).
int BlankCardsShown() {
    int blank = 0;
    const Table* table = Table::GetInstance();
    if (!table) return 0;
    for (const Card* card : table->Cards) {
        const Platform::SpriteRenderer* shown = card ? card->Renderer() : nullptr;
        if (!shown || !shown->sprite || !card->gameObject().ActiveInHierarchy()) continue;
        const Platform::Image& image = *shown->sprite;
        if ((image.At(image.Width() / 2, image.Height() / 2) >> 24) == 0) ++blank;
    }
    return blank;
}

// Runs `frames` frames one at a time, each checked; returns the last state.
json CheckedFrames(GameSession& game, int frames, const std::string& what) {
    json s;
    for (int i = 0; i < frames; ++i) {
        s = game.Do("frames 1");
        EXPECT_EQ(BlankCardsShown(), 0) << what << ", frame " << i;
    }
    return s;
}

TEST(CardFacesFlowTest, NoFrameOfADealDrawsMovesAndUndosShowsABlankFace) {
    const App::Options options = TestGame::HeadlessOptions(5, "late-faces");
    TestGame::ReturningPlayer(options, 3);
    GameSession game(options);
    game.ToHome();
    game.Do("click home.classic");
    json s = CheckedFrames(game, 300, "the deal");
    int moves = 0;
    for (int round = 0; round < 6; ++round) {
        game.Do("click stock");
        s = CheckedFrames(game, 40, "a draw");
        for (const json& c : s["cards"]) {
            if (!c["up"].get<bool>()) continue;
            game.Do("tapcard " + std::to_string(c["code"].get<int>()));
            s = CheckedFrames(game, 40, "a tap");
            if (s["game"]["moves"].get<int>() > moves) {
                moves = s["game"]["moves"].get<int>();
                break;
            }
        }
    }
    for (int i = 0; i < 4; ++i) {
        game.Do("click undo");
        CheckedFrames(game, 40, "an undo");
    }
    EXPECT_GT(moves, 6) << "draws and moves were made";
}

TEST(CardFacesFlowTest, AGameTakenUpAgainShowsItsFacesFromItsFirstFrame) {
    const App::Options options = TestGame::HeadlessOptions(9, "late-faces-again");
    TestGame::ReturningPlayer(options);
    const std::filesystem::path kept = options.dataDir.string() + "-kept.json";
    {
        GameSession game(options);
        game.ToHome();
        if (!SavedGameKeeper::instance) AddSavedGameKeeper(Platform::Runtime::Get().world);
        game.StartClassic();
        for (int i = 0; i < 3; ++i) game.Do("click stock\nwait 1");
        game.Do("pause");
        std::filesystem::copy_file(options.dataDir / "prefs.json", kept, std::filesystem::copy_options::overwrite_existing);
    }
    std::filesystem::create_directories(options.dataDir);
    std::filesystem::copy_file(kept, options.dataDir / "prefs.json", std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(kept);

    GameSession game(options);
    ASSERT_TRUE(GameSession::Shown(game.ToHome(), "home"));
    game.Do("click home.continue");
    EXPECT_EQ(BlankCardsShown(), 0) << "in the frame of the tap's release";
    const json s = CheckedFrames(game, 30, "the game taken up");
    EXPECT_FALSE(GameSession::Shown(s, "home"));
    int up = 0;
    for (const json& c : s["cards"]) up += c["up"].get<bool>() ? 1 : 0;
    EXPECT_GE(up, 8) << "the columns' top cards and the waste show faces";
}

}  // namespace
