#pragma once
// A bundle file that cannot be read or written; the message is one line that names the bundle.
#include <stdexcept>

namespace engine::storage {

class BundleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine::storage
