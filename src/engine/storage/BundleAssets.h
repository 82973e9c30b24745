#pragma once
// Which engine object each kind of bundle entry becomes. The owner of a type registers a maker for
// it: pictures become textures or sprites, sounds clips, and so on. Built in: "template" (a
// Template read from YAML), "text" and "table" (a TextAsset).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/storage/Bundle.h"

namespace engine::storage {

class BundleAssets {
public:
    // The entry kinds the content build writes.
    static constexpr std::string_view kTemplate = "template";
    static constexpr std::string_view kPicture = "picture";
    static constexpr std::string_view kSound = "sound";
    static constexpr std::string_view kTable = "table";
    static constexpr std::string_view kText = "text";

    // Makes the object of one entry. `bundle` gives the other entries (a sprite's texture). Throws
    // when the bytes cannot be made into the object.
    using Maker = std::function<std::shared_ptr<Object>(const Bundle& bundle, const Bundle::Entry& entry)>;

    // The first maker registered for a kind makes its default type. Registering a kind and type
    // again replaces the maker.
    static void RegisterMaker(std::string kind, const std::type_info& type, Maker maker);
    // The maker for a kind and type: exactly that type, or a registered type derived from it when
    // both are described. `type` none gives the default maker.
    static const Maker* Find(std::string_view kind, const std::type_info* type);
    // Every type that some kind can be made into.
    static std::vector<const std::type_info*> Types();
    // Called whenever a maker is registered (Bundle::UseForTemplates and the content build follow
    // new types this way).
    static void OnRegistered(std::function<void(const std::type_info&)> listener);
};

}  // namespace engine::storage
