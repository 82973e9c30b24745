#pragma once
// A bundle: one file of packed content (our own format: a ZIP archive holding the entries and a
// manifest "bundle.json" that names the main asset and each entry's name and kind). Entries
// become engine objects on first use, through the maker registered for their kind (BundleAssets).
//
// Open bundles are listed, so that templates read from a bundle find the assets and templates
// they name among the open bundles (UseForTemplates).
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/storage/BundleError.h"

namespace engine::storage {

class Bundle : public Object {
public:
    struct Entry {
        std::string name;
        std::string kind;
        std::vector<uint8_t> bytes;
    };

    static constexpr std::string_view kManifestName = "bundle.json";
    static constexpr int kFormat = 1;

    // Reads a bundle from its bytes; `origin` names it in errors. Throws BundleError. Safe on any
    // thread; the bundle is not listed until List() (BundleLoad does that on the main thread).
    static std::unique_ptr<Bundle> Open(std::span<const uint8_t> bytes, std::string origin);
    // A bundle made in memory: the first entry is the main asset. Listed at once.
    static std::unique_ptr<Bundle> FromEntries(std::string origin, std::vector<Entry> entries);
    ~Bundle() override;

    const std::string& Origin() const { return origin_; }
    // The main asset's name; the first of AssetNames().
    const std::string& MainName() const;
    std::vector<std::string> AssetNames() const;
    const Entry* Find(std::string_view name) const;
    bool IsLoaded() const { return loaded_; }

    // The asset made from entry `name`: once per entry and type, then the same object. `type` none
    // asks for the kind's default type. None when there is no such entry or the kind has no maker
    // for the type; a maker's failure is thrown.
    std::shared_ptr<Object> LoadAsset(std::string_view name, const std::type_info* type = nullptr);

    // Closes the bundle: its entries are gone. With `unloadAllLoadedObjects` false, the assets
    // already made stay alive for as long as anything refers to them (ReleaseUnusedAssets).
    void Unload(bool unloadAllLoadedObjects);

    // Frees assets kept after their bundle was unloaded once no reference points at them.
    static size_t ReleaseUnusedAssets();
    static size_t KeptAssetCount();

    // Finds the asset that an open bundle holds under `name`, made as `type`; none when no open
    // bundle holds one of a kind that makes this type. Main thread only.
    static std::shared_ptr<Object> FindLoaded(std::string_view name, const std::type_info& type);
    // From now on templates resolve `use:` and asset names through the open bundles.
    static void UseForTemplates();

    void List();

private:
    Bundle() = default;
    void Unlist();

    std::string origin_;
    std::vector<Entry> entries_;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<Object>, std::less<>> made_;
    bool loaded_ = true;
    bool listed_ = false;
};

}  // namespace engine::storage
