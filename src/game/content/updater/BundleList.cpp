/*
 * Loads and saves the bundle list as JSON and answers lookups by bundle name, with a missing or
 * unreadable file giving no list rather than an empty one.
 */
#include "game/content/updater/BundleList.h"

#include <filesystem>

#include "game/content/updater/JsonExtension.h"

namespace game::bundlekit {

std::optional<BundleList> BundleList::Load(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    BundleList list;
    if (!JsonExtension::ReadFormFile(list, path)) return std::nullopt;
    return list;
}

bool BundleList::Save(const std::string& path) const {
    return JsonExtension::WriteToFile(*this, path);
}

std::vector<std::string> BundleList::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const auto& [name, hash] : bundles) names.push_back(name);
    return names;
}

std::string BundleList::GetAssetBundleHash(const std::string& name) const {
    const auto* hash = bundles.Find(name);
    // The placeholder has the right length but fails IsValidHash, so callers can tell an absent
    // bundle from a listed one.
    return hash ? *hash : std::string(kHashDigits, '0');
}

bool BundleList::IsValidHash(const std::string& hash) {
    if (hash.size() != kHashDigits) return false;
    bool nonZero = false;
    for (char c : hash) {
        // The cast is needed because isxdigit is undefined for negative char values.
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
        if (c != '0') nonZero = true;
    }
    return nonZero;
}

}  // namespace game::bundlekit

DEFINE_DESCRIPTION(game::bundlekit::BundleList)
