// The win celebration: gathering in descending card code, then the quarter turn.
#include "table/Rectange.h"

#include "engine/GameData.h"
#include "tween/Tweener.h"

using Tweening::Tweener;

namespace {
// Where the pile lying at each group's point goes: one point clockwise.
constexpr std::array<int, Rectange::POINTS> TURN_TO{0, 3, 2, 1};
constexpr float TURN_SECONDS = 1.0f;
constexpr float TURN_STEP_SECONDS = 0.01f;
}  // namespace

Rectange::Rectange(std::function<void()> playSortCard, std::function<void()> newGame)
    : m_PlaySortCard(std::move(playSortCard)), m_NewGame(std::move(newGame)) {
    InitPosition();
}

void Rectange::InitPosition() {
    ClearResults();
    // Computed once, in the constructor: (0, 2.5), (2.5, 0), (0, -2.5), (-2.5, 0). A later change
    // of Center or Radius moves no point.
    ListPos = {{{Center.x, Center.y + Radius},
                {Center.x + Radius, Center.y},
                {Center.x, Center.y - Radius},
                {Center.x - Radius, Center.y}}};
}

void Rectange::ClearResults() {
    for (auto& list : ListResult) list.clear();
}

// Cancels no flight: one still in the air goes on with the gathering when it lands.
void Rectange::Reset() {
    ClearResults();
    index = 0;
    isDraw = true;
}

void Rectange::DrawRectange(const CardObjects& cards, std::span<const int> cardvalue) {
    if (!isDraw) return;
    if (index >= GameData::NUMBER_CARD) {
        MoveRect(cards);
        index = 0;
        return;
    }
    // Table gives cards[i] the value i, so this is the step modulo 4. The card that flies comes
    // from cardvalue: with 52 codes descending, step 0 sends card 51 to the top.
    const int s = cards[index]->Value() % POINTS;
    ListResult[s].push_back(index);
    const Platform::Vec2 point = ListPos[s];
    Card& card = *cards[cardvalue[index]];
    // The callback holds a reference and a span: both arrays must outlive the gathering, in
    // unchanged order.
    Tweener::Move(card.Object(), Platform::Vec3(point.x, point.y, static_cast<float>(-index)), TimeMove)
        .SetOnComplete([this, &cards, cardvalue] {
            ++index;
            DrawRectange(cards, cardvalue);
        });
    if (m_PlaySortCard) m_PlaySortCard();
}

void Rectange::MoveRect(const CardObjects& cards) {
    for (int g = 0; g < POINTS; ++g) {
        const Platform::Vec2 point = ListPos[TURN_TO[g]];
        const std::vector<int>& group = ListResult[g];
        float d = TURN_SECONDS;
        for (size_t k = 0; k < group.size(); ++k) {
            // The increments add up: the first four cards fly 1.00, 1.01, 1.03 and 1.06 seconds.
            d += TURN_STEP_SECONDS * static_cast<float>(k);
            // The step number now serves as card code. Of 52, card 0 flew at step 51 to the left
            // point, so TURN_TO[0], the top, is one point clockwise.
            Card& card = *cards[group[k]];
            auto& tween = Tweener::Move(card.Object(), Platform::Vec3(point.x, point.y, -static_cast<float>(k)), d)
                              .SetEase(Tweening::Ease::InOutQuad);
            // With equally long groups no card lands later than this one.
            if (g == POINTS - 1 && k + 1 == group.size())
                tween.SetOnComplete([this] {
                    if (m_NewGame) m_NewGame();
                    ClearResults();
                });
            if (m_PlaySortCard) m_PlaySortCard();
        }
    }
}
