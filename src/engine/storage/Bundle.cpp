#include "engine/storage/Bundle.h"

#include <zip.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include <fmt/format.h>

#include "engine/scene/Template.h"
#include "engine/storage/BundleAssets.h"

namespace engine::storage {
namespace {

// An entry larger than this is taken for a damaged or hostile file, not content.
constexpr zip_uint64_t kMaxEntryBytes = 256ull << 20;

// Never destroyed: bundles held by other statics unlist themselves during exit.
std::vector<Bundle*>& Listed() {
    static auto* listed = new std::vector<Bundle*>();
    return *listed;
}

std::vector<std::shared_ptr<Object>>& Kept() {
    static auto* kept = new std::vector<std::shared_ptr<Object>>();
    return *kept;
}

struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};

std::vector<uint8_t> ReadEntry(zip_t* zip, zip_int64_t index, const std::string& origin, const std::string& name) {
    zip_stat_t st;
    if (zip_stat_index(zip, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        throw BundleError(fmt::format("bundle {}: cannot read entry {}", origin, name));
    if (st.size > kMaxEntryBytes) throw BundleError(fmt::format("bundle {}: entry {} is too large", origin, name));
    zip_file_t* f = zip_fopen_index(zip, index, 0);
    if (!f) throw BundleError(fmt::format("bundle {}: cannot open entry {}", origin, name));
    std::vector<uint8_t> bytes(st.size);
    zip_int64_t got = st.size ? zip_fread(f, bytes.data(), st.size) : 0;
    zip_fclose(f);
    if (got < 0 || static_cast<zip_uint64_t>(got) != st.size)
        throw BundleError(fmt::format("bundle {}: entry {} is damaged", origin, name));
    return bytes;
}

}  // namespace

std::unique_ptr<Bundle> Bundle::Open(std::span<const uint8_t> bytes, std::string origin) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!src) throw BundleError(fmt::format("bundle {}: {}", origin, zip_error_strerror(&error)));
    zip_t* raw = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!raw) {
        zip_source_free(src);
        std::string why = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw BundleError(fmt::format("bundle {}: not a bundle file ({})", origin, why));
    }
    std::unique_ptr<zip_t, ZipCloser> zip(raw);

    zip_int64_t manifestIndex = zip_name_locate(zip.get(), std::string(kManifestName).c_str(), 0);
    if (manifestIndex < 0) throw BundleError(fmt::format("bundle {}: no {}", origin, kManifestName));
    std::vector<uint8_t> manifestBytes = ReadEntry(zip.get(), manifestIndex, origin, std::string(kManifestName));
    nlohmann::json manifest = nlohmann::json::parse(manifestBytes.begin(), manifestBytes.end(), nullptr, false);
    auto bad = [&](const std::string& what) { return BundleError(fmt::format("bundle {}: {}", origin, what)); };
    if (!manifest.is_object() || !manifest.contains("entries") || !manifest["entries"].is_array() ||
        !manifest.contains("main") || !manifest["main"].is_string())
        throw bad("the manifest is not readable");
    if (!manifest.contains("format") || manifest["format"] != kFormat) throw bad("unknown bundle format");

    auto bundle = std::unique_ptr<Bundle>(new Bundle());
    bundle->origin_ = origin;
    std::string mainName = manifest["main"].get<std::string>();
    std::set<std::string> names;
    for (const auto& e : manifest["entries"]) {
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("kind") ||
            !e["kind"].is_string() || !e.contains("file") || !e["file"].is_string())
            throw bad("an entry of the manifest is not readable");
        Entry entry{e["name"].get<std::string>(), e["kind"].get<std::string>(), {}};
        if (entry.name.empty() || !names.insert(entry.name).second)
            throw bad(fmt::format("entry name '{}' is empty or repeated", entry.name));
        std::string file = e["file"].get<std::string>();
        zip_int64_t index = zip_name_locate(zip.get(), file.c_str(), 0);
        if (index < 0) throw bad(fmt::format("entry {} has no data", entry.name));
        entry.bytes = ReadEntry(zip.get(), index, origin, entry.name);
        bundle->entries_.push_back(std::move(entry));
    }
    auto main = std::find_if(bundle->entries_.begin(), bundle->entries_.end(),
                             [&](const Entry& e) { return e.name == mainName; });
    if (main == bundle->entries_.end()) throw bad(fmt::format("the main asset {} is missing", mainName));
    std::rotate(bundle->entries_.begin(), main, main + 1);
    bundle->SetName(origin);
    return bundle;
}

std::unique_ptr<Bundle> Bundle::FromEntries(std::string origin, std::vector<Entry> entries) {
    if (entries.empty()) throw BundleError(fmt::format("bundle {}: no entries", origin));
    auto bundle = std::unique_ptr<Bundle>(new Bundle());
    bundle->origin_ = std::move(origin);
    bundle->entries_ = std::move(entries);
    bundle->SetName(bundle->origin_);
    bundle->List();
    return bundle;
}

Bundle::~Bundle() {
    Unlist();
}

const std::string& Bundle::MainName() const {
    static const std::string none;
    return entries_.empty() ? none : entries_.front().name;
}

std::vector<std::string> Bundle::AssetNames() const {
    std::vector<std::string> out;
    for (const auto& e : entries_) out.push_back(e.name);
    return out;
}

const Bundle::Entry* Bundle::Find(std::string_view name) const {
    for (const auto& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

std::shared_ptr<Object> Bundle::LoadAsset(std::string_view name, const std::type_info* type) {
    const Entry* entry = Find(name);
    if (!entry) return nullptr;
    const BundleAssets::Maker* maker = BundleAssets::Find(entry->kind, type);
    if (!maker) return nullptr;
    // The default type is keyed under the null type as well as under its own, so both find one object.
    std::type_index key = type ? std::type_index(*type) : std::type_index(typeid(void));
    auto found = made_.find(std::make_pair(std::string(name), key));
    if (found != made_.end()) return found->second;
    std::shared_ptr<Object> asset = (*maker)(*this, *entry);
    if (!asset) return nullptr;
    if (asset->GetName().empty()) asset->SetName(entry->name);
    made_[std::make_pair(std::string(name), key)] = asset;
    made_[std::make_pair(std::string(name), std::type_index(typeid(*asset)))] = asset;
    return asset;
}

void Bundle::Unload(bool unloadAllLoadedObjects) {
    if (!unloadAllLoadedObjects) {
        std::set<Object*> seen;
        for (auto& [key, asset] : made_)
            if (seen.insert(asset.get()).second) Kept().push_back(asset);
    }
    made_.clear();
    entries_.clear();
    loaded_ = false;
    Unlist();
    ReleaseUnusedAssets();
}

size_t Bundle::ReleaseUnusedAssets() {
    size_t freed = 0;
    // Freeing one asset can drop the last reference to another (a template's sprites), so repeat.
    for (bool again = true; again;) {
        again = false;
        auto& kept = Kept();
        for (size_t i = 0; i < kept.size();) {
            // The object's own life handle is the only one left: no Ref points at it any more.
            if (kept[i].use_count() == 1 && kept[i]->Life().use_count() == 1) {
                kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(i));
                ++freed;
                again = true;
            } else {
                ++i;
            }
        }
    }
    return freed;
}

size_t Bundle::KeptAssetCount() {
    return Kept().size();
}

std::shared_ptr<Object> Bundle::FindLoaded(std::string_view name, const std::type_info& type) {
    for (Bundle* b : Listed()) {
        const Entry* e = b->Find(name);
        if (!e || !BundleAssets::Find(e->kind, &type)) continue;
        if (auto asset = b->LoadAsset(name, &type)) return asset;
    }
    return nullptr;
}

void Bundle::List() {
    if (listed_ || !loaded_) return;
    Listed().push_back(this);
    listed_ = true;
}

void Bundle::Unlist() {
    if (!listed_) return;
    auto& l = Listed();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
    listed_ = false;
}

void Bundle::UseForTemplates() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Template::SetTemplateResolver([](std::string_view name) -> const Template* {
        return dynamic_cast<const Template*>(FindLoaded(name, typeid(Template)).get());
    });
    auto install = [](const std::type_info& type) {
        if (type == typeid(Template)) return;
        const std::type_info* t = &type;
        Template::SetAssetResolver(type, [t](std::string_view key) { return Ref<Object>(FindLoaded(key, *t).get()); });
    };
    for (const std::type_info* t : BundleAssets::Types()) install(*t);
    BundleAssets::OnRegistered(install);
}

}  // namespace engine::storage
