// Helpers over the preference store (keys carrying the application identifier) and the network state.
// The game's own keys do not go through them: those are stored under their bare names.
#pragma once

#include <string>

#include "platform/UiText.h"

class UtilGame {
public:
    // --- keys of the form KEY + "_none_" + identifier ---
    static int GetInt(const std::string& key, int adefault);
    static void SetInt(const std::string& key, int value);
    static bool GetBool(const std::string& key, bool adefualt);
    static void SetBool(const std::string& key, bool value);
    static std::string GetString(const std::string& key, const std::string& adefualt);
    static void SetString(const std::string& key, const std::string& value);
    static bool isHashkey(const std::string& key);
    static void DeleteKey(const std::string& key);

    // --- keys of the form KEY + "_" + CHILD + "_" + identifier ---
    static int GetDataInt(const std::string& key, int defualt, const std::string& child);
    static void SetDataInt(const std::string& key, int value, const std::string& child);
    static bool GetDataBool(const std::string& key, bool defualt, const std::string& child);
    static void SetDataBool(const std::string& key, bool value, const std::string& child);
    static std::string GetDataString(const std::string& key, const std::string& defualt, const std::string& child);
    static void SetDataString(const std::string& key, const std::string& value, const std::string& child);
    static bool isHashkeyData(const std::string& key, const std::string& child);
    static void DeleteKeyData(const std::string& key, const std::string& child);

    // Any internet reachability (mobile data or a local network).
    static bool IsConnectionNetwork();
    // The same test; without reachability it also logs "Error. Check internet connection!".
    bool HasInternet() const;
    // Parses an HTML colour ("#RRGGBB", "#RRGGBBAA", "#RGB" or a basic colour name) into the label's
    // colour; anything unreadable gives fully transparent black.
    static void SetTextColor(Platform::UiText& text, const std::string& colors);

    // The stored names of the two key forms.
    static std::string KeyOf(const std::string& key);
    static std::string DataKeyOf(const std::string& key, const std::string& child);
};
