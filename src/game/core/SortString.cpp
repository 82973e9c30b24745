/*
 * Orders text in two passes, first by character class and letter without case, then by case to
 * break ties. gethas uses that order to join a map's pairs, and the two comparers reverse it
 * depending on the first characters.
 */
#include "game/core/SortString.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

// Primary weight of a character: others < digits < letters (case folded).
int Weight(unsigned char c) {
    // The offsets keep the classes apart: other bytes stay below 256, '9' weighs 313, and both 'a'
    // and 'A' weigh 609.
    if (std::isalpha(c)) return 0x200 + std::tolower(c);
    if (std::isdigit(c)) return 0x100 + c;
    return c;
}

int Sign(int v) {
    return v < 0 ? -1 : v > 0 ? 1 : 0;
}

}  // namespace

int SortString::DefaultCompare(const std::string& x, const std::string& y) {
    size_t n = std::min(x.size(), y.size());
    for (size_t i = 0; i < n; ++i) {
        int d = Weight(static_cast<unsigned char>(x[i])) - Weight(static_cast<unsigned char>(y[i]));
        if (d != 0) return Sign(d);
    }
    // Length decides before case does, so "AB" sorts before "abc".
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    for (size_t i = 0; i < n; ++i) {
        unsigned char a = static_cast<unsigned char>(x[i]), b = static_cast<unsigned char>(y[i]);
        if (a == b) continue;
        // Same letter in another case: lower case sorts first.
        if (std::islower(a) && std::isupper(b)) return -1;
        if (std::isupper(a) && std::islower(b)) return 1;
        return Sign(static_cast<int>(a) - static_cast<int>(b));
    }
    return 0;
}

std::string SortString::gethas(const std::map<std::string, std::string>& ob) {
    std::vector<std::pair<std::string, std::string>> sorted(ob.begin(), ob.end());
    // The map iterates in byte order, with "B" before "a", so it is sorted again: B=2 and a=1 give
    // "a1B2".
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return DefaultCompare(a.first, b.first) < 0; });
    std::string out;
    for (const auto& [k, v] : sorted) out += k + v;
    return out;
}

int SortString::CompStr::Compare(const std::string& x, const std::string& y) const {
    // Strings with the same first byte sort in reverse: "ab" against "ac" gives 1, while "a"
    // against "b" gives -1. An empty string takes the plain order.
    if (!x.empty() && !y.empty() && x[0] == y[0]) return -DefaultCompare(x, y);
    return DefaultCompare(x, y);
}

int SortString::CompStrDesc::Compare(const std::string& x, const std::string& y) const {
    // The exact negation of CompStr: descending between different first bytes, ascending within
    // the same one.
    if (!x.empty() && !y.empty() && x[0] == y[0]) return DefaultCompare(x, y);
    return -DefaultCompare(x, y);
}

DEFINE_DESCRIPTION(SortString)
