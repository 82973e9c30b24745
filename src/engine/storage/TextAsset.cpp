/*
 * Builds a named asset by taking over the caller's bytes, and registers its description.
 */
#include "engine/storage/TextAsset.h"

namespace engine::storage {

TextAsset::TextAsset(std::string name, std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {
    SetName(std::move(name));
}

}  // namespace engine::storage

DEFINE_DESCRIPTION(engine::storage::TextAsset)
