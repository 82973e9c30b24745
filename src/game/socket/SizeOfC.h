#pragma once
// Widths in bytes of the protocol's C types, and the wire size of a structure type.
#include <cstdint>

#include "game/socket/WireTypes.h"

namespace com::Drovik::Pardix::Services {

class SizeOfC {
public:
    static constexpr int32_t WORD = 2;
    static constexpr int32_t DWORD = 4;
    static constexpr int32_t BYTE = 1;
    static constexpr int32_t SHORT = 2;
    // One although wire texts take two bytes a character; nothing sizes text by it.
    static constexpr int32_t TCHAR = 1;
    static constexpr int32_t LONG = 4;
    static constexpr int32_t LONGLONG = 8;
    static constexpr int32_t ULONG = 4;
    static constexpr int32_t DATE = 8;
    static constexpr int32_t UCHAR = 1;
    static constexpr int32_t UINT = 4;
    static constexpr int32_t INT = 4;
    static constexpr int32_t SCORE = 8;
    static constexpr int32_t DOUBLE = 8;
    static constexpr int32_t COLORREF = 4;
    static constexpr int32_t SYSTEMTIME_SIZE = 16;

    // The wire size of a structure; a structure held by reference, or any other class, takes the
    // width of a pointer.
    template <class T>
    static constexpr int32_t GetSize() {
        if constexpr (wire::WireStruct<T>) {
            if constexpr (requires { T::kHeldByReference; })
                return sizeof(void*);
            else
                return static_cast<int32_t>(wire::WireSize<T>());
        } else if constexpr (std::is_class_v<T>) {
            return sizeof(void*);
        } else {
            return sizeof(T);
        }
    }
};

}  // namespace com::Drovik::Pardix::Services
