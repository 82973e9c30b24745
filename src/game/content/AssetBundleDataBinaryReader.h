#pragma once
// Reads the dependency file in its binary form, which begins with "ABDB": a string table, then
// records until the end. Integers are 32-bit little-endian; strings carry their byte length as
// an unsigned number of 7 bits a byte, lowest first, the top bit set on all but the last byte.
#include "game/content/AssetBundleDataReader.h"

namespace game::bundlekit {

class AssetBundleDataBinaryReader : public AssetBundleDataReader {
public:
    bool Read(std::span<const uint8_t> fs) override;
};

}  // namespace game::bundlekit
