/*
 * Opens fonts from memory or from a file and hands out one face per pixel size, all sharing the
 * single open font held by the atlas. Both loaders make a trial face, which is what opens the
 * font, so a font they return is known to open. The default font is loaded on first use and lives
 * in the asset catalogue, which owns it.
 */
#include "engine/graphics/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>

#include "engine/graphics/AssetCatalog.h"
#include "engine/scene/Log.h"

namespace engine {
namespace {

std::filesystem::path& DefaultFile() {
    static std::filesystem::path p = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
    return p;
}
int& DefaultFace() {
    static int face = 2;  // Simplified Chinese in the collection
    return face;
}

bool EnsureTtf() {
    // TTF_Init counts its calls, so this check keeps repeated loads from raising the count.
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        Log::Error(std::string("the font library did not start: ") + TTF_GetError());
        return false;
    }
    return true;
}

}  // namespace

Font::~Font() = default;

std::unique_ptr<Font> Font::FromBytes(std::vector<uint8_t> bytes, int faceIndex) {
    if (bytes.empty() || !EnsureTtf()) return nullptr;
    auto f = std::make_unique<Font>();
    f->bytes_ = std::move(bytes);
    f->faceIndex_ = faceIndex;
    // The trial face makes unreadable bytes fail here, not at the first text drawn.
    if (!f->Face(16)) return nullptr;
    return f;
}

std::unique_ptr<Font> Font::Load(const std::filesystem::path& file, int faceIndex) {
    // Read from the file as the font library needs it: a Chinese font is some 20 MB, of which a
    // game's texts use little.
    if (!std::ifstream(file, std::ios::binary) || !EnsureTtf()) return nullptr;
    auto f = std::make_unique<Font>();
    f->file_ = file;
    f->faceIndex_ = faceIndex;
    if (!f->Face(16)) return nullptr;
    // The name is the file's without folder and extension: NotoSansCJK-Bold for
    // NotoSansCJK-Bold.ttc.
    f->SetName(file.stem().string());
    return f;
}

void Font::SetDefaultFile(std::filesystem::path file, int faceIndex) {
    DefaultFile() = std::move(file);
    DefaultFace() = faceIndex;
    // Destroys the current default, so references from an earlier Default() end here; the next
    // call loads the new file.
    AssetCatalog::Remove("Font/Default");
}

Font& Font::Default() {
    if (auto* f = AssetCatalog::Find<Font>("Font/Default")) return *f;
    std::unique_ptr<Font> f = Load(DefaultFile(), DefaultFace());
    if (!f) {
        // The empty font made below is stored like a real one, so later calls find it and neither
        // read the file nor log again.
        Log::Error("cannot read the default font " + DefaultFile().string());
        f = std::make_unique<Font>();  // draws nothing, but texts still lay out as empty
    }
    return AssetCatalog::Add("Font/Default", std::move(f));
}

FontFace* Font::Face(int pixelSize) {
    // Clamped before the lookup, so sizes 0 and 1 share one face instead of making two.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    auto it = faces_.find(pixelSize);
    if (it != faces_.end()) return it->second.get();
    // Only the first face opens the font; later sizes reuse it and need neither file nor bytes.
    if (!atlas_.HasFont()) {
        if ((bytes_.empty() && file_.empty()) || !EnsureTtf()) return nullptr;
        // SDL reads the memory in place without copying it, so bytes_ must stay unchanged while
        // the font is open. It is declared before atlas_ and therefore destroyed after the font is
        // closed.
        SDL_RWops* rw = bytes_.empty() ? SDL_RWFromFile(file_.string().c_str(), "rb")
                                       : SDL_RWFromConstMem(bytes_.data(), int(bytes_.size()));
        // The 1 passes the stream to SDL_ttf, which closes it with the font, or at once when
        // opening fails.
        TTF_Font* ttf = rw ? TTF_OpenFontIndexRW(rw, 1, pixelSize, faceIndex_) : nullptr;
        if (!ttf) {
            Log::Error(std::string("cannot open font ") + GetName() + ": " + TTF_GetError());
            return nullptr;
        }
        TTF_SetFontHinting(ttf, TTF_HINTING_LIGHT);
        atlas_.Adopt(ttf, pixelSize);
    }
    // Comes after the atlas has its font, because the face's constructor reads its metrics from
    // it.
    auto face = std::make_unique<FontFace>(pixelSize, atlas_);
    return faces_.emplace(pixelSize, std::move(face)).first->second.get();
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::Font)
