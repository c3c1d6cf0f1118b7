// PNG files of pictures and frames, written through SDL_image (opened on the first use). A file is
// written whole or not at all.
#pragma once

#include <filesystem>
#include <string>

#include "platform/Image.h"

struct SDL_Surface;

namespace Platform::Sdl {

// On failure `error` says why; the caller names the file.
bool SavePng(SDL_Surface* surface, const std::filesystem::path& file, std::string& error);
bool SavePng(const Image& image, const std::filesystem::path& file, std::string& error);

}  // namespace Platform::Sdl
