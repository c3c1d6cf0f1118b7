// The depth-first search with its explicit stack of frames.
#include "solver/Search.h"

#include <algorithm>

#include "solver/DeadEnd.h"
#include "solver/Steps.h"

namespace Solver {

namespace {
// The clock is read once every so many positions.
constexpr uint64_t CLOCK_EVERY = 1024;
// Short rounds: a win that one move order misses is often quick in another.
constexpr uint64_t SHORT_ROUND_NODES = 1000;
constexpr uint64_t SHORT_ROUNDS_SHARE = 3;  // the short rounds take up to a third of the budget
// Rounds of draw one in a draw-three solve: all together take up to a third of the budget. Each gets
// as many positions as the draw-three rounds have spent (first at FIRST_DRAW_ONE, then each time those
// have doubled), so that a loss draw one proves in a tenth of what draw three needs costs draw three
// little more than that; the last, once the short rounds have failed, gets the rest.
constexpr uint64_t DRAW_ONE_SHARE = 3;
constexpr uint64_t FIRST_DRAW_ONE = 10000;
constexpr uint64_t DRAW_ONE_GROWTH = 2;

bool IsWon(const Position& p, RuleSet rules) {
    // The game finishes by itself once no column card lies face down.
    return rules == RuleSet::Game ? !p.AnyFaceDown() : p.AllOnFoundations();
}
}  // namespace

Search::Search(size_t tableEntries) : m_Lost(tableEntries) {}

size_t Search::TableEntriesFor(uint64_t nodes, size_t most) {
    return static_cast<size_t>(std::clamp<uint64_t>(nodes, 1, most));
}

Result Search::Solve(const Position& root, DrawCount draw, RuleSet rules, const Budget& budget) {
    m_Started = Clock::now();
    m_Budget = budget;
    m_Lost.NewSolve();
    m_Nodes = 0;
    m_OutOfTime = false;
    m_Cut = false;
    if (m_Frames.empty()) {
        m_Frames.resize(1);
        m_Spares.resize(1);
    }

    const KeyMaker keys(root, draw, rules);
    // The draw-one game's keys carry a mark that keeps its proofs apart from those of draw three (a
    // draw-three loss says nothing of draw one).
    const KeyMaker drawOneKeys(root, DrawCount::One, rules, PositionKey::DRAW_ONE_MARK);
    Result result;
    // Draw three is lost wherever the draw-one game is: with one card a press and unlimited passes
    // every talon card can be had at any time, so each move of draw three is one of draw one too and
    // leaves the same cards in the same places. A round of draw one can prove a loss that would take
    // draw three far longer; its win proves nothing. Its positions do not count against the short
    // rounds' share, so that the wins those find come as soon as before.
    bool drawOneOpen = draw == DrawCount::Three;  // until a draw-one round ends in a win or the last one
    uint64_t drawOneNodes = 0;  // spent in draw-one rounds
    uint64_t drawOneAt = FIRST_DRAW_ONE;
    // Many short rounds, each a complete search with its own shake of the move order: a line that a
    // bad early choice hides from one order is often found at once by another. What a round proves
    // lost is skipped by the rounds after it, and once the short rounds have had their share of the
    // nodes or the time, the last one gets all that is left: a loss that needs most of the budget can
    // still be proved (a round that ends without running out proves one). A round that had to cut off
    // a line too long proves nothing, and the next tries another order.
    for (int round = 0;; ++round) {
        const uint64_t own = m_Nodes - drawOneNodes;
        const bool last = own + SHORT_ROUND_NODES > budget.nodes / SHORT_ROUNDS_SHARE ||
                          Elapsed() >= budget.seconds / SHORT_ROUNDS_SHARE;
        if (drawOneOpen && (last || own >= drawOneAt)) {
            const uint64_t left = budget.nodes / DRAW_ONE_SHARE - drawOneNodes;
            const uint64_t before = m_Nodes;
            const Verdict drawOne = DrawOneRound(root, rules, drawOneKeys, last ? left : std::min(own, left));
            drawOneNodes += m_Nodes - before;
            if (drawOne == Verdict::Lost) {
                result.verdict = Verdict::Lost;
                break;
            }
            if (m_OutOfTime) break;
            drawOneOpen = drawOne == Verdict::Unknown && !last && drawOneNodes < budget.nodes / DRAW_ONE_SHARE;
            drawOneAt = own * DRAW_ONE_GROWTH;
        }
        m_RoundEnd = last ? budget.nodes : m_Nodes + SHORT_ROUND_NODES;
        result.verdict = Run(root, MoveGenerator(draw, rules, round), keys, rules);
        if (result.verdict != Verdict::Unknown || last || m_OutOfTime) break;
    }
    result.nodes = m_Nodes;
    if (result.verdict == Verdict::Won) result.steps = WriteSteps(root, Line(m_Depth), draw, rules);
    result.seconds = Elapsed();
    return result;
}

Verdict Search::DrawOneRound(const Position& root, RuleSet rules, const KeyMaker& keys, uint64_t nodes) {
    m_RoundEnd = std::min(m_Budget.nodes, m_Nodes + nodes);
    return Run(root, MoveGenerator(DrawCount::One, rules), keys, rules);
}

Verdict Search::Run(const Position& root, const MoveGenerator& generator, const KeyMaker& keys, RuleSet rules) {
    m_Lost.NewRound();
    m_Cut = false;
    m_Depth = 0;
    m_Numbered = 0;
    m_Unsettled.clear();
    uint32_t rootLow = 0;
    m_Frames[0].position = root;
    Arrive(m_Frames[0], generator, keys, rules);
    const Entry rootEntry = Enter(m_Frames[0], rootLow, generator, rules);
    if (rootEntry == Entry::Won) return Verdict::Won;
    if (rootEntry == Entry::Seen) return Verdict::Lost;  // proved by an earlier round
    for (;;) {
        Frame& frame = m_Frames[m_Depth];
        if (frame.next == frame.moves.size()) {
            const bool settled = !frame.passing && Leave(frame);
            if (m_Depth == 0) return m_Cut ? Verdict::Unknown : Verdict::Lost;
            Frame& parent = m_Frames[m_Depth - 1];
            parent.low = std::min(parent.low, frame.low);
            if (!frame.passing) Tried(parent, frame, settled ? Sleeper::NO_BOUND : frame.low);
            --m_Depth;
            continue;
        }
        if (OutOfBudget()) return Verdict::Unknown;
        const Move move = frame.moves[frame.next++];
        if (m_Depth + 1 >= MAX_DEPTH) {
            m_Cut = true;
            frame.low = 0;  // not every line from here was followed, so nothing above is proved
            continue;
        }
        if (m_Frames.size() == m_Depth + 1) {
            m_Frames.emplace_back();
            m_Spares.emplace_back();
        }
        Frame& parent = m_Frames[m_Depth];  // all taken after the frames may have grown
        Frame& child = m_Frames[m_Depth + 1];
        Frame& spare = m_Spares[m_Depth + 1];
        // Cards taken back from their foundations one after another make one chain of halfway positions.
        const auto passes = [&](const Move& m) {
            return (!parent.passing || m.kind == Move::FoundationToColumn) && generator.Prepares(parent.position, m);
        };
        const bool readied = parent.ahead == parent.next - 1;
        parent.ahead = NOT_AHEAD;
        if (readied) {
            std::swap(child, spare);
        } else if (passes(move)) {
            Halfway(child, parent, move, generator);
            ++m_Depth;
            continue;
        } else {
            Arrive(child, parent.position, move, generator, keys, rules);
        }
        if (parent.next < parent.moves.size() && !passes(parent.moves[parent.next])) {
            Arrive(spare, parent.position, parent.moves[parent.next], generator, keys, rules);
            parent.ahead = parent.next;
        }
        Lull(child, parent, move);
        uint32_t bound = Sleeper::NO_BOUND;
        const Entry entry = Enter(child, bound, generator, rules);
        parent.low = std::min(parent.low, bound);
        if (entry == Entry::Seen) {
            Tried(parent, child, bound);
            continue;
        }
        ++m_Depth;
        if (entry == Entry::Won) return Verdict::Won;
    }
}

void Search::Halfway(Frame& child, const Frame& parent, const Move& move, const MoveGenerator& generator) {
    child.position = parent.position;
    child.position.Apply(move);
    child.safe.clear();
    child.tidied = 0;
    child.next = 0;
    child.passing = true;
    child.ahead = NOT_AHEAD;
    child.low = UINT32_MAX;
    child.tried.clear();
    generator.FollowUps(parent.position, move, child.position, child.moves);
    Lull(child, parent, move);
    DropAsleep(child);
}

void Search::Arrive(Frame& frame, const Position& from, const Move& move, const MoveGenerator& generator,
                    const KeyMaker& keys, RuleSet rules) {
    frame.position = from;
    frame.position.Apply(move);
    Arrive(frame, generator, keys, rules);
}

void Search::Arrive(Frame& frame, const MoveGenerator& generator, const KeyMaker& keys, RuleSet rules) {
    frame.safe.clear();
    frame.moves.clear();
    frame.next = 0;
    frame.passing = false;
    frame.ahead = NOT_AHEAD;
    frame.asleep.clear();
    frame.tried.clear();
    const MoveGenerator::Tidied tidied = generator.ApplySafeMoves(frame.position, frame.safe);
    frame.tidied = static_cast<uint16_t>(tidied.columns | tidied.suits << Sleeper::FOUNDATION_SHIFT);
    frame.won = IsWon(frame.position, rules);
    if (frame.won) return;
    frame.key = keys.Make(frame.position);
    m_Lost.Prefetch(frame.key);
}

Search::Entry Search::Enter(Frame& frame, uint32_t& low, const MoveGenerator& generator, RuleSet rules) {
    if (frame.won) return Entry::Won;
    const PositionKey& key = frame.key;
    // Entered in this round, or covered by a position that was: what that reaches, this one does. A
    // number smaller than the true one (a covering position settled since) only holds a proof back
    // until a position further down the stack settles.
    const uint32_t known = m_Lost.Find(key);
    if (known == LostTable::PROVED) return Entry::Seen;
    if (known != LostTable::UNKNOWN) {
        low = std::min(low, known);
        return Entry::Seen;
    }
    if (++m_Nodes % CLOCK_EVERY == 0)
        m_OutOfTime = Elapsed() >= m_Budget.seconds || m_Budget.stop.stop_requested();
    frame.settle = m_Unsettled.size();
    frame.number = frame.low = ++m_Numbered;
    frame.slot = m_Lost.Enter(key, frame.number);
    // A dead end is entered but has nothing to try.
    if (!IsDeadEnd(frame.position, generator.Draw(), rules)) generator.Generate(frame.position, frame.moves);
    DropAsleep(frame);
    return Entry::Open;
}

void Search::Lull(Frame& child, const Frame& parent, const Move& move) {
    child.arrival = Sleeper::Of(parent.position, move);
    child.asleep.clear();
    for (const auto* list : {&parent.asleep, &parent.tried})
        for (const Sleeper& s : *list)
            if (s.CommutesWith(child.arrival) && (s.uses & child.tidied) == 0) child.asleep.push_back(s);
}

void Search::Tried(Frame& parent, const Frame& child, uint32_t bound) {
    Sleeper tried = child.arrival;
    tried.bound = bound;
    parent.tried.push_back(tried);
}

void Search::DropAsleep(Frame& frame) {
    if (frame.asleep.empty()) return;
    const auto asleep = [&](const Move& m) {
        for (const Sleeper& s : frame.asleep) {
            if (!s.Is(frame.position, m)) continue;
            frame.low = std::min(frame.low, s.bound);
            return true;
        }
        return false;
    };
    frame.moves.erase(std::remove_if(frame.moves.begin(), frame.moves.end(), asleep), frame.moves.end());
}

bool Search::Leave(const Frame& frame) {
    if (frame.low == frame.number) {
        for (size_t i = frame.settle; i < m_Unsettled.size(); ++i) m_Lost.Prove(m_Unsettled[i].slot, m_Unsettled[i].number);
        m_Unsettled.resize(frame.settle);
        m_Lost.Prove(frame.slot, frame.number);
        return true;
    }
    if (m_Unsettled.size() < m_Lost.Capacity()) {
        // More than the table holds could never all be settled; one left out is simply not proved.
        m_Unsettled.push_back({frame.slot, frame.number});
    }
    return false;
}

std::vector<Move> Search::Line(size_t depth) const {
    std::vector<Move> line;
    for (size_t d = 0; d <= depth; ++d) {
        const Frame& f = m_Frames[d];
        line.insert(line.end(), f.safe.begin(), f.safe.end());
        if (d < depth) line.push_back(f.moves[f.next - 1]);
    }
    return line;
}

}  // namespace Solver
