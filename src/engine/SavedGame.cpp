// The game in progress as a value, its JSON form and its checks.
#include "engine/SavedGame.h"

#include <array>
#include <limits>

#include <fmt/format.h>

#include "engine/Compute.h"

using nlohmann::json;

namespace {

constexpr int CARDS = GameData::NUMBER_CARD;
constexpr int COLUMNS = GameData::NUMBER_COLLUM;
constexpr int TOTAL = GameData::TOTAL_COLLUM;
constexpr int FORMAT = 1;  // the version of the stored form
constexpr int CARDS_PER_THREE_DRAW = 3;

bool IsCode(int code) { return code >= 0 && code < CARDS; }

// --------------------------------------------------------------------------- reading JSON

// Reads the fields of one stored object; the first fault is kept and later reads do nothing.
class Reader {
public:
    // The caller's string doubles as the state: empty means no fault so far. It must therefore be
    // empty at construction and outlive the reader.
    explicit Reader(std::string& why) : m_why(why) {}
    bool Ok() const { return m_why.empty(); }
    void Fail(std::string why) {
        if (Ok()) m_why = std::move(why);
    }

    // The returned pointer refers into `object`, so it is valid only while that JSON value lives.
    const json* Field(const json& object, const char* key) {
        if (!Ok()) return nullptr;
        const auto it = object.find(key);
        if (it == object.end()) {
            Fail(fmt::format("\"{}\" is missing", key));
            return nullptr;
        }
        return &*it;
    }

    // The 0 returned after a fault is a placeholder, so callers must ask Ok() before relying on a
    // result.
    int Int(const json& value, const char* what) {
        if (!Ok()) return 0;
        if (!value.is_number_integer()) {
            Fail(fmt::format("{} is not a whole number", what));
            return 0;
        }
        // Reading into a wider type first lets the range be tested before narrowing: 3000000000 is
        // fetched whole and then refused, where a direct read as int would change its value.
        const auto n = value.get<long long>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
            Fail(fmt::format("{} is out of range", what));
            return 0;
        }
        return static_cast<int>(n);
    }
    int Int(const json& object, const char* key, const char* what) {
        const json* v = Field(object, key);
        return v ? Int(*v, what) : 0;
    }

    bool Bool(const json& object, const char* key) {
        const json* v = Field(object, key);
        if (!v) return false;
        if (!v->is_boolean()) Fail(fmt::format("\"{}\" is not true or false", key));
        // Ok() is tested before the conversion because get<bool>() throws on a value that is not a
        // boolean.
        return Ok() && v->get<bool>();
    }

    const json* Array(const json& value, const char* what) {
        if (!Ok()) return nullptr;
        if (!value.is_array()) {
            Fail(fmt::format("{} is not a list", what));
            return nullptr;
        }
        return &value;
    }

    std::vector<int> Ints(const json& value, const char* what) {
        std::vector<int> out;
        const json* list = Array(value, what);
        if (!list) return out;
        // After a bad entry the loop still runs on and adds zeros, so the list has meaning only
        // while Ok() holds.
        for (const json& v : *list) out.push_back(Int(v, what));
        return out;
    }
    std::vector<int> IntsField(const json& object, const char* key) {
        const json* v = Field(object, key);
        return v ? Ints(*v, key) : std::vector<int>{};
    }

private:
    std::string& m_why;
};

// One undo record as a list: [Index, Collum, CollumDes, [cards], IsFlip].
json UndoJson(const Undo& u) { return json::array({u.Index, u.Collum, u.CollumDes, u.ListCard, u.IsFlip}); }

std::optional<Undo> ReadUndo(Reader& r, const json& value, size_t n) {
    const std::string what = fmt::format("undo record {}", n);
    const json* record = r.Array(value, what.c_str());
    if (!record) return std::nullopt;
    // The length is tested before entry 4 is touched, and the boolean is checked here so that the
    // get<bool>() at the end cannot throw.
    if (record->size() != 5 || !(*record)[4].is_boolean()) {
        r.Fail(what + " is not [index, pile, destination, cards, turned]");
        return std::nullopt;
    }
    const int index = r.Int((*record)[0], what.c_str());
    const int collum = r.Int((*record)[1], what.c_str());
    const int des = r.Int((*record)[2], what.c_str());
    std::vector<int> cards = r.Ints((*record)[3], what.c_str());
    // Stops here because a failed read has left zeros in these values, which would otherwise pass
    // for a real record.
    if (!r.Ok()) return std::nullopt;
    return Undo(index, collum, des, std::move(cards), (*record)[4].get<bool>());
}

// --------------------------------------------------------------------------- checks

std::string CheckCards(const SavedGame& g) {
    // One tally is shared by all the lists, so a card that lies in two different places is found
    // as well as one repeated within a list. If code 17 is in column 3 and again in the waste, the
    // second sighting raises its count to 2 and is reported.
    std::array<int, CARDS> seen{};
    auto count = [&seen](const std::vector<int>& list, const std::string& where) -> std::string {
        for (const int code : list) {
            // The range test has to precede the tally, which uses the code as an array index.
            if (!IsCode(code)) return fmt::format("{} holds card code {}", where, code);
            if (++seen[code] > 1) return fmt::format("card {} lies twice", code);
        }
        return {};
    };
    for (int c = 0; c < TOTAL; ++c)
        if (std::string why = count(g.piles[c], fmt::format("pile {}", c)); !why.empty()) return why;
    if (std::string why = count(g.stock, "the stock"); !why.empty()) return why;
    if (std::string why = count(g.waste, "the waste"); !why.empty()) return why;
    // Duplicates are already ruled out, so finding no gap here means each of the 52 cards lies in
    // exactly one place.
    for (int code = 0; code < CARDS; ++code)
        if (seen[code] == 0) return fmt::format("card {} is missing", code);
    return {};
}

// Face-down cards lie under at least one face-up card, and the face-up part is a run down in
// alternating colours: the only columns play can build.
std::string CheckColumn(const std::vector<int>& pile, int faceDown, int c) {
    const int n = static_cast<int>(pile.size());
    // An empty column passes only with a count of 0; a column with cards needs at least one of
    // them face up.
    if (faceDown < 0 || faceDown > n || (n > 0 && faceDown == n))
        return fmt::format("column {} has {} face-down cards among {}", c, faceDown, n);
    // Starts one above the lowest face-up card, so each step looks at a face-up pair: with 2
    // face-down cards among 5 it compares places 2 and 3, then 3 and 4. The order of the face-down
    // cards is not tested, as the deal decides it.
    for (int i = faceDown + 1; i < n; ++i)
        if (!CardCode::IsOneRankAbove(pile[i - 1], pile[i]) || !CardCode::OppositeColour(pile[i - 1], pile[i]))
            return fmt::format("column {} has card {} on card {}", c, pile[i], pile[i - 1]);
    return {};
}

std::string CheckFoundation(const std::vector<int>& pile, int c) {
    for (size_t i = 0; i < pile.size(); ++i) {
        // The first card has nothing beneath it and must be an Ace; the others are compared with
        // the card below, so the pile climbs by one rank in one suit.
        const bool fits = i == 0 ? CardCode::IsAce(pile[0])
                                 : CardCode::SameSuit(pile[i], pile[i - 1]) && CardCode::IsOneRankAbove(pile[i], pile[i - 1]);
        if (!fits) return fmt::format("foundation {} has card {} at place {}", c, pile[i], i);
    }
    return {};
}

// An empty list counts as a failure, since an undo record has to name at least one card.
bool AllCodes(const std::vector<int>& cards) {
    if (cards.empty()) return false;
    for (const int v : cards)
        if (!IsCode(v)) return false;
    return true;
}

// The record is one of the five kinds the game pushes, naming only piles that exist.
bool IsSoundUndo(const Undo& u) {
    // Records that lead to the stock must also name the stock as their source and never carry a
    // flip. Index -1 goes with a list holding just CardCode::NONE; an index from 0 goes with one
    // or three real cards, so two cards are refused.
    if (u.CollumDes == Pile::STOCK) {
        if (u.Collum != Pile::STOCK || u.IsFlip) return false;
        if (u.Index == -1) return u.ListCard == std::vector<int>{CardCode::NONE};
        const size_t n = u.ListCard.size();
        return u.Index >= 0 && (n == 1 || n == CARDS_PER_THREE_DRAW) && AllCodes(u.ListCard);
    }
    // From here on the destination is a column or a foundation, and the list must hold real card
    // codes.
    if (u.CollumDes < 0 || u.CollumDes >= TOTAL || u.Index < 0 || !AllCodes(u.ListCard)) return false;
    if (u.Collum == Pile::WASTE) return u.ListCard.size() == 1 && !u.IsFlip;
    // A move between two piles needs different piles, and only one that leaves a column can have
    // turned up a card, so a flip with a foundation as source is refused.
    return u.Collum >= 0 && u.Collum < TOTAL && u.Collum != u.CollumDes && (Pile::IsTableau(u.Collum) || !u.IsFlip);
}

}  // namespace

// =========================================================================== the model

SavedGame SavedGame::Capture(const Compute& model, const std::vector<int>& stock, const std::vector<int>& waste) {
    // Fills only what the model and the two lists provide. Moves, clock, draw mode, game mode,
    // level, map and place keep their defaults until the caller sets them.
    SavedGame g;
    g.piles = model.Collums;
    g.faceDown = model.CardFlip;
    g.stock = stock;
    g.waste = waste;
    g.undo = model.GetListUndo();
    g.clockRunning = !model.isFirstTouch;
    return g;
}

void SavedGame::ApplyTo(Compute& model) const {
    // The reset comes first so that it cannot wipe the restored values, and UpdateAllCollum runs
    // once both the piles and the face-down counts are in place. The stock, waste, counters and
    // modes are not passed on here; the caller has to take them from this value.
    model.Reset();
    model.Collums = piles;
    model.CardFlip = faceDown;
    model.UpdateAllCollum();
    model.SetListUndo(undo);
    model.isDrag = false;
    model.isFirstTouch = !clockRunning;
}

// =========================================================================== JSON

json SavedGame::ToJson() const {
    json records = json::array();
    for (const Undo& u : undo) records.push_back(UndoJson(u));
    // Parse requires each of these keys, so a field added or renamed here must change there too.
    // The draw mode is written as the number of cards, 1 or 3, not as the enum's own 0 or 1.
    return {{"format", FORMAT},
            {"piles", piles},
            {"faceDown", faceDown},
            {"stock", stock},
            {"waste", waste},
            {"undo", std::move(records)},
            {"moves", moves},
            {"clock", clock},
            {"clockRunning", clockRunning},
            {"drawMode", drawMode == GameData::eModeDraw::OneCard ? 1 : 3},
            {"gameMode", gameMode},
            {"level", level},
            {"map", map},
            {"place", place}};
}

// Works in two stages: the reader checks the shape and the number types, then Check tests the
// finished game against the rules. Faults in the text come back through `why`, not as exceptions.
std::optional<SavedGame> SavedGame::Parse(const std::string& text, std::string& why) {
    why.clear();
    // The last argument turns parse exceptions off; malformed text yields a discarded value
    // instead.
    const json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        why = "it is not JSON";
        return std::nullopt;
    }
    if (!j.is_object()) {
        why = "it is not an object";
        return std::nullopt;
    }
    Reader r(why);
    SavedGame g;
    // If the format is missing or not a number, the reader already holds that reason, and Ok()
    // keeps the version message for a number that differs.
    if (r.Int(j, "format", "\"format\"") != FORMAT && r.Ok()) r.Fail("its format is not " + std::to_string(FORMAT));
    if (const json* piles = r.Field(j, "piles"); piles && r.Array(*piles, "\"piles\"")) {
        if (piles->size() != static_cast<size_t>(TOTAL)) r.Fail(fmt::format("\"piles\" does not hold {} piles", TOTAL));
        // The loop condition asks Ok() first, so a list of the wrong length is never indexed.
        for (int c = 0; r.Ok() && c < TOTAL; ++c) g.piles[c] = r.Ints((*piles)[c], "a pile");
    }
    // Read into a list of its own because the target has a fixed size; the length must be proved
    // equal to 7 before the counts are copied.
    const std::vector<int> faceDown = r.IntsField(j, "faceDown");
    if (r.Ok() && faceDown.size() != static_cast<size_t>(COLUMNS))
        r.Fail(fmt::format("\"faceDown\" does not hold {} counts", COLUMNS));
    for (int c = 0; r.Ok() && c < COLUMNS; ++c) g.faceDown[c] = faceDown[c];
    g.stock = r.IntsField(j, "stock");
    g.waste = r.IntsField(j, "waste");
    if (const json* records = r.Field(j, "undo"); records && r.Array(*records, "\"undo\"")) {
        for (size_t n = 0; r.Ok() && n < records->size(); ++n)
            if (std::optional<Undo> u = ReadUndo(r, (*records)[n], n)) g.undo.push_back(std::move(*u));
    }
    g.moves = r.Int(j, "moves", "\"moves\"");
    g.clock = r.Int(j, "clock", "\"clock\"");
    g.clockRunning = r.Bool(j, "clockRunning");
    const int draw = r.Int(j, "drawMode", "\"drawMode\"");
    if (r.Ok() && draw != 1 && draw != 3) r.Fail("\"drawMode\" is neither 1 nor 3");
    // After a failed read `draw` is 0 and falls to ThreeCard, which has no effect because the game
    // is dropped below.
    g.drawMode = draw == 1 ? GameData::eModeDraw::OneCard : GameData::eModeDraw::ThreeCard;
    g.gameMode = r.Int(j, "gameMode", "\"gameMode\"");
    g.level = r.Int(j, "level", "\"level\"");
    g.map = r.Int(j, "map", "\"map\"");
    g.place = r.Int(j, "place", "\"place\"");
    // Leaves before Check, which would otherwise judge placeholder zeros and overwrite the first
    // reason.
    if (!r.Ok()) return std::nullopt;
    why = g.Check();
    if (!why.empty()) return std::nullopt;
    return g;
}

// =========================================================================== checks

std::string SavedGame::Check() const {
    // Runs first because the column and foundation tests take rank and colour from the codes,
    // which must already be known to lie in 0 to 51.
    if (std::string why = CheckCards(*this); !why.empty()) return why;
    for (int c = 0; c < COLUMNS; ++c)
        if (std::string why = CheckColumn(piles[c], faceDown[c], c); !why.empty()) return why;
    for (int c = COLUMNS; c < TOTAL; ++c)
        if (std::string why = CheckFoundation(piles[c], c); !why.empty()) return why;
    for (size_t n = 0; n < undo.size(); ++n)
        if (!IsSoundUndo(undo[n]))
            return fmt::format("undo record {} (pile {} to {}) is not a move of this game", n, undo[n].Collum,
                               undo[n].CollumDes);
    if (moves < 0 || clock < 0) return "a counter is negative";
    if (gameMode != 0 && gameMode != 1) return fmt::format("game mode {} does not exist", gameMode);
    if (level < 0) return "the level is negative";
    return {};
}
