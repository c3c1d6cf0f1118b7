#include "platform/sdl/SdlPng.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "platform/AtomicWrite.h"
#include "platform/sdl/SdlLibrary.h"

namespace Platform::Sdl {

namespace {

// IMG_SavePNG_RW, or null when SDL_image cannot be loaded.
decltype(&IMG_SavePNG_RW) SavePngFunction(std::string& why) {
    static SdlLibrary library("SDL_image", {"libSDL2_image-2.0.so.0", "libSDL2_image.so"});
    static decltype(&IMG_SavePNG_RW) save = nullptr;
    if (!save && library.Loaded()) library.Bind(save, "IMG_SavePNG_RW");
    if (!save) why = library.Error();
    return save;
}

// An SDL stream that appends to a string: the PNG is made in memory, so that the file is written in one
// checked step (SDL_image's own file writing does not report a full disk).
struct MemoryStream {
    static size_t Write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
        Bytes(rw).append(static_cast<const char*>(data), size * count);
        return count;
    }
    static std::string& Bytes(SDL_RWops* rw) { return *static_cast<std::string*>(rw->hidden.unknown.data1); }
    static Sint64 Size(SDL_RWops* rw) { return static_cast<Sint64>(Bytes(rw).size()); }
    // Only "where am I" is needed: the encoder writes straight through.
    static Sint64 Seek(SDL_RWops* rw, Sint64 offset, int whence) {
        if (offset == 0 && whence != RW_SEEK_SET) return Size(rw);
        return SDL_SetError("the PNG stream cannot seek");
    }
    static size_t Read(SDL_RWops*, void*, size_t, size_t) { return 0; }
    // The stream is freed by its owner, not through SDL_RWclose.
    static int Close(SDL_RWops*) { return 0; }
};

}  // namespace

bool SavePng(SDL_Surface* surface, const std::filesystem::path& file, std::string& error) {
    std::string why;
    auto save = SavePngFunction(why);
    if (!save) {
        error = why;
        return false;
    }
    const std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)> rw(SDL_AllocRW(), SDL_FreeRW);
    if (!rw) {
        error = SDL_GetError();
        return false;
    }
    std::string png;
    rw->hidden.unknown.data1 = &png;
    rw->write = MemoryStream::Write;
    rw->size = MemoryStream::Size;
    rw->seek = MemoryStream::Seek;
    rw->read = MemoryStream::Read;
    rw->close = MemoryStream::Close;
    if (save(surface, rw.get(), 0) != 0) {
        error = std::string("cannot make the PNG: ") + SDL_GetError();
        return false;
    }
    return WriteAtomically(file, png, error);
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
