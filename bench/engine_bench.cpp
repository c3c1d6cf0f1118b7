// Speed of the model's hot paths: the hint search on a mid-game layout, one complete gesture (touch,
// ten drag updates, release) and the preparation of a deal (shuffle, corrections, the deal).
#include <benchmark/benchmark.h>

#include <array>

#include "engine/TableSizing.h"
#include "engine/CardControl.h"
#include "engine/Compute.h"
#include "engine/Deck.h"
#include "platform/Runtime.h"

namespace {

// Times the card model by itself, with no pictures drawn. Each benchmark builds its own Scene, and
// what the model reports goes to BenchTable and BenchPlay, which store little and answer from
// plain members. Fixed layouts go in through Lay, then UpdateAllCollum runs once before the timed
// loop; the deal benchmark fills the model through InitData instead. Cards are codes from 0 to 51,
// four to a rank, so Card(6, 2) is 5 * 4 + 2 = 22.
constexpr int Card(int rank, int suit) { return (rank - 1) * 4 + suit; }

// A table that only keeps what the model reads: face states, stock and waste.
class BenchTable final : public TableLink {
public:
    // Indexed by card code, not by place in a column, so a card keeps its face when it moves.
    std::array<bool, 52> faceUp{};
    std::vector<int> stock, waste;

    void HideHint() override {}
    void AddResult(std::span<const int>) override {}
    void DragCard(Platform::Vec2) override {}
    // The model passes a negative cardflip when no card is to be turned; testing the sign keeps
    // that value from indexing the array.
    void Handle_OnCardEndDrag(Platform::Vec3, int, int, int cardflip, int) override {
        if (cardflip >= 0) faceUp[cardflip] = true;
    }
    void Handle_OnCardEndDrag(Platform::Vec3, int, int) override {}
    void Undo(const ::Undo&, int, bool) override {}
    void HandleShowHint(const std::vector<Hint>& hints) override { benchmark::DoNotOptimize(hints.data()); }
    bool GetStateCard(int cardValue) const override { return faceUp[cardValue]; }
    void BlockClick() override {}
    void BlockAllCard() override {}
    // The two getters are told apart by what they return here: this one gives the waste, the next
    // one the stock.
    const std::vector<int>& GetListCarDrawed() const override { return waste; }
    const std::vector<int>& GetListCardResult() const override { return stock; }
};

class BenchPlay final : public PlayLink {
public:
    int moves = 0;
    void StartTimeCount() override {}
    int MoveCount() const override { return moves; }
    void SetMoveCount(int count) override { moves = count; }
    void ShowWin() override {}
    void ShowAutoWin() override {}
    void ShowLose() override {}
    void ActiveHintButton(bool) override {}
    void ActiveUI(bool) override {}
};

// A runtime with a model on the 800 x 1280 reference layout, linked to the bench table.
struct Scene {
    Platform::Runtime rt;
    BenchTable table;
    BenchPlay play;
    Compute* model;

    // The model is woken by hand because no frame is run here, and both links are set before a
    // benchmark calls it.
    Scene() {
        SizeReferenceTable();
        model = &rt.world.Create("model").AddComponent<Compute>();
        rt.world.WakeNewComponents();
        model->SetTableLink(&table);
        model->SetPlayLink(&play);
    }
    // Puts codes into one column, the first faceDown of them hidden. Lay(1, {35, 38}, 1) hides 35,
    // shows 38 and sets CardFlip[1] to 1. Columns 7 and up have no hidden count. The faces are set
    // before the vector is moved away.
    void Lay(int collum, std::vector<int> codes, int faceDown) {
        for (size_t i = 0; i < codes.size(); ++i) table.faceUp[codes[i]] = static_cast<int>(i) >= faceDown;
        if (collum < 7) model->CardFlip[collum] = faceDown;
        model->Collums[collum] = std::move(codes);
    }
};

// The layout uses each of the 52 cards once: 30 in the columns, 8 on the foundations, 3 in the
// waste and 11 in the stock. Keep it so when changing a card.
void BM_HintSearchMidGame(benchmark::State& state) {
    Scene s;
    s.Lay(0, {Card(13, 0), Card(12, 2), Card(11, 1)}, 0);
    s.Lay(1, {Card(9, 3), Card(10, 2)}, 1);
    s.Lay(2, {Card(13, 3), Card(5, 1), Card(8, 2), Card(7, 0), Card(6, 3)}, 2);
    s.Lay(3, {Card(12, 1), Card(6, 0), Card(4, 3), Card(9, 1), Card(8, 3), Card(7, 1)}, 3);
    s.Lay(4, {Card(11, 2), Card(10, 3), Card(9, 2)}, 2);
    s.Lay(5, {Card(13, 1), Card(11, 0), Card(12, 0), Card(10, 0), Card(6, 1), Card(5, 3)}, 4);
    s.Lay(6, {Card(12, 3), Card(3, 3), Card(7, 3), Card(10, 1), Card(8, 0)}, 4);
    s.Lay(7, {Card(1, 0), Card(2, 0), Card(3, 0)}, 0);
    s.Lay(8, {Card(1, 2), Card(2, 2)}, 0);
    s.Lay(9, {Card(1, 1), Card(2, 1), Card(3, 1)}, 0);
    s.table.waste = {Card(4, 0), Card(5, 0), Card(4, 1)};
    s.table.stock = {Card(13, 2), Card(3, 2), Card(1, 3), Card(2, 3), Card(4, 2), Card(5, 2), Card(6, 2),
                     Card(7, 2), Card(8, 1), Card(9, 0), Card(11, 3)};
    // Lay sets faces for columns only, so the waste is turned up here; the stock stays face down.
    for (int v : s.table.waste) s.table.faceUp[v] = true;
    s.model->UpdateAllCollum();
    for (auto _ : state) s.model->HandleCheckHint();
    state.counters["hints"] = static_cast<double>(s.model->GetListHint().size());
}
BENCHMARK(BM_HintSearchMidGame);

// A red Six goes back and forth between two black Sevens, dragged over the table on the way.
void BM_CompleteGesture(benchmark::State& state) {
    Scene s;
    s.Lay(0, {Card(13, 1)}, 0);
    s.Lay(3, {Card(9, 0), Card(8, 2), Card(7, 0)}, 1);
    s.Lay(5, {Card(12, 3), Card(7, 1)}, 1);
    s.Lay(2, {Card(6, 2)}, 0);
    s.model->UpdateAllCollum();
    int from = 2, to = 3;
    int iterations = 0;
    for (auto _ : state) {
        // Read anew for each gesture, since the Six is the last card of whichever column it
        // reached.
        const int index = static_cast<int>(s.model->Collums[from].size()) - 1;
        const Platform::Vec2 start = s.model->PosCollums[from];
        const Platform::Vec2 end = s.model->PosCollums[to];
        s.model->HandleOnTouch(from, index, Card(6, 2), start);
        // Ten even steps across, one unit below the start: step 5 is halfway and step 10 reaches
        // end.x, where the release follows.
        for (int i = 1; i <= 10; ++i) {
            const float t = static_cast<float>(i) / 10;
            s.model->HandleOnDrag({start.x + (end.x - start.x) * t, start.y - 1.0f}, from, index);
        }
        s.model->HandleEndDrag(from, index, Card(6, 2), {end.x, start.y - 1.0f});
        // The Six starts alone in column 2, goes to 3, then swings between 3 and 5; column 2 is
        // used only once.
        from = to;
        to = to == 3 ? 5 : 3;
        if (++iterations % 1024 == 0) s.model->ClearUndo();  // keep the stack from growing without end
    }
    state.counters["moves"] = s.play.moves;
}
BENCHMARK(BM_CompleteGesture);

void BM_DealPreparation(benchmark::State& state) {
    Scene s;
    std::array<int, 52> deck{};
    // The deck is filled once, outside the loop, so each Prepare works on the order the previous
    // one left.
    CardControl(deck, GameData::eCardControl::Init);
    for (auto _ : state) {
        s.model->Reset();
        Deck::Prepare(deck);
        s.model->InitData(deck);
        benchmark::DoNotOptimize(s.model->Collums.data());
    }
}
BENCHMARK(BM_DealPreparation);

}  // namespace
