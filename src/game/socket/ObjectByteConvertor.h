#pragma once
// A self-describing binary form of the protocol's structures and records: each object carries its
// type's name and each field its name and kind, so that bytes rebuild the object without knowing
// its type beforehand. Only the protocol's own types are rebuilt.
//
// The form: "PSOB", a version byte, then one value. A value is a kind byte and its content:
// 0 none; 1 flag (1 byte); 2 signed and 3 unsigned integer (8 bytes); 4 number (8-byte double);
// 5 text (4-byte length and UTF-8); 6 list (4-byte count and values); 7 object (type name as a
// text, 4-byte field count, and per field its name as a text and its value). Numbers are
// little-endian.
#include <cstdint>
#include <span>
#include <typeindex>
#include <vector>

#include "engine/reflect/Value.h"

namespace com::Drovik::Pardix::Services::Utility {

namespace detail {
std::vector<uint8_t> EncodeProtocolObject(std::type_index type, const void* object);
}

class ObjectByteConvertor {
public:
    ObjectByteConvertor() = delete;

    // Throws std::invalid_argument for a type that is not one of the protocol's own.
    template <class T>
    static std::vector<uint8_t> ObjectToBytes(const T& object) {
        return detail::EncodeProtocolObject(typeid(T), &object);
    }

    // The object the bytes describe, with its description. Throws std::invalid_argument for bytes
    // that are malformed or name a type that is not one of the protocol's own.
    static engine::reflect::Boxed BytesToObject(std::span<const uint8_t> bytes);
};

}  // namespace com::Drovik::Pardix::Services::Utility
