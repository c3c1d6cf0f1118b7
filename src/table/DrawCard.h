// The stock and the waste: the stock image that takes the player's press, draws of one or three
// cards, the fanned waste, turning the waste over, and the stock and waste side of undo.
#pragma once

#include <vector>

#include "engine/GameData.h"
#include "engine/Undo.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/HitArea.h"
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/SpriteRenderer.h"
#include "table/Card.h"

struct TableArt;
class Table;

class DrawCard : public Platform::Component {
public:
    // The stock image: fills `object` with its renderer, hit area, hint highlight and this component.
    static DrawCard& Build(Platform::GameObject& object, const TableArt& art);

    void Awake() override;
    void Start() override;
    void OnMouseDown() override;
    void SetTable(Table* table) { m_Table = table; }

    // A new deal: the waste empties and `list` becomes the stock, its last entry on top.
    void InitCardDraw(std::vector<int> list);
    // A game taken up again: the stock and the waste as they were.
    void SetLists(std::vector<int> stock, std::vector<int> waste);
    // One press on the stock.
    void Draw(GameData::eModeDraw mode, const CardObjects& Cards);
    // Lays out the waste fan.
    void SortCardDraw(const CardObjects& Cards);
    // Only the newest waste card stays touchable.
    void SetUpCardDraw(const CardObjects& Cards);
    void SortListCardDraw(const CardObjects& Cards);
    // The newest waste card has been played.
    void RemoveCard(const CardObjects& Cards, int value);
    // Takes `value` off the waste list only (a played card at the start of its flight).
    void TakeCard(int value);
    // Turns the waste over into the stock.
    void Reset();
    // The empty-stock image at 20 % opacity.
    void EndDraw();
    // The card back on the stock image; the tint stays.
    void ResetCardDraw();
    void SetCardBack(int index);
    void ShowHintDraw();
    void TurnOffShowHint();
    void EnableDraw(bool isDraw);

    const std::vector<int>& GetListCardResult() const { return ListCardResult; }
    const std::vector<int>& GetListCardDrawed() const { return ListCardDrawed; }
    // The newest waste card, or -1.
    int GetLastCardDrawed() const;
    // Appends the whole stock to the waste list itself and returns it (the automatic finish).
    std::vector<int>& GetListCardDraw();
    // Takes back a draw, a turn-over or a waste card played onto a pile.
    void Undo(const CardObjects& Cards, const ::Undo& undo);
    // Where the waste card at `place` lies in the fan.
    Platform::Vec3 FanPlace(const Card& card, int place) const;

    bool IsDrawEnabled() const;
    bool IsHintShown() const;
    bool ShowsEmptyStock() const { return m_ShowsEmpty; }
    const Platform::SpriteRenderer* Renderer() const { return m_SpriteRender; }

    Platform::Vec2 OriginPosition;  // the stock
    Platform::Vec2 DrawPosition;    // the newest waste card
    std::vector<Platform::ImagePtr> CardBacks;
    int CardBackIndex = 0;

private:
    void DrawOne(const CardObjects& Cards, bool withSound);
    void DrawThree(const CardObjects& Cards);
    // The quick flip of a drawn card.
    void AnimationCard(Card& card);
    void TakeOff(Card& card) const;
    bool InWaste(int value) const;
    bool InStock(int value) const;
    void UndoTurnOver(const CardObjects& Cards);
    void UndoDraw(const CardObjects& Cards, const std::vector<int>& drawn);
    void UndoPlay(const CardObjects& Cards, const ::Undo& undo);
    void AddMove() const;
    void ShowBack();
    void PlaySortCard() const;

    Table* m_Table = nullptr;
    Platform::HitArea* m_Box = nullptr;
    Platform::SpriteRenderer* m_SpriteRender = nullptr;
    Platform::GameObject* m_Border = nullptr;
    Platform::ImagePtr m_EmptyStock;
    std::vector<int> ListCardResult;  // the stock, bottom first
    std::vector<int> ListCardDrawed;  // the waste, oldest first
    bool m_ShowsEmpty = false;
};
