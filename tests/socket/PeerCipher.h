#pragma once
// The server's end of the packet cipher, written from the protocol's description for the tests and
// the benchmark, apart from the client's builder: it reads the connection key that the client's
// first frame carries, and enciphers without one.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/socket/CipherSettings.h"

class PeerCipher {
public:
    explicit PeerCipher(const CipherSettings& settings)
        : s(settings), recvKey(settings.initialXorKey), sendKey(settings.initialXorKey) {
        for (int i = 0; i < 256; ++i) unmap[s.sendByteMap[i]] = static_cast<uint8_t>(i);
    }

    // The plain frame of one frame from the client, or nothing when its check fails.
    std::optional<std::vector<uint8_t>> Decipher(std::vector<uint8_t> frame) {
        if (!keyed) {
            uint32_t key = Word(frame, 8);
            frame.erase(frame.begin() + 8, frame.begin() + 12);
            SetSize(frame, static_cast<uint16_t>(frame.size()));
            recvKey = sendKey = key;
            keyed = true;
        }
        size_t n = frame.size();
        size_t pad = (4 - n % 4) % 4;
        frame.resize(n + pad, 0);
        for (size_t at = 4; at < n + pad; at += 4) {
            if (at + 4 == n + pad)
                for (size_t i = 4 - pad; i < 4; ++i) frame[at + i] = static_cast<uint8_t>(recvKey >> (8 * i));
            uint32_t enciphered = Word(frame, at);
            SetWord(frame, at, enciphered ^ recvKey);
            recvKey = Follow(enciphered);
        }
        frame.resize(n);
        uint8_t sum = frame[1];
        for (size_t i = 4; i < n; ++i) {
            frame[i] = static_cast<uint8_t>(unmap[frame[i]] - recvRound);
            recvRound = static_cast<uint8_t>(recvRound + 3);
            sum = static_cast<uint8_t>(sum + frame[i]);
        }
        if (sum != 0) return std::nullopt;
        return frame;
    }

    std::vector<uint8_t> Encipher(std::vector<uint8_t> frame) {
        size_t n = frame.size();
        uint8_t sum = 0;
        for (size_t i = 4; i < n; ++i) {
            sum = static_cast<uint8_t>(sum + frame[i]);
            frame[i] = s.sendByteMap[static_cast<uint8_t>(frame[i] + sendRound)];
            sendRound = static_cast<uint8_t>(sendRound + 3);
        }
        frame[1] = static_cast<uint8_t>(0x100 - sum);
        size_t pad = (4 - (n - 4) % 4) % 4;
        frame.resize(n + pad, 0);
        for (size_t at = 4; at < n + pad; at += 4) {
            uint32_t enciphered = Word(frame, at) ^ sendKey;
            SetWord(frame, at, enciphered);
            sendKey = Follow(enciphered);
        }
        frame.resize(n);
        return frame;
    }

    // A plain frame: header (version 119, check byte, size, commands) and payload.
    static std::vector<uint8_t> Frame(uint16_t mainCmd, uint16_t subCmd, const std::vector<uint8_t>& payload,
                                      uint8_t check = 0) {
        std::vector<uint8_t> frame = {119,
                                      check,
                                      0,
                                      0,
                                      static_cast<uint8_t>(mainCmd),
                                      static_cast<uint8_t>(mainCmd >> 8),
                                      static_cast<uint8_t>(subCmd),
                                      static_cast<uint8_t>(subCmd >> 8)};
        frame.insert(frame.end(), payload.begin(), payload.end());
        SetSize(frame, static_cast<uint16_t>(frame.size()));
        return frame;
    }

private:
    static uint32_t Word(const std::vector<uint8_t>& b, size_t at) {
        return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
    }
    static void SetWord(std::vector<uint8_t>& b, size_t at, uint32_t w) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(w >> (8 * i));
    }
    static void SetSize(std::vector<uint8_t>& b, uint16_t size) {
        b[2] = static_cast<uint8_t>(size);
        b[3] = static_cast<uint8_t>(size >> 8);
    }
    uint16_t Step(uint16_t seed) const { return static_cast<uint16_t>((seed * s.multiplier + s.addend) >> 16); }
    uint32_t Follow(uint32_t enciphered) const {
        return (Step(static_cast<uint16_t>(enciphered)) |
                static_cast<uint32_t>(Step(static_cast<uint16_t>(enciphered >> 16))) << 16) ^
               s.packetKey;
    }

    CipherSettings s;
    uint8_t unmap[256] = {};
    bool keyed = false;
    uint32_t recvKey, sendKey;
    uint8_t recvRound = 0, sendRound = 0;
};
