#include "platform/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/SoftwareRenderer.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlPng.h"
#include "platform/sdl/SdlText.h"

namespace Platform::Sdl {

namespace {

std::string SdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

constexpr const char* NO_DISPLAY = "there is no display to open a window on ({}); --headless runs without one";

// SDL falls back to its off-screen driver when no display answers: the game would then run unseen for
// ever. That driver (or the dummy one) counts as a display only when the user named it.
void CheckDisplay() {
    const char* named = SDL_getenv("SDL_VIDEODRIVER");
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !(named && *named)) {
        SDL_Quit();
        throw NoDisplay(fmt::format(NO_DISPLAY, "SDL found only its " + driver + " driver"));
    }
}

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Key names the game and the script driver use.
std::string KeyName(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return "back";
        case SDLK_LEFT: return "left";
        case SDLK_RIGHT: return "right";
        case SDLK_SPACE: return "space";
        default: break;
    }
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>('a' + (key - SDLK_a)));
    return {};
}

class SdlBackend : public Backend {
public:
    SdlBackend(const BackendOptions& options, Runtime& runtime) : m_headless(options.headless) {
        const int w = static_cast<int>(options.screen.x);
        const int h = static_cast<int>(options.screen.y);
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        if (m_headless) {
            // No video subsystem at all: our own software renderer draws into a memory surface, so no
            // GL stack is loaded.
            if (SDL_Init(0) != 0) throw std::runtime_error(SdlError("SDL_Init"));
            m_size = {w, h};
        } else {
            if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
                throw NoDisplay(fmt::format(NO_DISPLAY, SdlError("SDL_Init")));
            CheckDisplay();
            m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
            if (!m_window) throw std::runtime_error(SdlError("SDL_CreateWindow"));
            m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
            if (!m_renderer) throw std::runtime_error(SdlError("SDL_CreateRenderer"));
            // The game keeps its logical screen when the window is resized: letterboxed.
            SDL_RenderSetLogicalSize(m_renderer, w, h);
            SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
        }
        runtime.SetText(std::make_unique<SdlText>());
    }

    void OpenAudio(Runtime& runtime) override {
        if (auto audio = SdlAudio::Open()) runtime.SetAudio(std::move(audio));
    }

    ~SdlBackend() override {
        for (auto& [id, t] : m_textures) SDL_DestroyTexture(t.texture);
        if (m_renderer) SDL_DestroyRenderer(m_renderer);
        if (m_surface) SDL_FreeSurface(m_surface);
        if (m_window) SDL_DestroyWindow(m_window);
        SDL_Quit();
    }

    void PumpEvents(Runtime& runtime) override {
        SDL_Event e;
        bool redraw = false;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT: runtime.app.Quit(); break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT)
                        runtime.input.Press({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                    break;
                case SDL_MOUSEMOTION:
                    runtime.input.Move({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT) {
                        runtime.input.Move({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                        runtime.input.Release();
                    }
                    break;
                case SDL_KEYDOWN:
                    if (!e.key.repeat)
                        if (auto name = KeyName(e.key.keysym.sym); !name.empty()) runtime.input.Key(name);
                    break;
                case SDL_APP_WILLENTERBACKGROUND: runtime.world.SetPaused(true); break;
                case SDL_APP_DIDENTERFOREGROUND: runtime.world.SetPaused(false); break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) runtime.world.SetPaused(true);
                    if (e.window.event == SDL_WINDOWEVENT_RESTORED) runtime.world.SetPaused(false);
                    if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                        redraw = true;
                    break;
                default: break;
            }
        }
        if (redraw) Draw(m_last);
    }

    void Draw(const DrawList& list) override {
        if (&list != &m_last) m_last = list;
        if (m_headless) {
            if (!m_surface) MakeFrame();
            m_software.Draw(list, static_cast<uint32_t*>(m_surface->pixels), m_surface->w, m_surface->h,
                            m_surface->pitch / 4);
            return;
        }
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        for (const DrawItem& item : list) DrawOne(item);
        SDL_RenderPresent(m_renderer);
        DropUnusedTextures();
    }

    void DropFrame() override {
        if (!m_headless || !m_surface) return;
        SDL_FreeSurface(m_surface);
        m_surface = nullptr;
        m_frame.reset();
        m_software.Forget();
    }

    bool SaveScreenshot(const std::filesystem::path& file, std::string& error) override {
        if (m_headless && !m_surface) Draw(m_last);
        SDL_Surface* shot = m_surface;
        SDL_Surface* owned = nullptr;
        if (!m_headless) {
            int w = 0, h = 0;
            if (SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0) {
                error = SdlError("SDL_GetRendererOutputSize");
                return false;
            }
            Draw(m_last);  // the back buffer is undefined after a present: draw it again
            owned = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
            if (!owned || SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, owned->pixels,
                                               owned->pitch) != 0) {
                error = SdlError("SDL_RenderReadPixels");
                if (owned) SDL_FreeSurface(owned);
                return false;
            }
            shot = owned;
        }
        const bool ok = SavePng(shot, file, error);
        if (owned) SDL_FreeSurface(owned);
        return ok;
    }

private:
    // Headless: the frame is an Image of ours that SDL only wraps (for writing PNGs).
    void MakeFrame() {
        m_frame = std::make_unique<Image>(m_size.first, m_size.second, 0xFF000000u);
        m_surface = SDL_CreateRGBSurfaceWithFormatFrom(m_frame->Pixels(), m_size.first, m_size.second, 32,
                                                       m_size.first * 4, SDL_PIXELFORMAT_ARGB8888);
        if (!m_surface) throw std::runtime_error(SdlError("SDL_CreateRGBSurfaceWithFormatFrom"));
        m_software.Forget();  // new pixels, even if at the old address
    }

    struct Texture {
        std::weak_ptr<const Image> image;
        SDL_Texture* texture;
    };

    SDL_Texture* TextureFor(const ImagePtr& image) {
        if (auto it = m_textures.find(image->Id()); it != m_textures.end()) return it->second.texture;
        SDL_Texture* t = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           image->Width(), image->Height());
        if (!t) {
            Log::Error("Render: cannot make a {}x{} texture: {}", image->Width(), image->Height(), SDL_GetError());
            return nullptr;
        }
        SDL_UpdateTexture(t, nullptr, image->Pixels(), image->Width() * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        m_textures.emplace(image->Id(), Texture{image, t});
        return t;
    }

    // Images that nothing holds any more (old text labels) give their texture back.
    void DropUnusedTextures() {
        for (auto it = m_textures.begin(); it != m_textures.end();) {
            if (it->second.image.expired()) {
                SDL_DestroyTexture(it->second.texture);
                it = m_textures.erase(it);
            } else {
                ++it;
            }
        }
    }

    void DrawOne(const DrawItem& item) {
        const float fill = std::clamp(item.fill, 0.0f, 1.0f);
        SDL_FRect dst{item.rect.centre.x - item.rect.size.x / 2, item.rect.centre.y - item.rect.size.y / 2,
                      item.rect.size.x * fill, item.rect.size.y};
        if (!item.image) {
            SDL_SetRenderDrawColor(m_renderer, Channel(item.color.r), Channel(item.color.g), Channel(item.color.b),
                                   Channel(item.color.a));
            SDL_RenderFillRectF(m_renderer, &dst);
            return;
        }
        SDL_Texture* t = TextureFor(item.image);
        if (!t) return;
        SDL_SetTextureColorMod(t, Channel(item.color.r), Channel(item.color.g), Channel(item.color.b));
        SDL_SetTextureAlphaMod(t, Channel(item.color.a));
        const SDL_Rect src{0, 0, std::max(1, static_cast<int>(std::lround(item.image->Width() * fill))),
                           item.image->Height()};
        SDL_RenderCopyF(m_renderer, t, &src, &dst);
    }

    bool m_headless;
    SDL_Window* m_window = nullptr;
    std::pair<int, int> m_size;      // headless: the frame's width and height
    std::unique_ptr<Image> m_frame;  // headless: the pixels m_surface shows, while they are needed
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::map<uint64_t, Texture> m_textures;
    SoftwareRenderer m_software;
    DrawList m_last;
};

}  // namespace

std::unique_ptr<Backend> CreateBackend(const BackendOptions& options, Runtime& runtime) {
    if (options.headless) {
        // Dummy audio: the mixer runs (so sounds are exercised) but nothing reaches a device.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    return std::make_unique<SdlBackend>(options, runtime);
}

}  // namespace Platform::Sdl
