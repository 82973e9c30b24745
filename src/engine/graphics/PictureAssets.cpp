#include "engine/graphics/PictureAssets.h"

#include "engine/graphics/AssetCatalog.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/storage/BundleAssets.h"
#include "engine/storage/BundleError.h"

namespace engine {
namespace {

std::unique_ptr<Texture> Decode(const storage::Bundle::Entry& entry) {
    auto t = Texture::Decode(entry.bytes.data(), entry.bytes.size());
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
    BundleAssets::RegisterMaker(
        std::string(BundleAssets::kPicture), typeid(Sprite),
        [](const storage::Bundle&, const storage::Bundle::Entry& entry) {
            Texture& t = AssetCatalog::Adopt(Decode(entry));
            auto s = std::make_shared<Sprite>(&t, Rect{0, 0, float(t.width()), float(t.height())}, Vec2(0.5f, 0.5f));
            s->SetName(entry.name);
            return std::shared_ptr<Object>(s);
        });
}

}  // namespace engine
