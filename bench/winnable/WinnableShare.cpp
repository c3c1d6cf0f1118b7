// How many deals can be won, knowing where every card lies: solves thousands of deals on every core
// and prints the share won, lost and unknown with the time each verdict took (one deal on one core).
// The first line set is checked against the published figure for standard Klondike, draw three.
// Usage: winnable_share [--deals N] [--threads N] [--seed N] [--nodes N] [--seconds S] [--rows LIST]
//                       [--only FILE] [--list-unknown] [--each]
// (--rows 13 runs only the first and third line sets; --only solves just the deal numbers listed in
// FILE, below --deals; --list-unknown prints the numbers of the deals left unknown; --each prints one
// line a deal: its number, verdict, positions and milliseconds, to compare two runs deal by deal)
#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/CardControl.h"
#include "engine/Deck.h"
#include "platform/Runtime.h"
#include "solver/Solve.h"

namespace {

using Deal = std::array<int, 52>;

// Blake and Gent (2019): 81.956 % +- 0.096 % of deals win, standard rules, draw three, unlimited passes.
constexpr double PUBLISHED_SHARE = 81.956;
constexpr double SHARE_TOLERANCE = 1.0;
constexpr double UNKNOWN_LIMIT = 0.5;
constexpr double MEDIAN_LIMIT = 0.010;
constexpr double P99_LIMIT = 0.500;
constexpr size_t BATCH = 20;  // deals a thread takes at a time, at most

struct Options {
    int deals = 10000;
    int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    uint64_t seed = 1;
    Solver::Budget budget;
    std::string rows = "1234";  // which line sets to run, by number
    std::string only;            // a file of deal numbers to solve instead of all of them
    bool listUnknown = false;
    bool each = false;
};

struct Experiment {
    const char* name;
    Solver::RuleSet rules;
    Solver::DrawCount draw;
    bool gameShuffle;
    bool checked;
};

struct Outcome {
    Solver::Verdict verdict = Solver::Verdict::Unknown;
    double seconds = 0;
    uint64_t nodes = 0;
};

template <typename T>
bool ParseNumber(std::string_view text, T& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--help") return false;
        if (flag == "--list-unknown") {
            o.listUnknown = true;
            continue;
        }
        if (flag == "--each") {
            o.each = true;
            continue;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "winnable_share: %s needs a value\n", argv[i]);
            return false;
        }
        const std::string_view value = argv[++i];
        bool ok = false;
        if (flag == "--deals") ok = ParseNumber(value, o.deals) && o.deals > 0;
        else if (flag == "--threads") ok = ParseNumber(value, o.threads) && o.threads > 0;
        else if (flag == "--seed") ok = ParseNumber(value, o.seed);
        else if (flag == "--nodes") ok = ParseNumber(value, o.budget.nodes) && o.budget.nodes > 0;
        else if (flag == "--seconds") ok = ParseNumber(value, o.budget.seconds) && o.budget.seconds > 0;
        else if (flag == "--only") ok = !(o.only = value).empty();
        else if (flag == "--rows") {
            o.rows = value;
            ok = !o.rows.empty() && o.rows.find_first_not_of("1234") == std::string::npos;
        }
        else {
            std::fprintf(stderr, "winnable_share: unknown option %s\n", argv[i - 1]);
            return false;
        }
        if (!ok) {
            std::fprintf(stderr, "winnable_share: bad value for %s: %s\n", argv[i - 1], argv[i]);
            return false;
        }
    }
    return true;
}

// Deals of a uniform shuffle, one generator per deal so that any deal can be replayed alone.
std::vector<Deal> UniformDeals(const Options& o) {
    std::vector<Deal> deals(static_cast<size_t>(o.deals));
    for (size_t i = 0; i < deals.size(); ++i) {
        std::iota(deals[i].begin(), deals[i].end(), 0);
        std::mt19937_64 rng(o.seed * 1000003 + i);
        std::shuffle(deals[i].begin(), deals[i].end(), rng);
    }
    return deals;
}

// Deals as the game makes them: each new deal shuffles and corrects the order the last one left.
std::vector<Deal> GameDeals(const Options& o) {
    Platform::Runtime runtime({.dataDir = {}, .seed = o.seed});
    std::vector<Deal> deals(static_cast<size_t>(o.deals));
    Deal deck{};
    CardControl(deck, GameData::eCardControl::Init);
    for (Deal& deal : deals) {
        Deck::Prepare(deck);
        deal = deck;
    }
    return deals;
}

// The deal numbers to solve: those of the --only file, or every one. Empty when the file is bad.
std::vector<size_t> Chosen(const Options& o) {
    std::vector<size_t> chosen;
    if (o.only.empty()) {
        chosen.resize(static_cast<size_t>(o.deals));
        std::iota(chosen.begin(), chosen.end(), size_t{0});
        return chosen;
    }
    std::ifstream in(o.only);
    if (!in) {
        std::fprintf(stderr, "winnable_share: cannot read %s\n", o.only.c_str());
        return {};
    }
    for (long long n = 0; in >> n;) {
        if (n < 0 || n >= o.deals) {
            std::fprintf(stderr, "winnable_share: deal %lld in %s is not below --deals %d\n", n, o.only.c_str(), o.deals);
            return {};
        }
        chosen.push_back(static_cast<size_t>(n));
    }
    if (in.bad() || !in.eof()) {
        std::fprintf(stderr, "winnable_share: %s holds something other than deal numbers\n", o.only.c_str());
        return {};
    }
    if (chosen.empty()) std::fprintf(stderr, "winnable_share: %s lists no deals\n", o.only.c_str());
    return chosen;
}

// Room in the tables for every position a deal may enter, up to 8 million (about 450 MB a thread):
// past the first few million positions a table that forgets makes the search enter them again.
constexpr size_t MOST_TABLE_ENTRIES = size_t{1} << 23;

std::vector<Outcome> SolveAll(const std::vector<Deal>& deals, const Experiment& e, const Options& o) {
    std::vector<Outcome> outcomes(deals.size());
    std::atomic<size_t> nextBatch{0};
    std::atomic<size_t> done{0};
    std::atomic<size_t> won{0};
    // A short list (--only) goes out a deal or a few at a time, so that every thread gets its share.
    const size_t batch = std::clamp<size_t>(deals.size() / (static_cast<size_t>(o.threads) * 8), 1, BATCH);
    auto work = [&] {
        Solver::Search search(Solver::Search::TableEntriesFor(o.budget.nodes, MOST_TABLE_ENTRIES));
        for (;;) {
            const size_t first = nextBatch.fetch_add(batch);
            if (first >= deals.size()) return;
            for (size_t i = first; i < std::min(first + batch, deals.size()); ++i) {
                const Solver::Setup setup = Solver::FromDeck(deals[i]);
                const Solver::Result r = search.Solve(*setup.position, e.draw, e.rules, o.budget);
                outcomes[i] = {r.verdict, r.seconds, r.nodes};
                won += r.verdict == Solver::Verdict::Won;
                ++done;
            }
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < o.threads; ++t) threads.emplace_back(work);
    while (done < deals.size()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const size_t d = done;
        std::fprintf(stderr, "\r  %zu / %zu deals, %.2f %% won so far", d, deals.size(), d ? 100.0 * won / d : 0.0);
    }
    for (std::thread& t : threads) t.join();
    std::fprintf(stderr, "\r%60s\r", "");
    return outcomes;
}

double Percentile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, static_cast<size_t>(q * static_cast<double>(values.size())));
    return values[at];
}

// Prints the figures; false when a checked experiment misses a target.
bool Report(const Experiment& e, const std::vector<Outcome>& outcomes) {
    const double n = static_cast<double>(outcomes.size());
    auto share = [&](Solver::Verdict v) {
        return 100.0 * static_cast<double>(std::count_if(outcomes.begin(), outcomes.end(),
                                                         [v](const Outcome& o) { return o.verdict == v; })) / n;
    };
    const double won = share(Solver::Verdict::Won);
    const double lost = share(Solver::Verdict::Lost);
    const double unknown = share(Solver::Verdict::Unknown);
    const double margin = 196.0 * std::sqrt(won / 100 * (1 - won / 100) / n);
    std::vector<double> times;
    for (const Outcome& o : outcomes) times.push_back(o.seconds);
    const double median = Percentile(times, 0.5);
    const double p99 = Percentile(times, 0.99);
    std::printf("%s, %zu deals\n", e.name, outcomes.size());
    std::printf("  won %.2f %% (+- %.2f), lost %.2f %%, unknown %.2f %%\n", won, margin, lost, unknown);
    std::printf("  time to a verdict: median %.2f ms, 99th percentile %.1f ms, slowest %.0f ms\n", median * 1e3,
                p99 * 1e3, Percentile(times, 1.0) * 1e3);
    if (!e.checked) return true;
    const bool shareOk = std::fabs(won - PUBLISHED_SHARE) <= SHARE_TOLERANCE;
    const bool unknownOk = unknown <= UNKNOWN_LIMIT;
    const bool timeOk = median < MEDIAN_LIMIT && p99 < P99_LIMIT;
    std::printf("  published %.3f %%: %s; unknown at most %.1f %%: %s; median under %.0f ms and p99 under %.0f ms: %s\n",
                PUBLISHED_SHARE, shareOk ? "ok" : "MISSED", UNKNOWN_LIMIT, unknownOk ? "ok" : "MISSED",
                MEDIAN_LIMIT * 1e3, P99_LIMIT * 1e3, timeOk ? "ok" : "MISSED");
    return shareOk && unknownOk && timeOk;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        std::fprintf(stderr, "usage: winnable_share [--deals N] [--threads N] [--seed N] [--nodes N] [--seconds S] [--rows 1234]\n"
                             "                      [--only FILE] [--list-unknown] [--each]\n");
        return 2;
    }
    const Experiment experiments[] = {
        {"standard rules, draw three, uniform shuffle", Solver::RuleSet::Standard, Solver::DrawCount::Three, false, true},
        {"standard rules, draw one, uniform shuffle", Solver::RuleSet::Standard, Solver::DrawCount::One, false, false},
        {"game rules, draw three, game shuffle", Solver::RuleSet::Game, Solver::DrawCount::Three, true, false},
        {"game rules, draw one, game shuffle", Solver::RuleSet::Game, Solver::DrawCount::One, true, false},
    };
    std::printf("%d threads, budget %llu positions or %.1f s a deal\n", o.threads,
                static_cast<unsigned long long>(o.budget.nodes), o.budget.seconds);
    const std::vector<Deal> uniform = UniformDeals(o);
    const std::vector<Deal> game = GameDeals(o);
    const std::vector<size_t> chosen = Chosen(o);
    if (chosen.empty()) return 2;
    bool ok = true;
    for (size_t row = 0; row < std::size(experiments); ++row) {
        if (o.rows.find(static_cast<char>('1' + row)) == std::string::npos) continue;
        const Experiment& e = experiments[row];
        const std::vector<Deal>& all = e.gameShuffle ? game : uniform;
        std::vector<Deal> deals;
        for (const size_t i : chosen) deals.push_back(all[i]);
        const std::vector<Outcome> outcomes = SolveAll(deals, e, o);
        ok = Report(e, outcomes) && ok;
        if (o.listUnknown) {
            std::printf("  unknown:");
            for (size_t k = 0; k < outcomes.size(); ++k)
                if (outcomes[k].verdict == Solver::Verdict::Unknown) std::printf(" %zu", chosen[k]);
            std::printf("\n");
        }
        if (o.each) {
            static constexpr const char* VERDICTS[] = {"won", "lost", "unknown"};
            for (size_t k = 0; k < outcomes.size(); ++k)
                std::printf("  deal %zu %s %llu %.1f\n", chosen[k], VERDICTS[static_cast<int>(outcomes[k].verdict)],
                            static_cast<unsigned long long>(outcomes[k].nodes), outcomes[k].seconds * 1e3);
        }
        std::fflush(stdout);
    }
    return ok ? 0 : 1;
}
