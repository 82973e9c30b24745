#pragma once
// The protocol's framing: an 8-byte header before each payload, and, when switched on, the packet
// cipher (a byte substitution with a rolling offset, an XOR key that changes after every 4-byte word,
// and a check byte in the header).
//
// The send half (ToBytes, Encrypt) and the receive half (FromBytes with deciphering, Decrypt) each
// keep their own state and may run on two threads at once; Reset touches both and must run while
// neither is in use. The receive key is the one thing both halves write (the first Encrypt sets it
// to the connection key), and it has a lock of its own.
#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

#include "game/socket/CipherSettings.h"
#include "game/socket/IPacketBuilder.h"

class PacketBuilder : public IPacketBuilder {
public:
    // The largest frame that the cipher's work areas hold.
    static constexpr int kWorkAreaSize = 12288;

    // Throws std::invalid_argument when the settings' send map is no permutation.
    explicit PacketBuilder(bool enableEncryption, const CipherSettings& settings = CipherSettings());

    bool EnableEncrypt() const { return enableEncrypt; }

    void Reset() override;
    FrameResult FromBytes(std::span<const uint8_t> data, int len, bool encrypted) override;
    // Throws std::length_error for a payload that the 16-bit size cannot express, and
    // std::invalid_argument for a frame that does not fit the cipher's work area.
    std::vector<uint8_t> ToBytes(const Packet& packet) override;
    std::span<const uint8_t> Decrypt(std::span<const uint8_t> bytes) override;
    std::vector<uint8_t> Encrypt(std::span<const uint8_t> bytes) override;

private:
    uint16_t SeedRandMap(uint16_t seed) const;
    // A byte through a map at the rolling offset, which then moves on by 3.
    static uint8_t MapSendByte(const std::array<uint8_t, 256>& map, uint32_t& round, uint8_t cbData);
    static uint8_t MapRecvByte(const std::array<uint8_t, 256>& map, uint32_t& round, uint8_t cbData);
    // The key that follows an enciphered word.
    uint32_t NextKey(uint32_t word) const;
    uint32_t MakeConnectionKey() const;

    bool enableEncrypt;
    std::array<uint8_t, 256> _sendByteMap;
    std::array<uint8_t, 256> _recvByteMap;
    uint32_t _packetKey;
    uint32_t initialXorKey;
    uint32_t multiplier;
    uint32_t addend;
    std::vector<uint8_t> decBuffer;
    std::vector<uint8_t> encBuffer;
    uint32_t _sendRound = 0;
    uint32_t _recvRound = 0;
    uint32_t _sendXorKey;
    uint32_t _recvXorKey;  // guarded by recvKeyLock
    std::mutex recvKeyLock;
    uint32_t _sendPacketCount = 0;
    uint32_t _recvPacketCount = 0;
};
