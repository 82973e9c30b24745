#pragma once
// The game's window: portrait, sized to fit the display, resizable with black bars around the
// 9:16 game view, drawn at the display's own pixel density. Headless, the view is a surface drawn
// by the software renderer, which serves screenshots with no display at all.
#include <functional>
#include <memory>
#include <string>

#include "engine/graphics/Texture.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Window {
public:
    struct Options {
        bool headless = false;
        int viewWidth = 1080;  // headless view size in pixels
        int viewHeight = 1920;
        std::string title = "Pulpstrike";
    };

    // Opens the window or the headless surface. False with the reason in `error`; with no display
    // the reason says so and names --headless.
    static bool Open(const Options& options, std::string* error);
    static void Close();
    static bool IsOpen() { return renderer_ != nullptr; }
    static bool IsHeadless() { return headless_; }
    // The SDL renderer in use ("opengl", "software", ...), for logs and measurements.
    static std::string RendererName();

    // Feeds the frame's SDL events to Input; false once the window was closed.
    static bool PollEvents();
    // Fits the 9:16 view into the window, clears the bars and sets the screen size.
    static void BeginFrame();
    static void Present();
    // The pixels of the game view as last drawn.
    static std::unique_ptr<Texture> Capture();

    // The game view inside the window's drawable pixels (x, y from the top-left).
    static Rect ViewRect() { return view_; }
    // Window (drawable) pixel from the top-left to screen pixel of the view (y up).
    static Vec2 WindowToScreen(Vec2 drawablePixel);

    // Asks the system to show `address` in its browser; false when nothing was asked, as with no
    // window or headless. The caller checks what the address may be.
    static bool OpenAddress(const std::string& address);
    // An input for tests: an opener that takes the address instead of the system; none restores it.
    using AddressOpener = std::function<bool(const std::string& address)>;
    static void SetAddressOpener(AddressOpener opener) { addressOpener_ = std::move(opener); }

private:
    static inline SDL_Window* window_ = nullptr;
    static inline SDL_Renderer* renderer_ = nullptr;
    static inline SDL_Surface* surface_ = nullptr;
    static inline bool headless_ = false;
    static inline bool ownsVideo_ = false;
    static inline Rect view_{0, 0, 1080, 1920};
    static inline float pointScale_ = 1;  // drawable pixels per window point
    static inline AddressOpener addressOpener_;
};

}  // namespace engine
