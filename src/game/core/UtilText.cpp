// Util: digests, signing texts and text utilities.
#include <fmt/format.h>

#include <stdexcept>

#include "engine/storage/Digest.h"
#include "game/core/SortString.h"
#include "game/core/Util.h"

namespace {
// Indexed by the digit's value. The entries are strings because each character takes several bytes
// in UTF-8.
const char* const kChineseDigits[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
const char* const kTen = "十";
}  // namespace

std::string Util::GetMd5(const std::string& strToEncrypt) {
    return engine::Digest::Md5Hex(strToEncrypt);
}

// Joins the values only, in the order of their keys under SortString's comparison, which replaces
// the map's own order. The stable sort leaves keys that compare equal in map order, so the text is
// the same on each run.
std::string Util::GetSortValuesString(const std::map<std::string, std::string>& list, const std::string& sep_str) {
    std::vector<std::pair<std::string, std::string>> sorted(list.begin(), list.end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return SortString::DefaultCompare(a.first, b.first) < 0; });
    std::string out;
    for (size_t i = 0; i < sorted.size(); ++i) {
        if (i > 0) out += sep_str;
        out += sorted[i].second;
    }
    return out;
}

// With values 1 and 2 in key order and the key k, the digest is taken over "1|2|k". Order and
// separators are part of the result, so changing either changes every signature.
std::string Util::Sign(const std::map<std::string, std::string>& list, const std::string& secret_key) {
    return GetMd5(fmt::format("{0}|{1}", GetSortValuesString(list, "|"), secret_key));
}

// The signature covers only the entries of list and is added last, under "sign". An empty key
// gives an unsigned form.
std::vector<std::pair<std::string, std::string>> Util::DictToForm(const std::map<std::string, std::string>& list,
                                                                  const std::string& secret_key) {
    std::vector<std::pair<std::string, std::string>> form(list.begin(), list.end());
    if (!secret_key.empty()) form.emplace_back("sign", Sign(list, secret_key));
    return form;
}

int Util::GetLength(const std::string& str) {
    // As the text would count once turned to ASCII: every other character (and "?") counts 2, and a
    // character outside the basic plane is two such characters.
    int length = 0;
    for (size_t i = 0; i < str.size();) {
        unsigned char c = static_cast<unsigned char>(str[i]);
        if (c < 0x80) {
            length += c == '?' ? 2 : 1;
            ++i;
        } else if (c >= 0xF0) {
            length += 4;
            i += 4;
        } else {
            length += 2;
            // The lead byte tells how many bytes to skip. A stray continuation byte advances by
            // one, so the loop always moves on.
            i += c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        }
    }
    return length;
}

std::string Util::GetStringBuilder(const std::vector<std::string>& args) {
    std::string out;
    for (const auto& a : args) out += a;
    return out;
}

std::string Util::NumToChineseChar(char x) {
    if (x < '0' || x > '9') throw std::out_of_range(fmt::format("not a digit: {}", x));
    return kChineseDigits[x - '0'];
}

// Ten to nineteen have no leading digit and a zero unit is left out: 12 gives 十二, 20 gives 二十, 35
// gives 三十五.
std::string Util::NumToChinese(int num) {
    std::string out;
    if (num >= 20) out += NumToChineseChar(std::to_string(num / 10)[0]);
    if (num >= 10) out += kTen;
    if (num % 10 > 0) out += NumToChineseChar(static_cast<char>('0' + num % 10));
    return out;
}
