#pragma once
// The catalogue of loaded pictures and fonts: textures, sprites and fonts by name, which templates
// name in asset-typed fields ("Sprite/btn_green": sprite btn_green of the sheet Sprite). Whatever
// loads content (the asset bundles) fills it; it owns what it holds. Assets made at run time
// without a name (a drawn texture, a downloaded picture) are adopted here too, until forgotten.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

class Texture;
class Sprite;
class Font;

class AssetCatalog {
public:
    // Stores `asset` under `key`, replacing (and destroying) an earlier one of that key.
    template <class T>
    static T& Add(std::string key, std::unique_ptr<T> asset) {
        T& ref = *asset;
        if (ref.GetName().empty()) ref.SetName(key.substr(key.rfind('/') + 1));
        AddObject(std::move(key), std::move(asset));
        return ref;
    }
    // The asset of `key` if it is a T; none otherwise.
    template <class T>
    static T* Find(std::string_view key) {
        return dynamic_cast<T*>(FindObject(key));
    }
    static Object* FindObject(std::string_view key);
    static bool Remove(std::string_view key);
    // Every key that starts with `prefix` ("Sprite/" lists a sheet), in order.
    static std::vector<std::string> Keys(std::string_view prefix = {});

    // Keeps an unnamed asset alive; Forget destroys it.
    template <class T>
    static T& Adopt(std::unique_ptr<T> asset) {
        T& ref = *asset;
        AdoptObject(std::move(asset));
        return ref;
    }
    static void Forget(Object* asset);

    // Destroys everything held (tests, shutdown).
    static void Clear();

    // Lets templates name sprites, textures and fonts through this catalogue. Done by the engine's
    // start; safe to call again.
    static void InstallResolvers();

private:
    static void AddObject(std::string key, std::unique_ptr<Object> asset);
    static void AdoptObject(std::unique_ptr<Object> asset);
};

}  // namespace engine
