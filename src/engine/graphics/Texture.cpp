#include "engine/graphics/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Log.h"

namespace engine {
namespace {

uint8_t Byte(float f) {
    return Renderer::ToByte(f);
}

// An SDL stream that appends whatever is written to a byte vector.
SDL_RWops* VectorWriter(std::vector<uint8_t>* out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->hidden.unknown.data1 = out;
    rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
    rw->seek = [](SDL_RWops* ctx, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* p, size_t size, size_t n) -> size_t {
        auto* v = static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1);
        const auto* b = static_cast<const uint8_t*>(p);
        v->insert(v->end(), b, b + size * n);
        return n;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    return rw;
}

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Larger pictures are decoded at once, which refuses them.
constexpr uint32_t kMostLaterSide = Texture::kMaxSide;

uint32_t Big32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
uint16_t Big16(const uint8_t* p) {
    return uint16_t(p[0] << 8 | p[1]);
}

struct Declared {
    const char* type;
    uint32_t width = 0, height = 0;
};

// The kind and the size that a PNG or JPEG header declares, read before any pixel is allocated;
// none for anything else. A JPEG's size is that of its first frame header.
std::optional<Declared> ReadHeader(const uint8_t* d, size_t n) {
    if (n >= 24 && std::memcmp(d, kPngSignature, 8) == 0 && std::memcmp(d + 12, "IHDR", 4) == 0)
        return Declared{"PNG", Big32(d + 16), Big32(d + 20)};
    if (n < 4 || d[0] != 0xff || d[1] != 0xd8) return std::nullopt;
    for (size_t i = 2; i + 1 < n;) {
        if (d[i] != 0xff) return std::nullopt;
        uint8_t marker = d[i + 1];
        if (marker == 0xff) {  // fill byte
            ++i;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8)) {  // no length follows
            i += 2;
            continue;
        }
        if (marker == 0xd9 || marker == 0xda || i + 4 > n) return std::nullopt;  // no frame before the scan
        size_t length = Big16(d + i + 2);
        bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            if (length < 7 || i + 9 > n) return std::nullopt;
            return Declared{"JPG", Big16(d + i + 7), Big16(d + i + 5)};
        }
        i += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

Texture::Texture(Undecoded, int width, int height) : width_(width), height_(height), decoded_(false) {}

std::unique_ptr<Texture> Texture::DecodeLater(std::vector<uint8_t> bytes) {
    // Signature, then the header chunk: its length 13, "IHDR", width, height.
    if (bytes.size() < 33 || std::memcmp(bytes.data(), kPngSignature, 8) != 0 || Big32(&bytes[8]) != 13 ||
        std::memcmp(&bytes[12], "IHDR", 4) != 0)
        return nullptr;
    uint32_t w = Big32(&bytes[16]), h = Big32(&bytes[20]);
    if (w == 0 || h == 0 || w > kMostLaterSide || h > kMostLaterSide || uint64_t(w) * h > kMaxPixels) return nullptr;
    auto t = std::unique_ptr<Texture>(new Texture(Undecoded{}, int(w), int(h)));
    t->encoded_ = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    return t;
}

void Texture::EnsurePixels() const {
    if (decoded_) return;
    decoded_ = true;
    pixels_.assign(size_t(width_) * height_ * 4, 0);
    std::unique_ptr<Texture> full = encoded_ ? Decode(encoded_->data(), encoded_->size()) : nullptr;
    if (full && full->width_ == width_ && full->height_ == height_) {
        pixels_ = std::move(full->pixels_);
    } else {
        Log::Error("picture " + GetName() + " does not decode; it stays transparent");
        encoded_.reset();
    }
}

void Texture::Changing() {
    EnsurePixels();
    encoded_.reset();
}

Texture::Texture(int width, int height, Color fill)
    : width_(std::max(1, width)), height_(std::max(1, height)), pixels_(size_t(width_) * height_ * 4) {
    Fill(fill);
}

Texture::~Texture() {
    if (native_ && nativeGeneration_ == Renderer::Generation() && Renderer::Native()) {
        Renderer::Flush();  // held draws may still name it
        SDL_DestroyTexture(native_);
    }
}

std::unique_ptr<Texture> Texture::Decode(const void* data, size_t size) {
    // Pictures come from the network and from the player's files: one that declares more pixels
    // than a picture may have is refused before the decoder allocates them.
    auto header = ReadHeader(static_cast<const uint8_t*>(data), size);
    if (!header || header->width == 0 || header->height == 0 || header->width > kMaxSide || header->height > kMaxSide ||
        uint64_t(header->width) * header->height > kMaxPixels)
        return nullptr;
    if (size > size_t(std::numeric_limits<int>::max())) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) return nullptr;
    SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, header->type);
    if (!loaded) return nullptr;
    // A picture with an alpha channel mostly decodes straight to our layout: converting it would
    // only hold a third full-size copy of a large backdrop at once.
    SDL_Surface* rgba = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    if (!rgba) return nullptr;
    auto t = std::make_unique<Texture>(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&t->pixels_[size_t(y) * rgba->w * 4], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return t;
}

std::unique_ptr<Texture> Texture::Load(const std::filesystem::path& file) {
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!rw) return nullptr;
    Sint64 size = SDL_RWsize(rw);
    std::vector<uint8_t> bytes(size > 0 ? size_t(size) : 0);
    size_t got = bytes.empty() ? 0 : SDL_RWread(rw, bytes.data(), 1, bytes.size());
    SDL_RWclose(rw);
    if (got != bytes.size() || bytes.empty()) return nullptr;
    auto t = Decode(bytes.data(), bytes.size());
    if (t) t->SetName(file.stem().string());
    return t;
}

Color Texture::GetPixel(int x, int y) const {
    EnsurePixels();
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const uint8_t* p = &pixels_[(size_t(height_ - 1 - y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Changing();
    uint8_t* p = &pixels_[(size_t(height_ - 1 - y) * width_ + x) * 4];
    p[0] = Byte(c.r), p[1] = Byte(c.g), p[2] = Byte(c.b), p[3] = Byte(c.a);
    dirty_ = true;
}

void Texture::Fill(Color c) {
    uint8_t px[4] = {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
    encoded_.reset();
    decoded_ = true;
    pixels_.resize(size_t(width_) * height_ * 4);
    for (size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], px, 4);
    dirty_ = true;
}

std::unique_ptr<Texture> Texture::Resized(int newWidth, int newHeight) const {
    EnsurePixels();
    auto out = std::make_unique<Texture>(newWidth, newHeight);
    int w = out->width_, h = out->height_;
    float sx = float(width_) / w, sy = float(height_) / h;
    for (int y = 0; y < h; ++y) {
        float fy = std::clamp((y + 0.5f) * sy - 0.5f, 0.0f, float(height_ - 1));
        int y0 = int(fy), y1 = std::min(y0 + 1, height_ - 1);
        float ty = fy - y0;
        for (int x = 0; x < w; ++x) {
            float fx = std::clamp((x + 0.5f) * sx - 0.5f, 0.0f, float(width_ - 1));
            int x0 = int(fx), x1 = std::min(x0 + 1, width_ - 1);
            float tx = fx - x0;
            const uint8_t* p00 = &pixels_[(size_t(y0) * width_ + x0) * 4];
            const uint8_t* p10 = &pixels_[(size_t(y0) * width_ + x1) * 4];
            const uint8_t* p01 = &pixels_[(size_t(y1) * width_ + x0) * 4];
            const uint8_t* p11 = &pixels_[(size_t(y1) * width_ + x1) * 4];
            uint8_t* o = &out->pixels_[(size_t(y) * w + x) * 4];
            for (int k = 0; k < 4; ++k) {
                float top = p00[k] + (p10[k] - p00[k]) * tx;
                float bottom = p01[k] + (p11[k] - p01[k]) * tx;
                o[k] = static_cast<uint8_t>(std::lround(top + (bottom - top) * ty));
            }
        }
    }
    out->bilinear = bilinear;
    return out;
}

SDL_Surface* Texture::MakeSurface() const {
    EnsurePixels();
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels_.data()), width_, height_, 32, width_ * 4,
                                              SDL_PIXELFORMAT_RGBA32);
}

std::vector<uint8_t> Texture::EncodePng() const {
    std::vector<uint8_t> out;
    SDL_Surface* s = MakeSurface();
    if (!s) return out;
    if (SDL_RWops* rw = VectorWriter(&out)) {
        if (IMG_SavePNG_RW(s, rw, 1) != 0) out.clear();
    }
    SDL_FreeSurface(s);
    return out;
}

std::vector<uint8_t> Texture::EncodeJpeg(int quality) const {
    std::vector<uint8_t> out;
    SDL_Surface* s = MakeSurface();
    if (!s) return out;
    // JPEG has no alpha: encode the colours as an opaque picture.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(s);
    if (!rgb) return out;
    if (SDL_RWops* rw = VectorWriter(&out)) {
        if (IMG_SaveJPG_RW(rgb, rw, 1, std::clamp(quality, 1, 100)) != 0) out.clear();
    }
    SDL_FreeSurface(rgb);
    return out;
}

bool Texture::SavePng(const std::filesystem::path& file) const {
    std::vector<uint8_t> bytes = EncodePng();
    if (bytes.empty()) return false;
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "wb");
    if (!rw) return false;
    bool ok = SDL_RWwrite(rw, bytes.data(), 1, bytes.size()) == bytes.size();
    return SDL_RWclose(rw) == 0 && ok;
}

namespace {

// The renderer's copy of a picture is made at one of these shares of its size, so that a picture
// drawn at slowly changing sizes is uploaded a few times at most.
constexpr float kNativeScaleSteps = 8;
constexpr float kDesignHeight = 1920;  // the canvas height that content pictures are made for

float NativeShare(float drawnScale) {
    float least = float(Screen::height()) / kDesignHeight;
    float wanted = std::clamp(std::max(drawnScale, least), 1 / kNativeScaleSteps, 1.0f);
    return std::min(1.0f, std::ceil(wanted * kNativeScaleSteps - 1e-3f) / kNativeScaleSteps);
}

}  // namespace

SDL_Texture* Texture::Native(float drawnScale) {
    SDL_Renderer* r = Renderer::Native();
    if (!r) return nullptr;
    if (nativeGeneration_ != Renderer::Generation()) {
        native_ = nullptr;  // made for an earlier renderer, which freed it
        nativeGeneration_ = Renderer::Generation();
        dirty_ = true;
    }
    // Only a picture whose encoded bytes give its pixels again may go to the renderer smaller.
    float share = encoded_ ? NativeShare(drawnScale) : 1.0f;
    if (native_ && !dirty_ && share <= nativeScale_) return native_;
    if (native_ && share < nativeScale_) share = nativeScale_;  // changed pixels: never smaller than before
    int w = width_, h = height_;
    if (share < 1) {
        w = std::max(1, int(std::ceil(float(width_) * share)));
        h = std::max(1, int(std::ceil(float(height_) * share)));
    }
    if (native_) {
        int nw = 0, nh = 0;
        SDL_QueryTexture(native_, nullptr, nullptr, &nw, &nh);
        if (nw != w || nh != h) {
            Renderer::Flush();  // held draws may still name it
            SDL_DestroyTexture(native_);
            native_ = nullptr;
        }
    }
    if (!native_) {
        native_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!native_) {
            Log::Error(std::string("cannot make a texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(native_, SDL_BLENDMODE_BLEND);
    }
    nativeScale_ = share;
    EnsurePixels();
    // Draws held from before this change must still show the old pixels.
    Renderer::Flush();
    SDL_SetTextureScaleMode(native_, bilinear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    if (w == width_ && h == height_) {
        SDL_UpdateTexture(native_, nullptr, pixels_.data(), width_ * 4);
    } else {
        std::unique_ptr<Texture> smaller = Resized(w, h);
        SDL_UpdateTexture(native_, nullptr, smaller->pixels_.data(), w * 4);
    }
    bool opaque = true;
    for (size_t i = 3; i < pixels_.size() && opaque; i += 4) opaque = pixels_[i] == 255;
    Renderer::SetOpaque(native_, opaque);
    dirty_ = false;
    if (encoded_) {
        // The renderer has the picture, and the encoded bytes give the pixels again if needed.
        std::vector<uint8_t>().swap(pixels_);
        decoded_ = false;
    }
    return native_;
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::Texture)
