// The table on screen: the 52 card objects and the eleven slot images, the deal, the click block and
// the full block, drags and flights of moves, the screen side of undo and hints, the automatic finish
// and the win celebration. The model reaches it as its TableLink.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/CardCode.h"
#include "engine/GameData.h"
#include "engine/Hint.h"
#include "engine/PlayLink.h"
#include "engine/TableLink.h"
#include "engine/Undo.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/World.h"
#include "table/Card.h"
#include "table/DrawCard.h"
#include "table/Rectange.h"
#include "table/TableArt.h"
#include "table/TableScreenLink.h"
#include "table/TableSounds.h"

class Compute;

class Table : public Platform::Component, public TableLink {
public:
    // The live table, or null when none exists.
    static Table* GetInstance() { return m_Instance; }

    // The scene's table: a root object (the parent of every card and slot) with this component and the
    // stock image as its child. The art is kept for the cards made by the first InitTable.
    static Table& Build(Platform::World& world, const TableArt& art, Platform::GameObject* parent = nullptr);

    Table();
    ~Table() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // --- wiring (the scene builder) ---
    void SetSounds(TableSounds* sounds) { m_Sounds = sounds; }
    void SetScreenLink(TableScreenLink* screen) { m_Screen = screen; }
    void SetCardDraw(::DrawCard& draw);
    // The silent player when none is set.
    TableSounds& Sounds() const;

    // --- set-up and the deal ---
    // Builds the cards and slots (once per run) and lays a shuffled deal at the stock, undealt.
    void InitTable();
    // Starts the deal animation.
    void CHIABAI();
    // Gathers every card at the stock and prepares the next deal.
    void ResetTable();
    // Every animation, the deal and the celebration stopped; no gesture, hint, click block or deal
    // choice left over.
    void StopMotion();
    // Card back `index` on every face-down card and on the stock image, at once.
    void ChangeCardBack(int index);
    void SetCardBack(int index) { ChangeCardBack(index); }
    static int SumNumber(int number);
    // Turns card `value` over with the flip animation.
    void AnimationCard(int value);
    // The deal-finished event; returns the id that unsubscribes.
    int SubscribeChiabaixong(std::function<void()> handler);
    void UnsubscribeChiabaixong(int id);

    // --- blocks ---
    void BlockClick() override;
    void EnableClick();
    void BlockAllCard() override;
    void EnablekAllCard();

    // --- moves ---
    void AddResult(std::span<const int> cards) override;
    void DragCard(Platform::Vec2 position) override;
    void Handle_OnCardEndDrag(Platform::Vec3 position, int collum, int index, int cardflip, int value) override;
    void Handle_OnCardEndDrag(Platform::Vec3 position, int index, int collum) override;
    void ResetResult() { m_Result.clear(); }
    const std::vector<int>& GetResult() const { return m_Result; }

    // --- the stock and the waste ---
    // A press on the stock: hides any hint and draws.
    void DrawCard();
    // The cards of a turned-over waste lie face down at the stock.
    void ResetCard(std::span<const int> list);
    const std::vector<int>& GetListCardResult() const override;
    const std::vector<int>& GetListCarDrawed() const override;
    std::vector<int>& GetListCardDraw();

    // --- undo, hints and the automatic finish ---
    void HandleUndo();
    // No card flies, turns or gathers and no deal runs: undo and hints act only then.
    bool IsSettled() const;
    void Undo(const ::Undo& undo, int cardflip, bool isFlip) override;
    void ShowHint();
    void HandleShowHint(const std::vector<Hint>& hintdes) override;
    void HideHint() override;
    void RunAutoWin();

    // --- the celebration ---
    void ShowAnimationWIn();
    void StopAnimation();

    bool GetStateCard(int cardValue) const override;

    // --- deal numbers ---
    static constexpr uint32_t MAX_DEAL_NUMBER = 2'000'000'000;  // deal numbers are 1 to this, exclusive
    // The number of the deal on the table (0 before the first).
    uint32_t DealNumber() const { return m_DealNumber; }
    // The next deal is number `number` instead of a fresh one (out of range: a fresh one).
    void SetNextDeal(uint32_t number);
    // Picks the number of every fresh deal from the one just drawn (a deal asked for by number is
    // dealt as asked). The choice may take a while: the chooser starts it and returns what gives its
    // answer, which the deal animation waits for; until then the drawn deal lies on the table. An empty
    // answer, or no chooser: the drawn number is dealt.
    using DealAnswer = std::function<uint32_t()>;
    using DealChooser = std::function<DealAnswer(uint32_t drawn)>;
    void SetDealChooser(DealChooser chooser) { m_DealChooser = std::move(chooser); }
    // A chosen deal is still awaited: the deal on the table may yet give way to another.
    bool DealPending() const { return static_cast<bool>(m_DealAnswer); }
    // A fresh deal number from the game's random service.
    static uint32_t DrawDealNumber();
    // The deck of deal `number` in deal order (28 to 51 the stock), shuffled from the number alone.
    static std::array<int, GameData::NUMBER_CARD> DeckOf(uint32_t number);

    // --- read access for the scene, the script driver and tests ---
    bool IsBuilt() const { return m_Built; }
    // The automatic finish has begun: the game is won while its cards still fly home.
    bool Finishing() const { return m_Finishing; }
    ::DrawCard* GetCardDraw() const { return m_CardDraw; }
    const std::vector<int>& GetHintCards() const { return m_Hint; }

    std::array<int, GameData::NUMBER_CARD> CardValues{};  // the deal order; 28 to 51 the stock
    CardObjects Cards{};                                  // Cards[v] shows card code v
    std::array<Platform::GameObject*, GameData::TOTAL_COLLUM> BG{};  // the slot images
    const PilePositions* PositionCollum = nullptr;        // the model's own array
    Platform::Vec2 PositionOrigin;
    Platform::Vec2 PositionDraw;
    std::vector<int> ListCardFlip;  // cards whose hit areas the click block switched off
    Rectange rectange;
    bool isDrag = false;
    bool isShowAnimation = false;
    bool ChiaBai = false;
    int cardBackIndex = 0;

private:
    using HintList = std::shared_ptr<const std::vector<Hint>>;

    Compute* Model() const;
    PlayLink& Play() const;
    TableScreenLink& Screen() const;
    void LinkModel();
    Platform::Vec2 Slot(int collum) const { return (*PositionCollum)[collum]; }

    void CloneCard();
    void InitPositionInTable();
    void CloneBG();
    void Restart();
    // The deal numbered m_DealNumber into CardValues and the model.
    void LayDeal();
    // Takes the chooser's answer (waiting for it) and lays that deal in place of the drawn one.
    void SettleDeal();
    void InitCardDraw();
    // Deal positions 28 to 51: the stock of the deal in CardValues, bottom first.
    std::vector<int> StockCards() const;
    // Gives the stock cards their places in the stock (their depths at the stock position).
    void PlaceStockCards();
    void MoveCardsToCollum(int c);
    void SetAttributrCollum(int c);
    void RaiseChiabaixong();
    void HandleOndone();
    void FlipCard(Card& card);
    void ResetAllCard();
    void BlockCard(int value);

    void MoveCardResultToCollum(Platform::Vec3 position, int collum, int index, int cardflip, int value);
    void SetAttributeCardResult(const std::vector<int>& moved, int collum, int index, int cardflip, int value);

    void AnimationUpCard(int cardflip);
    void SetListCardUndoAttri(const ::Undo& undo);
    void ShowAllHint(const HintList& hints, size_t index);
    void DemonstrateHint(const HintList& hints, size_t index);
    void SetDefaultCardHint(const std::vector<int>& hint, const std::vector<Platform::Vec3>& defaultpos);

    static inline Table* m_Instance = nullptr;
    TableArt m_Art;
    ::DrawCard* m_CardDraw = nullptr;
    TableSounds* m_Sounds = nullptr;
    TableScreenLink* m_Screen = nullptr;
    std::vector<int> m_Result;  // the cards that follow the finger, the touched card first
    std::vector<int> m_Hint;    // the cards that carry a hint highlight
    std::vector<std::pair<int, std::function<void()>>> m_Chiabaixong;
    int m_NextSubscription = 0;
    int m_OndoneSubscription = -1;
    bool m_Built = false;
    uint32_t m_DealNumber = 0;
    uint32_t m_NextDeal = 0;
    DealChooser m_DealChooser;
    DealAnswer m_DealAnswer;  // the chooser's answer for the deal on the table, until taken
    bool m_Gathering = false;
    bool m_Finishing = false;
};
