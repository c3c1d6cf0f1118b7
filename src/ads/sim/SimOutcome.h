// Whether a simulated load or show succeeds: failures forced by a script or a test come first, then
// the fill rate, drawn from the game's random numbers so that a seed replays it.
#pragma once

#include <array>

namespace AdSim {

enum class SimAdKind { Interstitial = 0, Banner = 1, AppOpen = 2 };
inline constexpr int SIM_AD_KIND_COUNT = 3;

// Failures still owed, per kind of ad.
class SimFaults {
public:
    void FailNextLoads(SimAdKind kind, int n) { m_loads[Index(kind)] = n > 0 ? n : 0; }
    void FailNextShows(SimAdKind kind, int n) { m_shows[Index(kind)] = n > 0 ? n : 0; }
    // True, and one failure fewer owed, when the next load or show of `kind` must fail.
    bool TakeLoadFailure(SimAdKind kind) { return Take(m_loads[Index(kind)]); }
    bool TakeShowFailure(SimAdKind kind) { return Take(m_shows[Index(kind)]); }

private:
    static int Index(SimAdKind kind) { return static_cast<int>(kind); }
    static bool Take(int& owed) {
        if (owed <= 0) return false;
        --owed;
        return true;
    }
    std::array<int, SIM_AD_KIND_COUNT> m_loads{};
    std::array<int, SIM_AD_KIND_COUNT> m_shows{};
};

// Whether a load fills at `fillRate` (0..1); never while the device has no network. Rates of 0 and 1
// draw nothing, so that a game with ads that always (or never) fill deals the same cards as one
// without them.
bool Fills(double fillRate);

}  // namespace AdSim
