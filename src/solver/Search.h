// The search: depth first over the moves of MoveGenerator, every position entered once (as far as the
// capped table remembers), safe foundation moves made on entry, in many short rounds with shaken move
// orders and then one long one, stopped by a node or time budget.
// One Search keeps its table between solves, so a thread that solves many deals allocates it once.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/MoveGenerator.h"
#include "solver/Position.h"
#include "solver/PositionKey.h"
#include "solver/Result.h"
#include "solver/Rules.h"
#include "solver/TranspositionTable.h"

namespace Solver {

class Search {
public:
    static constexpr size_t DEFAULT_TABLE_ENTRIES = size_t{1} << 21;  // 64 MB
    // Longer lines than this are cut off, and a search that cut one can no longer prove a loss.
    static constexpr size_t MAX_DEPTH = 2000;

    explicit Search(size_t tableEntries = DEFAULT_TABLE_ENTRIES);

    Result Solve(const Position& root, DrawCount draw, RuleSet rules, const Budget& budget);

private:
    struct Frame {
        Position position;
        std::vector<Move> safe;   // safe foundation moves made on entering
        std::vector<Move> moves;  // still to try, in order
        size_t next = 0;
    };
    enum class Entry { Won, Seen, Open };

    using Clock = std::chrono::steady_clock;

    Verdict Run(const MoveGenerator& generator, const KeyMaker& keys, RuleSet rules);
    Entry Enter(Frame& frame, const MoveGenerator& generator, const KeyMaker& keys, RuleSet rules);
    bool OutOfBudget() const { return m_Nodes >= m_RoundEnd || m_OutOfTime; }
    double Elapsed() const { return std::chrono::duration<double>(Clock::now() - m_Started).count(); }
    // The moves from the root to the position of frame `depth`.
    std::vector<Move> Line(size_t depth) const;

    TranspositionTable m_Table;
    std::vector<Frame> m_Frames;
    size_t m_Depth = 0;  // the frame of the position being searched
    Budget m_Budget;
    Clock::time_point m_Started;
    uint64_t m_Nodes = 0;
    uint64_t m_RoundEnd = 0;  // the node count at which the round in progress stops
    bool m_OutOfTime = false;
    bool m_Cut = false;  // a line reached MAX_DEPTH
};

}  // namespace Solver
