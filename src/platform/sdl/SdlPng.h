// PNG files of pictures and frames, written through SDL_image (opened on the first use).
#pragma once

#include <filesystem>
#include <string>

#include "platform/Image.h"

struct SDL_Surface;

namespace Platform::Sdl {

bool SavePng(SDL_Surface* surface, const std::filesystem::path& file, std::string& error);
bool SavePng(const Image& image, const std::filesystem::path& file, std::string& error);

}  // namespace Platform::Sdl
