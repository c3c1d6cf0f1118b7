// The on-screen object of one playing card: face or back, the pile and place it belongs to, its hint
// highlight, and the player's touches on it, passed on to the model while it lies face up.
#pragma once

#include <array>
#include <vector>

#include "engine/GameData.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/HitArea.h"
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/SpriteRenderer.h"

struct TableArt;
class Card;

// The 52 card objects, by card code.
using CardObjects = std::array<Card*, GameData::NUMBER_CARD>;

class Card : public Platform::Component {
public:
    // A card's drawn size in world units before the card scale.
    static constexpr Platform::Vec2 SIZE{1.0f, 1.4f};

    // The card template: fills a fresh object with its renderer, hit area, highlight and this component,
    // in the state of a card before any deal (stock pile code, no place, face down).
    static void Build(Platform::GameObject& object, const TableArt& art);

    void Awake() override;
    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    // --- properties: each stores its field, then refreshes the view ---
    int Value() const { return m_Value; }
    void SetValue(int value);  // then ChangeSprite
    int Index() const { return m_Index; }
    void SetIndex(int index);  // then ChangePosition
    int Collum() const { return m_Collum; }
    void SetCollum(int collum);  // then SetPositionCollum
    bool IsFlip() const { return m_IsFlip; }
    void SetIsFlip(bool isFlip);  // then ChangeBackGround

    // Shows the face, whatever the face state says.
    void ChangeSprite();
    // Shows the face when face up, else the chosen back.
    void ChangeBackGround();
    // The anchor of the card's pile; does not move the card.
    void SetPositionCollum();
    // Moves the card at once to its place in its pile.
    void ChangePosition();
    void TurnInteractable(bool value);
    void ShowHint();
    void HideHint();
    // Face down, back shown.
    void Default();
    // Face up, face shown.
    void Open();
    // The back to show from the next ChangeBackGround on.
    void SetCardBack(int index) { IndexCardBack = index; }
    // Back to the state before a deal: face down, stock pile, no place (behind every pile), no highlight.
    void ResetCard();
    // Scale (CARD_SCALE, CARD_SCALE, 1).
    void ResetScale();

    bool IsInteractable() const;
    bool IsHintShown() const;
    Platform::GameObject& Object() const { return gameObject(); }
    const Platform::SpriteRenderer* Renderer() const { return Background; }

    // The anchor of the pile the card belongs to; z always 0.
    Platform::Vec3 Position;
    std::vector<Platform::ImagePtr> CardBacks;
    int IndexCardBack = 0;

private:
    bool AcceptsTouch() const;
    Platform::Vec2 PlanePosition() const;

    std::array<Platform::ImagePtr, GameData::NUMBER_CARD> m_SpriteCard;
    Platform::HitArea* m_Box = nullptr;
    Platform::GameObject* m_Border = nullptr;
    Platform::SpriteRenderer* Background = nullptr;
    int m_Value = 0;
    int m_Index = -1;
    int m_Collum = GameData::TOTAL_COLLUM + 1;
    bool m_IsFlip = false;
};
