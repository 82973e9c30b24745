/*
 * Owns the SDL window, or a memory surface when headless, together with the renderer that draws
 * into it. Each frame PollEvents turns SDL events into Input's queue, BeginFrame fits a 9:16 view
 * into the output and tells Screen its size, and Present shows the result. Pointer mapping, text
 * placement and Capture all rely on the view and point scale that BeginFrame last computed. Three
 * spaces meet here: window points, output pixels, and view pixels counted from the bottom left.
 */
#include "engine/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Log.h"
#include "engine/window/Input.h"

namespace engine {
namespace {

constexpr float kAspect = 9.0f / 16.0f;  // width over height of the game view
constexpr float kDisplayShare = 0.9f;    // of the usable display height that the window takes

// SDL can start its video part on these drivers though they show nothing, so a successful init
// alone does not prove there is a display.
bool NoDisplay(const char* driver) {
    return !driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0;
}

}  // namespace

// Closes what was open first, so it can be called again. On failure it returns false with
// everything it made released; error may be null.
bool Window::Open(const Options& o, std::string* error) {
    Close();
    headless_ = o.headless;
    if (headless_) {
        // At least one pixel each way, as an empty surface could not be drawn into.
        int w = std::max(1, o.viewWidth), h = std::max(1, o.viewHeight);
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (!renderer_) {
            if (error) *error = std::string("cannot make the headless surface: ") + SDL_GetError();
            Close();
            return false;
        }
        view_ = Rect{0, 0, float(w), float(h)};
        Renderer::Attach(renderer_);
        Screen::SetSize(w, h);
        return true;
    }
    // Touches then arrive as mouse events too, and PollEvents needs no touch cases.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            if (error) *error = "no display found (" + std::string(SDL_GetError()) + "); run with --headless";
            return false;
        }
        // Set only when the video part was started here, so that Close leaves alone one that was
        // already running.
        ownsVideo_ = true;
    }
    if (NoDisplay(SDL_GetCurrentVideoDriver())) {
        if (error) *error = "no display found; run with --headless to play without a window";
        Close();
        return false;
    }
    // These values stand if both queries below fail.
    SDL_Rect usable{0, 0, 1080, 1920};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    // A usable height of 1000 gives a window 900 high and 506 wide.
    int h = std::max(320, int(usable.h * kDisplayShare));
    int w = std::max(180, int(std::lround(h * kAspect)));
    // On a narrow display the width decides instead: 400 usable gives 360 by 640.
    if (w > usable.w) {
        w = int(usable.w * kDisplayShare);
        h = int(std::lround(w / kAspect));
    }
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        if (error) *error = std::string("cannot open the window: ") + SDL_GetError() + "; run with --headless";
        Close();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 180, 320);
    // No vertical sync: the main loop holds the frame rate at 60 whatever the display does.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    // The software renderer is the fallback where no accelerated one can be made.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        if (error) *error = std::string("cannot draw in the window: ") + SDL_GetError();
        Close();
        return false;
    }
    Renderer::Attach(renderer_);
    Log::Info("drawing with the " + RendererName() + " renderer");
    SDL_StartTextInput();
    // Sets the view and the Screen size now, so that code running before the first frame already
    // sees them.
    BeginFrame();
    return true;
}

// The renderer is detached before it is destroyed, and destroyed before the surface or window it
// draws into. Each handle is nulled, so calling this again, or after a half-finished Open, frees
// nothing twice.
void Window::Close() {
    Renderer::Attach(nullptr);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    ownsVideo_ = false;
}

std::string Window::RendererName() {
    SDL_RendererInfo info{};
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return "none";
    return info.name ? info.name : "unknown";
}

// Takes output pixels, not window points, and flips y. With the view at y 20 and 600 high, p.y 20
// gives 600 and p.y 620 gives 0. A point on the black bars falls outside the view's range and is
// not clamped.
Vec2 Window::WindowToScreen(Vec2 p) {
    return {p.x - view_.x, view_.height - (p.y - view_.y)};
}

bool Window::OpenAddress(const std::string& address) {
    // A set opener takes over completely, headless runs included.
    if (addressOpener_) return addressOpener_(address);
    if (!window_ || headless_) return false;
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning(std::string("cannot open the address: ") + SDL_GetError());
        return false;
    }
    return true;
}

namespace {
// Leaves out untouched when it returns false, so callers must test the result before reading the
// key.
bool MapKey(SDL_Keycode k, Key* out) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            *out = Key::Escape;
            return true;
        case SDLK_BACKSPACE:
            *out = Key::Backspace;
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            *out = Key::Return;
            return true;
        case SDLK_DELETE:
            *out = Key::Delete;
            return true;
        case SDLK_LEFT:
            *out = Key::Left;
            return true;
        case SDLK_RIGHT:
            *out = Key::Right;
            return true;
        case SDLK_HOME:
            *out = Key::Home;
            return true;
        case SDLK_END:
            *out = Key::End;
            return true;
        case SDLK_a:
            *out = Key::A;
            return true;
        case SDLK_d:
            *out = Key::D;
            return true;
        case SDLK_w:
            *out = Key::W;
            return true;
        case SDLK_s:
            *out = Key::S;
            return true;
        default:
            return false;
    }
}
}  // namespace

// Returns false once a quit was seen, but still drains the remaining events. Headless there is
// nothing to poll, and input comes only from direct injection.
bool Window::PollEvents() {
    if (headless_ || !window_) return true;
    bool open = true;
    Rect area;
    if (Input::TakeTextInputArea(&area)) {
        // The reverse of WindowToScreen: SDL wants the top edge counted downwards. In a view 1920
        // high at y 0, an area at y 100 and 50 high starts at 1770.
        SDL_Rect r{int(area.x + view_.x), int(view_.y + view_.height - (area.y + area.height)), int(area.width),
                   int(area.height)};
        // SDL takes this rectangle in window points, so pixels are divided by the scale that
        // pointer positions are multiplied by.
        if (pointScale_ > 0)
            r = SDL_Rect{int(r.x / pointScale_), int(r.y / pointScale_), int(r.w / pointScale_),
                         int(r.h / pointScale_)};
        SDL_SetTextInputRect(&r);
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    Input::InjectPointerDown(WindowToScreen(Vec2(e.button.x, e.button.y) * pointScale_));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    Input::InjectPointerUp(WindowToScreen(Vec2(e.button.x, e.button.y) * pointScale_));
                break;
            case SDL_MOUSEMOTION:
                // SDL reports the mouse in window points; on a high-density display they must
                // become pixels before the view's offset is taken off.
                Input::InjectPointerMove(WindowToScreen(Vec2(e.motion.x, e.motion.y) * pointScale_));
                break;
            case SDL_MOUSEWHEEL:
                Input::InjectScroll(Vec2(e.wheel.preciseX, e.wheel.preciseY));
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                Key k;
                if (!e.key.repeat && MapKey(e.key.keysym.sym, &k)) Input::InjectKey(k, e.type == SDL_KEYDOWN);
                // Held editing keys repeat as new presses.
                if (e.key.repeat && e.type == SDL_KEYDOWN && MapKey(e.key.keysym.sym, &k) && k != Key::Escape) {
                    // Input reports a press only for a key that is not held, so a release goes
                    // first. As a key changes once a frame, the new press shows a frame after that
                    // release.
                    Input::InjectKey(k, false);
                    Input::InjectKey(k, true);
                }
                break;
            }
            case SDL_TEXTINPUT:
                Input::InjectText(e.text.text);
                // Committed text ends the composition; otherwise the composed string would remain
                // beside the typed one.
                Input::SetComposition("");
                break;
            case SDL_TEXTEDITING:
                Input::SetComposition(e.edit.text);
                break;
            default:
                break;
        }
    }
    return open;
}

// Recomputes the view every frame, which is how a resize or a move to a display of another density
// takes effect.
void Window::BeginFrame() {
    if (!renderer_) return;
    if (headless_) {
        Screen::SetSize(int(view_.width), int(view_.height));
        return;
    }
    Renderer::Flush();
    int ow = 0, oh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    SDL_GetWindowSize(window_, &ww, &wh);
    // Pixels per window point: 2 when a window 1080 points wide has an output of 2160 pixels.
    pointScale_ = ww > 0 ? float(ow) / float(ww) : 1;
    // Tries the full width first, then the full height if that is too tall. An output of 1000 by
    // 1600 would need a height of 1777, so the view becomes 900 by 1600 with bars 50 wide at the
    // sides.
    float vw = float(ow), vh = std::floor(ow / kAspect);
    if (vh > oh) {
        vh = float(oh);
        vw = std::floor(oh * kAspect);
    }
    view_ = Rect{std::floor((ow - vw) / 2), std::floor((oh - vh) / 2), vw, vh};
    SDL_RenderSetViewport(renderer_, nullptr);
    // The clear covers the whole output, which makes the bars black.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect vp{int(view_.x), int(view_.y), int(view_.width), int(view_.height)};
    // From here on drawing coordinates count from the view's corner and are clipped to it.
    SDL_RenderSetViewport(renderer_, &vp);
    Screen::SetSize(int(view_.width), int(view_.height));
}

void Window::Present() {
    if (!renderer_ || headless_) return;
    Renderer::Flush();
    SDL_RenderPresent(renderer_);
}

// Call it after drawing and before Present, since the back buffer's content is not kept once
// shown. Returns null without a renderer or when the pixels cannot be read.
std::unique_ptr<Texture> Window::Capture() {
    if (!renderer_) return nullptr;
    int w = int(view_.width), h = int(view_.height);
    auto t = std::make_unique<Texture>(w, h);
    SDL_Rect r{0, 0, w, h};  // relative to the viewport
    Renderer::Flush();
    if (headless_) {
        // SDL batches its draw commands; they must reach the surface before its memory is read
        // directly.
        SDL_RenderFlush(renderer_);
        SDL_LockSurface(surface_);
        auto& bytes = t->MutableBytes();
        // Copied row by row because the surface's pitch may be wider than w * 4 bytes.
        for (int y = 0; y < h; ++y)
            std::memcpy(&bytes[size_t(y) * w * 4], static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch,
                        size_t(w) * 4);
        SDL_UnlockSurface(surface_);
    } else if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, t->MutableBytes().data(), w * 4) != 0) {
        Log::Error(std::string("cannot read the window's pixels: ") + SDL_GetError());
        return nullptr;
    }
    // What was drawn is opaque; the surface may keep the alpha of blended pixels.
    auto& bytes = t->MutableBytes();
    // The bytes run R, G, B, A, so alpha is at 3, 7, 11 and so on.
    for (size_t i = 3; i < bytes.size(); i += 4) bytes[i] = 255;
    return t;
}

}  // namespace engine
