// The bare SDL loop that play is measured against: a 540 x 960 window drawing one full-screen picture and
// 100 turning 64-pixel sprites each frame, uncapped. Prints one JSON line with its median and
// 99th-percentile frame time and its peak memory. With a cap it holds that many frames a second, as the
// game does, runs for a number of seconds and adds the CPU time the process spent over them, all
// threads (the driver's included) counted.
//   bare-loop [--frames N] [--warmup N] [--cap FPS [--seconds S]]
#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "speed/FrameTimes.h"
#include "speed/Memory.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kSpriteCount = 100;
constexpr int kSpriteSize = 64;
constexpr int kColumns = 10;
constexpr int kDefaultFrames = 3000;
constexpr int kDefaultWarmup = 120;
constexpr int kDefaultCappedSeconds = 10;
constexpr double kDegreesPerSecond = 90;
constexpr float kPi = 3.14159265f;

// frames sets the length of an uncapped run and seconds that of a capped one; the warmup frames
// come before the measuring in both.
struct Options {
    int frames = kDefaultFrames;
    int warmup = kDefaultWarmup;
    int cap = 0;  // frames a second; 0: uncapped
    int seconds = kDefaultCappedSeconds;
};

// User and system time of the whole process so far.
double CpuSeconds() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(use.ru_utime) + seconds(use.ru_stime);
}

// Accepts a whole decimal number from 0 to 100,000,000 and otherwise leaves out unchanged. The end
// pointer refuses empty text and trailing characters, as in 12x; a number too large for long comes
// back from strtol as its limit, which the upper bound refuses. That bound also keeps warmup +
// frames + 1 in main within an int.
bool ParseCount(const char* text, int& out) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < 0 || v > 100'000'000) return false;
    out = static_cast<int>(v);
    return true;
}

// A missing, malformed or out-of-range value falls through to the usage line just as an unknown
// option does, so --frames 0 is refused while --warmup 0 passes. The extra step of i skips the
// value just read.
bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--frames") && hasValue && ParseCount(argv[i + 1], o.frames) && o.frames > 0) {
            ++i;
        } else if (!std::strcmp(argv[i], "--warmup") && hasValue && ParseCount(argv[i + 1], o.warmup)) {
            ++i;
        } else if (!std::strcmp(argv[i], "--cap") && hasValue && ParseCount(argv[i + 1], o.cap) && o.cap > 0 &&
                   o.cap <= 1000) {
            ++i;
        } else if (!std::strcmp(argv[i], "--seconds") && hasValue && ParseCount(argv[i + 1], o.seconds) &&
                   o.seconds > 0) {
            ++i;
        } else {
            std::fprintf(stderr, "usage: bare-loop [--frames N] [--warmup N] [--cap FPS [--seconds S]]\n");
            return false;
        }
    }
    return true;
}

// A full-screen picture with some detail, so that it is not a flat fill the driver could shortcut.
SDL_Surface* MakeBackdrop() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Red climbs from 40 in the top row to 159 in the last, blue falls from 160 to 61
            // across the width, and green alternates in 30-pixel squares. Multiplying before
            // dividing keeps the integer gradients from collapsing to one value.
            auto r = static_cast<Uint8>(40 + 120 * y / kHeight);
            auto g = static_cast<Uint8>(((x / 30 + y / 30) % 2) ? 90 : 70);
            auto b = static_cast<Uint8>(160 - 100 * x / kWidth);
            px[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, r, g, b, 255);
        }
    }
    return s;
}

// A round fruit with a notch, so that its turning shows.
SDL_Surface* MakeSprite() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSpriteSize, kSpriteSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    auto* px = static_cast<Uint32*>(s->pixels);
    float half = kSpriteSize / 2.0f;
    for (int y = 0; y < kSpriteSize; ++y) {
        for (int x = 0; x < kSpriteSize; ++x) {
            float dx = static_cast<float>(x) + 0.5f - half, dy = static_cast<float>(y) + 0.5f - half;
            float d = std::sqrt(dx * dx + dy * dy);
            bool notch = dy < 0 && std::fabs(dx) < 4;
            // Opaque up to 31 pixels from the centre, half transparent in the last pixel and clear
            // from 32 on, which softens the rim.
            Uint8 alpha = d < half - 1 ? 255 : d < half ? 128 : 0;
            Uint32 c = notch ? SDL_MapRGBA(s->format, 250, 240, 200, alpha)
                             : SDL_MapRGBA(s->format, 230, static_cast<Uint8>(120 + d * 2), 40, alpha);
            px[y * (s->pitch / 4) + x] = c;
        }
    }
    return s;
}

// Takes over the surface and frees it whether or not the texture was made. A null surface passes
// through as a null texture, so main has just the two textures to check.
SDL_Texture* ToTexture(SDL_Renderer* r, SDL_Surface* s) {
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) return 2;
    // Set before the renderer is created, because SDL reads the hint then; waiting for the display
    // would otherwise count in the frame times.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare-loop: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare loop", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth,
                                          kHeight, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    // Without an accelerated renderer, takes whatever SDL can offer; the name in the printed line
    // tells which one was used.
    if (!renderer && window) renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_Texture* backdrop = renderer ? ToTexture(renderer, MakeBackdrop()) : nullptr;
    SDL_Texture* sprite = renderer ? ToTexture(renderer, MakeSprite()) : nullptr;
    if (!backdrop || !sprite) {
        std::fprintf(stderr, "bare-loop: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);

    speed::FrameTimes times(static_cast<size_t>(options.frames));
    using Clock = std::chrono::steady_clock;
    auto begin = Clock::now();
    auto since = [&](Clock::time_point t) { return std::chrono::duration<double>(t - begin).count(); };
    auto drawFrame = [&](double seconds) {
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
        for (int i = 0; i < kSpriteCount; ++i) {
            float phase = static_cast<float>(i) * 2 * kPi / kSpriteCount;
            float t = static_cast<float>(seconds);
            // The cells are 54 x 96, so 64-pixel sprites overlap their neighbours in a row. Sprite
            // 23 belongs to column 3, row 2, whose cell starts at 162, 192, and it circles there
            // with a radius of 8 pixels.
            int cellW = kWidth / kColumns, cellH = kHeight / (kSpriteCount / kColumns);
            SDL_FRect at{static_cast<float>((i % kColumns) * cellW) + 8 * std::sin(t + phase) - 10,
                         static_cast<float>((i / kColumns) * cellH) + 8 * std::cos(t + phase) + 10, kSpriteSize,
                         kSpriteSize};
            // Sprites turn at 90, 180 or 270 degrees a second by index, each starting 36 degrees
            // after the one before. Sprite 1 after one second stands at 180 + 36 = 216.
            double angle = std::fmod(seconds * kDegreesPerSecond * (1 + i % 3) + i * 36.0, 360.0);
            SDL_RenderCopyExF(renderer, sprite, nullptr, &at, angle, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderPresent(renderer);
    };
    bool quit = false;
    auto pollEvents = [&] {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) quit = true;
    };
    double cpuSeconds = -1, measuredSeconds = 0;
    if (options.cap == 0) {
        // The extra frame is there because the first Tick only starts the clock: with the
        // defaults, frame 120 starts it and frames 121 to 3120 give the 3000 times.
        for (int frame = 0; frame < options.warmup + options.frames + 1 && !quit; ++frame) {
            pollEvents();
            drawFrame(since(Clock::now()));
            if (frame == options.warmup) times.Clear();
            if (frame >= options.warmup) times.Tick();
        }
    } else {
        // Held as the game's main loop holds it: each frame waits for its slot, and a stall starts the
        // count afresh. Frame times are then the busy part of each frame.
        double period = 1.0 / options.cap, nextAt = 0, cpuAtStart = 0, measureFrom = 0;
        for (int frame = 0; !quit; ++frame) {
            if (frame == options.warmup) {
                measureFrom = since(Clock::now());
                cpuAtStart = CpuSeconds();
            }
            bool measuring = frame >= options.warmup;
            // Checked before drawing, so the run ends between two frames and can last slightly
            // longer than asked; measuredSeconds holds the real length.
            if (measuring && since(Clock::now()) - measureFrom >= options.seconds) break;
            auto frameStart = Clock::now();
            pollEvents();
            drawFrame(since(frameStart));
            auto frameEnd = Clock::now();
            if (measuring) times.Add(std::chrono::duration<double, std::milli>(frameEnd - frameStart).count());
            // The next slot is reckoned from the last slot, not from the last wake-up, so sleeps
            // that run over do not add up.
            nextAt += period;
            // At a cap of 50 the period is 20 ms. If a slot is due at 100 ms and the frame ends at
            // 115, the slot is kept and the next frames catch up. If it ends at 130, it is more
            // than a period late, so the count restarts from 130 instead of rushing out frames to
            // make up.
            if (nextAt < since(frameEnd) - period) nextAt = since(frameEnd);
            double wait = nextAt - since(Clock::now());
            if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
        measuredSeconds = since(Clock::now()) - measureFrom;
        cpuSeconds = CpuSeconds() - cpuAtStart;
    }
    double peak = speed::PeakRssMb().value_or(-1);
    std::printf(
        "{\"median_ms\":%.4f,\"p99_ms\":%.4f,\"peak_rss_mb\":%.1f,\"frames\":%zu,\"renderer\":\"%s\","
        "\"video\":\"%s\"",
        times.Median(), times.Percentile(99), peak, times.Count(), info.name ? info.name : "",
        SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "");
    if (options.cap > 0)
        std::printf(",\"cap\":%d,\"seconds\":%.3f,\"cpu_seconds\":%.4f", options.cap, measuredSeconds, cpuSeconds);
    std::printf("}\n");
    // Textures belong to their renderer and the renderer to its window, so they go before what
    // they depend on.
    SDL_DestroyTexture(sprite);
    SDL_DestroyTexture(backdrop);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
