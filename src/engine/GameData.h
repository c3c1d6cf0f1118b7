// The game's static table of counts, layout values and the current draw mode. Layout values are
// written once at start-up (GameControl) and by the table geometry (Compute); counts never change.
#pragma once

struct GameData {
    enum class eMode : int { Klondike = 0, Spider = 1 };
    enum class eScreen : int { Portrait = 0, Lanscape = 1 };
    enum class eCardControl : int { Init = 0, Shuffer = 1 };
    enum class eModeDraw : int { OneCard = 0, ThreeCard = 1 };

    static inline float SCREEN_WIDTH = 0;   // pixels
    static inline float SCREEN_HEIGHT = 0;  // pixels
    static inline float CARD_WIDTH = 0;     // world units, scaled
    static inline float CARD_HEIGHT = 0;    // world units, scaled
    static inline float CARD_PADDING_WIDTH = 0;
    static inline float CARD_PADDING_HEIGHT = 1.2f;  // replaced by CARD_HEIGHT at start-up
    static constexpr int NUMBER_CARDDRAW = 24;
    static inline float CARDDRAW_RATIO = 0;
    static constexpr float CARDDRAW_PERCENT = 3.0f;
    static inline float CARD_RATIO = 0;
    static constexpr int LIMIT_CARDDRAWSHOW = 3;
    static constexpr float DEPT = 60.0f;
    static constexpr float CARD_PERCENT = 3.5f;
    static constexpr int TOTAL_COLLUM = 11;
    static inline float CARD_SCALE = 0;
    static constexpr short NUMBER_COLLUM = 7;
    static constexpr short DESTINATION = 4;
    static constexpr int NUMBER_CARD = 52;
    static constexpr int TOTALCARD_INCOLLUM = 28;
    static constexpr float TIME_MOVEDRAW = 0.1f;
    static constexpr int TIMERATE = 60;
    static inline eMode MODE = eMode::Klondike;
    static inline eModeDraw MODEDRAW = eModeDraw::ThreeCard;
};
