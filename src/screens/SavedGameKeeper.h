// Keeps the game in progress across runs: stores it under SAVED_GAME_STATE after each move (at most
// once a second), when the app goes to the background and at quit; forgets it at a win or a new deal;
// and takes it up again on Continue, undo stack, counter and clock included.
#pragma once

#include <optional>
#include <string>

#include "engine/SavedGame.h"
#include "platform/Component.h"
#include "platform/World.h"

class PlayGameController;

class SavedGameKeeper : public Platform::Component {
public:
    static inline SavedGameKeeper* instance = nullptr;
    static inline const std::string SAVED_GAME_STATE = "SAVED_GAME_STATE";
    static constexpr double SAVE_INTERVAL_SECONDS = 1;
    // Far below the preference file's own limit, which would set the whole store aside.
    static constexpr size_t MAX_TEXT_BYTES = 256 * 1024;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // A game is stored (whether it is sound is known only on Continue).
    bool HasSavedGame() const;
    // Takes the stored game up again on the play screen; false, with the stored game dropped and the
    // reason logged when it is not sound, when there is none or nothing to show it on.
    bool Continue();

private:
    bool Capture();
    void Store();
    void Clear();
    void Drop(const std::string& why);
    // Puts the root's mode and level back; the reason when the game's level cannot be played.
    std::string ApplyMode(const SavedGame& game) const;

    PlayGameController* m_Play = nullptr;
    bool m_Playing = false;       // a deal of this run is on the table and not yet won
    int m_CapturedMoves = -1;     // the counter and clock of the last capture
    int m_CapturedTime = -1;
    int m_StoredMoves = -1;       // the counter at the last store
    double m_StoredAt = -SAVE_INTERVAL_SECONDS;
    std::string m_Text;           // the last capture, stored or not yet
    bool m_TooLarge = false;      // logged once per game
};

// The scene's keeper, on an object of its own.
SavedGameKeeper& AddSavedGameKeeper(Platform::World& world);
