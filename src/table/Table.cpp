// The table on screen: set-up, the deal, blocks, moves, the stock's side, undo, hints, the automatic
// finish and the celebration.
#include "table/Table.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>

#include "engine/CardControl.h"
#include "engine/Compute.h"
#include "engine/Deck.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/SpriteRenderer.h"
#include "tween/Tweener.h"

using Platform::GameObject;
using Platform::Vec2;
using Platform::Vec3;
using Tweening::Tweener;

namespace {

constexpr int CARDS = GameData::NUMBER_CARD;
constexpr int COLUMNS = GameData::NUMBER_COLLUM;
constexpr int TOTAL = GameData::TOTAL_COLLUM;

// The deal: card i of a column flies DEAL_FIRST + DEAL_STEP x (i + 1) seconds.
constexpr float DEAL_FIRST_SECONDS = 0.1f;
constexpr float DEAL_STEP_SECONDS = 0.05f;
constexpr float FLIP_HALF_SECONDS = 0.15f;
constexpr float UNDO_FLIP_HALF_SECONDS = 0.1f;
constexpr float GATHER_SECONDS = 0.1f;
// A move: card i flies MOVE_FIRST + MOVE_STEP x (i + 1) seconds.
constexpr float MOVE_FIRST_SECONDS = 0.08f;
constexpr float MOVE_STEP_SECONDS = 0.002f;
constexpr float HINT_SECONDS = 0.7f;
constexpr float HINT_LIFT = 10.0f;
constexpr float AUTO_WIN_STEP_SECONDS = 0.02f;
// Slots lie behind every card, also behind the cards gathered for a deal (depth +1).
constexpr float SLOT_DEPTH = 2.0f;

class NoSounds final : public TableSounds {
public:
    void PlaySoundSortCard() override {}
    void PlaySoundWrong() override {}
    void PlayShowHint(bool) override {}
};

class NoScreen final : public TableScreenLink {
public:
    void ActiveNewGameButton(bool) override {}
    void NewGame() override {}
};

const std::vector<int>& NoCards() {
    static const std::vector<int> none;
    return none;
}

}  // namespace

// =========================================================================== life and wiring

Table& Table::Build(Platform::World& world, const TableArt& art, GameObject* parent) {
    GameObject& root = world.Create("Table", parent);
    Table& table = root.AddComponent<Table>();
    table.m_Art = art;
    table.cardBackIndex = art.backIndex;
    GameObject& stock = world.Create("Stock", &root);
    table.SetCardDraw(::DrawCard::Build(stock, art));
    return table;
}

Table::Table()
    : rectange([this] { Sounds().PlaySoundSortCard(); }, [this] { Screen().NewGame(); }) {}

Table::~Table() {
    if (m_Instance == this) m_Instance = nullptr;
}

void Table::Awake() { m_Instance = this; }

void Table::Start() {
    LinkModel();
    Play().SetMoveCount(0);
    m_OndoneSubscription = SubscribeChiabaixong([this] { HandleOndone(); });
}

void Table::OnDestroy() {
    UnsubscribeChiabaixong(m_OndoneSubscription);
    if (Compute* model = Model(); model && model->GetTableLink() == this) model->SetTableLink(nullptr);
    if (m_Instance == this) m_Instance = nullptr;
}

void Table::SetCardDraw(::DrawCard& draw) {
    m_CardDraw = &draw;
    draw.SetTable(this);
}

TableSounds& Table::Sounds() const {
    static NoSounds none;
    if (m_Sounds) return *m_Sounds;
    return none;
}

TableScreenLink& Table::Screen() const {
    static NoScreen none;
    if (m_Screen) return *m_Screen;
    return none;
}

Compute* Table::Model() const { return Compute::GetInstance(); }

PlayLink& Table::Play() const {
    const Compute* model = Model();
    PlayLink* play = model ? model->GetPlayLink() : nullptr;
    return play ? *play : PlayLink::Silent();
}

void Table::LinkModel() {
    if (Compute* model = Model()) model->SetTableLink(this);
}

// =========================================================================== building the table

void Table::InitTable() {
    if (m_Built) return;
    if (!Model() || !m_CardDraw) {
        Platform::Log::Error("Table: InitTable needs the model and the stock; build the scene with both");
        return;
    }
    LinkModel();
    CloneCard();
    InitPositionInTable();
    CloneBG();
    m_Built = true;
    CardControl(CardValues, GameData::eCardControl::Init);
    Restart();
    for (int i = 0; i < CARDS; ++i) {
        Cards[i]->SetValue(i);
        Cards[i]->Object().SetPosition(Vec3(PositionOrigin));
        Cards[i]->SetIsFlip(false);
    }
    InitCardDraw();
    ChangeCardBack(cardBackIndex);
}

void Table::CloneCard() {
    Platform::World& world = gameObject().world();
    const auto build = [this](GameObject& o) { Card::Build(o, m_Art); };
    for (int i = 0; i < CARDS; ++i) {
        Card* card = world.Instantiate(build, &gameObject(), "Card" + std::to_string(i)).GetComponent<Card>();
        card->ResetScale();
        Cards[i] = card;
    }
}

void Table::InitPositionInTable() {
    Compute& model = *Model();
    PositionCollum = &model.GetPositionAllCollum();
    PositionDraw = model.PositionDraw;
    PositionOrigin = model.PositionOrigin;
}

void Table::CloneBG() {
    Platform::World& world = gameObject().world();
    for (int i = 0; i < TOTAL; ++i) {
        const bool foundation = i >= COLUMNS && m_Art.foundationSlot;
        const auto build = [this, foundation](GameObject& o) {
            auto& renderer = o.AddComponent<Platform::SpriteRenderer>();
            renderer.sprite = foundation ? m_Art.foundationSlot : m_Art.slot;
            renderer.size = Card::SIZE;
        };
        GameObject& slot = world.Instantiate(build, &gameObject(), "Slot" + std::to_string(i));
        slot.SetLocalScale({GameData::CARD_SCALE, GameData::CARD_SCALE, 1});
        slot.SetPosition({Slot(i).x, Slot(i).y, SLOT_DEPTH});
        BG[i] = &slot;
    }
}

void Table::Restart() {
    // Every deal has a number: drawn from the game's random service, or the one asked for. The deal is
    // shuffled from that number alone, so that the number replays it.
    m_DealAnswer = {};  // a choice for the deal before is of no use any more
    if (m_NextDeal) {
        m_DealNumber = m_NextDeal;
    } else {
        m_DealNumber = DrawDealNumber();
        if (m_DealChooser) m_DealAnswer = m_DealChooser(m_DealNumber);
    }
    m_NextDeal = 0;
    LayDeal();
}

void Table::LayDeal() {
    m_Finishing = false;
    CardValues = DeckOf(m_DealNumber);
    Model()->InitData(CardValues);
}

void Table::SettleDeal() {
    if (!m_DealAnswer) return;
    const uint32_t chosen = std::exchange(m_DealAnswer, {})();
    if (chosen == m_DealNumber || !m_Built) return;
    m_DealNumber = chosen;
    Model()->Reset();
    LayDeal();
    m_CardDraw->InitCardDraw(StockCards());
    // The cards lie gathered at the stock: only their places in it change. Still gathering, they get
    // them when they arrive.
    if (!m_Gathering) {
        ResetAllCard();
        PlaceStockCards();
    }
}

uint32_t Table::DrawDealNumber() {
    return static_cast<uint32_t>(Platform::Runtime::Get().random.Range(1, MAX_DEAL_NUMBER));
}

std::array<int, GameData::NUMBER_CARD> Table::DeckOf(uint32_t number) {
    auto& random = Platform::Runtime::Get().random;
    const Platform::Random game = random;
    random.Seed(number);
    // From the deck in its fresh order, so that the number alone decides the deal.
    std::array<int, GameData::NUMBER_CARD> deck{};
    std::iota(deck.begin(), deck.end(), 0);
    Deck::Prepare(deck);
    random = game;
    return deck;
}

void Table::SetNextDeal(uint32_t number) { m_NextDeal = number >= 1 && number < MAX_DEAL_NUMBER ? number : 0; }

void Table::InitCardDraw() {
    PlaceStockCards();
    m_CardDraw->InitCardDraw(StockCards());
}

std::vector<int> Table::StockCards() const {
    return {CardValues.begin() + SumNumber(COLUMNS), CardValues.end()};
}

void Table::PlaceStockCards() {
    const std::vector<int> stock = StockCards();
    for (size_t place = 0; place < stock.size(); ++place) Cards[stock[place]]->SetIndex(static_cast<int>(place));
}

int Table::SumNumber(int number) { return Deck::SumNumber(number); }

// =========================================================================== the deal

void Table::CHIABAI() {
    if (!m_Built) return;
    SettleDeal();
    ChiaBai = true;
    MoveCardsToCollum(0);
}

void Table::MoveCardsToCollum(int c) {
    if (!ChiaBai) return;
    const int start = SumNumber(c);
    if (c > 0) AnimationCard(CardValues[start - 1]);
    if (c >= COLUMNS) return;
    const Vec2 slot = Slot(c);
    float d = DEAL_FIRST_SECONDS;
    for (int i = 0; i <= c; ++i) {
        Sounds().PlaySoundSortCard();
        d += DEAL_STEP_SECONDS;
        const Vec3 to{slot.x, slot.y - GameData::CARD_RATIO * static_cast<float>(i), static_cast<float>(-i)};
        auto& tween = Tweener::Move(Cards[CardValues[start + i]]->Object(), to, d).SetEase(Tweening::Ease::InCubic);
        if (i < c) continue;
        tween.SetOnComplete([this, c] {
            SetAttributrCollum(c);
            MoveCardsToCollum(c + 1);
            if (c == COLUMNS - 1) RaiseChiabaixong();
        });
    }
}

void Table::SetAttributrCollum(int c) {
    const int start = SumNumber(c);
    for (int i = 0; i <= c; ++i) {
        Card& card = *Cards[CardValues[start + i]];
        card.SetCollum(c);
        card.SetIndex(i);
    }
}

int Table::SubscribeChiabaixong(std::function<void()> handler) {
    m_Chiabaixong.emplace_back(++m_NextSubscription, std::move(handler));
    return m_NextSubscription;
}

void Table::UnsubscribeChiabaixong(int id) {
    std::erase_if(m_Chiabaixong, [id](const auto& entry) { return entry.first == id; });
}

void Table::RaiseChiabaixong() {
    // A copy: a handler may subscribe or unsubscribe.
    const auto handlers = m_Chiabaixong;
    for (const auto& [id, handler] : handlers) handler();
}

void Table::HandleOndone() {
    Play().ActiveUI(true);
    m_CardDraw->EnableDraw(true);
    rectange.Reset();
    ChiaBai = false;
}

void Table::AnimationCard(int value) {
    BlockClick();
    Card& card = *Cards[value];
    Tweener::ScaleX(card.Object(), 0, FLIP_HALF_SECONDS).SetOnComplete([this, &card] { FlipCard(card); });
}

void Table::FlipCard(Card& card) {
    // Only uncovered cards turn here, and they turn up: inverting would turn a card down again that
    // something else has already turned up.
    card.Open();
    card.TurnInteractable(false);
    Tweener::ScaleX(card.Object(), GameData::CARD_SCALE, FLIP_HALF_SECONDS).SetOnComplete([this, &card] {
        EnableClick();
        card.TurnInteractable(true);
    });
}

// =========================================================================== a new deal

void Table::ResetTable() {
    if (!m_Built) return;
    Tweener::CancelAll();
    HideHint();
    ChiaBai = false;
    // A move or a flip cut short leaves no card following the finger and no stale block behind.
    ResetResult();
    isDrag = false;
    ListCardFlip.clear();
    // The cards fly to the stock while the model already holds the next deal: none may be touched.
    m_Gathering = true;
    for (Card* card : Cards) {
        card->TurnInteractable(false);
        Tweener::Move(card->Object(), PositionOrigin, GATHER_SECONDS);
    }
    Tweener::Value(gameObject(), 0, 1, GATHER_SECONDS).SetOnComplete([this] {
        m_Gathering = false;
        ResetAllCard();
        PlaceStockCards();
    });
    Model()->Reset();
    Restart();
    // The model holds the next deal from now on, and so does the stock: the old stock and waste
    // lists would name a dozen cards that the new columns hold too.
    m_CardDraw->InitCardDraw(StockCards());
}

void Table::StopMotion() {
    Tweener::CancelAll();
    m_DealAnswer = {};  // the deal it would replace is being replaced already
    if (isShowAnimation) StopAnimation();
    HideHint();
    ChiaBai = false;
    m_Gathering = false;
    m_Finishing = false;
    ResetResult();
    isDrag = false;
    ListCardFlip.clear();
    rectange.Reset();
}

void Table::ResetAllCard() {
    for (Card* card : Cards) {
        card->ResetCard();
        card->TurnInteractable(true);
    }
}

void Table::ChangeCardBack(int index) {
    if (index < 0 || index >= static_cast<int>(m_Art.backs.size())) {
        Platform::Log::Warn("Table: there is no card back {}", index);
        return;
    }
    for (Card* card : Cards) {
        if (!card) continue;
        card->SetCardBack(index);
        card->ChangeBackGround();
    }
    if (m_CardDraw) m_CardDraw->SetCardBack(index);
}

bool Table::GetStateCard(int cardValue) const {
    if (cardValue < 0 || cardValue >= CARDS || !Cards[cardValue]) return false;
    return Cards[cardValue]->IsFlip();
}

// =========================================================================== blocks

void Table::BlockCard(int value) {
    Cards[value]->TurnInteractable(false);
    ListCardFlip.push_back(value);
}

void Table::BlockClick() {
    if (!m_Built) return;
    for (int i = 0; i < CARDS; ++i)
        if (Cards[i]->IsFlip() && Cards[i]->Collum() < TOTAL) BlockCard(i);
    if (const int top = m_CardDraw->GetLastCardDrawed(); top >= 0) BlockCard(top);
    m_CardDraw->EnableDraw(false);
}

void Table::EnableClick() {
    if (!m_Built) return;
    for (const int v : ListCardFlip) Cards[v]->TurnInteractable(true);
    ListCardFlip.clear();
    m_CardDraw->EnableDraw(true);
}

void Table::BlockAllCard() {
    if (!m_Built) return;
    for (Card* card : Cards) card->TurnInteractable(false);
    m_CardDraw->EnableDraw(false);
}

void Table::EnablekAllCard() {
    if (!m_Built) return;
    for (Card* card : Cards) card->TurnInteractable(true);
    m_CardDraw->EnableDraw(true);
    m_CardDraw->SetUpCardDraw(Cards);
}

// =========================================================================== moves

void Table::AddResult(std::span<const int> cards) { m_Result.insert(m_Result.end(), cards.begin(), cards.end()); }

void Table::DragCard(Vec2 position) {
    for (size_t i = 0; i < m_Result.size(); ++i) {
        GameObject& card = Cards[m_Result[i]]->Object();
        const float y = position.y - GameData::CARD_RATIO * static_cast<float>(i);
        // The first frame lifts the run in front of everything on the table.
        const float z = isDrag ? card.Position().z : -GameData::DEPT - static_cast<float>(i);
        // The finger holds the card: a fan or draw flight still running on it must not pull it back.
        Tweener::CancelMoves(card);
        card.SetPosition({position.x, y, z});
    }
    isDrag = true;
}

void Table::Handle_OnCardEndDrag(Vec3 position, int collum, int index, int cardflip, int value) {
    MoveCardResultToCollum(position, collum, index, cardflip, value);
}

void Table::MoveCardResultToCollum(Vec3 position, int collum, int index, int cardflip, int value) {
    // The gesture ends here: its cards now belong to this flight. A gesture that starts before they
    // land has a list of its own, which the landing must not empty.
    const std::vector<int> moved = std::move(m_Result);
    ResetResult();
    isDrag = false;
    BlockClick();
    // A played waste card leaves the waste now, as it has left it in the model: a draw or a re-lay of
    // the fan during the flight must not treat it as a waste card. (After the block, which switches it
    // off as the top waste card.)
    if (value >= 0) m_CardDraw->TakeCard(value);
    if (moved.empty()) {
        SetAttributeCardResult(moved, collum, index, cardflip, value);
        return;
    }
    float d = MOVE_FIRST_SECONDS;
    for (size_t i = 0; i < moved.size(); ++i) {
        d += MOVE_STEP_SECONDS;
        const float place = static_cast<float>(index + static_cast<int>(i));
        const float y = Pile::IsTableau(collum) ? position.y - GameData::CARD_RATIO * place : position.y;
        auto& tween = Tweener::Move(Cards[moved[i]]->Object(), {position.x, y, position.z}, d);
        if (i + 1 == moved.size())
            tween.SetOnComplete([this, moved, collum, index, cardflip, value] {
                SetAttributeCardResult(moved, collum, index, cardflip, value);
            });
        Sounds().PlaySoundSortCard();
    }
}

void Table::SetAttributeCardResult(const std::vector<int>& moved, int collum, int index, int cardflip, int value) {
    for (size_t i = 0; i < moved.size(); ++i) {
        Card& card = *Cards[moved[i]];
        card.SetCollum(collum);
        card.SetIndex(index + static_cast<int>(i));
    }
    if (value >= 0)
        m_CardDraw->RemoveCard(Cards, value);
    else
        m_CardDraw->SortListCardDraw(Cards);
    if (cardflip >= 0) AnimationCard(cardflip);
    EnableClick();
}

void Table::Handle_OnCardEndDrag(Vec3 position, int index, int collum) {
    for (size_t i = 0; i < m_Result.size(); ++i) {
        Card& card = *Cards[m_Result[i]];
        // The pile too, not the place alone: the flight that was to give a card of the run its pile
        // (an undo on its way back) ends here without landing.
        Tweener::CancelMoves(card.Object());
        card.Object().SetPosition(position);
        if (collum < TOTAL) {
            card.SetCollum(collum);
            card.SetIndex(index + static_cast<int>(i));
        }
        Sounds().PlaySoundWrong();
    }
    ResetResult();
    isDrag = false;
}

// =========================================================================== the stock and the waste

void Table::DrawCard() {
    // While the cards gather for a new deal the stock still holds the old one.
    if (!m_Built || m_Gathering) return;
    HideHint();
    m_CardDraw->Draw(GameData::MODEDRAW, Cards);
}

void Table::ResetCard(std::span<const int> list) {
    for (const int v : list) {
        Card& card = *Cards[v];
        // Whatever the finished animations started on these cards would pull them back to the waste.
        Tweener::Cancel(card.Object());
        card.ResetScale();
        card.Default();
        card.Object().SetPosition(Vec3(PositionOrigin));
    }
    m_CardDraw->EnableDraw(true);
}

const std::vector<int>& Table::GetListCardResult() const {
    return m_CardDraw ? m_CardDraw->GetListCardResult() : NoCards();
}

const std::vector<int>& Table::GetListCarDrawed() const {
    return m_CardDraw ? m_CardDraw->GetListCardDrawed() : NoCards();
}

std::vector<int>& Table::GetListCardDraw() { return m_CardDraw->GetListCardDraw(); }

// =========================================================================== undo

void Table::HandleUndo() {
    if (Compute* model = Model(); model && IsSettled()) model->Undo();
}

// Undo and hints take cards from where they lie: while cards still fly or turn, an undo would race
// the landing that settles them, and a hint would save and later restore a place in mid-air.
bool Table::IsSettled() const {
    if (!m_Built || ChiaBai || m_Gathering) return false;
    return std::none_of(Cards.begin(), Cards.end(), [](const Card* card) { return Tweener::IsTweening(card->Object()); });
}

void Table::Undo(const ::Undo& undo, int cardflip, bool isFlip) {
    if (!m_Built) return;
    if (isFlip) AnimationUpCard(cardflip);
    if (undo.Collum >= TOTAL) {
        m_CardDraw->Undo(Cards, undo);
        return;
    }
    if (undo.ListCard.empty()) return;
    // As in a move, the face-up cards take no touch while cards fly back: a flight crosses the other
    // piles and may hide a card that would still count as touchable.
    BlockClick();
    const auto record = std::make_shared<const ::Undo>(undo);
    const Vec2 slot = Slot(undo.Collum);
    for (size_t k = 0; k < undo.ListCard.size(); ++k) {
        const int place = undo.Index + static_cast<int>(k);
        const float y = Pile::IsTableau(undo.Collum) ? slot.y - GameData::CARD_RATIO * static_cast<float>(place) : slot.y;
        // The first landing snaps every card of the run to its place, which ends the other flights.
        Tweener::Move(Cards[undo.ListCard[k]]->Object(), {slot.x, y, static_cast<float>(-place)}, GameData::TIME_MOVEDRAW)
            .SetOnComplete([this, record] {
                SetListCardUndoAttri(*record);
                EnableClick();
            });
    }
}

void Table::AnimationUpCard(int cardflip) {
    if (cardflip < 0 || cardflip >= CARDS) return;
    Card& card = *Cards[cardflip];
    Tweener::ScaleX(card.Object(), 0, UNDO_FLIP_HALF_SECONDS).SetOnComplete([&card] {
        if (card.IsFlip()) card.Default();
        Tweener::ScaleX(card.Object(), GameData::CARD_SCALE, UNDO_FLIP_HALF_SECONDS);
    });
}

void Table::SetListCardUndoAttri(const ::Undo& undo) {
    for (size_t k = 0; k < undo.ListCard.size(); ++k) {
        Card& card = *Cards[undo.ListCard[k]];
        card.SetCollum(undo.Collum);
        card.SetIndex(undo.Index + static_cast<int>(k));
    }
}

// =========================================================================== hints

void Table::ShowHint() {
    Compute* model = Model();
    if (!model || !IsSettled()) return;
    Play().ActiveHintButton(false);
    model->HandleCheckHint();
}

void Table::HandleShowHint(const std::vector<Hint>& hintdes) {
    if (!m_Built) return;
    if (hintdes.empty()) m_CardDraw->ShowHintDraw();
    ShowAllHint(std::make_shared<const std::vector<Hint>>(hintdes), 0);
}

void Table::ShowAllHint(const HintList& hints, size_t index) {
    if (hints->empty()) {
        if (Model()->CheckLose()) {
            Play().ShowLose();
            BlockAllCard();
        } else {
            m_CardDraw->ShowHintDraw();
        }
    }
    // A hint with nothing to show would leave the block on for good.
    while (index < hints->size() && ((*hints)[index].ListCard.empty() || (*hints)[index].ListPos.empty())) ++index;
    if (index >= hints->size()) {
        Play().ActiveHintButton(true);
        EnableClick();
        return;
    }
    DemonstrateHint(hints, index);
}

void Table::DemonstrateHint(const HintList& hints, size_t index) {
    const Hint& h = (*hints)[index];
    BlockClick();
    Sounds().PlayShowHint(true);
    m_Hint.clear();
    std::vector<Vec3> saved;
    const Vec3 to = h.ListPos[0];
    for (size_t k = 0; k < h.ListCard.size(); ++k) {
        Card& card = *Cards[h.ListCard[k]];
        const float lift = static_cast<float>(k);
        card.ShowHint();
        const Vec3 here = card.Object().Position();
        saved.push_back(here);
        m_Hint.push_back(h.ListCard[k]);
        card.Object().SetPosition({here.x, here.y, HINT_LIFT - GameData::DEPT - lift});
        const Vec3 target{to.x, to.y - GameData::CARD_RATIO * lift,
                          to.z - (lift + static_cast<float>(GameData::TOTALCARD_INCOLLUM))};
        auto& tween = Tweener::Move(card.Object(), target, HINT_SECONDS);
        if (k + 1 < h.ListCard.size()) continue;
        tween.SetOnComplete([this, hints, index, saved] {
            SetDefaultCardHint((*hints)[index].ListCard, saved);
            ShowAllHint(hints, index + 1);
        });
    }
}

void Table::SetDefaultCardHint(const std::vector<int>& hint, const std::vector<Vec3>& defaultpos) {
    for (size_t k = 0; k < hint.size() && k < defaultpos.size(); ++k) {
        Cards[hint[k]]->Object().SetPosition(defaultpos[k]);
        Cards[hint[k]]->HideHint();
    }
}

void Table::HideHint() {
    if (m_CardDraw) m_CardDraw->TurnOffShowHint();
    for (const int v : m_Hint) Cards[v]->HideHint();
    m_Hint.clear();
}

// =========================================================================== the automatic finish

void Table::RunAutoWin() {
    Compute* model = Model();
    if (!model || !m_Built) return;
    const std::vector<int> suits = model->GetListAttributeDesCollum();
    EnableClick();
    std::vector<int> cards = GetListCardDraw();
    for (const int v : cards) Cards[v]->Open();
    const std::vector<int> columns = model->GetListCardAutoWin();
    cards.insert(cards.end(), columns.begin(), columns.end());
    std::sort(cards.begin(), cards.end());
    float d = GameData::TIME_MOVEDRAW;
    for (const int v : cards) {
        d += AUTO_WIN_STEP_SECONDS;
        const auto match = std::find(suits.begin(), suits.end(), CardCode::Suit(v));
        const int f = match == suits.end() ? 0 : static_cast<int>(match - suits.begin());
        Sounds().PlaySoundSortCard();
        const Vec2 slot = Slot(COLUMNS + f);
        Tweener::Move(Cards[v]->Object(), {slot.x, slot.y, static_cast<float>(-CardCode::Rank(v))}, d);
    }
    model->ClearNumberCollums();
    m_CardDraw->EnableDraw(false);
    m_Finishing = true;
}

// =========================================================================== the celebration

void Table::ShowAnimationWIn() {
    if (!m_Built) return;
    isShowAnimation = true;
    std::sort(CardValues.begin(), CardValues.end());
    std::reverse(CardValues.begin(), CardValues.end());
    Screen().ActiveNewGameButton(true);
    rectange.DrawRectange(Cards, CardValues);
}

void Table::StopAnimation() {
    isShowAnimation = false;
    rectange.StopAnimation();
}
