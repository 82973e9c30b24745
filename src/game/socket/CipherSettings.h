#pragma once
// The fixed values of the packet cipher, which both ends of a connection must hold alike: the send
// substitution map (a permutation of the byte values; the receive map is its inverse), the packet
// key, the initial XOR key and the multiplier and addend of the key step.
#include <array>
#include <cstdint>

struct CipherSettings {
    std::array<uint8_t, 256> sendByteMap = DefaultSendByteMap();
    uint32_t packetKey = 0x5D3B91E7;
    uint32_t initialXorKey = 0x2F6B4C19;
    uint32_t multiplier = 0x6F3D9A35;
    uint32_t addend = 0x1B873593;

    // The default map: the byte values shuffled by a fixed-seed generator.
    static constexpr std::array<uint8_t, 256> DefaultSendByteMap() {
        std::array<uint8_t, 256> map{};
        for (int i = 0; i < 256; ++i) map[i] = static_cast<uint8_t>(i);
        uint32_t state = 0x9E3779B9;
        for (int i = 255; i > 0; --i) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            int j = static_cast<int>(state % static_cast<uint32_t>(i + 1));
            uint8_t t = map[i];
            map[i] = map[j];
            map[j] = t;
        }
        return map;
    }
};
