#pragma once
// A text or table asset from a bundle: the entry's bytes, readable as UTF-8 text.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/Describe.h"
#include "engine/scene/Ref.h"

namespace engine::storage {

class TextAsset : public Object {
    DESCRIBED(TextAsset)
public:
    TextAsset() = default;
    TextAsset(std::string name, std::vector<uint8_t> bytes);

    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::string text() const { return std::string(bytes_.begin(), bytes_.end()); }

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace engine::storage

DESCRIBE_SHARED(engine::storage::TextAsset, text)
