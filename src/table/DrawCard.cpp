// The stock and the waste on screen.
#include "table/DrawCard.h"

#include <algorithm>

#include "engine/Compute.h"
#include "engine/Config.h"
#include "table/Highlight.h"
#include "table/Table.h"
#include "table/TableArt.h"
#include "tween/Tweener.h"

using Platform::GameObject;
using Platform::Vec3;
using Tweening::Tweener;

namespace {

constexpr int STOCK = GameData::TOTAL_COLLUM;
constexpr const char* BORDER = "StockHint";
// After a draw the stock ignores presses for this long.
constexpr float LOCK_SECONDS = 0.4f;
constexpr float DRAW_ONE_SECONDS = 0.2f;
constexpr float DRAW_THREE_SECONDS = 0.1f;
constexpr int CARDS_PER_DRAW = 3;
constexpr float FAN_SECONDS = 0.2f;
constexpr float QUICK_FLIP_HALF_SECONDS = 0.05f;
constexpr Platform::Color EMPTY_TINT{1, 1, 1, 0.2f};

}  // namespace

DrawCard& DrawCard::Build(GameObject& object, const TableArt& art) {
    auto& renderer = object.AddComponent<Platform::SpriteRenderer>();
    renderer.size = Card::SIZE;
    object.AddComponent<Platform::HitArea>().size = Card::SIZE;
    Highlight::Add(object, BORDER, art.stockGlow, art.faces[0], Card::SIZE);
    DrawCard& draw = object.AddComponent<DrawCard>();
    draw.CardBacks = art.backs;
    draw.CardBackIndex = art.backIndex;
    draw.m_EmptyStock = art.emptyStock;
    return draw;
}

void DrawCard::Awake() {
    m_Box = gameObject().GetComponent<Platform::HitArea>();
    m_SpriteRender = gameObject().GetComponent<Platform::SpriteRenderer>();
    m_Border = gameObject().FindChild(BORDER);
    ShowBack();
}

void DrawCard::Start() {
    gameObject().SetLocalScale({GameData::CARD_SCALE, GameData::CARD_SCALE, 1});
    const Compute* model = Compute::GetInstance();
    if (!model) return;
    OriginPosition = model->PositionOrigin;
    DrawPosition = model->PositionDraw;
    // In front of every stock card, so that a press on the stock reaches this object.
    gameObject().SetPosition({OriginPosition.x, OriginPosition.y, 1 - GameData::DEPT});
}

void DrawCard::OnMouseDown() {
    if (Config::IsClickCard && m_Table) m_Table->DrawCard();
}

void DrawCard::InitCardDraw(std::vector<int> list) {
    ListCardDrawed.clear();
    ListCardResult = std::move(list);
}

void DrawCard::SetLists(std::vector<int> stock, std::vector<int> waste) {
    ListCardResult = std::move(stock);
    ListCardDrawed = std::move(waste);
}

// --------------------------------------------------------------------------- a press

void DrawCard::Draw(GameData::eModeDraw mode, const CardObjects& Cards) {
    Compute* model = Compute::GetInstance();
    if (!model) return;
    EnableDraw(false);
    Tweener::Value(gameObject(), 0, 1, LOCK_SECONDS).SetOnComplete([this] { EnableDraw(true); });
    if (ListCardResult.empty()) {
        model->AddUndo(-1, STOCK, STOCK, -1);
        Reset();
        return;
    }
    if (mode == GameData::eModeDraw::ThreeCard && ListCardResult.size() >= CARDS_PER_DRAW) {
        DrawThree(Cards);
        return;
    }
    DrawOne(Cards, mode == GameData::eModeDraw::OneCard);
}

void DrawCard::DrawOne(const CardObjects& Cards, bool withSound) {
    const int count = static_cast<int>(ListCardResult.size());
    const int t = ListCardResult.back();
    Card& card = *Cards[t];
    AddMove();
    // Face down before the quick flip, also for a card still turning down after an undo.
    card.Default();
    TakeOff(card);
    const float z = static_cast<float>(count - 1 - GameData::NUMBER_CARDDRAW);
    Tweener::Move(card.Object(), Vec3(DrawPosition.x, DrawPosition.y, z), DRAW_ONE_SECONDS)
        .SetEase(Tweening::Ease::InCubic)
        .SetOnComplete([this, &card] { AnimationCard(card); });
    if (withSound) PlaySortCard();
    ListCardDrawed.push_back(t);
    ListCardResult.pop_back();
    Compute::GetInstance()->AddUndo(card.Index(), STOCK, STOCK, t);
    SortCardDraw(Cards);
    SetUpCardDraw(Cards);
    if (count == 1) EndDraw();
}

void DrawCard::DrawThree(const CardObjects& Cards) {
    const int count = static_cast<int>(ListCardResult.size());
    std::vector<int> drawn;
    for (int k = 0; k < CARDS_PER_DRAW; ++k) {
        const int t = ListCardResult.back();
        Card& card = *Cards[t];
        card.Open();
        TakeOff(card);
        const float z = static_cast<float>(static_cast<int>(ListCardResult.size()) - 1 - GameData::NUMBER_CARDDRAW);
        Tweener::Move(card.Object(), Vec3(DrawPosition.x, DrawPosition.y, z), DRAW_THREE_SECONDS)
            .SetEase(Tweening::Ease::InCubic);
        PlaySortCard();
        ListCardDrawed.push_back(t);
        drawn.push_back(t);
        ListCardResult.pop_back();
        SortCardDraw(Cards);
        SetUpCardDraw(Cards);
        if (ListCardResult.empty()) EndDraw();
    }
    Compute::GetInstance()->AddUndo(count - 1, STOCK, STOCK, drawn);
    AddMove();
}

void DrawCard::AnimationCard(Card& card) {
    // Face up only while the card is still in the waste: an undo may have sent it back to the stock
    // in mid-turn, and inverting would turn a card up that lies in the stock. As in the table's flip,
    // the card takes no touch while it turns back from edge-on, where no part of it shows.
    Tweener::ScaleX(card.Object(), 0, QUICK_FLIP_HALF_SECONDS).SetOnComplete([this, &card] {
        if (InWaste(card.Value())) card.Open();
        card.TurnInteractable(false);
        Tweener::ScaleX(card.Object(), GameData::CARD_SCALE, QUICK_FLIP_HALF_SECONDS).SetOnComplete([this, &card] {
            if (GetLastCardDrawed() == card.Value()) card.TurnInteractable(true);
        });
    });
}

// A drawn card leaves the stock in front of every waste card, at the depth the fan gives the newest
// card (minus its place in the waste), and keeps that depth all the way: flying from its stock depth,
// the newest of three drawn cards would pass behind the two drawn before it and, touchable as it is,
// show no part of itself. Whatever flight still ran on it (an undo to the stock) ends here.
void DrawCard::TakeOff(Card& card) const {
    Tweener::CancelMoves(card.Object());
    const Vec3 here = card.Object().Position();
    card.Object().SetPosition({here.x, here.y, -static_cast<float>(ListCardDrawed.size())});
}

bool DrawCard::InWaste(int value) const {
    return std::find(ListCardDrawed.begin(), ListCardDrawed.end(), value) != ListCardDrawed.end();
}

bool DrawCard::InStock(int value) const {
    return std::find(ListCardResult.begin(), ListCardResult.end(), value) != ListCardResult.end();
}

// --------------------------------------------------------------------------- the waste fan

void DrawCard::SortCardDraw(const CardObjects& Cards) {
    const int n = static_cast<int>(ListCardDrawed.size());
    for (int place = 0; place < n; ++place) {
        Card& card = *Cards[ListCardDrawed[place]];
        Tweener::Move(card.Object(), FanPlace(card, place), FAN_SECONDS);
    }
}

Vec3 DrawCard::FanPlace(const Card& card, int place) const {
    const int n = static_cast<int>(ListCardDrawed.size());
    const int slot = n - 1 - place;  // 0 = the newest card
    const int shown = std::min(slot, GameData::LIMIT_CARDDRAWSHOW - 1);
    const float x = DrawPosition.x - GameData::CARDDRAW_RATIO * static_cast<float>(shown);
    const float z = n == 1 ? static_cast<float>(-card.Index()) : static_cast<float>(slot + 1 - n);
    return {x, DrawPosition.y, z};
}

// Every older waste card is switched off, not only the second newest: a card that went back to the
// stock by an undo keeps its hit area, and after the undo of a turn-over it would lie buried in the
// waste yet touchable, so that it could be played out of the middle of the waste.
void DrawCard::SetUpCardDraw(const CardObjects& Cards) {
    const size_t n = ListCardDrawed.size();
    if (n == 0) return;
    for (size_t i = 0; i + 1 < n; ++i) Cards[ListCardDrawed[i]]->TurnInteractable(false);
    Cards[ListCardDrawed[n - 1]]->TurnInteractable(true);
}

void DrawCard::SortListCardDraw(const CardObjects& Cards) {
    SortCardDraw(Cards);
    SetUpCardDraw(Cards);
}

void DrawCard::RemoveCard(const CardObjects& Cards, int value) {
    TakeCard(value);
    SetUpCardDraw(Cards);
    SortCardDraw(Cards);
}

void DrawCard::TakeCard(int value) {
    if (auto it = std::find(ListCardDrawed.begin(), ListCardDrawed.end(), value); it != ListCardDrawed.end())
        ListCardDrawed.erase(it);
}

// --------------------------------------------------------------------------- turning the waste over

void DrawCard::Reset() {
    // Every running animation ends where it was going and runs its completion first: a card that is
    // turning or flying must not stay half turned or out of place, nor a played waste card be turned
    // over with the waste before it has left it.
    Tweener::FinishAll();
    ResetCardDraw();
    ListCardResult.assign(ListCardDrawed.rbegin(), ListCardDrawed.rend());
    ListCardDrawed.clear();
    if (m_Table) m_Table->ResetCard(ListCardResult);
}

// --------------------------------------------------------------------------- the stock image

void DrawCard::ShowBack() {
    const bool known = CardBackIndex >= 0 && CardBackIndex < static_cast<int>(CardBacks.size());
    if (m_SpriteRender) m_SpriteRender->sprite = known ? CardBacks[CardBackIndex] : nullptr;
    m_ShowsEmpty = false;
}

void DrawCard::EndDraw() {
    if (m_SpriteRender) {
        m_SpriteRender->sprite = m_EmptyStock;
        m_SpriteRender->color = EMPTY_TINT;
    }
    m_ShowsEmpty = true;
}

void DrawCard::ResetCardDraw() { ShowBack(); }

void DrawCard::SetCardBack(int index) {
    CardBackIndex = index;
    ShowBack();
}

void DrawCard::ShowHintDraw() {
    if (m_Border) m_Border->SetActive(true);
}

void DrawCard::TurnOffShowHint() {
    if (m_Border) m_Border->SetActive(false);
}

bool DrawCard::IsHintShown() const { return m_Border && m_Border->ActiveSelf(); }

void DrawCard::EnableDraw(bool isDraw) {
    if (m_Box) m_Box->SetEnabled(isDraw);
}

bool DrawCard::IsDrawEnabled() const { return m_Box && m_Box->Enabled(); }

// --------------------------------------------------------------------------- lists

int DrawCard::GetLastCardDrawed() const { return ListCardDrawed.empty() ? -1 : ListCardDrawed.back(); }

std::vector<int>& DrawCard::GetListCardDraw() {
    ListCardDrawed.insert(ListCardDrawed.end(), ListCardResult.begin(), ListCardResult.end());
    return ListCardDrawed;
}

// --------------------------------------------------------------------------- undo

void DrawCard::Undo(const CardObjects& Cards, const ::Undo& undo) {
    if (undo.Index == -1) {
        UndoTurnOver(Cards);
        return;
    }
    if (undo.CollumDes == STOCK) {
        UndoDraw(Cards, undo.ListCard);
        return;
    }
    UndoPlay(Cards, undo);
}

void DrawCard::UndoTurnOver(const CardObjects& Cards) {
    ListCardDrawed.insert(ListCardDrawed.end(), ListCardResult.begin(), ListCardResult.end());
    std::reverse(ListCardDrawed.begin(), ListCardDrawed.end());
    ListCardResult.clear();
    // Laid out at once, as the turn-over itself is instantaneous: fanning out from the stock, the
    // newest card would start hidden under the stock image and behind the cards of its own pile.
    for (int place = 0; place < static_cast<int>(ListCardDrawed.size()); ++place) {
        Card& card = *Cards[ListCardDrawed[place]];
        card.Open();
        Tweener::CancelMoves(card.Object());
        card.Object().SetPosition(FanPlace(card, place));
    }
    SetUpCardDraw(Cards);
}

// The newest waste cards go back on top of the stock, the last drawn first, so that the stock is as it
// was before the draw; each lies face down again once it has arrived, whatever the draw mode is now.
// They are stock cards from now on: untouchable at once (a finger on one in flight would play a stock
// card), their draw and fan flights dropped (those would carry them back to the waste after this
// shorter flight), flying behind the waste, and turned down on arrival only if no new draw has taken
// them meanwhile.
void DrawCard::UndoDraw(const CardObjects& Cards, const std::vector<int>& drawn) {
    for (size_t k = 0; k < drawn.size() && !ListCardDrawed.empty(); ++k) {
        const int v = ListCardDrawed.back();
        Card& card = *Cards[v];
        card.TurnInteractable(false);
        Tweener::CancelMoves(card.Object());
        // Behind the waste at once, so that it does not hide the card that is now the newest.
        const Vec3 here = card.Object().Position();
        card.Object().SetPosition({here.x, here.y, 0});
        Tweener::Move(card.Object(), Vec3(OriginPosition.x, OriginPosition.y, 0), GameData::TIME_MOVEDRAW)
            .SetOnComplete([this, &card] {
                if (InStock(card.Value())) card.Default();
            });
        ListCardResult.push_back(v);
        ListCardDrawed.pop_back();
    }
    SortCardDraw(Cards);
    SetUpCardDraw(Cards);
}

void DrawCard::UndoPlay(const CardObjects& Cards, const ::Undo& undo) {
    for (const int v : undo.ListCard) {
        Card& card = *Cards[v];
        card.SetCollum(undo.Collum);
        card.SetIndex(undo.Index);
        Tweener::Move(card.Object(), Vec3(DrawPosition.x, DrawPosition.y, static_cast<float>(-undo.Index)),
                      GameData::TIME_MOVEDRAW);
        ListCardDrawed.push_back(v);
        SortCardDraw(Cards);
        SetUpCardDraw(Cards);
    }
}

// --------------------------------------------------------------------------- helpers

void DrawCard::AddMove() const {
    const Compute* model = Compute::GetInstance();
    if (PlayLink* play = model ? model->GetPlayLink() : nullptr) play->SetMoveCount(play->MoveCount() + 1);
}

void DrawCard::PlaySortCard() const {
    if (m_Table) m_Table->Sounds().PlaySoundSortCard();
}
