#include "app/GameSettingsFile.h"

#include <cctype>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/BuiltinSettings.h"

namespace App {

namespace {

constexpr std::uintmax_t MAX_SETTINGS_BYTES = 1 << 20;

using Json = nlohmann::json;
// Checks one value and stores it; returns what is allowed when the value is refused.
using Setter = std::function<std::string(const Json&, Screens::GameSettings&)>;

Setter IntAtLeast(int least, int Screens::GameSettings::*field) {
    return [least, field](const Json& v, Screens::GameSettings& s) -> std::string {
        const std::string allowed = fmt::format("a whole number from {} to 100000", least);
        if (!v.is_number_integer()) return allowed;
        const auto n = v.get<long long>();
        if (n < least || n > 100000) return allowed;
        s.*field = static_cast<int>(n);
        return {};
    };
}

// A web address to which the identifier is appended.
std::string CheckStoreUrl(const Json& v, Screens::GameSettings& s) {
    const std::string allowed = "an http or https address with no spaces or quotes";
    if (!v.is_string()) return allowed;
    const auto url = v.get<std::string>();
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!web || url.find_first_of(" \t\r\n\"'`\\") != std::string::npos) return allowed;
    s.storeUrl = url;
    return {};
}

// A package name: dot-separated words of letters, digits and underscores.
std::string CheckIdentifier(const Json& v, Screens::GameSettings& s) {
    const std::string allowed = "a package name such as com.example.game (letters, digits, _ and dots)";
    if (!v.is_string()) return allowed;
    const auto id = v.get<std::string>();
    if (id.empty() || id.size() > 200 || id.front() == '.' || id.back() == '.' || id.find("..") != std::string::npos)
        return allowed;
    for (char c : id)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.')) return allowed;
    s.appIdentifier = id;
    return {};
}

const std::map<std::string, Setter>& Setters() {
    static const std::map<std::string, Setter> setters{
        {"applicationId", CheckIdentifier},
        {"URL_RATE", CheckStoreUrl},
        {"MapNumber", IntAtLeast(2, &Screens::GameSettings::MapNumber)},
        {"LevelPerMap", IntAtLeast(1, &Screens::GameSettings::LevelPerMap)},
        {"NumberLevelShowPopUp", IntAtLeast(1, &Screens::GameSettings::NumberLevelShowPopUp)},
    };
    return setters;
}

}  // namespace

SettingsResult ParseGameSettings(const std::string& text, const std::string& fileName) {
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        return fmt::format("{}: not a JSON object of settings", fileName);
    Screens::GameSettings settings;
    for (const auto& [key, value] : doc.items()) {
        const auto setter = Setters().find(key);
        if (setter == Setters().end()) {
            std::string known;
            for (const auto& [name, _] : Setters()) known += (known.empty() ? "" : ", ") + name;
            return fmt::format("{}: unknown key \"{}\" (known keys: {})", fileName, key, known);
        }
        if (std::string allowed = setter->second(value, settings); !allowed.empty())
            return fmt::format("{}: \"{}\" must be {}", fileName, key, allowed);
    }
    return settings;
}

SettingsResult LoadGameSettings(const std::filesystem::path& file) {
    if (file.empty()) return ParseGameSettings(BUILTIN_SETTINGS, "built-in settings");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return fmt::format("{}: not a readable settings file", file.string());
    if (std::filesystem::file_size(file, ec) > MAX_SETTINGS_BYTES || ec)
        return fmt::format("{}: larger than a settings file can be (1 MB)", file.string());
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) return fmt::format("{}: cannot be read", file.string());
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) return fmt::format("{}: cannot be read", file.string());
    return ParseGameSettings(text.str(), file.string());
}

}  // namespace App
