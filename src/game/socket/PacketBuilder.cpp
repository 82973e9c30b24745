/*
 * Turns packets into wire frames and back. ToBytes fills the header, appends the payload and, with
 * encryption on, passes the frame through Encrypt; FromBytes waits for a whole frame, deciphers it
 * if asked and fills a pooled packet. Encrypt substitutes bytes and then XORs words, and Decrypt
 * undoes the two in reverse. Key and offset carry over from one frame to the next, so frames must
 * go through in wire order, each of them once, until Reset starts both directions afresh.
 */
#include "game/socket/PacketBuilder.h"

#include <chrono>
#include <cstring>
#include <stdexcept>

#include "game/socket/ByteBufferPool.h"
#include "game/socket/CommonDefine.h"
#include "game/socket/GameConvert.h"
#include "game/socket/NetPacketPool.h"
#include "game/socket/WireHeader.h"

using Corvane::CMD_Head_8;
using Corvane::CommonDefine;
using Pardix::Utility::GameConvert;

namespace {

constexpr int kHeadSize = CommonDefine::TCP_HEAD_8_SIZE;
constexpr int kInfoSize = CommonDefine::TCP_INFO_SIZE;
// The payload that the header's 16-bit size can still express.
constexpr size_t kMaxPayload = 0xFFFF - kHeadSize;

// Bytes 2 and 3 hold the whole frame's length, low byte first: 0C 01 is 268. They stay
// unenciphered, so FromBytes can find the frame's end before deciphering.
uint16_t ReadSize(const uint8_t* frame) {
    return static_cast<uint16_t>(frame[2] | (frame[3] << 8));
}

void WriteSize(uint8_t* frame, uint16_t size) {
    frame[2] = static_cast<uint8_t>(size);
    frame[3] = static_cast<uint8_t>(size >> 8);
}

uint32_t LoadWord(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

void StoreWord(uint8_t* p, uint32_t w) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(w >> (8 * i));
}

// Cut to 32 bits, the count wraps about every 49.7 days; it feeds a key and does not measure time.
uint32_t MillisecondTick() {
    using namespace std::chrono;
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

PacketBuilder::PacketBuilder(bool enableEncryption, const CipherSettings& settings)
    : enableEncrypt(enableEncryption),
      _sendByteMap(settings.sendByteMap),
      _packetKey(settings.packetKey),
      initialXorKey(settings.initialXorKey),
      multiplier(settings.multiplier),
      addend(settings.addend),
      decBuffer(kWorkAreaSize),
      encBuffer(kWorkAreaSize),
      _sendXorKey(settings.initialXorKey),
      _recvXorKey(settings.initialXorKey) {
    std::array<bool, 256> seen{};
    for (int i = 0; i < 256; ++i) {
        uint8_t v = _sendByteMap[i];
        // 256 entries without a repeat cover every byte value, so the loop leaves no gap in
        // _recvByteMap. With a repeat, one enciphered byte would stand for two plain ones.
        if (seen[v]) throw std::invalid_argument("the cipher's send map is no permutation");
        seen[v] = true;
        _recvByteMap[v] = static_cast<uint8_t>(i);
    }
}

void PacketBuilder::Reset() {
    // A send count of 0 makes the next Encrypt draw a new connection key and insert it into its
    // frame.
    _sendPacketCount = 0;
    _recvPacketCount = 0;
    _sendRound = 0;
    _recvRound = 0;
    _sendXorKey = initialXorKey;
    std::lock_guard lock(recvKeyLock);
    _recvXorKey = initialXorKey;
}

uint16_t PacketBuilder::SeedRandMap(uint16_t seed) const {
    // One step of a linear congruential generator that wraps at 32 bits; the upper half is the
    // result.
    uint32_t hold = uint32_t{seed} * multiplier + addend;
    return static_cast<uint16_t>(hold >> 16);
}

uint8_t PacketBuilder::MapSendByte(const std::array<uint8_t, 256>& map, uint32_t& round, uint8_t cbData) {
    // Only the low 8 bits of the sum count: byte 250 at round 9 looks up entry 3.
    uint8_t mapped = map[static_cast<uint8_t>(cbData + round)];
    round += 3;
    return mapped;
}

uint8_t PacketBuilder::MapRecvByte(const std::array<uint8_t, 256>& map, uint32_t& round, uint8_t cbData) {
    // Undoes MapSendByte: the inverse map gives back 3, and 3 - 9 wraps to 250. Both ends must be
    // at the same round for this to work.
    uint8_t plain = static_cast<uint8_t>(map[cbData] - round);
    round += 3;
    return plain;
}

// Depends on the enciphered word, which both ends have: Encrypt passes it after its XOR, Decrypt
// before its own.
uint32_t PacketBuilder::NextKey(uint32_t word) const {
    uint32_t low = SeedRandMap(static_cast<uint16_t>(word));
    uint32_t high = SeedRandMap(static_cast<uint16_t>(word >> 16));
    return (low | high << 16) ^ _packetKey;
}

uint32_t PacketBuilder::MakeConnectionKey() const {
    uint32_t first = MillisecondTick();
    uint32_t second = MillisecondTick();
    uint32_t low = SeedRandMap(static_cast<uint16_t>(first * second));
    uint32_t high = SeedRandMap(0);
    return (low | high << 16) ^ _packetKey;
}

std::vector<uint8_t> PacketBuilder::ToBytes(const Packet& packet) {
    if (packet.Data.size() > kMaxPayload)
        throw std::length_error("payload of " + std::to_string(packet.Data.size()) +
                                " bytes is too long for the frame's 16-bit size");
    CMD_Head_8 head;
    head.MessageVer = static_cast<uint8_t>(CommonDefine::VERSION);
    head.CheckCode = static_cast<uint8_t>(packet.CheckCode);
    // The size counts the header too, so a 12-byte payload gives 20.
    head.DataSize = static_cast<uint16_t>(kHeadSize + packet.Data.size());
    head.MainCmdID = static_cast<uint16_t>(packet.MainCmd);
    head.SubCmdID = static_cast<uint16_t>(packet.SubCmd);
    std::vector<uint8_t> headBytes = GameConvert::StructToByteArray(head);

    std::vector<uint8_t> frame;
    {
        PooledByteBuffer buffer;
        buffer->PushByteArray(headBytes);
        buffer->PushByteArray(packet.Data);
        frame.assign(buffer->Stored().begin(), buffer->Stored().end());
    }
    return enableEncrypt ? Encrypt(frame) : frame;
}

FrameResult PacketBuilder::FromBytes(std::span<const uint8_t> data, int len, bool encrypted) {
    FrameResult result;
    // A len beyond the span is cut down to it, and a negative one counts as too short below.
    int n = std::min<int64_t>(len, static_cast<int64_t>(data.size()));
    if (n < kHeadSize) return result;
    uint16_t dataSize = ReadSize(data.data());
    // An incomplete frame leaves the cipher state untouched, so the same bytes can be passed again
    // once more have arrived.
    if (dataSize > n) return result;
    if (dataSize < kHeadSize) {
        result.kind = FrameResult::Bad;
        result.error = "frame announces " + std::to_string(dataSize) + " bytes, fewer than its header";
        return result;
    }
    std::span<const uint8_t> frame = data.first(dataSize);
    if (encrypted && enableEncrypt) {
        // Tested here so that an oversized frame becomes a Bad result, where Decrypt would throw.
        // The area is a multiple of 4, so a size that passes still fits when padded: 12287 becomes
        // 12288.
        if (dataSize > kWorkAreaSize) {
            result.kind = FrameResult::Bad;
            result.error = "frame of " + std::to_string(dataSize) + " bytes is too long to decipher";
            return result;
        }
        frame = Decrypt(frame);
        // By now Decrypt has moved the receive key and offset on, even though the check failed.
        if (frame.empty()) {
            result.kind = FrameResult::Bad;
            result.error = "frame fails its check byte";
            return result;
        }
    }
    auto head = GameConvert::ByteToStruct<CMD_Head_8>(frame, kHeadSize);
    auto packet = NetPacketPool::PopPacket(Packet::Network);
    packet->MainCmd = head.MainCmdID;
    packet->SubCmd = head.SubCmdID;
    packet->CheckCode = head.CheckCode;
    packet->Version = head.MessageVer;
    packet->Size = dataSize;
    packet->HeadSize = kHeadSize;
    // frame may be a view of decBuffer, which the next Decrypt overwrites, so the payload is
    // copied.
    packet->Data.assign(frame.begin() + kHeadSize, frame.end());
    result.kind = FrameResult::Framed;
    result.packet = std::move(packet);
    return result;
}

// The first frame after construction or Reset also carries its connection key, right after the
// header. The size checks come before any change of state, so a refused frame leaves key and
// offset as they were.
std::vector<uint8_t> PacketBuilder::Encrypt(std::span<const uint8_t> bytes) {
    if (bytes.size() < static_cast<size_t>(kHeadSize) || ReadSize(bytes.data()) != bytes.size())
        throw std::invalid_argument("not one whole frame");
    const int n = static_cast<int>(bytes.size());
    const bool first = _sendPacketCount == 0;
    // Zero bytes complete the last word for the XOR but are not sent: 10 bytes after the info part
    // need 2.
    const int pad = (4 - (n - kInfoSize) % 4) % 4;
    if (n + pad + (first ? 4 : 0) > kWorkAreaSize)
        throw std::invalid_argument("frame of " + std::to_string(n) + " bytes does not fit the cipher's work area");

    uint8_t* buf = encBuffer.data();
    std::memcpy(buf, bytes.data(), n);
    std::memset(buf + n, 0, pad);

    // The offset lives in a local while the bytes are mapped: stores through the byte pointer could
    // otherwise alias it and cost a reload per byte.
    uint8_t sum = 0;
    uint32_t round = _sendRound;
    for (int i = kInfoSize; i < n; ++i) {
        sum = static_cast<uint8_t>(sum + buf[i]);
        buf[i] = MapSendByte(_sendByteMap, round, buf[i]);
    }
    _sendRound = round;
    // Makes the plain bytes and the check byte add up to 0 modulo 256: a sum of 44 gives 212. This
    // replaces the packet's own CheckCode.
    buf[1] = static_cast<uint8_t>(-sum);

    uint32_t connectionKey = 0;
    uint32_t key = _sendXorKey;
    if (first) {
        connectionKey = MakeConnectionKey();
        key = connectionKey;
        _sendXorKey = connectionKey;
        // Deciphering starts from the connection key as well, and Decrypt may be running on
        // another thread.
        std::lock_guard lock(recvKeyLock);
        _recvXorKey = connectionKey;
    }
    for (int at = kInfoSize; at < n + pad; at += 4) {
        uint32_t word = LoadWord(buf + at) ^ key;
        StoreWord(buf + at, word);
        key = NextKey(word);
    }
    int outSize = n;
    if (first) {
        // Done after the XOR, so the inserted key is not enciphered and has no part in the key
        // sequence. The ranges can overlap, hence memmove. A 20-byte frame goes out as 24 bytes.
        std::memmove(buf + kHeadSize + 4, buf + kHeadSize, n - kHeadSize);
        StoreWord(buf + kHeadSize, connectionKey);
        outSize += 4;
        WriteSize(buf, static_cast<uint16_t>(ReadSize(buf) + 4));
    }
    _sendXorKey = key;
    ++_sendPacketCount;
    return std::vector<uint8_t>(buf, buf + outSize);
}

// The result is a view of decBuffer, valid until the next call, and is empty when the check byte
// does not match. A size that disagrees with the bytes throws instead.
std::span<const uint8_t> PacketBuilder::Decrypt(std::span<const uint8_t> bytes) {
    if (bytes.size() < static_cast<size_t>(kInfoSize)) throw std::invalid_argument("not a frame");
    const int n = ReadSize(bytes.data());
    const int pad = (4 - n % 4) % 4;
    if (n < kInfoSize || static_cast<size_t>(n) > bytes.size() || n + pad > kWorkAreaSize)
        throw std::invalid_argument("frame size does not match its bytes");

    uint8_t* buf = decBuffer.data();
    std::memcpy(buf, bytes.data(), n);
    std::memset(buf + n, 0, pad);

    // Held for the whole pass: a connection key set by Encrypt in between would be overwritten by
    // the store at the end.
    std::unique_lock keyLock(recvKeyLock);
    uint32_t key = _recvXorKey;
    for (int at = kInfoSize; at < n + pad; at += 4) {
        // These bytes never travel, but NextKey needs the full word. Zero XOR key is the key
        // itself, so with n = 14 bytes 14 and 15 are the key's upper two.
        if (pad != 0 && at + 4 == n + pad) {
            // The sender's zero pad bytes, as its XOR left them.
            for (int i = 4 - pad; i < 4; ++i) buf[at + i] = static_cast<uint8_t>(key >> (8 * i));
        }
        uint32_t word = LoadWord(buf + at);
        uint32_t next = NextKey(word);
        StoreWord(buf + at, word ^ key);
        key = next;
    }
    _recvXorKey = key;
    keyLock.unlock();

    uint8_t sum = buf[1];
    uint32_t round = _recvRound;
    for (int i = kInfoSize; i < n; ++i) {
        buf[i] = MapRecvByte(_recvByteMap, round, buf[i]);
        sum = static_cast<uint8_t>(sum + buf[i]);
    }
    _recvRound = round;
    if (sum != 0) return {};
    return {buf, static_cast<size_t>(n)};
}
