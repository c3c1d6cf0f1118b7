// Writing a whole file or nothing: through a temporary file beside it, flushed to the disk and renamed
// over the target, so that a full disk or a crash never leaves a truncated file under the real name.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {

// Temporary files are named after the target with this suffix and a unique tail, so that leftovers of
// a killed write can be found and removed.
inline constexpr const char* TEMP_SUFFIX = ".tmp";

// Writes `bytes` to `file`. On failure returns false with the reason in `error` (the caller names the
// file) and leaves no temporary file behind. An existing target that is not a regular file (a folder,
// a device, a pipe) is refused rather than replaced.
bool WriteAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error);

}  // namespace Platform
