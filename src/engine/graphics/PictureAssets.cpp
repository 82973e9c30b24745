#include "engine/graphics/PictureAssets.h"

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/storage/BundleAssets.h"
#include "engine/storage/BundleError.h"

namespace engine {
namespace {

// Content pictures are decoded when first drawn or read (see Texture::DecodeLater); what does not
// even start as a PNG is decoded now, so that a bundle of junk still fails as it is opened.
std::unique_ptr<Texture> Decode(const storage::Bundle::Entry& entry) {
    auto t = Texture::DecodeLater(entry.bytes);
    if (!t) t = Texture::Decode(entry.bytes.data(), entry.bytes.size());
    if (!t) throw storage::BundleError("picture " + entry.name + " is not a PNG or JPEG");
    t->SetName(entry.name);
    return t;
}

}  // namespace

void PictureAssets::RegisterMakers() {
    using storage::BundleAssets;
    BundleAssets::RegisterMaker(std::string(BundleAssets::kPicture), typeid(Texture),
                                [](const storage::Bundle&, const storage::Bundle::Entry& entry) {
                                    return std::shared_ptr<Object>(Decode(entry));
                                });
    BundleAssets::RegisterMaker(std::string(BundleAssets::kPicture), typeid(Sprite),
                                [](const storage::Bundle&, const storage::Bundle::Entry& entry) {
                                    // The sprite owns its texture: both go once the bundle and every user let go of
                                    // them.
                                    std::shared_ptr<Texture> t = Decode(entry);
                                    auto s = std::make_shared<Sprite>(
                                        t.get(), Rect{0, 0, float(t->width()), float(t->height())}, Vec2(0.5f, 0.5f));
                                    s->OwnTexture(std::move(t));
                                    s->SetName(entry.name);
                                    return std::shared_ptr<Object>(s);
                                });
}

}  // namespace engine
