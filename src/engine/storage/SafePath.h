#pragma once
// Joins names that come from outside (archive entries, manifests) to a folder without letting them lead out of it.
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine::storage {

class SafePath {
public:
    // True when name is a relative path with no ".." segment and at least one segment that names something.
    static bool IsPlainRelative(std::string_view name);

    // folder/name when the name, once its "." and ".." segments are resolved, stays inside folder (a rooted
    // name never does); otherwise none. The result names the folder itself for "", "." and "a/..".
    static std::optional<std::filesystem::path> JoinInside(const std::filesystem::path& folder, std::string_view name);
};

}  // namespace engine::storage
