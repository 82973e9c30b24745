#pragma once
// A two-level dictionary: T1 → (T2 → T3). Indexing by T1 adds an empty inner dictionary when
// there is none.
#include <map>

template <class T1, class T2, class T3>
class MultiKeyDictionary : public std::map<T1, std::map<T2, T3>> {
public:
    bool ContainsKey(const T1& key1, const T2& key2) const {
        auto it = this->find(key1);
        return it != this->end() && it->second.count(key2) > 0;
    }
};
