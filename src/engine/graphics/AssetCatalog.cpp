/*
 * Keeps the loaded assets in one process-wide store: a map of named assets and a list of unnamed
 * ones, both owning what they hold. Lookups hand out raw pointers into it, which last until the
 * key is replaced or removed, the asset forgotten, or the store cleared. The resolvers installed
 * for templates come back through the same typed lookup, except for the default font.
 */
#include "engine/graphics/AssetCatalog.h"

#include <algorithm>

#include "engine/graphics/Font.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

struct Store {
    // The transparent std::less<> lets find() take a string_view without building a string.
    std::map<std::string, std::unique_ptr<Object>, std::less<>> named;
    std::vector<std::unique_ptr<Object>> adopted;
};
Store& S() {
    static Store s;
    return s;
}

}  // namespace

void AssetCatalog::AddObject(std::string key, std::unique_ptr<Object> asset) {
    S().named[std::move(key)] = std::move(asset);
}

Object* AssetCatalog::FindObject(std::string_view key) {
    auto& named = S().named;
    auto it = named.find(key);
    return it == named.end() ? nullptr : it->second.get();
}

bool AssetCatalog::Remove(std::string_view key) {
    auto& named = S().named;
    auto it = named.find(key);
    if (it == named.end()) return false;
    // Erasing by iterator avoids a second search and needs no std::string made from the key.
    named.erase(it);
    return true;
}

std::vector<std::string> AssetCatalog::Keys(std::string_view prefix) {
    std::vector<std::string> out;
    // substr stops at the key's end, so a key shorter than the prefix simply compares unequal; an
    // empty prefix matches every key.
    for (auto& [k, v] : S().named)
        if (std::string_view(k).substr(0, prefix.size()) == prefix) out.push_back(k);
    return out;
}

void AssetCatalog::AdoptObject(std::unique_ptr<Object> asset) {
    S().adopted.push_back(std::move(asset));
}

void AssetCatalog::Forget(Object* asset) {
    auto& a = S().adopted;
    a.erase(std::remove_if(a.begin(), a.end(), [&](auto& p) { return p.get() == asset; }), a.end());
}

void AssetCatalog::Clear() {
    S().named.clear();
    S().adopted.clear();
}

void AssetCatalog::InstallResolvers() {
    Template::SetAssetResolver(typeid(Sprite),
                               [](std::string_view key) { return Ref<Object>(AssetCatalog::Find<Sprite>(key)); });
    Template::SetAssetResolver(typeid(Texture),
                               [](std::string_view key) { return Ref<Object>(AssetCatalog::Find<Texture>(key)); });
    Template::SetAssetResolver(typeid(Font), [](std::string_view key) -> Ref<Object> {
        // Both spellings go to Font::Default(), which loads the font on first request; a plain
        // Find would give none until then.
        if (key == "Default" || key == "Font/Default") return Ref<Object>(&Font::Default());
        return Ref<Object>(AssetCatalog::Find<Font>(key));
    });
}

}  // namespace engine
