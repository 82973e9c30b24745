#include "game/socket/GameConvert.h"

#include <map>
#include <mutex>
#include <utility>

namespace wire::detail {

void ThrowShortInput(std::string_view field) {
    throw std::out_of_range("input ends inside the field " + std::string(field));
}

void ThrowUnreadable(std::string_view typeName) {
    throw std::invalid_argument("ByteToStruct cannot read a field of type " + std::string(typeName));
}

void ThrowUnwritable(std::string_view typeName) {
    throw std::invalid_argument("StructToByteArray UNKnow Type To Byte Aray Value  " + std::string(typeName));
}

int CachedLength(std::type_index type, std::string_view fieldName, int (*lookup)(std::string_view)) {
    // The cache of fixed lengths, shared by every thread that converts.
    static std::mutex lock;
    static std::map<std::pair<std::type_index, std::string>, int, std::less<>> mFieldBuffer;
    std::lock_guard guard(lock);
    auto key = std::make_pair(type, std::string(fieldName));
    if (auto it = mFieldBuffer.find(key); it != mFieldBuffer.end()) return it->second;
    int length = lookup(fieldName);
    mFieldBuffer.emplace(std::move(key), length);
    return length;
}

}  // namespace wire::detail
