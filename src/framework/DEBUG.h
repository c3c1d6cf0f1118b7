// The framework's logger: lines to the engine log (tag, ":\t", message), optionally echoed into a
// text label. Writing is safe from any thread; the echo happens only on the main thread.
#pragma once

#include <atomic>
#include <exception>
#include <string_view>

#include "platform/UiText.h"

namespace BaseKestrel {

class DEBUG {
public:
    // When false, every operation but ClearLog does nothing.
    inline static std::atomic<bool> isDebug{true};
    // The echo label, a main-thread object; none by default.
    inline static Platform::UiText* text = nullptr;

    // `t`, a label on a scene object, is forgotten when its object is freed.
    static void Init(Platform::UiText* t, bool debug);

    static void Log(std::string_view tag, std::string_view message);
    static void Log(std::string_view message);
    static void LogError(std::string_view tag, std::string_view message);
    static void LogError(std::string_view message);
    static void LogWarning(std::string_view tag, std::string_view message);
    static void LogWarning(std::string_view message);
    // To the engine's error log; no echo.
    static void LogException(const std::exception& e);

    // The label gains "\n\n" + type + "\n" + message.
    static void AppendTextDebug(std::string_view message, std::string_view type);
    static void ClearLog();

private:
    static void Write(int level, std::string_view line, std::string_view type);
};

}  // namespace BaseKestrel
