// Storing, dropping and taking up again the game in progress.
#include "screens/SavedGameKeeper.h"

#include "engine/Compute.h"
#include "engine/GameData.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "screens/HomeController.h"
#include "screens/PlayGameController.h"
#include "screens/SceneManager.h"
#include "table/Table.h"
#include "table/TableRestore.h"

namespace {

// Looked up at each call, so the keeper holds no reference into the runtime.
Platform::Prefs& Prefs() { return Platform::Runtime::Get().prefs; }
double Now() { return Platform::Runtime::Get().clock.Now(); }

}  // namespace

SavedGameKeeper& AddSavedGameKeeper(Platform::World& world) {
    return world.Create("SavedGameKeeper").AddComponent<SavedGameKeeper>();
}

void SavedGameKeeper::Awake() { instance = this; }

// Hooks the keeper to the play screen. Without one m_Play stays null, and then Capture returns
// false and Continue refuses, so the other methods need no test of their own.
void SavedGameKeeper::Start() {
    m_Play = PlayGameController::instance;
    if (!m_Play) {
        Platform::Log::Warn("SavedGame: there is no play screen; games are not kept");
        return;
    }
    // Clear runs before the flag is raised, so the game stored earlier is gone as soon as a new
    // one is dealt. The new deal itself is not stored until its first move, because Capture wants
    // a move count above 0.
    m_Play->OnNewDeal = [this] {
        Clear();
        m_Playing = true;
    };
    m_Play->OnGameWon = [this] {
        Clear();
        m_Playing = false;
    };
}

void SavedGameKeeper::OnDestroy() {
    // At quit the model may be gone already: the last capture is what there is to keep.
    Store();
    // Both hooks hold `this` and must not outlive the keeper. The pointer is followed only while
    // it is still the current play screen.
    if (m_Play && PlayGameController::instance == m_Play) {
        m_Play->OnNewDeal = nullptr;
        m_Play->OnGameWon = nullptr;
    }
    if (instance == this) instance = nullptr;
}

// A move changes the counter; the clock alone is kept in memory until the next store.
void SavedGameKeeper::Update() {
    // Capture runs on every frame but rebuilds the text only when the counter or the clock differs
    // from the last capture.
    if (!Capture()) return;
    // A move made within the interval is not lost: the counters go on differing, so a later frame
    // stores it. With a store at move 5 and move 6 made 0.3 seconds later, move 6 is written about
    // 0.7 seconds after that.
    if (m_CapturedMoves != m_StoredMoves && Now() - m_StoredAt >= SAVE_INTERVAL_SECONDS) Store();
}

void SavedGameKeeper::OnApplicationPause(bool paused) {
    if (!paused) return;
    // The result is not needed, as Store makes its own tests. Store does not compare counters
    // either, so a pause also writes a clock that has moved on without a move.
    Capture();
    Store();
}

// Refreshes m_Text when the counter or the clock has moved; false when no game worth keeping is on.
bool SavedGameKeeper::Capture() {
    if (!m_Playing || !m_Play || m_Play->MoveCount() <= 0) return false;
    if (m_Play->MoveCount() == m_CapturedMoves && m_Play->Time() == m_CapturedTime) return true;
    const Compute* model = Compute::GetInstance();
    const Table* table = Table::GetInstance();
    const SceneManager* root = SceneManager::instance;
    if (!model || !table || !root) return false;
    SavedGame game = SavedGame::Capture(*model, table->GetListCardResult(), table->GetListCarDrawed());
    game.moves = m_Play->MoveCount();
    game.clock = m_Play->Time();
    game.drawMode = GameData::MODEDRAW;
    game.gameMode = static_cast<int>(root->m_GameMode);
    game.level = root->CurrentLevel;
    // Finds the map key and the index of the record being played by comparing pointers. ApplyMode
    // looks the record up again by this pair; with no current record both fields keep their
    // defaults.
    for (const auto& [map, records] : root->AllMapData)
        for (size_t place = 0; place < records.size(); ++place)
            if (root->CurrentMapData && records[place] == root->CurrentMapData) {
                game.map = map;
                game.place = static_cast<int>(place);
            }
    // Noted before the check, so that a refused position is not checked and logged again until the
    // counter or the clock changes.
    m_CapturedMoves = game.moves;
    m_CapturedTime = game.clock;
    // Never store a position that could not be taken up again.
    if (const std::string why = game.Check(); !why.empty()) {
        Platform::Log::Error("SavedGame: the game in progress is not kept: {}", why);
        // An empty text makes Store return at once.
        m_Text.clear();
        return true;
    }
    m_Text = game.ToJson().dump();
    return true;
}

void SavedGameKeeper::Store() {
    if (!m_Playing || m_Text.empty()) return;
    // Noted before the size test, so a game that is too large also waits for another move and the
    // interval instead of being tried on each frame.
    m_StoredAt = Now();
    m_StoredMoves = m_CapturedMoves;
    if (m_Text.size() > MAX_TEXT_BYTES) {
        // An older position would be taken up as if it were this one.
        if (!m_TooLarge) Platform::Log::Warn("SavedGame: the game has grown past {} bytes; it is not kept", MAX_TEXT_BYTES);
        m_TooLarge = true;
        Prefs().DeleteKey(SAVED_GAME_STATE);
        return;
    }
    // Skips the write when the same text is already there, as when a pause is followed by
    // quitting.
    if (Prefs().GetString(SAVED_GAME_STATE) != m_Text) Prefs().SetString(SAVED_GAME_STATE, m_Text);
}

void SavedGameKeeper::Clear() {
    m_Text.clear();
    // Capture accepts counts above 0, so -1 matches none of them and the next game's first capture
    // is built afresh.
    m_CapturedMoves = m_CapturedTime = m_StoredMoves = -1;
    m_TooLarge = false;
    if (Prefs().HasKey(SAVED_GAME_STATE)) Prefs().DeleteKey(SAVED_GAME_STATE);
}

// Removes the stored entry alone; unlike Clear it leaves the fields of the game now on the table
// as they are.
void SavedGameKeeper::Drop(const std::string& why) {
    Platform::Log::Warn("SavedGame: the saved game is dropped: {}", why);
    Prefs().DeleteKey(SAVED_GAME_STATE);
}

bool SavedGameKeeper::HasSavedGame() const { return Prefs().HasKey(SAVED_GAME_STATE); }

// Makes every check before its first write to the root, so a refused game leaves mode, level and
// map unchanged. SceneManager::instance must be set, which Continue has tested.
std::string SavedGameKeeper::ApplyMode(const SavedGame& game) const {
    SceneManager& root = *SceneManager::instance;
    MapDataPtr record;
    if (game.gameMode == static_cast<int>(SceneManager::GameMode::Arcade)) {
        // Levels count from 0 over all maps: 5 maps of 10 levels allow 0 to 49, and 50 is refused.
        if (game.level >= root.MapNumber * root.LevelPerMap) return "its level does not exist";
        const auto map = root.AllMapData.find(game.map);
        if (map == root.AllMapData.end() || game.place < 0 || game.place >= static_cast<int>(map->second.size()) ||
            !map->second[game.place])
            return "its level's record does not exist";
        record = map->second[game.place];
        if (record->IsLock) return "its level is locked";
    }
    root.m_GameMode = static_cast<SceneManager::GameMode>(game.gameMode);
    // A classic game has no record, so the root's arcade level and map stay as they were.
    if (record) {
        root.CurrentLevel = game.level;
        root.CurrentMap = game.map;
        root.CurrentMapData = record;
    }
    // Goes through the root so that the stored GAME_MODE preference changes together with
    // MODEDRAW.
    if (game.drawMode != GameData::MODEDRAW) root.SettingMode(game.drawMode == GameData::eModeDraw::OneCard);
    return {};
}

bool SavedGameKeeper::Continue() {
    if (!HasSavedGame()) return false;
    SceneManager* root = SceneManager::instance;
    Table* table = Table::GetInstance();
    Compute* model = Compute::GetInstance();
    // Tested before the text is read: a missing screen ends the attempt but leaves the stored game
    // in place.
    if (!root || !table || !model || !m_Play) {
        Platform::Log::Error("SavedGame: Continue needs the root, the table, the model and the play screen");
        return false;
    }
    const std::string text = Prefs().GetString(SAVED_GAME_STATE);
    std::string why;
    const std::optional<SavedGame> game = SavedGame::Parse(text, why);
    if (!game) {
        Drop(why);
        return false;
    }
    // Must come before RestoreTable, so that a refusal leaves the table as it is.
    if (why = ApplyMode(*game); !why.empty()) {
        Drop(why);
        return false;
    }
    RestoreTable(*table, *game);
    if (root->HomeController) root->HomeController->HideHome();
    m_Play->ShowPlayGame();
    // ChecAutokWin is asked here, after RestoreTable, and not earlier.
    m_Play->ContinueGame(game->moves, game->clock, game->clockRunning, model->ChecAutokWin());
    m_Playing = true;
    // The text just read counts as both captured and stored, so nothing is written back until a
    // further move changes the counter.
    m_Text = text;
    m_CapturedMoves = m_StoredMoves = game->moves;
    m_CapturedTime = game->clock;
    m_StoredAt = Now();
    Platform::Log::Info("SavedGame: the game of {} moves is taken up again", game->moves);
    return true;
}
