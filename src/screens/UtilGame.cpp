/*
 * Reads and writes preferences under names that carry the application identifier, tests for a
 * network and turns colour text into a label's colour. A preference call builds its stored name
 * with KeyOf or DataKeyOf, then passes it to the file's helpers or straight to the runtime's one
 * preference store. Booleans share the integer path, written as 1 or 0.
 */
#include "screens/UtilGame.h"

#include <array>
#include <charconv>
#include <optional>
#include <utility>

#include "framework/DEBUG.h"
#include "platform/Runtime.h"

namespace {

Platform::Prefs& Store() { return Platform::Runtime::Get().prefs; }

// The key is tested first, so an absent one gives `fallback` while a stored 0 still comes back as
// 0.
int ReadInt(const std::string& name, int fallback) { return Store().HasKey(name) ? Store().GetInt(name, fallback) : fallback; }

// Saves after each single write, so a caller that sets ten values saves ten times.
void WriteInt(const std::string& name, int value) {
    Store().SetInt(name, value);
    Store().Save();
}

void WriteString(const std::string& name, const std::string& value) {
    Store().SetString(name, value);
    Store().Save();
}

std::string ReadString(const std::string& name, const std::string& fallback) {
    return Store().HasKey(name) ? Store().GetString(name, fallback) : fallback;
}

// Reads the whole of `digits` as base 16. from_chars stops without an error at the first character
// it cannot use, so the end check is what turns down "1g", which would otherwise read as 1.
bool Hex(std::string_view digits, int& out) {
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out, 16);
    return ec == std::errc() && end == digits.data() + digits.size();
}

// Gives nothing for text it cannot read and leaves the fallback to the caller. Names are tried
// before the "#" forms and match by exact case, so "Red" is not found.
std::optional<Platform::Color> ParseHtmlColour(const std::string& s) {
    static const std::array<std::pair<const char*, uint32_t>, 10> NAMES{{{"red", 0xFF0000},
                                                                        {"cyan", 0x00FFFF},
                                                                        {"blue", 0x0000FF},
                                                                        {"darkblue", 0x0000A0},
                                                                        {"lightblue", 0xADD8E6},
                                                                        {"yellow", 0xFFFF00},
                                                                        {"lime", 0x00FF00},
                                                                        {"white", 0xFFFFFF},
                                                                        {"black", 0x000000},
                                                                        {"grey", 0x808080}}};
    for (const auto& [name, rgb] : NAMES)
        if (s == name) return Platform::Color::Hex(rgb);
    if (s.size() < 2 || s[0] != '#') return std::nullopt;
    const std::string_view d = std::string_view(s).substr(1);
    if (d.size() == 3 || d.size() == 4) {
        std::array<float, 4> c{0, 0, 0, 1};
        for (size_t i = 0; i < d.size(); ++i) {
            int v = 0;
            if (!Hex(d.substr(i, 1), v)) return std::nullopt;
            // A single digit counts as itself doubled: "8" gives 8 * 17 = 136, which is 0x88, and
            // "F" gives the full 255.
            c[i] = static_cast<float>(v * 17) / 255.0f;
        }
        return Platform::Color{c[0], c[1], c[2], c[3]};
    }
    if (d.size() == 6 || d.size() == 8) {
        std::array<float, 4> c{0, 0, 0, 1};
        // Two digits a channel: "#FF000080" takes four turns and ends with alpha 128 / 255, about
        // 0.5; six digits take three turns and keep the alpha of 1 set above.
        for (size_t i = 0; i < d.size() / 2; ++i) {
            int v = 0;
            if (!Hex(d.substr(i * 2, 2), v)) return std::nullopt;
            c[i] = static_cast<float>(v) / 255.0f;
        }
        return Platform::Color{c[0], c[1], c[2], c[3]};
    }
    return std::nullopt;
}

}  // namespace

// Key "sound" under identifier "app.id" becomes "sound_none_app.id". Values already stored are
// found by this exact pattern, so changing it would lose sight of them.
std::string UtilGame::KeyOf(const std::string& key) {
    return key + "_none_" + Platform::Runtime::Get().app.Identifier();
}

// The child "none" gives the same name as KeyOf, so it shares its value with the plain key.
std::string UtilGame::DataKeyOf(const std::string& key, const std::string& child) {
    return key + "_" + child + "_" + Platform::Runtime::Get().app.Identifier();
}

int UtilGame::GetInt(const std::string& key, int adefault) { return ReadInt(KeyOf(key), adefault); }
void UtilGame::SetInt(const std::string& key, int value) { WriteInt(KeyOf(key), value); }
// The default applies only to an absent key; a stored integer other than 1 reads as false,
// whatever the default.
bool UtilGame::GetBool(const std::string& key, bool adefualt) {
    return isHashkey(key) ? ReadInt(KeyOf(key), 0) == 1 : adefualt;
}
void UtilGame::SetBool(const std::string& key, bool value) { WriteInt(KeyOf(key), value ? 1 : 0); }
std::string UtilGame::GetString(const std::string& key, const std::string& adefualt) {
    return ReadString(KeyOf(key), adefualt);
}
void UtilGame::SetString(const std::string& key, const std::string& value) { WriteString(KeyOf(key), value); }
bool UtilGame::isHashkey(const std::string& key) { return Store().HasKey(KeyOf(key)); }
void UtilGame::DeleteKey(const std::string& key) { Store().DeleteKey(KeyOf(key)); }

int UtilGame::GetDataInt(const std::string& key, int defualt, const std::string& child) {
    return ReadInt(DataKeyOf(key, child), defualt);
}
void UtilGame::SetDataInt(const std::string& key, int value, const std::string& child) {
    WriteInt(DataKeyOf(key, child), value);
}
bool UtilGame::GetDataBool(const std::string& key, bool defualt, const std::string& child) {
    return isHashkeyData(key, child) ? ReadInt(DataKeyOf(key, child), 0) == 1 : defualt;
}
void UtilGame::SetDataBool(const std::string& key, bool value, const std::string& child) {
    WriteInt(DataKeyOf(key, child), value ? 1 : 0);
}
std::string UtilGame::GetDataString(const std::string& key, const std::string& defualt, const std::string& child) {
    return ReadString(DataKeyOf(key, child), defualt);
}
void UtilGame::SetDataString(const std::string& key, const std::string& value, const std::string& child) {
    WriteString(DataKeyOf(key, child), value);
}
bool UtilGame::isHashkeyData(const std::string& key, const std::string& child) {
    return Store().HasKey(DataKeyOf(key, child));
}
void UtilGame::DeleteKeyData(const std::string& key, const std::string& child) { Store().DeleteKey(DataKeyOf(key, child)); }

bool UtilGame::IsConnectionNetwork() {
    return Platform::Runtime::Get().app.InternetReachability() != Platform::Reachability::NotReachable;
}

bool UtilGame::HasInternet() const {
    if (IsConnectionNetwork()) return true;
    BaseKestrel::DEBUG::Log("Error. Check internet connection!");
    return false;
}

void UtilGame::SetTextColor(Platform::UiText& text, const std::string& colors) {
    // Unreadable text overwrites the label's previous colour too, so the label does not keep it.
    text.color = ParseHtmlColour(colors).value_or(Platform::Color{0, 0, 0, 0});
}
