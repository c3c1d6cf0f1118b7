#include "platform/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/Log.h"
#include "platform/LowMemory.h"
#include "platform/Runtime.h"
#include "platform/SoftwareRenderer.h"
#include "platform/WindowLayout.h"
#include "platform/sdl/LateText.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlPng.h"
#include "platform/sdl/SdlWindow.h"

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

// Whether the renderer draws on the CPU: SDL's own software renderer, or a GL that is only Mesa's
// llvmpipe, softpipe or swrast (a virtual machine, a remote desktop, Xvfb). Both repaint the whole
// window every frame; our renderer repaints only what changed and is then far cheaper.
bool DrawsOnTheCpu(SDL_Renderer* renderer, std::string& what) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    what = info.name;
    if (info.flags & SDL_RENDERER_SOFTWARE) return true;
    if (what.rfind("opengl", 0) != 0) return false;
    // The renderer's context is current once it is made.
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(0x1F01) : nullptr;  // GL_RENDERER
    if (!name) return false;
    what += std::string(" on ") + reinterpret_cast<const char*>(name);
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (what.find(cpu) != std::string::npos) return true;
    return false;
}

// Whether the window's pixels are its points (no high-density scaling).
bool OnePixelAPoint(SDL_Window* window) {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GetWindowSizeInPixels(window, &pw, &ph);
    return w == pw && h == ph;
}

// The window's pixels can be drawn by our renderer when they are 0x00RRGGBB or 0xAARRGGBB words.
bool Drawable(const SDL_Surface* s) {
    const SDL_PixelFormat* f = s->format;
    return f->BytesPerPixel == 4 && f->Rmask == 0x00FF0000u && f->Gmask == 0x0000FF00u && f->Bmask == 0x000000FFu &&
           s->pitch % 4 == 0;
}

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Key names the game and the script driver use. Ctrl with a letter is "ctrl+" and the letter; keys
// held with Alt or the system key belong to the desktop and are not passed on.
std::string KeyName(SDL_Keycode key, Uint16 mod) {
    if (mod & (KMOD_ALT | KMOD_GUI)) return {};
    const bool letter = key >= SDLK_a && key <= SDLK_z;
    if (mod & KMOD_CTRL) return letter ? "ctrl+" + std::string(1, static_cast<char>(key)) : std::string();
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return "back";
        case SDLK_LEFT: return "left";
        case SDLK_RIGHT: return "right";
        case SDLK_SPACE: return "space";
        default: break;
    }
    if (letter) return std::string(1, static_cast<char>(key));
    return {};
}

class SdlBackend : public Backend {
public:
    explicit SdlBackend(const BackendOptions& options)
        : m_headless(options.headless), m_logical(options.screen) {
        const int w = static_cast<int>(options.screen.x);
        const int h = static_cast<int>(options.screen.y);
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        if (m_headless) {
            // No video subsystem at all: our own software renderer draws into a memory surface, so no
            // GL stack is loaded.
            if (SDL_Init(0) != 0) throw std::runtime_error(SdlError("SDL_Init"));
            m_size = {w, h};
        } else {
            // Fingers are read as fingers; the mouse must not come back as a second, synthetic finger.
            SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
            // The Android back key is the game's back key, not the activity's "finish".
            SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
            if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
                throw NoDisplay(fmt::format(NO_DISPLAY, SdlError("SDL_Init")));
            CheckDisplay();
            m_window = std::make_unique<SdlWindow>(options.title, m_logical, options.windowStateFile);
#if !defined(__ANDROID__)
            // On a desktop our renderer, which repaints only what changed, draws into the window
            // itself: no GL stack is loaded (quicker to start and to end). A high-density window has
            // more pixels than its surface, and keeps the GPU for sharpness.
            if (OnePixelAPoint(m_window->Get())) DrawIntoTheWindow("the desktop");
#endif
            if (!m_windowPixels) {
                std::string what;
                m_renderer =
                    SDL_CreateRenderer(m_window->Get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
                    if (!m_renderer || DrawsOnTheCpu(m_renderer, what)) DrawIntoTheWindow(m_renderer ? what + " draws on the CPU" : "no GPU renderer");
            }
            if (!m_renderer && !m_windowPixels) throw std::runtime_error(SdlError("SDL_CreateRenderer"));
            if (m_renderer) SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
        }
    }

    void OpenText(Runtime& runtime) override {
        if (!runtime.Text()) runtime.SetText(std::make_unique<LateText>());
    }

    void OpenAudio(Runtime& runtime) override {
        if (m_headless) return;  // no sound device: the null device keeps what would have played
        if (auto audio = SdlAudio::Open()) runtime.SetAudio(std::move(audio));
    }

    ~SdlBackend() override {
        DropTextures();
        if (m_renderer) SDL_DestroyRenderer(m_renderer);
        if (m_surface) SDL_FreeSurface(m_surface);
        m_window.reset();
        // The window system lets go of the game while the sound device drains on its own thread.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        SdlAudio::JoinClosingAudio();
        SDL_Quit();
    }

    void PumpEvents(Runtime& runtime) override {
        if (!m_window) return;  // headless: no window, no events
        SDL_Event e;
        bool redraw = false;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                case SDL_APP_TERMINATING: runtime.app.Quit(); break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                case SDL_MOUSEMOTION: OnMouse(runtime.input, e); break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: OnFinger(runtime.input, e.tfinger); break;
                case SDL_KEYDOWN: OnKey(runtime, e.key); break;
                case SDL_APP_WILLENTERBACKGROUND: SetPaused(runtime, true); break;
                case SDL_APP_DIDENTERFOREGROUND: SetPaused(runtime, false); break;
                case SDL_APP_LOWMEMORY:
                    HandleLowMemory(runtime);
                    DropTextures();
                    redraw = true;
                    break;
                case SDL_WINDOWEVENT: redraw |= OnWindow(runtime, e.window); break;
                default: break;
            }
        }
        if (redraw) {
            m_pixelsStale = m_windowPixels;  // shown whole again
            Draw(m_last);
        }
    }

    void WaitUntil(std::chrono::steady_clock::time_point deadline, bool wakeOnInput) override {
        if (!m_window) return;
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
            if (left <= 0) return;
            SDL_PumpEvents();
            if (SDL_HasEvent(SDL_QUIT) || SDL_HasEvent(SDL_APP_TERMINATING)) return;
            const bool pending = SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
            if (pending && wakeOnInput) return;
            // Input already waits for the next frame; until then only a close is looked for.
            if (pending)
                SDL_Delay(static_cast<Uint32>(std::min<long long>(left, 2)));
            else
                SDL_WaitEventTimeout(nullptr, static_cast<int>(left));
        }
    }

    void Draw(const DrawList& list) override {
        if (&list != &m_last) m_last = list;
        if (m_headless) {
            if (!m_surface) MakeFrame();
            m_software.Draw(list, static_cast<uint32_t*>(m_surface->pixels), m_surface->w, m_surface->h,
                            m_surface->pitch / 4);
            return;
        }
        if (m_windowPixels) {
            DrawIntoWindowPixels(list);
            return;
        }
        // The logical screen fills as much of the drawable area as it can with its aspect kept; the
        // letterbox stays black, and nothing (the felt overhangs the screen) is drawn into it.
        m_view = FitViewport(DrawableSize(), m_logical);
        SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        const SDL_Rect clip{static_cast<int>(m_view.origin.x), static_cast<int>(m_view.origin.y),
                            static_cast<int>(m_view.size.x), static_cast<int>(m_view.size.y)};
        SDL_RenderSetClipRect(m_renderer, &clip);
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
        m_last.clear();  // a screenshot draws the list of its own frame
    }

    bool SaveScreenshot(const std::filesystem::path& file, std::string& error) override {
        if (m_headless && !m_surface) Draw(m_last);
        SDL_Surface* shot = m_surface;
        SDL_Surface* owned = nullptr;
        if (m_windowPixels) {
            shot = SDL_GetWindowSurface(m_window->Get());
            if (!shot) {
                error = SdlError("SDL_GetWindowSurface");
                return false;
            }
        } else if (!m_headless) {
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
    // Headless: the frame is an Image of ours that SDL only wraps (for writing PNGs). Left unset: the
    // renderer paints every pixel of a frame it has not drawn before.
    void MakeFrame() {
        m_frame = Image::Unpainted(m_size.first, m_size.second);
        m_surface = SDL_CreateRGBSurfaceWithFormatFrom(m_frame->Pixels(), m_size.first, m_size.second, 32,
                                                       m_size.first * 4, SDL_PIXELFORMAT_ARGB8888);
        if (!m_surface) throw std::runtime_error(SdlError("SDL_CreateRGBSurfaceWithFormatFrom"));
        m_software.Forget();  // new pixels, even if at the old address
    }

    // Switches from the renderer to our own, drawing straight into the window's pixels; keeps the
    // renderer when the window's pixels cannot be had or are of a form ours does not write.
    void DrawIntoTheWindow(const std::string& what) {
        // Otherwise SDL would show the window's pixels through a GL texture again.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (m_renderer) SDL_DestroyRenderer(m_renderer);
        m_renderer = nullptr;
        SDL_Surface* pixels = SDL_GetWindowSurface(m_window->Get());
        if (pixels && Drawable(pixels)) {
            m_windowPixels = true;
            Log::Info("Render: the game draws into the window itself ({})", what);
            return;
        }
        Log::Info("Render: the window's pixels cannot be drawn into ({}); SDL's renderer draws",
                  pixels ? SDL_GetPixelFormatName(pixels->format->format) : SDL_GetError());
        m_renderer = SDL_CreateRenderer(m_window->Get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window->Get(), -1, SDL_RENDERER_SOFTWARE);
    }

    // Our renderer paints what changed into the window's pixels, and only those rectangles are shown.
    void DrawIntoWindowPixels(const DrawList& list) {
        SDL_Surface* pixels = SDL_GetWindowSurface(m_window->Get());
        if (!pixels || !Drawable(pixels)) {
            Log::Error("Render: the window's pixels are gone: {}", pixels ? "a new form" : SDL_GetError());
            return;
        }
        const bool fresh = m_pixelsStale || pixels != m_shown.surface || pixels->w != m_shown.w || pixels->h != m_shown.h;
        if (fresh) {
            // A new or resized window: the letterbox is black, the screen is painted whole.
            SDL_FillRect(pixels, nullptr, SDL_MapRGB(pixels->format, 0, 0, 0));
            m_shown = {pixels, pixels->w, pixels->h};
            m_pixelsStale = false;
            m_software.Forget();
        }
        m_view = FitViewport({static_cast<float>(pixels->w), static_cast<float>(pixels->h)}, m_logical);
        const int x0 = static_cast<int>(std::lround(m_view.origin.x)), y0 = static_cast<int>(std::lround(m_view.origin.y));
        const int w = std::min(pixels->w - x0, static_cast<int>(std::lround(m_view.size.x)));
        const int h = std::min(pixels->h - y0, static_cast<int>(std::lround(m_view.size.y)));
        if (w <= 0 || h <= 0) return;
        const float k = m_view.scale;
        // A GPU filters a scaled picture linearly; so does our renderer, for the same look.
        m_software.SetSmoothScaling(k != 1);
        const DrawList* drawn = &list;
        if (k != 1) {
            m_scaled.assign(list.begin(), list.end());
            for (DrawItem& item : m_scaled) item.rect = {item.rect.centre * k, item.rect.size * k};
            drawn = &m_scaled;
        }
        const int pitch = pixels->pitch / 4;
        m_software.Draw(*drawn, static_cast<uint32_t*>(pixels->pixels) + static_cast<size_t>(y0) * pitch + x0, w, h,
                        pitch);
        if (fresh) {
            SDL_UpdateWindowSurface(m_window->Get());
            return;
        }
        m_rects.clear();
        for (const SoftwareRenderer::Box& b : m_software.Repainted())
            m_rects.push_back({x0 + b.x0, y0 + b.y0, b.x1 - b.x0, b.y1 - b.y0});
        if (!m_rects.empty()) SDL_UpdateWindowSurfaceRects(m_window->Get(), m_rects.data(), static_cast<int>(m_rects.size()));
    }

    // The renderer's pixels: more than the window's points on a high-density display.
    Vec2 DrawableSize() const {
        int w = 0, h = 0;
        if (!m_renderer || SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0) return m_window->Size();
        return {static_cast<float>(w), static_cast<float>(h)};
    }

    Vec2 ToLogical(Vec2 windowPoint) const {
        return WindowToLogical(windowPoint, m_window->Size(), DrawableSize(), m_logical);
    }

    // The mouse is the finger on a desk. Mouse events that SDL makes from touches are dropped: the
    // finger events carry those touches already.
    void OnMouse(Input& input, const SDL_Event& e) {
        if (e.type == SDL_MOUSEMOTION) {
            if (e.motion.which == SDL_TOUCH_MOUSEID || m_finger) return;
            input.Move(ToLogical({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
            return;
        }
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || m_finger) return;
        const Vec2 at = ToLogical({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            input.Press(at);
        } else {
            input.Move(at);
            input.Release();
        }
    }

    // One finger is the touch; others are ignored until it lifts (the game knows one touch only).
    void OnFinger(Input& input, const SDL_TouchFingerEvent& f) {
        if (f.touchId == SDL_MOUSE_TOUCHID) return;
        const Vec2 window = m_window->Size();
        const Vec2 at = ToLogical({f.x * window.x, f.y * window.y});
        if (f.type == SDL_FINGERDOWN) {
            if (m_finger || input.TouchHeld()) return;
            m_finger = f.fingerId;
            input.Press(at);
            return;
        }
        if (m_finger != f.fingerId) return;
        input.Move(at);
        if (f.type == SDL_FINGERUP) {
            input.Release();
            m_finger.reset();
        }
    }

    void OnKey(Runtime& runtime, const SDL_KeyboardEvent& k) {
        if (k.repeat) return;
        // Full screen is the window's business; Escape stays the back key.
        if (k.keysym.sym == SDLK_F11 && !(k.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI))) {
            m_window->ToggleFullscreen();
            return;
        }
        if (auto name = KeyName(k.keysym.sym, k.keysym.mod); !name.empty()) runtime.input.Key(name);
    }

    // Returns whether the window needs drawing again.
    bool OnWindow(Runtime& runtime, const SDL_WindowEvent& w) {
        switch (w.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_FOCUS_LOST: SetPaused(runtime, true); return false;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_FOCUS_GAINED: SetPaused(runtime, false); return true;
            case SDL_WINDOWEVENT_MOVED:
                m_window->NoteGeometry();
                return false;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                m_window->NoteGeometry();
                m_pixelsStale = true;
                return true;
            case SDL_WINDOWEVENT_EXPOSED: return true;
            default: return false;
        }
    }

    // As the app's own pause: what is stored is on the disk before the system may end a paused app.
    void SetPaused(Runtime& runtime, bool paused) {
        if (paused == runtime.world.Paused()) return;
        runtime.world.SetPaused(paused);
        if (!paused) return;
        runtime.prefs.Save();
        m_window->Remember();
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

    void DropTextures() {
        for (auto& [id, t] : m_textures) SDL_DestroyTexture(t.texture);
        m_textures.clear();
    }

    void DrawOne(const DrawItem& item) {
        const float fill = std::clamp(item.fill, 0.0f, 1.0f);
        const float k = m_view.scale;
        SDL_FRect dst{m_view.origin.x + (item.rect.centre.x - item.rect.size.x / 2) * k,
                      m_view.origin.y + (item.rect.centre.y - item.rect.size.y / 2) * k, item.rect.size.x * fill * k,
                      item.rect.size.y * k};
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
    Vec2 m_logical;
    Viewport m_view;
    std::optional<SDL_FingerID> m_finger;  // the finger that is the touch
    std::unique_ptr<SdlWindow> m_window;
    std::pair<int, int> m_size;      // headless: the frame's width and height
    std::shared_ptr<Image> m_frame;  // headless: the pixels m_surface shows, while they are needed
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    bool m_windowPixels = false;  // our renderer draws into the window's own pixels instead
    struct Shown {
        SDL_Surface* surface;
        int w, h;
    } m_shown{};                  // the window's pixels as last drawn
    bool m_pixelsStale = false;   // the window was resized since
    DrawList m_scaled;            // the list in window pixels, when the screen is scaled
    std::vector<SDL_Rect> m_rects;
    std::map<uint64_t, Texture> m_textures;
    SoftwareRenderer m_software;
    DrawList m_last;
};

}  // namespace

std::unique_ptr<Backend> CreateBackend(const BackendOptions& options) {
    if (options.headless) {
        // Dummy audio: the mixer runs (so sounds are exercised) but nothing reaches a device.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    return std::make_unique<SdlBackend>(options);
}

}  // namespace Platform::Sdl
