// The model of one deal: the seven columns and four foundations, the face-down counts, the gesture in
// progress, the undo stack, the hint search, the end tests and the pile positions. One exists per
// scene; the card objects, the table and the play screen reach it through GetInstance().
#pragma once

#include <span>
#include <vector>

#include "engine/CardCode.h"
#include "engine/GameData.h"
#include "engine/Hint.h"
#include "engine/PlayLink.h"
#include "engine/Rule.h"
#include "engine/TableLink.h"
#include "engine/Undo.h"
#include "platform/Component.h"
#include "platform/Math.h"

class Compute : public Platform::Component {
public:
    Compute();
    ~Compute() override;

    // The live model, or null when none exists.
    static Compute* GetInstance() { return m_Instance; }

    // Creation: publishes the instance and computes the pile positions (GameData must be sized first).
    void Awake() override;
    void OnDestroy() override;

    // --- links, set by the table and the play screen ---
    void SetTableLink(TableLink* table) { m_Table = table; }
    void SetPlayLink(PlayLink* play) { m_Play = play; }
    TableLink* GetTableLink() const { return m_Table; }
    PlayLink* GetPlayLink() const { return m_Play; }

    // --- the deal and its bookkeeping ---
    // Deals deck positions 0-27 into the columns (the piles must be empty: Reset first).
    void InitData(std::span<const int> cards);
    void InitDataCollum(std::span<const int> cards, int collum, int index, int range);
    void UpdateCollum(int collum);
    void UpdateAllCollum();
    // Turns up the card a move uncovered; its code, or -1. May offer the automatic finish.
    int IsFlipCard();
    // Records in `undo` whether moving pile `collum` from `index` uncovers a face-down card.
    void CheckFlip(::Undo& undo, int collum, int index) const;
    // Empties the seven columns (after the automatic finish).
    void ClearNumberCollums();
    // Clears piles, gesture, hints and undo stack before a new deal.
    void Reset();
    static void RemoveList(std::vector<int>& list);
    void RemoveListHint() { m_Hint.clear(); }
    PileLists& GetAllCollums() { return Collums; }
    FlipCounts& GetArrayCardFlip() { return CardFlip; }
    void DebugCurrentCollum() const;
    void DebugAll() const;
    void DebugListCardFlip() const;

    // --- the gesture on a face-up card: touch, drag updates, release ---
    void HandleOnTouch(int collum, int index, int value, Platform::Vec2 position);
    void HandleOnDrag(Platform::Vec2 position, int collum, int index);
    void HandleEndDrag(int collum, int index, int value, Platform::Vec2 position);
    // The pile under the pointer; the source pile when no other qualifies.
    int ComputeCurrentIndex(Platform::Vec2 position, int currentcollum) const;
    // The release counts as a tap with somewhere to go.
    bool IsCardMove(Platform::Vec2 position) const;
    // Move the picked-up cards to the first legal pile, resp. to CurrentCollum; the landing place.
    int UpdateCardIsTouch(int collum, int index);
    int HandleOnDragTrue(int collum, int index);
    // Target for the table: base of CurrentCollum (`value` true) or the return place of pile `collum`.
    Platform::Vec3 ComputeDesPosition(bool value, int collum, int index = 0, int _value = 0) const;
    void ResetResult() { m_Result.clear(); }
    void ResetCurrentCardDrag() { CurrentCardDarg.clear(); }

    // --- undo ---
    // Records pushed by the stock (draws, turn-overs); CollumDes is set to `collum`.
    void AddUndo(int index, int collum, int collumdes, int value);
    void AddUndo(int index, int collum, int collumdes, const std::vector<int>& value);
    // Takes back the last record; counts as a move.
    void Undo();
    void ClearUndo() { m_Undo.clear(); }
    // The undo stack of a game taken up again.
    void SetListUndo(std::vector<::Undo> undo) { m_Undo = std::move(undo); }

    // --- hints and end of the deal ---
    // Searches every useful move and hands the list to the table.
    void HandleCheckHint();
    // Ends the game as won when the foundations hold all 52 cards.
    void CheckWin();
    // Lost, given that no hint exists: no waste card fits anywhere and the stock is empty.
    bool CheckLose() const;
    // No column holds a face-down card.
    bool ChecAutokWin() const;
    // Every card of the seven columns, column by column, bottom to top.
    std::vector<int> GetListCardAutoWin() const;
    // One suit per foundation; an empty foundation gets a suit no other foundation holds.
    std::vector<int> GetListAttributeDesCollum() const;

    // --- geometry ---
    void ModePortrait();
    void ModeLancape();
    void InitPosition(GameData::eScreen screen);
    PilePositions& GetPositionAllCollum() { return PosCollums; }
    Platform::Vec2 GetPositionCollum(int collum) const;
    Platform::Vec2 GetFirstPositionCollum() const { return PosCollums[0]; }
    Platform::Vec2 GetPositionOrigin() const { return PositionOrigin; }
    Platform::Vec2 GetPositionDraw() const { return PositionDraw; }

    // --- read access for the table and tests ---
    const std::vector<int>& GetResult() const { return m_Result; }
    const std::vector<Hint>& GetListHint() const { return m_Hint; }
    const std::vector<::Undo>& GetListUndo() const { return m_Undo; }

    PilePositions PosCollums{};
    Platform::Vec2 PositionOrigin;
    Platform::Vec2 PositionDraw;
    PileLists Collums;
    TopCards LastCardCollums{};
    std::vector<int> CurrentCardDarg;
    FlipCounts CardFlip{};
    // Depth of the waste card at its touch; written by the card object.
    static inline float Dept = 0;
    int CurrentCollum = 0;
    bool isDrag = false;
    Platform::Vec2 CardOriginPosition;
    bool isFirstTouch = true;

private:
    TableLink& LinkedTable() const;
    PlayLink& LinkedPlay() const;
    void AddMove() const;
    // The completed move to `des`; `isDrop` when the pile under the finger was chosen.
    void CompleteMove(int collum, int index, int value, int des, bool isDrop);
    void SendBack(int collum, int index);
    bool IsInResult(int collum) const;
    // Pile `collum` (0-10) holds card `value` at `index`.
    bool LiesAt(int collum, int index, int value) const;
    // `value` is the waste's playable card.
    bool IsNewestWasteCard(int value) const;
    int MoveCardsTo(int des, int collum, int index);

    static inline Compute* m_Instance = nullptr;
    Rule m_Rule;
    std::vector<int> m_Result;
    std::vector<Hint> m_Hint;
    std::vector<::Undo> m_Undo;
    TableLink* m_Table = nullptr;
    PlayLink* m_Play = nullptr;
};
