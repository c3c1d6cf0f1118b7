/*
 * Turns JSON text, from a file or from the built-in string, into game settings or into one line
 * that tells the first fault. A table maps each known key to a function that checks the value's
 * type and range and then stores it; the parser walks the document and calls these. An empty
 * string from such a function means the value was stored, anything else describes what is allowed.
 * Keys left out keep the initial values of the settings object.
 */
#include "app/GameSettingsFile.h"

#include <cctype>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/BuiltinSettings.h"

namespace App {

namespace {

// 1048576 bytes; a file of exactly this size is still read.
constexpr std::uintmax_t MAX_SETTINGS_BYTES = 1 << 20;

using Json = nlohmann::json;
// Checks one value and stores it; returns what is allowed when the value is refused.
using Setter = std::function<std::string(const Json&, Screens::GameSettings&)>;

// A whole number from `least` to 100000, handed to `store`.
Setter WholeNumber(int least, std::function<void(Screens::GameSettings&, int)> store) {
    // The lambda outlives this call inside the table, so it holds its own copies of `least` and
    // `store`.
    return [least, store = std::move(store)](const Json& v, Screens::GameSettings& s) -> std::string {
        const std::string allowed = fmt::format("a whole number from {} to 100000", least);
        // Goes by how the number is written: 5 passes, while 5.0 is a floating-point value to the
        // JSON library and is refused.
        if (!v.is_number_integer()) return allowed;
        // Read wide and narrowed only after the range check: 4294967298 cut to 32 bits would be 2
        // and could pass as a valid setting.
        const auto n = v.get<long long>();
        if (n < least || n > 100000) return allowed;
        store(s, static_cast<int>(n));
        return {};
    };
}

// The same into a member of the game's settings, or of their ad settings.
Setter IntAtLeast(int least, int Screens::GameSettings::*field) {
    return WholeNumber(least, [field](Screens::GameSettings& s, int n) { s.*field = n; });
}
// T is deduced from the member pointer, so members of different numeric types share one range
// check; the cast comes after it.
template <class T>
Setter AdInt(int least, T Ads::AdSettings::*field) {
    return WholeNumber(least, [field](Screens::GameSettings& s, int n) { s.ads.*field = static_cast<T>(n); });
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
    // The empty test must stay first, because front() and back() are undefined on an empty string.
    // A single word without dots passes; "com..game" does not.
    if (id.empty() || id.size() > 200 || id.front() == '.' || id.back() == '.' || id.find("..") != std::string::npos)
        return allowed;
    // The cast matters: isalnum is undefined for negative values, which the bytes of non-ASCII
    // text are where char is signed.
    for (char c : id)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.')) return allowed;
    s.appIdentifier = id;
    return {};
}

// A string of letters, digits, '-', '_' and '.', at most 200 long (an app key or an ad unit).
Setter Key(std::string Ads::AdSettings::*field) {
    return [field](const Json& v, Screens::GameSettings& s) -> std::string {
        const std::string allowed = "a string of letters, digits, '-', '_', '/', ':' and '.' (at most 200)";
        if (!v.is_string()) return allowed;
        const auto text = v.get<std::string>();
        if (text.size() > 200) return allowed;
        // An empty string passes, since the loop finds nothing to refuse. Slashes and colons are
        // accepted as well.
        for (char c : text)
            if (!std::isalnum(static_cast<unsigned char>(c)) && std::string_view("-_./:").find(c) == std::string_view::npos)
                return allowed;
        s.ads.*field = text;
        return {};
    };
}

std::string CheckAppToken(const Json& v, Screens::GameSettings& s) {
    const std::string allowed = "12 lower-case letters and digits";
    if (!v.is_string()) return allowed;
    const auto token = v.get<std::string>();
    if (token.size() != 12) return allowed;
    for (char c : token)
        if (!std::islower(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(c))) return allowed;
    s.ads.appToken = token;
    return {};
}

std::string CheckEnableLog(const Json& v, Screens::GameSettings& s) {
    if (!v.is_boolean()) return "true or false";
    s.ads.EnableLog = v.get<bool>();
    return {};
}

// A number within [least, most] into a simulator setting.
Setter SimNumber(double least, double most, double Ads::SimSettings::*field) {
    return [least, most, field](const Json& v, Screens::GameSettings& s) -> std::string {
        const std::string allowed = fmt::format("a number from {} to {}", least, most);
        if (!v.is_number()) return allowed;
        const double x = v.get<double>();
        // Written as a negated "inside" test so that a NaN, for which both comparisons are false,
        // would be refused too. Both ends are allowed.
        if (!(x >= least && x <= most)) return allowed;
        s.sim.*field = x;
        return {};
    };
}

std::string CheckLoadDelay(const Json& v, Screens::GameSettings& s) {
    // The type test guards the reads after it, as get<double>() throws on a string. The range is
    // checked in double, before the value is rounded to float.
    if (!v.is_number() || !(v.get<double>() >= 0 && v.get<double>() <= 60)) return "a number of seconds from 0 to 60";
    s.sim.loadDelay = v.get<float>();
    return {};
}

std::string CheckRevenue(const Json& v, Screens::GameSettings& s) {
    // Null is a setting of its own: it clears the optional, which differs from storing 0 and from
    // omitting the key, which leaves the initial value alone.
    if (v.is_null()) {
        s.sim.revenue.reset();
        return {};
    }
    if (!v.is_number() || !(v.get<double>() >= 0 && v.get<double>() <= 1000)) return "null or a number from 0 to 1000";
    s.sim.revenue = v.get<double>();
    return {};
}

std::string CheckPaidMicros(const Json& v, Screens::GameSettings& s) {
    // The upper bound is 1000 whole units of the currency; 2500000 stands for 2.5.
    if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 1'000'000'000)
        return "a whole number of micro-units from 0 to 1000000000";
    s.sim.paidMicros = v.get<long long>();
    return {};
}

std::string CheckCurrency(const Json& v, Screens::GameSettings& s) {
    const std::string allowed = "a currency code of three capital letters";
    if (!v.is_string()) return allowed;
    const auto code = v.get<std::string>();
    if (code.size() != 3) return allowed;
    // A plain range comparison, unlike isupper, does not depend on the locale.
    for (char c : code)
        if (c < 'A' || c > 'Z') return allowed;
    s.sim.paidCurrency = code;
    return {};
}

// The table is built on the first call and shared afterwards. A key becomes legal by being added
// here, and it then also appears in the list of known keys, which follows the map's sorted order.
const std::map<std::string, Setter>& Setters() {
    static const std::map<std::string, Setter> setters{
        {"applicationId", CheckIdentifier},
        {"URL_RATE", CheckStoreUrl},
        {"MapNumber", IntAtLeast(2, &Screens::GameSettings::MapNumber)},
        {"LevelPerMap", IntAtLeast(1, &Screens::GameSettings::LevelPerMap)},
        {"NumberLevelShowPopUp", IntAtLeast(1, &Screens::GameSettings::NumberLevelShowPopUp)},
        {"sdkKeyIS", Key(&Ads::AdSettings::sdkKeyIS)},
        // A pause of 0 or less would close its gate for the rest of the run.
        {"ADtimeNormal", AdInt(1, &Ads::AdSettings::ADtimeNormal)},
        {"Timer_Resume", AdInt(1, &Ads::AdSettings::Timer_Resume)},
        {"AdSetting_Resume", AdInt(0, &Ads::AdSettings::AdSetting_Resume)},
        {"EnableLog", CheckEnableLog},
        {"AD_UNIT_ADMOD", Key(&Ads::AdSettings::AD_UNIT_ADMOD)},
        {"stepTimeShowAds", AdInt(1, &Ads::AdSettings::stepTimeShowAds)},
        {"appToken", CheckAppToken},
        {"simFillRate", SimNumber(0, 1, &Ads::SimSettings::fillRate)},
        {"simLoadDelay", CheckLoadDelay},
        {"simRevenue", CheckRevenue},
        {"simPaidMicros", CheckPaidMicros},
        {"simPaidCurrency", CheckCurrency},
    };
    return setters;
}

}  // namespace

// Values go into a local object, so a refusal part-way drops everything stored before it and the
// caller gets only the message.
SettingsResult ParseGameSettings(const std::string& text, const std::string& fileName) {
    // With exceptions turned off, malformed text comes back as a discarded value. Valid JSON of
    // another kind, such as an array, is refused by the same test.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        return fmt::format("{}: not a JSON object of settings", fileName);
    Screens::GameSettings settings;
    // The JSON library keeps object keys sorted, so with several faults the one reported is the
    // first by key, not by place in the file. Of a repeated key only the last value is seen.
    for (const auto& [key, value] : doc.items()) {
        const auto setter = Setters().find(key);
        if (setter == Setters().end()) {
            std::string known;
            for (const auto& [name, _] : Setters()) known += (known.empty() ? "" : ", ") + name;
            return fmt::format("{}: unknown key \"{}\" (known keys: {})", fileName, key, known);
        }
        // For example, {"MapNumber": 1} falls below its minimum of 2 and gives: "MapNumber" must
        // be a whole number from 2 to 100000.
        if (std::string allowed = setter->second(value, settings); !allowed.empty())
            return fmt::format("{}: \"{}\" must be {}", fileName, key, allowed);
    }
    return settings;
}

SettingsResult LoadGameSettings(const std::filesystem::path& file) {
    // The built-in text passes through the same checks. It is not a base for a given file: keys
    // missing there do not fall back to it.
    if (file.empty()) return ParseGameSettings(BUILTIN_SETTINGS, "built-in settings");
    std::error_code ec;
    // The error_code overload returns false instead of throwing when the path is missing.
    // Directories and pipes stop here too, before their size is asked for.
    if (!std::filesystem::is_regular_file(file, ec))
        return fmt::format("{}: not a readable settings file", file.string());
    // The call on the left sets `ec` before the right side reads it. On failure file_size also
    // returns the largest possible value, so either half refuses the file.
    if (std::filesystem::file_size(file, ec) > MAX_SETTINGS_BYTES || ec)
        return fmt::format("{}: larger than a settings file can be (1 MB)", file.string());
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) return fmt::format("{}: cannot be read", file.string());
    std::ostringstream text;
    // Copies the whole file in one go. An empty file gives empty text, which the parser then
    // refuses as not being a JSON object.
    text << in.rdbuf();
    if (!in && !in.eof()) return fmt::format("{}: cannot be read", file.string());
    return ParseGameSettings(text.str(), file.string());
}

}  // namespace App
