#pragma once
// A map from text to value that keeps its names in the order they were first added, as the manifests do.
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace game::bundlekit {

template <class V>
class OrderedMap {
public:
    using Item = std::pair<std::string, V>;

    V& operator[](const std::string& key) {
        auto it = index_.find(key);
        if (it != index_.end()) return items_[it->second].second;
        index_.emplace(key, items_.size());
        items_.emplace_back(key, V{});
        return items_.back().second;
    }
    const V* Find(const std::string& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &items_[it->second].second;
    }
    V* Find(const std::string& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &items_[it->second].second;
    }
    bool Contains(const std::string& key) const { return index_.count(key) != 0; }
    size_t Size() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }

private:
    std::vector<Item> items_;
    std::map<std::string, size_t> index_;
};

}  // namespace game::bundlekit
