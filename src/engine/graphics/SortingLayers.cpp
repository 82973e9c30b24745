/*
 * Keeps one shared list of layer names, whose order is the draw order, and turns a name into its
 * place in that list.
 */
#include "engine/graphics/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/scene/Log.h"

namespace engine {
namespace {
struct Layers {
    std::vector<std::string> names{"Default"};
    std::set<std::string, std::less<>> warned;
};
Layers& L() {
    static Layers l;
    return l;
}
}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
    // Set with "Back" and "Front" gives Default 0, Back 1, Front 2, so the lookup of Default in
    // IndexOf succeeds.
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    L().names = std::move(names);
}

const std::vector<std::string>& SortingLayers::Names() {
    return L().names;
}

int SortingLayers::IndexOf(std::string_view name) {
    auto& l = L();
    for (size_t i = 0; i < l.names.size(); ++i)
        if (l.names[i] == name) return int(i);
    // An empty name falls back silently; insert yields true just for a name not yet warned about.
    if (!name.empty() && l.warned.insert(std::string(name)).second)
        Log::Warning("unknown sorting layer '" + std::string(name) + "', drawn as Default");
    auto it = std::find(l.names.begin(), l.names.end(), "Default");
    return int(it - l.names.begin());
}

}  // namespace engine
