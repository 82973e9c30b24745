#pragma once
// Reads the dependency file "dep.all" in its text form, which begins with "ABDT", and holds the
// entries for look-ups by full and by short name. The base of the binary form's reader.
//
// Text form: a header line "ABDT" ended by CR LF, then per bundle the lines debugName, fullName,
// shortName, hash, composite type, dependency count n, n dependency names and a separator line.
// The list ends at the end of the text or at an empty line where a record would begin.
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "game/content/AssetBundleData.h"

namespace game::bundlekit {

class AssetBundleDataReader {
public:
    virtual ~AssetBundleDataReader();

    // Full name → entry; a later entry with the same full name replaces the earlier one.
    std::map<std::string, std::shared_ptr<AssetBundleData>, std::less<>> infoMap;
    // Short name → full name; the first entry with a short name wins.
    std::map<std::string, std::string, std::less<>> shortName2FullName;

    // Fills the maps from the file's bytes. False when the file is not of this form or is
    // malformed: a truncated record, a count or type that is not a number, a table index out of
    // range, or a bundle name that is not a plain file name. Problem() then says what.
    virtual bool Read(std::span<const uint8_t> fs);
    const std::string& Problem() const { return problem_; }

    // None for a name that is not listed.
    std::shared_ptr<AssetBundleData> GetAssetBundleInfo(std::string_view fullName) const;
    const std::string* GetFullName(std::string_view shortName) const;
    std::shared_ptr<AssetBundleData> GetAssetBundleInfoByShortName(std::string_view shortName) const;
    // Fills dependList of every entry; throws when a dependency is not listed.
    void Analyze();

    // A bundle name names a file inside the bundle folder: not empty, not "." or "..", and
    // without "/", "\" or NUL, so that it cannot lead out of the folder.
    static bool IsBundleFileName(std::string_view name);

protected:
    bool Fail(std::string problem);
    // Stores an entry read from the file, as both forms do.
    bool Store(std::shared_ptr<AssetBundleData> entry);

private:
    void Analyze(AssetBundleData& entry);
    std::string problem_;
};

}  // namespace game::bundlekit
