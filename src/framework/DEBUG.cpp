// The framework's logger.
#include "framework/DEBUG.h"

#include <string>
#include <thread>

#include <fmt/format.h>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace BaseKestrel {

namespace {
constexpr int LOG_INFO = 0;
constexpr int LOG_WARNING = 1;
constexpr int LOG_ERROR = 2;

// Static initialisation runs on the main thread, before the game starts any other thread.
const std::thread::id g_mainThread = std::this_thread::get_id();

std::string Joined(std::string_view tag, std::string_view message) { return fmt::format("{}:\t{}", tag, message); }
}  // namespace

void DEBUG::Init(Platform::UiText* t, bool debug) {
    text = t;
    isDebug = debug;
    if (!t) return;
    // The label goes with its object (at the latest with its runtime): forget it then, so that no
    // later line writes into a freed label.
    const Platform::GameObject* owner = &t->gameObject();
    owner->world().AddDestroyListener([owner, t](Platform::GameObject& gone) {
        if (&gone == owner && text == t) text = nullptr;
    });
}

void DEBUG::Log(std::string_view tag, std::string_view message) { Write(LOG_INFO, Joined(tag, message), "Log"); }
void DEBUG::Log(std::string_view message) { Write(LOG_INFO, message, "Log"); }
void DEBUG::LogError(std::string_view tag, std::string_view message) {
    Write(LOG_ERROR, Joined(tag, message), "LogError");
}
void DEBUG::LogError(std::string_view message) { Write(LOG_ERROR, message, "LogError"); }
void DEBUG::LogWarning(std::string_view tag, std::string_view message) {
    Write(LOG_WARNING, Joined(tag, message), "LogWarning");
}
void DEBUG::LogWarning(std::string_view message) { Write(LOG_WARNING, message, "LogWarning"); }

void DEBUG::LogException(const std::exception& e) {
    if (!isDebug) return;
    Platform::Log::Write(LOG_ERROR, fmt::format("Exception: {}", e.what()));
}

void DEBUG::AppendTextDebug(std::string_view message, std::string_view type) {
    // The label belongs to the main thread's UI: lines from other threads reach the log only.
    if (!isDebug || std::this_thread::get_id() != g_mainThread || !text) return;
    text->text = fmt::format("{}\n\n{}\n{}", text->text, type, message);
}

void DEBUG::ClearLog() {
    if (text) text->text.clear();
}

void DEBUG::Write(int level, std::string_view line, std::string_view type) {
    if (!isDebug) return;
    Platform::Log::Write(level, line);
    AppendTextDebug(line, type);
}

}  // namespace BaseKestrel
