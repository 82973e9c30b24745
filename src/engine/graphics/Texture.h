#pragma once
// A picture in memory: RGBA pixels that sprites, images and particles draw from. It reads PNG and
// JPEG, writes PNG and JPEG, resizes bilinearly, and uploads itself to the renderer when drawn.
//
// A picture made with DecodeLater keeps its encoded bytes and decodes on first need (a draw or a
// read of its pixels); once uploaded, its pixels are let go again until they are asked for, so
// that a picture is not held both decoded in memory and on the renderer. Headless runs, which
// seldom draw, decode almost nothing.
//
// Such a picture also goes to the renderer no larger than it is drawn: a full-screen backdrop in a
// window half the design's height is uploaded at half its size, and uploaded again, larger, only
// when it is drawn larger (the window grew, or the picture is drawn magnified). Its own pixels,
// read or saved, keep their full size.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Describe.h"
#include "engine/reflect/Math.h"

struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class Texture : public Object {
    DESCRIBED(Texture)
public:
    // A texture of `width` x `height` pixels, every one `fill`.
    Texture(int width = 1, int height = 1, Color fill = Color{0, 0, 0, 0});
    ~Texture() override;

    // Reads a PNG or JPEG from bytes or a file; none when the data is not a picture, or declares
    // a side over kMaxSide or more than kMaxPixels pixels.
    static constexpr uint32_t kMaxSide = 16384;
    static constexpr uint64_t kMaxPixels = 48ull << 20;
    static std::unique_ptr<Texture> Decode(const void* data, size_t size);
    static std::unique_ptr<Texture> Load(const std::filesystem::path& file);
    // A PNG whose size its header gives, decoded when first needed; none when the bytes do not
    // start as a PNG (Decode then tells whether they are a picture at all). Pixels that turn out
    // not to decode are logged and left transparent.
    static std::unique_ptr<Texture> DecodeLater(std::vector<uint8_t> bytes);

    int width() const { return width_; }
    int height() const { return height_; }

    // Pixels are addressed from the bottom-left corner, as sprites and texture rectangles are.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    void Fill(Color c);
    // Bytes R, G, B, A per pixel, rows from the top.
    const std::vector<uint8_t>& Bytes() const {
        EnsurePixels();
        return pixels_;
    }
    std::vector<uint8_t>& MutableBytes() {
        Changing();
        dirty_ = true;
        return pixels_;
    }
    // Marks the pixels changed, so that the next draw uploads them.
    void Apply() { dirty_ = true; }

    // A copy of `newWidth` x `newHeight` pixels sampled bilinearly (pixel centres aligned).
    std::unique_ptr<Texture> Resized(int newWidth, int newHeight) const;

    std::vector<uint8_t> EncodePng() const;
    std::vector<uint8_t> EncodeJpeg(int quality = 90) const;
    bool SavePng(const std::filesystem::path& file) const;

    // Linear filtering (true, the default) or nearest pixel.
    bool bilinear = true;

    // The renderer's copy, uploaded when the pixels changed or the renderer is new. `drawnScale` is
    // how many screen pixels one of the picture's pixels covers in the draw at hand. A picture is
    // never uploaded smaller than the screen's height over the design's, so that one shrunk by an
    // animation is not uploaded again at every step of it.
    SDL_Texture* Native(float drawnScale = 1);
    // The share of the full size at which the renderer's copy was last uploaded (0: none).
    float NativeScale() const { return native_ ? nativeScale_ : 0; }

    // An SDL surface over the pixels (for the encoders); the caller frees it.
    SDL_Surface* MakeSurface() const;

private:
    struct Undecoded {};
    Texture(Undecoded, int width, int height);
    // Decodes the pixels if they are not in memory.
    void EnsurePixels() const;
    // The pixels are about to change: they must be in memory, and stay there.
    void Changing();

    int width_ = 1, height_ = 1;
    mutable std::vector<uint8_t> pixels_;
    // The encoded picture, while the pixels are still what it decodes to.
    mutable std::shared_ptr<const std::vector<uint8_t>> encoded_;
    mutable bool decoded_ = true;
    SDL_Texture* native_ = nullptr;
    float nativeScale_ = 1;
    uint64_t nativeGeneration_ = 0;
    bool dirty_ = true;
};

}  // namespace engine

DESCRIBE_SHARED(engine::Texture, bilinear, width, height, GetPixel, SetPixel, Apply, Fill)
