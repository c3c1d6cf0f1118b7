/*
 * Keeps one shared spdlog logger and passes each line to it. Init builds a new logger from the
 * requested sinks and swaps it in under g_mutex; Write checks the switch, fetches the logger
 * through Current and maps the level number. Lines written before Init go to a fallback logger on
 * standard error.
 */
#include "platform/Log.h"

#include <atomic>
#include <mutex>

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace Platform::Log {

namespace fs = std::filesystem;

namespace {
std::atomic<bool> g_enabled{true};
std::mutex g_mutex;  // guards replacing the logger, not writing (spdlog's loggers are thread-safe)
std::shared_ptr<spdlog::logger> g_logger;

std::shared_ptr<spdlog::logger> Current() {
    std::lock_guard lock(g_mutex);
    if (!g_logger) {
        g_logger = std::make_shared<spdlog::logger>("game", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        g_logger->set_pattern("%H:%M:%S.%e %^%l%$ %v");
    }
    // Returned as a shared_ptr copy, so a writer still holds a live logger if Init replaces it
    // meanwhile.
    return g_logger;
}
}  // namespace

void Init(const std::filesystem::path& logFile, bool toStderr) {
    std::vector<spdlog::sink_ptr> sinks;
    if (toStderr) sinks.push_back(std::make_shared<spdlog::sinks::stderr_sink_mt>());
    std::error_code ec;
    // status() follows links, so a link to a FIFO is caught too; a missing file passes and is
    // created below.
    const auto node = logFile.empty() ? fs::file_status{} : fs::status(logFile, ec);
    if (fs::exists(node) && !fs::is_regular_file(node)) {
        // Opening a FIFO to append waits for a reader for ever, before the game has even started.
        fmt::print(stderr, "Log: {} is not a regular file; logging to standard error only\n", logFile.string());
    } else if (!logFile.empty()) {
        try {
            // Two files of 1 MB at most: log.txt and log.1.txt.
            sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(logFile.string(), 1 << 20, 1));
        } catch (const spdlog::spdlog_ex& e) {
            // Printed directly, as the new logger is not in place yet; it then works with the
            // remaining sinks.
            fmt::print(stderr, "Log: cannot write {}: {}\n", logFile.string(), e.what());
        }
    }
    auto logger = std::make_shared<spdlog::logger>("game", sinks.begin(), sinks.end());
    logger->set_pattern("%Y-%m-%d %H:%M:%S.%e %l %v");
    // Info lines may wait in the file buffer until a warning or error flushes them.
    logger->flush_on(spdlog::level::warn);
    std::lock_guard lock(g_mutex);
    g_logger = std::move(logger);
}

void SetEnabled(bool enabled) { g_enabled = enabled; }
bool Enabled() { return g_enabled; }

void Write(int level, std::string_view line) {
    if (!g_enabled) return;
    auto logger = Current();
    switch (level) {
        case 0: logger->info(line); break;
        case 1: logger->warn(line); break;
        // Any level other than 0 or 1 is logged as an error.
        default: logger->error(line); break;
    }
}

}  // namespace Platform::Log
