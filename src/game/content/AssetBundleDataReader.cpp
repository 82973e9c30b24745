/*
 * Parses the text form line by line into entries and answers look-ups from two maps. Read builds
 * an entry per record and passes it to Store, the single way into the maps, which the binary
 * reader shares. Analyze runs after Read, since it resolves dependency names through infoMap into
 * the pointers of dependList.
 */
#include "game/content/AssetBundleDataReader.h"

#include <charconv>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/Log.h"

namespace game::bundlekit {
namespace {

// Lines of the text form; a line ends at LF, CR or CR LF.
class Lines {
public:
    explicit Lines(std::span<const uint8_t> text, size_t from) : text_(text), pos_(from) {}

    // Gives an empty string for an empty line and none only at the end of the text, so Read can
    // tell the two apart. A last line without a line end still counts.
    std::optional<std::string> Next() {
        if (pos_ >= text_.size()) return std::nullopt;
        size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != '\n' && text_[pos_] != '\r') ++pos_;
        std::string line(text_.begin() + static_cast<std::ptrdiff_t>(start),
                         text_.begin() + static_cast<std::ptrdiff_t>(pos_));
        if (pos_ < text_.size()) {
            bool cr = text_[pos_] == '\r';
            ++pos_;
            // Takes CR LF as one line end; otherwise each would be followed by a false empty line,
            // which ends the list.
            if (cr && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
        }
        return line;
    }

private:
    std::span<const uint8_t> text_;
    size_t pos_;
};

// Skips one UTF-8 character.
size_t SkipCharacter(std::span<const uint8_t> text, size_t pos) {
    if (pos >= text.size()) return pos;
    // Steps over the first byte, then over continuation bytes of the form 10xxxxxx: E2 82 AC moves
    // three bytes on.
    ++pos;
    while (pos < text.size() && (text[pos] & 0xC0) == 0x80) ++pos;
    return pos;
}

// The whole line must be the number: "12" gives 12, while "12x", " 12" and a value too large for
// 32 bits give none.
std::optional<int32_t> Integer(const std::string& s) {
    int32_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

}  // namespace

AssetBundleDataReader::~AssetBundleDataReader() = default;

// Returns false so that a caller can record the problem and leave in one statement.
bool AssetBundleDataReader::Fail(std::string problem) {
    problem_ = std::move(problem);
    return false;
}

bool AssetBundleDataReader::IsBundleFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length 3 keeps the NUL in the set; without it the view would stop at the NUL.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// All names are checked before either map changes, so a refused entry leaves no trace.
bool AssetBundleDataReader::Store(std::shared_ptr<AssetBundleData> entry) {
    if (!IsBundleFileName(entry->fullName))
        return Fail(fmt::format("bundle name '{}' is not a plain file name", entry->fullName));
    for (const auto& d : entry->dependencies)
        if (!IsBundleFileName(d))
            return Fail(fmt::format("dependency '{}' of {} is not a plain file name", d, entry->fullName));
    // If "a" is listed first for x and then for y, "a" keeps leading to x, though both x and y are
    // in infoMap.
    shortName2FullName.try_emplace(entry->shortName, entry->fullName);
    std::string key = entry->fullName;
    infoMap[key] = std::move(entry);
    return true;
}

bool AssetBundleDataReader::Read(std::span<const uint8_t> fs) {
    constexpr std::string_view magic = "ABDT";
    if (fs.size() < magic.size() || std::string_view(reinterpret_cast<const char*>(fs.data()), magic.size()) != magic) {
        engine::Log::Info("File Not ABDT");
        return Fail("the file does not begin with ABDT");
    }
    engine::Log::Info("Reading By ABDT");
    // The header is six characters: the magic and the line end, which must be CR LF.
    size_t pos = magic.size();
    // Each call passes one character, whatever it is, so after a lone LF the second would swallow
    // the start of the first record.
    pos = SkipCharacter(fs, pos);
    pos = SkipCharacter(fs, pos);
    Lines lines(fs, pos);
    int record = 0;
    for (auto line = lines.Next(); line && !line->empty(); line = lines.Next()) {
        ++record;
        auto entry = std::make_shared<AssetBundleData>();
        entry->debugName = *line;
        auto need = [&](std::string& into) {
            auto l = lines.Next();
            if (!l) return false;
            into = std::move(*l);
            return true;
        };
        std::string type, count;
        // The tests run left to right and stop at the first missing line, so their order must
        // match the order of lines in the file.
        if (!need(entry->fullName) || !need(entry->shortName) || !need(entry->hash) || !need(type) || !need(count))
            return Fail(fmt::format("record {} ends early", record));
        auto t = Integer(type);
        auto n = Integer(count);
        if (!t) return Fail(fmt::format("record {}: composite type '{}' is not a number", record, type));
        if (!n || *n < 0) return Fail(fmt::format("record {}: dependency count '{}' is not a count", record, count));
        entry->compositeType = static_cast<AssetBundleExportType>(*t);
        // Nothing is reserved for the count, so one larger than the file simply fails at the first
        // missing line.
        for (int32_t i = 0; i < *n; ++i) {
            std::string dep;
            if (!need(dep)) return Fail(fmt::format("record {} ends early", record));
            entry->dependencies.push_back(std::move(dep));
        }
        // Its content is ignored, and the last record may end without one.
        lines.Next();  // the separator
        if (!Store(std::move(entry))) return false;
    }
    return true;
}

std::shared_ptr<AssetBundleData> AssetBundleDataReader::GetAssetBundleInfo(std::string_view fullName) const {
    auto it = infoMap.find(fullName);
    return it == infoMap.end() ? nullptr : it->second;
}

// The pointer leads into the map and holds while that entry stays there.
const std::string* AssetBundleDataReader::GetFullName(std::string_view shortName) const {
    auto it = shortName2FullName.find(shortName);
    return it == shortName2FullName.end() ? nullptr : &it->second;
}

std::shared_ptr<AssetBundleData> AssetBundleDataReader::GetAssetBundleInfoByShortName(
    std::string_view shortName) const {
    const std::string* full = GetFullName(shortName);
    return full ? GetAssetBundleInfo(*full) : nullptr;
}

void AssetBundleDataReader::Analyze() {
    for (auto& [name, entry] : infoMap) Analyze(*entry);
}

// The mark is set before the recursion, which ends cycles: with A and B depending on each other,
// the second visit to A returns at once and B still gets its pointer to A. The pointers keep the
// order of the dependency names.
void AssetBundleDataReader::Analyze(AssetBundleData& entry) {
    if (entry.isAnalyzed) return;
    entry.isAnalyzed = true;
    entry.dependList.assign(entry.dependencies.size(), nullptr);
    for (size_t i = 0; i < entry.dependencies.size(); ++i) {
        auto dep = GetAssetBundleInfo(entry.dependencies[i]);
        if (!dep)
            throw std::runtime_error(
                fmt::format("{} depends on {}, which is not listed", entry.fullName, entry.dependencies[i]));
        Analyze(*dep);
        entry.dependList[i] = dep.get();
    }
}

}  // namespace game::bundlekit
