#include "platform/sdl/SdlPng.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/sdl/SdlLibrary.h"

namespace Platform::Sdl {

namespace {

// IMG_SavePNG, or null when SDL_image cannot be loaded.
decltype(&IMG_SavePNG) SavePngFunction(std::string& why) {
    static SdlLibrary library("SDL_image", {"libSDL2_image-2.0.so.0", "libSDL2_image.so"});
    static decltype(&IMG_SavePNG) save = nullptr;
    if (!save && library.Loaded()) library.Bind(save, "IMG_SavePNG");
    if (!save) why = library.Error();
    return save;
}

}  // namespace

bool SavePng(SDL_Surface* surface, const std::filesystem::path& file, std::string& error) {
    std::string why;
    auto save = SavePngFunction(why);
    if (!save) {
        error = "cannot write " + file.string() + ": " + why;
        return false;
    }
    if (save(surface, file.c_str()) != 0) {
        error = "cannot write " + file.string() + ": " + SDL_GetError();
        return false;
    }
    return true;
}

bool SavePng(const Image& image, const std::filesystem::path& file, std::string& error) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.Pixels()), image.Width(),
                                                              image.Height(), 32, image.Width() * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = std::string("cannot wrap the picture: ") + SDL_GetError();
        return false;
    }
    const bool ok = SavePng(surface, file, error);
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace Platform::Sdl
