// The engine log: info, warning and error lines through spdlog to standard error and a size-bounded
// log.txt in the data folder. Safe from any thread; one switch turns all of it off.
#pragma once

#include <filesystem>
#include <string_view>

#include <fmt/format.h>

namespace Platform::Log {

// Sets up the sinks; `logFile` empty means standard error only. Safe to call again (tests do).
void Init(const std::filesystem::path& logFile, bool toStderr = true);
void SetEnabled(bool enabled);
bool Enabled();

void Write(int level, std::string_view line);  // 0 info, 1 warning, 2 error

template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) { Write(0, fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void Warn(fmt::format_string<A...> f, A&&... a) { Write(1, fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) { Write(2, fmt::format(f, std::forward<A>(a)...)); }

}  // namespace Platform::Log
