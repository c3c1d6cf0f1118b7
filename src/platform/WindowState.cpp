/*
 * Reads and writes the remembered window as a small JSON object. Loading goes through stages, each
 * of which can refuse: the file itself, its syntax, the numbers, the size range, the fullscreen
 * flag and last the displays. A refusal returns no state at all, so the caller never gets a
 * half-filled one. Saving hands the finished text to the atomic writer and does not repeat these
 * checks.
 */
#include "platform/WindowState.h"

#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/AtomicWrite.h"

namespace Platform {

namespace {

namespace fs = std::filesystem;

// A real window.json is about 80 bytes; anything much larger is not one.
constexpr std::uintmax_t MAX_FILE_BYTES = 4096;

// Only JSON integers count: 100.0 is refused although it is whole. On failure `out` keeps its
// value. The bounds lie well inside int, so the cast loses nothing.
bool ReadInt(const nlohmann::json& j, const char* key, int& out) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return false;
    const auto v = it->get<long long>();
    if (v < -1'000'000 || v > 1'000'000) return false;
    out = static_cast<int>(v);
    return true;
}

// Judges by the centre, so a window may hang over an edge: at x = 1500 and 800 wide its centre is
// 1900, which fits a display from 0 to 1920. The far edge is exclusive, so a centre at 1920 does
// not.
bool FitsOn(const WindowRect& r, const WindowRect& d) {
    const long long cx = r.x + r.w / 2LL, cy = r.y + r.h / 2LL;
    return cx >= d.x && cx < d.x + static_cast<long long>(d.w) && cy >= d.y && cy < d.y + static_cast<long long>(d.h) &&
           r.w <= d.w && r.h <= d.h;
}

std::optional<std::string> ReadSmallFile(const fs::path& file, std::string& why) {
    std::error_code ec;
    const fs::file_status st = fs::status(file, ec);
    if (!fs::exists(st)) return std::nullopt;
    // Checked before opening, since reading something like a pipe could block.
    if (!fs::is_regular_file(st)) {
        why = "it is not a regular file";
        return std::nullopt;
    }
    const auto size = fs::file_size(file, ec);
    // The limit comes before the buffer is allocated, so a huge file costs no memory.
    if (ec || size > MAX_FILE_BYTES) {
        why = ec ? "its size cannot be read" : "it is too large";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<size_t>(size), '\0');
    // A file that shrank since its size was taken fails here. An empty one passes, as reading no
    // bytes succeeds, and is refused later because it does not parse.
    if (!in || !in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        why = "it cannot be read";
        return std::nullopt;
    }
    return text;
}

}  // namespace

bool operator==(const WindowRect& a, const WindowRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

std::optional<WindowState> LoadWindowState(const fs::path& file, const std::vector<WindowRect>& displays,
                                           std::string& why) {
    why.clear();
    const std::optional<std::string> text = ReadSmallFile(file, why);
    if (!text) return std::nullopt;
    // With exceptions switched off, a syntax error gives a discarded value, which is not an object
    // and so fails the next test.
    const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) {
        why = "it is not a JSON object";
        return std::nullopt;
    }
    WindowState s;
    if (!ReadInt(j, "x", s.rect.x) || !ReadInt(j, "y", s.rect.y) || !ReadInt(j, "width", s.rect.w) ||
        !ReadInt(j, "height", s.rect.h)) {
        why = "x, y, width and height must be whole numbers";
        return std::nullopt;
    }
    if (s.rect.w < MIN_WINDOW_SIDE || s.rect.h < MIN_WINDOW_SIDE || s.rect.w > MAX_WINDOW_SIDE ||
        s.rect.h > MAX_WINDOW_SIDE) {
        why = "the size is out of range";
        return std::nullopt;
    }
    // The flag may be absent, which leaves it false, but a value of another type refuses the whole
    // file.
    if (const auto it = j.find("fullscreen"); it != j.end()) {
        if (!it->is_boolean()) {
            why = "fullscreen must be true or false";
            return std::nullopt;
        }
        s.fullscreen = it->get<bool>();
    }
    for (const WindowRect& d : displays)
        if (FitsOn(s.rect, d)) return s;
    why = "the window would not be on any display";
    return std::nullopt;
}

bool SaveWindowState(const fs::path& file, const WindowState& state, std::string& error) {
    const nlohmann::json j = {{"x", state.rect.x},
                              {"y", state.rect.y},
                              {"width", state.rect.w},
                              {"height", state.rect.h},
                              {"fullscreen", state.fullscreen}};
    return WriteAtomically(file, j.dump() + "\n", error);
}

}  // namespace Platform
