/*
 * Splits names at "/" and judges or joins them by their text alone, without consulting the disk.
 * One method refuses ".." outright, the other resolves it and refuses only names that climb out.
 */
#include "engine/storage/SafePath.h"

#include <vector>

namespace engine::storage {
namespace {

std::vector<std::string_view> Segments(std::string_view name) {
    std::vector<std::string_view> out;
    size_t start = 0;
    // The "<=" yields a last empty segment, so "a/" gives "a" and "", and an empty name gives one
    // empty segment.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        out.push_back(name.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

bool IsRooted(std::string_view name) {
    return !name.empty() && name.front() == '/';
}

}  // namespace

// Stricter than JoinInside: "a/../b" is refused here but joins as "b" there.
bool SafePath::IsPlainRelative(std::string_view name) {
    if (name.empty() || IsRooted(name)) return false;
    bool namesSomething = false;
    for (auto segment : Segments(name)) {
        if (segment == "..") return false;
        if (!segment.empty() && segment != ".") namesSomething = true;
    }
    return namesSomething;
}

std::optional<std::filesystem::path> SafePath::JoinInside(const std::filesystem::path& folder, std::string_view name) {
    if (IsRooted(name)) return std::nullopt;
    std::vector<std::string_view> kept;
    for (auto segment : Segments(name)) {
        if (segment.empty() || segment == ".") continue;
        if (segment == "..") {
            // Nothing is left to climb out of, so the name leaves the folder, as "a/../../b" does.
            if (kept.empty()) return std::nullopt;
            kept.pop_back();
            continue;
        }
        kept.push_back(segment);
    }
    std::filesystem::path out = folder;
    for (auto segment : kept) out /= std::filesystem::path(std::string(segment));
    return out;
}

}  // namespace engine::storage
