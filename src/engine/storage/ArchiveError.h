#pragma once
// The error that unpacking raises when an archive cannot be read or one of its files cannot be written.
#include <stdexcept>

namespace engine::storage {

class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine::storage
