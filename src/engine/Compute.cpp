// The model of one deal: the deal, its bookkeeping, the gesture, undo, hints, the end tests and the
// pile positions.
#include "engine/Compute.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Config.h"
#include "engine/Deck.h"
#include "platform/Log.h"
#include "platform/Math.h"

namespace {

// Piles with an index below this have a vector in Collums. Indices 11 and 12 have none, which is
// why the methods below test against it before indexing.
constexpr int TOTAL = GameData::TOTAL_COLLUM;
constexpr int COLUMNS = GameData::NUMBER_COLLUM;
constexpr int FIRST_FOUNDATION = Pile::FIRST_FOUNDATION;

// Stands in while the table has not linked itself: nothing is shown, every card counts as face up.
class NoTable final : public TableLink {
public:
    void HideHint() override {}
    void AddResult(std::span<const int>) override {}
    void DragCard(Platform::Vec2) override {}
    void Handle_OnCardEndDrag(Platform::Vec3, int, int, int, int) override {}
    void Handle_OnCardEndDrag(Platform::Vec3, int, int) override {}
    void Undo(const ::Undo&, int, bool) override {}
    void HandleShowHint(const std::vector<Hint>&) override {}
    // Answering face up makes CheckFlip store IsFlip as false, so a move completed without a table
    // leaves nothing to turn down again on undo.
    bool GetStateCard(int) const override { return true; }
    void BlockClick() override {}
    void BlockAllCard() override {}
    // An empty waste makes IsNewestWasteCard refuse a touched waste card, as there is no back
    // element to compare with.
    const std::vector<int>& GetListCarDrawed() const override { return m_Empty; }
    const std::vector<int>& GetListCardResult() const override { return m_Empty; }

private:
    // The getters return references, so the empty list has to live as long as the object.
    // LinkedTable keeps that object in a static.
    std::vector<int> m_Empty;
};

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

Compute::Compute() = default;

// The pointer is cleared only if it still names this object. When a newer Compute has already run
// Awake, destroying the older one leaves the newer one published.
Compute::~Compute() {
    if (m_Instance == this) m_Instance = nullptr;
}

void Compute::Awake() {
    m_Instance = this;
    ModePortrait();
}

void Compute::OnDestroy() {
    if (m_Instance == this) m_Instance = nullptr;
}

TableLink& Compute::LinkedTable() const {
    static NoTable none;
    if (m_Table) return *m_Table;
    return none;
}

PlayLink& Compute::LinkedPlay() const {
    return m_Play ? *m_Play : PlayLink::Silent();
}

// The count lives behind the play link, not in the model. CompleteMove and Undo both come here, so
// taking a move back raises the count instead of lowering it.
void Compute::AddMove() const { LinkedPlay().SetMoveCount(LinkedPlay().MoveCount() + 1); }

// ---------------------------------------------------------------- the deal and its bookkeeping

void Compute::InitData(std::span<const int> cards) {
    // Checked before a pile or count is touched, so a deck that is too short leaves the model as
    // it was.
    if (cards.size() < static_cast<size_t>(GameData::TOTALCARD_INCOLLUM)) {
        Platform::Log::Error("Compute: a deal needs {} cards, got {}", GameData::TOTALCARD_INCOLLUM, cards.size());
        return;
    }
    for (int c = 0; c < COLUMNS; ++c) {
        // Column c receives c + 1 cards of which the lowest c lie face down: column 3 gets four
        // cards, three of them hidden, and column 0 gets a single open one.
        CardFlip[c] = c;
        InitDataCollum(cards, c, Deck::SumNumber(c), c + 1);
    }
    UpdateAllCollum();
}

void Compute::InitDataCollum(std::span<const int> cards, int collum, int index, int range) {
    const auto first = cards.begin() + index;
    Collums[collum].insert(Collums[collum].end(), first, first + range);
    UpdateCollum(collum);
}

// An empty pile is skipped because back() needs an element. LastCardCollums alone therefore cannot
// show that a pile is empty; that takes a look at Collums.
void Compute::UpdateCollum(int collum) {
    if (!Collums[collum].empty()) LastCardCollums[collum] = Collums[collum].back();
}

void Compute::UpdateAllCollum() {
    for (int c = 0; c < TOTAL; ++c) UpdateCollum(c);
}

// Finds the first column whose cards are all counted as face down, which is the state a move
// leaves after taking the last open card. With CardFlip 3 and three cards left, the count drops to
// 2 and the card at index 2 is returned. Only one card is turned per call.
int Compute::IsFlipCard() {
    // Column 0 never holds a face-down card.
    for (int c = 1; c < COLUMNS; ++c) {
        const int n = static_cast<int>(Collums[c].size());
        const int f = CardFlip[c];
        if (n > f) continue;
        if (f >= 1) {
            CardFlip[c] = f - 1;
            // Tested only after a count has dropped, so the finish is offered at the moment the
            // last hidden card turns up and not again on later moves, unless an undo hides a card
            // in between.
            if (ChecAutokWin()) {
                LinkedPlay().ShowAutoWin();
                LinkedTable().BlockClick();
            }
        }
        // A column with no cards and a count of 0 also gets this far; it has nothing to turn, so
        // the search goes on to the next column.
        if (n >= 1) return Collums[c][n - 1];
    }
    return CardCode::NONE;
}

// Looks at the card just below the run, so it must be called while the run still lies in its pile.
// For index 0, or for a waste card carrying pile 12, it returns early and IsFlip keeps the value
// given at construction.
void Compute::CheckFlip(::Undo& undo, int collum, int index) const {
    if (index < 1 || collum < 0 || collum >= TOTAL) return;
    if (index > static_cast<int>(Collums[collum].size())) return;
    undo.IsFlip = !LinkedTable().GetStateCard(Collums[collum][index - 1]);
}

void Compute::ClearNumberCollums() {
    for (int c = 0; c < COLUMNS; ++c) RemoveList(Collums[c]);
}

// CardFlip is not cleared here; InitData overwrites all seven counts when the next deal is laid
// out.
void Compute::Reset() {
    for (auto& pile : Collums) RemoveList(pile);
    RemoveList(m_Result);
    RemoveList(CurrentCardDarg);
    RemoveListHint();
    m_Undo.clear();
    CurrentCollum = 0;
    isFirstTouch = true;
    // A gesture cut short by the new deal must not swallow its first touch.
    isDrag = false;
}

void Compute::RemoveList(std::vector<int>& list) {
    while (!list.empty()) list.pop_back();
}

void Compute::DebugCurrentCollum() const {
    for (int c = 0; c < TOTAL; ++c)
        Platform::Log::Info("Collum{} {}Last Collum{} {}", c, Collums[c].size(), c,
                            CardCode::Rank(LastCardCollums[c]));
    for (size_t i = 0; i < m_Result.size(); ++i) Platform::Log::Info("Result{} {}", i, m_Result[i]);
}

void Compute::DebugAll() const {
    for (int c = 0; c < COLUMNS; ++c) Platform::Log::Info("{}", Collums[c].size());
    Platform::Log::Info("{}", m_Result.size());
    Platform::Log::Info("{}", CurrentCardDarg.size());
}

void Compute::DebugListCardFlip() const {
    std::string line = "Current CardFlip";
    for (const int f : CardFlip) line += std::to_string(f) + " ";
    Platform::Log::Info("{}", line);
    Platform::Log::Info("Count Undo{}", m_Undo.size());
}

// ---------------------------------------------------------------- the gesture

void Compute::HandleOnTouch(int collum, int index, int value, Platform::Vec2 position) {
    // The clock starts on the first touch of a deal even if the checks below then refuse the card.
    if (isFirstTouch) {
        LinkedPlay().StartTimeCount();
        isFirstTouch = false;
    }
    // While one card is being dragged, a second touch must not replace the run or its
    // destinations. The flag drops again in CompleteMove, SendBack or Reset.
    if (isDrag) return;
    LinkedTable().HideHint();
    CardOriginPosition = position;
    RemoveListHint();
    // The card object's own account of where it lies is checked against the piles: a card that has
    // just been sent elsewhere, or a stock card flying back from the waste, must not be picked up.
    const bool fromPile = collum < TOTAL;
    if (fromPile && !LiesAt(collum, index, value)) return;
    if (!fromPile && !IsNewestWasteCard(value)) return;
    if (!m_Rule.CheckInCollum(Collums, index, collum)) return;
    if (fromPile) {
        const std::vector<int>& pile = Collums[collum];
        // A touched card brings along everything lying on it: index 4 in a pile of seven picks up
        // the cards at 4, 5 and 6. Collums itself stays unchanged until the release.
        CurrentCardDarg.assign(pile.begin() + index, pile.end());
        LinkedTable().AddResult(CurrentCardDarg);
    } else {
        CurrentCardDarg.push_back(value);
        LinkedTable().AddResult(std::span<const int>(&value, 1));
    }
    // The destinations are worked out once, at the touch. Dragging only changes CurrentCollum, and
    // the release compares that with this list.
    m_Rule.CheckAllCollum(Collums, LastCardCollums, value, m_Result, collum, CurrentCardDarg);
}

void Compute::HandleOnDrag(Platform::Vec2 position, int collum, int /*index*/) {
    isDrag = true;
    LinkedTable().DragCard(position);
    // Recomputed from the source pile on every update, so a pointer that leaves a destination
    // falls back to the source instead of keeping the last pile it crossed.
    CurrentCollum = ComputeCurrentIndex(position, collum);
}

// Foundations are tried before columns, so where both would accept the point the foundation wins.
// Within each group the lowest index wins.
int Compute::ComputeCurrentIndex(Platform::Vec2 position, int currentcollum) const {
    for (int c = FIRST_FOUNDATION; c < TOTAL; ++c)
        if (c != currentcollum && m_Rule.CheckPosition(position, PosCollums[c], true)) return c;
    for (int c = 0; c < COLUMNS; ++c)
        if (c != currentcollum && m_Rule.CheckPosition(position, PosCollums[c], false)) return c;
    return currentcollum;
}

// Only the horizontal distance counts: a release straight below the touch point still passes,
// however far down it is. The test for a non-empty m_Result also protects the front() call that
// follows in HandleEndDrag.
bool Compute::IsCardMove(Platform::Vec2 position) const {
    return std::fabs(position.x - CardOriginPosition.x) <= GameData::CARD_WIDTH * 0.5f && !m_Result.empty();
}

// A legal pile under the finger comes first, then the first legal pile for a tap, and otherwise
// the cards go home. With m_Result empty the first two cases cannot apply, so a release after a
// refused touch ends in SendBack.
void Compute::HandleEndDrag(int collum, int index, int value, Platform::Vec2 position) {
    if (IsInResult(CurrentCollum))
        CompleteMove(collum, index, value, CurrentCollum, true);
    else if (IsCardMove(position))
        CompleteMove(collum, index, value, m_Result.front(), false);
    else
        SendBack(collum, index);
}

// The range tests come before the element access, so an outdated index from a card object gives
// false instead of reading past the pile.
bool Compute::LiesAt(int collum, int index, int value) const {
    return collum >= 0 && collum < TOTAL && index >= 0 && index < static_cast<int>(Collums[collum].size()) &&
           Collums[collum][index] == value;
}

bool Compute::IsNewestWasteCard(int value) const {
    const std::vector<int>& waste = LinkedTable().GetListCarDrawed();
    return !waste.empty() && waste.back() == value;
}

bool Compute::IsInResult(int collum) const { return Contains(m_Result, collum); }

int Compute::UpdateCardIsTouch(int collum, int index) { return MoveCardsTo(m_Result.front(), collum, index); }

int Compute::HandleOnDragTrue(int collum, int index) { return MoveCardsTo(CurrentCollum, collum, index); }

// Returns the index at which the first moved card lands: two cards put on a pile of four give 4
// and occupy 4 and 5. `des` must differ from `collum`, since the erase would otherwise remove the
// appended cards as well.
int Compute::MoveCardsTo(int des, int collum, int index) {
    std::vector<int>& target = Collums[des];
    // A waste card has no source vector in Collums, so nothing is erased here; the waste list
    // belongs to the table.
    if (collum >= TOTAL) {
        target.push_back(CurrentCardDarg.front());
        return static_cast<int>(target.size()) - 1;
    }
    const int k = static_cast<int>(target.size());
    target.insert(target.end(), CurrentCardDarg.begin(), CurrentCardDarg.end());
    std::vector<int>& source = Collums[collum];
    source.erase(source.begin() + index, source.end());
    return k;
}

void Compute::CompleteMove(int collum, int index, int value, int des, bool isDrop) {
    ::Undo entry(index, collum, des, CurrentCardDarg, false);
    // The record has to be complete before the cards move, because it needs the run in
    // CurrentCardDarg and the card beneath it in the source pile.
    CheckFlip(entry, collum, index);
    m_Undo.push_back(std::move(entry));
    const int k = isDrop ? HandleOnDragTrue(collum, index) : UpdateCardIsTouch(collum, index);
    UpdateAllCollum();
    // Cleared only after the move, since UpdateCardIsTouch reads its destination from the front of
    // m_Result.
    ResetResult();
    ResetCurrentCardDrag();
    const Platform::Vec3 target = isDrop ? ComputeDesPosition(true, collum) : Platform::Vec3(PosCollums[des]);
    // Needs the source pile already shortened; before the move the column would still show an open
    // card and be passed over.
    const int flipped = IsFlipCard();
    // The last argument tells the table where the cards came from: -1 for a move between piles,
    // the card's code for one taken from the waste (pile 12).
    LinkedTable().Handle_OnCardEndDrag(target, des, k, flipped, collum <= TOTAL ? CardCode::NONE : value);
    // Counted before CheckWin, so the winning move is already included when the win is shown.
    AddMove();
    CheckWin();
    if (isDrop) RemoveListHint();
    isDrag = false;
    // Reset last, because ComputeDesPosition reads CurrentCollum for a drop.
    CurrentCollum = 0;
}

// The touch took nothing out of Collums, so a failed drop needs only the gesture state cleared and
// the table told where the cards return to.
void Compute::SendBack(int collum, int index) {
    const Platform::Vec3 target = ComputeDesPosition(false, collum);
    ResetResult();
    UpdateAllCollum();
    ResetCurrentCardDrag();
    LinkedTable().Handle_OnCardEndDrag(target, index, collum);
    isDrag = false;
    CurrentCollum = 0;
}

Platform::Vec3 Compute::ComputeDesPosition(bool value, int collum, int /*index*/, int /*_value*/) const {
    if (value) return Platform::Vec3(GetPositionCollum(CurrentCollum));
    // Pile 12 is caught here because GetPositionCollum would answer with PositionOrigin for it,
    // while a waste card returns to PositionDraw at the depth stored in Dept.
    if (collum > TOTAL) return {PositionDraw.x, PositionDraw.y, Dept};
    return Platform::Vec3(GetPositionCollum(collum));
}

// ---------------------------------------------------------------- undo

void Compute::AddUndo(int index, int collum, int /*collumdes*/, int value) {
    // With `collum` 11, as draws and turn-overs use, both pile branches in Undo are skipped and
    // the table alone plays the record back.
    m_Undo.emplace_back(index, collum, collum, value, false);
}

void Compute::AddUndo(int index, int collum, int /*collumdes*/, const std::vector<int>& value) {
    m_Undo.emplace_back(index, collum, collum, value, false);
}

void Compute::Undo() {
    if (m_Undo.empty()) return;
    AddMove();
    LinkedTable().HideHint();
    // Taken off first, so that the table may push or read records while it plays the undo.
    const ::Undo u = std::move(m_Undo.back());
    m_Undo.pop_back();
    const size_t n = u.ListCard.size();
    // A card that came from the waste has source 12, so it is only removed from its destination
    // here, and putting it back on the waste is left to the table.
    if (u.Collum >= 0 && u.Collum < TOTAL)
        Collums[u.Collum].insert(Collums[u.Collum].end(), u.ListCard.begin(), u.ListCard.end());
    if (u.CollumDes >= 0 && u.CollumDes < TOTAL) {
        std::vector<int>& des = Collums[u.CollumDes];
        // The moved cards are the top n of the destination. Limiting n to the pile's size keeps
        // the erase range inside the vector.
        des.erase(des.end() - static_cast<std::ptrdiff_t>(std::min(n, des.size())), des.end());
        ResetResult();
        ResetCurrentCardDrag();
        UpdateAllCollum();
    }
    // Turn the uncovered card down again only while it is still the deepest face-up card.
    if (Pile::IsTableau(u.Collum) && u.IsFlip && u.Index - CardFlip[u.Collum] == 1) {
        // Read before the increment below, while CardFlip still is the index of the card to turn
        // down.
        const int uncovered = Collums[u.Collum][CardFlip[u.Collum]];
        LinkedTable().Undo(u, uncovered, true);
        ++CardFlip[u.Collum];
        return;
    }
    LinkedTable().Undo(u, CardCode::NONE, false);
}

// ---------------------------------------------------------------- hints and the end of the deal

void Compute::HandleCheckHint() {
    TableLink& table = LinkedTable();
    table.HideHint();
    RemoveListHint();
    for (int c = 0; c < COLUMNS; ++c) {
        const std::vector<int>& pile = Collums[c];
        // Starts at the lowest open card and tries each one above it as the bottom of a run, so a
        // column can contribute several hints. An empty column has none to try.
        for (int i = CardFlip[c]; i < static_cast<int>(pile.size()); ++i) {
            const int v = pile[i];
            if (!m_Rule.CheckInCollum(Collums, i, c)) continue;
            if (!m_Rule.CheckHintAllCollum(Collums, LastCardCollums, v, c, i, table)) continue;
            // This reference holds only until the next emplace_back, which may move the vector's
            // storage, so the hint is filled completely within this pass.
            Hint& hint = m_Hint.emplace_back();
            m_Rule.ComputeHintDes(Collums, LastCardCollums, v, c, i, PosCollums, hint, table);
            hint.ListCard.assign(pile.begin() + i, pile.end());
        }
    }
    const std::vector<int>& waste = table.GetListCarDrawed();
    if (m_Rule.CheckHintDrawCard(waste, Collums, LastCardCollums))
        m_Rule.ComputeHintDrawCard(waste, Collums, PosCollums, LastCardCollums, m_Hint.emplace_back());
    // Called even when the list is empty, so the table also learns that no move was found.
    table.HandleShowHint(m_Hint);
}

// Only the sizes of the foundations are added up, not which cards lie there.
void Compute::CheckWin() {
    size_t total = 0;
    for (int c = FIRST_FOUNDATION; c < TOTAL; ++c) total += Collums[c].size();
    if (Config::IsTestWinGame) total = GameData::NUMBER_CARD;
    if (total != static_cast<size_t>(GameData::NUMBER_CARD)) return;
    LinkedPlay().ShowWin();
    LinkedTable().BlockAllCard();
}

bool Compute::CheckLose() const {
    const TableLink& table = LinkedTable();
    const std::vector<int>& waste = table.GetListCarDrawed();
    // Tries each card of the waste, not just the playable one, because a buried card can come up
    // again once the waste is turned over.
    for (int i = 0; i < static_cast<int>(waste.size()); ++i)
        if (m_Rule.CheckHintDrawCard(waste, Collums, LastCardCollums, i)) return false;
    return table.GetListCardResult().empty();
}

// Stock and waste play no part in this: it can be true while cards are still waiting there.
bool Compute::ChecAutokWin() const {
    int faceDown = 0;
    for (const int f : CardFlip) faceDown += f;
    return faceDown == 0;
}

std::vector<int> Compute::GetListCardAutoWin() const {
    std::vector<int> cards;
    for (int c = 0; c < COLUMNS; ++c) cards.insert(cards.end(), Collums[c].begin(), Collums[c].end());
    return cards;
}

// Suppose the second foundation holds suit 0 and the fourth suit 2, the others being empty. The
// first then gets 1 and the third 3, giving 1, 0, 3, 2.
std::vector<int> Compute::GetListAttributeDesCollum() const {
    constexpr int NO_SUIT = -1;
    std::vector<int> suits(GameData::DESTINATION, NO_SUIT);
    std::array<bool, 4> taken{};
    for (int j = 0; j < GameData::DESTINATION; ++j) {
        const std::vector<int>& pile = Collums[FIRST_FOUNDATION + j];
        if (pile.empty()) continue;
        // The bottom card is enough to give the suit of the whole foundation.
        suits[j] = CardCode::Suit(pile.front());
        taken[suits[j]] = true;
    }
    // An empty foundation takes the lowest suit that no foundation holds yet, so that every suit
    // has exactly one foundation to go to.
    int next = 0;
    for (int& suit : suits) {
        if (suit != NO_SUIT) continue;
        while (taken[next]) ++next;
        suit = next;
        taken[next] = true;
    }
    return suits;
}

// ---------------------------------------------------------------- geometry

void Compute::ModePortrait() {
    const float W = GameData::SCREEN_WIDTH;
    const float H = GameData::SCREEN_HEIGHT;
    const float cw = GameData::CARD_WIDTH;
    const float ph = GameData::CARD_PADDING_HEIGHT;
    constexpr float N = GameData::NUMBER_COLLUM;
    // Half the screen in world units.
    const float halfW = W / (2 * Platform::PIXELS_PER_UNIT);
    const float halfH = H / (2 * Platform::PIXELS_PER_UNIT);
    // The width left over by seven cards is split into eight equal gaps, one at each edge and one
    // between neighbours. At 10 units wide with cards of 1.2, that is (10 - 8.4) / 8 = 0.2.
    const float pw = (W / Platform::PIXELS_PER_UNIT - cw * N) / (N + 1);
    GameData::CARD_PADDING_WIDTH = pw;
    // Gives the centre of slot i with x = 0 in the middle of the screen. With those numbers slot 0
    // lies at -4.2 and slot 6 at 4.2.
    auto slotX = [&](int i) { return cw * 0.5f + ((cw * static_cast<float>(i) + pw * static_cast<float>(i + 1)) - halfW); };
    for (int i = 0; i < COLUMNS; ++i) PosCollums[i] = {slotX(i), halfH + ph * -2.2f};
    for (int j = 0; j < GameData::DESTINATION; ++j) PosCollums[FIRST_FOUNDATION + j] = {slotX(j), halfH - ph};
    // The stock sits at the right edge above the last column, and the waste one card and one gap
    // to its left: 4.2 and 2.8 in the same example, which are slots 6 and 5.
    PositionOrigin = {(halfW - pw) + cw * -0.5f, PosCollums[FIRST_FOUNDATION].y};
    PositionDraw = {PositionOrigin.x - pw - cw, PositionOrigin.y};
}

void Compute::ModeLancape() {
    constexpr float N = GameData::NUMBER_COLLUM;
    // Pixels here, unlike the portrait layout; no positions exist for a landscape table.
    GameData::CARD_PADDING_WIDTH = (GameData::SCREEN_WIDTH - GameData::CARD_WIDTH * N) / (N + 1);
}

void Compute::InitPosition(GameData::eScreen screen) {
    if (screen == GameData::eScreen::Portrait)
        ModePortrait();
    else
        ModeLancape();
}

// Indices outside 0 to 10 are answered with the stock's place, so pile 11 gets a usable position
// although PosCollums has no entry for it.
Platform::Vec2 Compute::GetPositionCollum(int collum) const {
    if (collum < 0 || collum >= TOTAL) return PositionOrigin;
    return PosCollums[collum];
}
