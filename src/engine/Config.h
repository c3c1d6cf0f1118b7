// Process-wide switches: the card-touch gate, the developer win switch and the store page address.
#pragma once

#include <string>

struct Config {
    // The application identifier is appended once at start-up.
    static inline std::string URL_RATE = "https://play.google.com/store/apps/details?id=";
    // Touches on cards and the stock, and the hint and undo buttons, act only while this is true.
    static inline bool IsClickCard = false;
    // Developer switch: the next completed move wins.
    static inline bool IsTestWinGame = false;
};
