/*
 * Checks the magic, loads the string table, then reads records until the bytes run out, handing
 * each to the base class's Store, which checks the names and fills the maps. Cursor does the
 * reading and reports a short read as none, which Read turns into a Fail message. Records stored
 * before a failure stay in the maps.
 */
#include "game/content/AssetBundleDataBinaryReader.h"

#include <optional>
#include <vector>

#include <fmt/format.h>

#include "engine/scene/Log.h"

namespace game::bundlekit {
namespace {

// A position in the bytes that moves only forward; pos_ never passes the end as long as Skip is
// given no more than Left().
class Cursor {
public:
    explicit Cursor(std::span<const uint8_t> data) : data_(data) {}

    bool AtEnd() const { return pos_ == data_.size(); }
    size_t Left() const { return data_.size() - pos_; }

    // Builds the value unsigned, lowest byte first, so that no shift touches a sign bit: 01 02 00
    // 00 gives 1 + 2 * 256 = 513.
    std::optional<int32_t> Int() {
        if (Left() < 4) return std::nullopt;
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(data_[pos_ + i]) << (8 * i);
        pos_ += 4;
        return static_cast<int32_t>(v);
    }

    // The length takes at most five bytes, with shifts 0 to 28; a sixth fails. AC 02 gives 0x2C +
    // (2 << 7) = 44 + 256 = 300.
    std::optional<std::string> String() {
        uint64_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28 || Left() < 1) return std::nullopt;
            uint8_t b = data_[pos_++];
            length |= static_cast<uint64_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        if (length > Left()) return std::nullopt;
        std::string s(reinterpret_cast<const char*>(data_.data() + pos_), length);
        pos_ += length;
        return s;
    }

    void Skip(size_t n) { pos_ += n; }

private:
    std::span<const uint8_t> data_;
    size_t pos_ = 0;
};

}  // namespace

bool AssetBundleDataBinaryReader::Read(std::span<const uint8_t> fs) {
    if (fs.size() < 4) return Fail("the file is shorter than its magic");
    if (std::string_view(reinterpret_cast<const char*>(fs.data()), 4) != "ABDB") {
        engine::Log::Info("File Not ABDB");
        return Fail("the file does not begin with ABDB");
    }
    engine::Log::Info("Reading By ABDB");
    Cursor in(fs);
    in.Skip(4);
    auto count = in.Int();
    // Every string takes at least its length byte, which bounds a sane count.
    if (!count || *count < 0 || static_cast<size_t>(*count) > in.Left())
        return Fail("the string table's size is not readable");
    std::vector<std::string> table;
    table.reserve(static_cast<size_t>(*count));
    for (int32_t i = 0; i < *count; ++i) {
        auto s = in.String();
        if (!s) return Fail(fmt::format("string {} of the table is cut short", i));
        table.push_back(std::move(*s));
    }
    // A missing index fails the same way as one outside the table, so callers can pass Int()
    // straight in.
    auto fromTable = [&](std::optional<int32_t> index, std::string& into) {
        if (!index || *index < 0 || static_cast<size_t>(*index) >= table.size()) return false;
        into = table[static_cast<size_t>(*index)];
        return true;
    };
    int record = 0;
    while (!in.AtEnd()) {
        ++record;
        auto entry = std::make_shared<AssetBundleData>();
        auto debugName = in.String();
        if (!debugName) return Fail(fmt::format("record {} is cut short", record));
        entry->debugName = std::move(*debugName);
        if (!fromTable(in.Int(), entry->fullName))
            return Fail(fmt::format("record {}: full name index outside the table", record));
        auto shortName = in.String();
        // Each read runs only if the one before it succeeded, so testing n alone covers all four
        // fields.
        auto hash = shortName ? in.String() : std::nullopt;
        auto type = hash ? in.Int() : std::nullopt;
        auto n = type ? in.Int() : std::nullopt;
        if (!n) return Fail(fmt::format("record {} is cut short", record));
        // Each index takes four bytes, so 10 bytes left allow at most 2. Dividing avoids the
        // overflow that multiplying the count could bring.
        if (*n < 0 || static_cast<size_t>(*n) > in.Left() / 4)
            return Fail(fmt::format("record {}: dependency count {} is not readable", record, *n));
        entry->shortName = std::move(*shortName);
        entry->hash = std::move(*hash);
        entry->compositeType = static_cast<AssetBundleExportType>(*type);
        for (int32_t i = 0; i < *n; ++i) {
            std::string dep;
            if (!fromTable(in.Int(), dep))
                return Fail(fmt::format("record {}: dependency index outside the table", record));
            entry->dependencies.push_back(std::move(dep));
        }
        if (!Store(std::move(entry))) return false;
    }
    return true;
}

}  // namespace game::bundlekit
