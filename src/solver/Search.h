// The search: depth first over the moves of MoveGenerator, every position entered once a round (as far
// as the capped table remembers), safe foundation moves and tidying moves made on entry, in many short
// rounds with shaken move orders and then one long one, stopped by a node or time budget. A move
// that only prepares another is made together with it, a move tried from a position is not tried
// again after a later move from it that commutes with it (sleep sets), and what a round proves lost
// is kept for the rounds after it. With three cards a draw, a round of the draw-one game from the
// same root can prove the loss sooner.
// One Search keeps its table between solves, so a thread that solves many deals allocates it once.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/LostTable.h"
#include "solver/MoveGenerator.h"
#include "solver/Position.h"
#include "solver/PositionKey.h"
#include "solver/Result.h"
#include "solver/Rules.h"
#include "solver/Sleeper.h"

namespace Solver {

class Search {
public:
    static constexpr size_t DEFAULT_TABLE_ENTRIES = size_t{1} << 21;  // 80 MB
    // Longer lines than this are cut off, and a search that cut one can no longer prove a loss. Some
    // losses do go past 2,000 moves; the frames, a few hundred bytes each, are made only as deep as the
    // search goes.
    static constexpr size_t MAX_DEPTH = 10000;

    explicit Search(size_t tableEntries = DEFAULT_TABLE_ENTRIES);
    // Room for every position a solve of `nodes` positions can enter, but no more than `most`.
    static size_t TableEntriesFor(uint64_t nodes, size_t most = DEFAULT_TABLE_ENTRIES);

    Result Solve(const Position& root, DrawCount draw, RuleSet rules, const Budget& budget);

private:
    struct Frame {
        Position position;
        std::vector<Move> safe;   // safe foundation moves and tidying moves made on entering
        uint16_t tidied = 0;      // what the tidying moves used, as Sleeper::uses
        std::vector<Move> moves;  // still to try, in order
        size_t next = 0;
        // Tarjan's low link: the smallest entry number of a position this one's subtree has reached
        // that is still unsettled (on the stack, or waiting for a position on it). Equal to `number`
        // once the subtree is done, it roots its own strongly connected part, and all of that is lost.
        uint32_t number = 0;
        uint32_t low = 0;
        size_t slot = 0;     // where the lost table holds it
        size_t settle = 0;   // the size of m_Unsettled when it was entered
        // Halfway through a pair of moves (MoveGenerator::Prepares), or a chain of cards taken back
        // from their foundations: not entered as a position of its own, and only the moves that end
        // the pair or go on with the chain are tried from it.
        bool passing = false;
        Sleeper arrival;              // the move that led here (halfway through a pair, its first)
        std::vector<Sleeper> asleep;  // moves not to try here
        std::vector<Sleeper> tried;   // this frame's moves tried so far
        // Made on arrival, before the table is asked about the position.
        bool won = false;
        PositionKey key;
        // The move whose position waits, made ready, in the spare frame below this one (or NOT_AHEAD).
        size_t ahead = NOT_AHEAD;
    };
    static constexpr size_t NOT_AHEAD = SIZE_MAX;
    enum class Entry { Won, Seen, Open };
    struct Unsettled {
        size_t slot;
        uint32_t number;
    };

    using Clock = std::chrono::steady_clock;

    // One round from `root`: a complete search, unless the round's budget runs out first.
    Verdict Run(const Position& root, const MoveGenerator& generator, const KeyMaker& keys, RuleSet rules);
    // A round of the draw-one game from `root` with up to `nodes` positions, its keys made by `keys`
    // (only a loss tells of draw three).
    Verdict DrawOneRound(const Position& root, RuleSet rules, const KeyMaker& keys, uint64_t nodes);
    // Readies `child` as the position halfway through a pair of moves, `move` the first of them.
    void Halfway(Frame& child, const Frame& parent, const Move& move, const MoveGenerator& generator);
    // Plays the safe moves of the position of `frame` and makes its key, and has the memory the table
    // will read for it fetched meanwhile: a lookup misses the cache nearly every time, so the search
    // readies the next move's position while it enters the one before.
    void Arrive(Frame& frame, const MoveGenerator& generator, const KeyMaker& keys, RuleSet rules);
    // The same for the position `move` leads to from `from`.
    void Arrive(Frame& frame, const Position& from, const Move& move, const MoveGenerator& generator,
                const KeyMaker& keys, RuleSet rules);
    // Enters the position of `frame`, arrived; a position seen before lowers `low` to what it reached.
    Entry Enter(Frame& frame, uint32_t& low, const MoveGenerator& generator, RuleSet rules);
    // Sleep sets. The moves tried from `parent` before `move`, and those asleep there, that commute
    // with it and with the tidying moves made on arriving sleep in `child`, where `move` leads: no
    // line from where they lead wins, and what the child is proved by may only wait for what they
    // waited for.
    void Lull(Frame& child, const Frame& parent, const Move& move);
    // Notes that the move to `child` has been tried from `parent`, what it led to waiting for `bound`.
    void Tried(Frame& parent, const Frame& child, uint32_t bound);
    // Takes the moves asleep in `frame` out of those it has to try.
    void DropAsleep(Frame& frame);
    // The frame's moves are all tried: proves its part lost, or leaves it for a position lower down.
    // True when it proves the frame's position lost itself.
    bool Leave(const Frame& frame);
    // A round that has given out every entry number stops too (four billion positions: only a budget
    // without bounds gets there).
    bool OutOfBudget() const { return m_Nodes >= m_RoundEnd || m_OutOfTime || m_Numbered == LostTable::LAST_NUMBER; }
    double Elapsed() const { return std::chrono::duration<double>(Clock::now() - m_Started).count(); }
    // The moves from the root to the position of frame `depth`.
    std::vector<Move> Line(size_t depth) const;

    LostTable m_Lost;
    std::vector<Frame> m_Frames;
    std::vector<Frame> m_Spares;  // the position of a frame's next move, readied (Frame::ahead)
    std::vector<Unsettled> m_Unsettled;  // done but waiting for a position on the stack to settle them
    size_t m_Depth = 0;  // the frame of the position being searched
    Budget m_Budget;
    Clock::time_point m_Started;
    uint64_t m_Nodes = 0;
    uint64_t m_RoundEnd = 0;  // the node count at which the round in progress stops
    uint32_t m_Numbered = 0;  // entry numbers given out in this round
    bool m_OutOfTime = false;
    bool m_Cut = false;  // a line reached MAX_DEPTH
};

}  // namespace Solver
