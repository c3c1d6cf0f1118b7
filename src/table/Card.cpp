// The card object: its views, its place in its pile and the touches it passes to the model.
#include "table/Card.h"

#include "engine/Compute.h"
#include "engine/Config.h"
#include "platform/Camera.h"
#include "platform/Runtime.h"
#include "table/Highlight.h"
#include "table/TableArt.h"
#include "tween/Tweener.h"

using Platform::GameObject;
using Platform::Vec3;

namespace {
constexpr int TOTAL = GameData::TOTAL_COLLUM;
constexpr const char* BORDER = "Border";
}  // namespace

// The renderer, hit area and highlight must be on the object by the time Awake looks them up.
void Card::Build(GameObject& object, const TableArt& art) {
    auto& renderer = object.AddComponent<Platform::SpriteRenderer>();
    renderer.size = SIZE;
    object.AddComponent<Platform::HitArea>().size = SIZE;
    Highlight::Add(object, BORDER, art.hintGlow, art.faces[0], SIZE);
    Card& card = object.AddComponent<Card>();
    card.m_SpriteCard = art.faces;
    card.CardBacks = art.backs;
}

// Each pointer stays null if its part is missing, which is why the methods below test them before
// use.
void Card::Awake() {
    Background = gameObject().GetComponent<Platform::SpriteRenderer>();
    m_Box = gameObject().GetComponent<Platform::HitArea>();
    m_Border = gameObject().FindChild(BORDER);
}

void Card::Start() {
    if (const Compute* model = Compute::GetInstance()) Position = Vec3(model->PositionOrigin);
}

// --------------------------------------------------------------------------- touches

bool Card::AcceptsTouch() const { return m_IsFlip && Config::IsClickCard && Compute::GetInstance(); }

Platform::Vec2 Card::PlanePosition() const {
    const Vec3 p = gameObject().Position();
    return {p.x, p.y};
}

// For waste and stock codes the card's current depth is stored in the model before the model hears
// of the touch.
void Card::OnMouseDown() {
    if (!AcceptsTouch()) return;
    if (m_Collum >= TOTAL) Compute::Dept = gameObject().Position().z;
    Compute::GetInstance()->HandleOnTouch(m_Collum, m_Index, m_Value, PlanePosition());
}

// Hands on the finger's place in world units, whereas press and release report the card's own
// place.
void Card::OnMouseDrag() {
    if (!AcceptsTouch()) return;
    const Platform::Camera* camera = gameObject().world().MainCamera();
    if (!camera) return;
    const Vec3 pointer = camera->ScreenToWorld(Platform::Runtime::Get().input.TouchPosition());
    Compute::GetInstance()->HandleOnDrag({pointer.x, pointer.y}, m_Collum, m_Index);
}

// The condition is tested afresh, so a card turned face down during the touch reports no release.
void Card::OnMouseUp() {
    if (!AcceptsTouch()) return;
    Compute::GetInstance()->HandleEndDrag(m_Collum, m_Index, m_Value, PlanePosition());
}

// --------------------------------------------------------------------------- properties

void Card::SetValue(int value) {
    m_Value = value;
    ChangeSprite();
}

// Moves the card at once from the current anchor, so when both pile and index change, SetCollum
// has to come first.
void Card::SetIndex(int index) {
    m_Index = index;
    ChangePosition();
}

// Only the anchor changes; the card stays where it is until ChangePosition runs.
void Card::SetCollum(int collum) {
    m_Collum = collum;
    SetPositionCollum();
}

void Card::SetIsFlip(bool isFlip) {
    m_IsFlip = isFlip;
    ChangeBackGround();
}

// --------------------------------------------------------------------------- views and places

void Card::ChangeSprite() {
    // A value outside the deck leaves the previous picture in place.
    if (Background && m_Value >= 0 && m_Value < GameData::NUMBER_CARD) Background->sprite = m_SpriteCard[m_Value];
}

void Card::ChangeBackGround() {
    if (m_IsFlip) {
        ChangeSprite();
        return;
    }
    // An index without a matching back clears the sprite instead of reading past the list.
    const bool known = IndexCardBack >= 0 && IndexCardBack < static_cast<int>(CardBacks.size());
    if (Background) Background->sprite = known ? CardBacks[IndexCardBack] : nullptr;
}

void Card::SetPositionCollum() {
    const Compute* model = Compute::GetInstance();
    if (!model) return;
    // Every code from TOTAL up gets the waste's anchor, the stock code TOTAL + 1 included.
    Position = Vec3(m_Collum < TOTAL ? model->GetPositionCollum(m_Collum) : model->PositionDraw);
}

void Card::ChangePosition() {
    // The card takes its place now: a flight still running on it (a fan, a draw, an undo started
    // before the last change of pile) would otherwise pull it away again afterwards.
    Tweening::Tweener::CancelMoves(gameObject());
    // Smaller z lies nearer the viewer, so later cards cover earlier ones: index 3 gives z -3,
    // while index -1 gives z 1, behind every placed card.
    const float z = static_cast<float>(-m_Index);
    // Beyond TOTAL only the depth changes; x and y stay, since the anchor held for such a card is
    // the waste's.
    if (m_Collum > TOTAL) {
        const Vec3 here = gameObject().Position();
        gameObject().SetPosition({here.x, here.y, z});
        return;
    }
    // Only tableau columns fan downwards: index 3 lies 3 * CARD_RATIO below the anchor. Elsewhere
    // the cards share the anchor's x and y and differ in depth alone.
    const bool stacked = m_Collum < GameData::NUMBER_COLLUM && m_Index >= 0;
    const float y = stacked ? Position.y - GameData::CARD_RATIO * static_cast<float>(m_Index) : Position.y;
    gameObject().SetPosition({Position.x, y, z});
}

// Separate from the face state: a card needs both an enabled hit area and its face up to pass a
// touch on.
void Card::TurnInteractable(bool value) {
    if (m_Box) m_Box->SetEnabled(value);
}

bool Card::IsInteractable() const { return m_Box && m_Box->Enabled(); }

void Card::ShowHint() {
    if (m_Border) m_Border->SetActive(true);
}

void Card::HideHint() {
    if (m_Border) m_Border->SetActive(false);
}

bool Card::IsHintShown() const { return m_Border && m_Border->ActiveSelf(); }

void Card::Default() { SetIsFlip(false); }

void Card::Open() { SetIsFlip(true); }

// The pile is set before the index so that SetIndex takes the branch that keeps x and y: the card
// drops to z 1 where it stands, and any flight on it is cancelled.
void Card::ResetCard() {
    SetIsFlip(false);
    SetCollum(TOTAL + 1);
    SetIndex(-1);
    HideHint();
    ResetScale();
}

// Also restores the width of a card whose flip had narrowed it towards 0.
void Card::ResetScale() { gameObject().SetLocalScale({GameData::CARD_SCALE, GameData::CARD_SCALE, 1}); }
