// Seeded random and mutated input to the builder, the codec, the descriptor reader, the handlers and
// the object bytes. Refusals are thrown as std::exception; anything else (a crash, a read outside a
// buffer under the address sanitizer) fails.
#include <gtest/gtest.h>

#include <random>

#include "PeerCipher.h"
#include "game/socket/BankProtocol.h"
#include "game/socket/GameConvert.h"
#include "game/socket/GameProtocol.h"
#include "game/socket/ObjectByteConvertor.h"
#include "game/socket/PacketBuilder.h"
#include "game/socket/ProtoHelper.h"
#include "game/socket/WireStructures.h"

using namespace Corvane;
using Pardix::Utility::GameConvert;

namespace {
using Bytes = std::vector<uint8_t>;

constexpr int kRounds = 3000;

Bytes RandomBytes(std::mt19937& random, size_t maxLength) {
    Bytes out(std::uniform_int_distribution<size_t>(0, maxLength)(random));
    for (auto& b : out) b = static_cast<uint8_t>(random());
    return out;
}

// A valid input with a few bytes changed, cut short or lengthened.
Bytes Mutate(Bytes in, std::mt19937& random) {
    int edits = std::uniform_int_distribution<int>(1, 4)(random);
    for (int e = 0; e < edits; ++e) {
        switch (random() % 4) {
            case 0:
                if (!in.empty()) in[random() % in.size()] ^= static_cast<uint8_t>(1 + random() % 255);
                break;
            case 1:
                if (!in.empty()) in.resize(random() % in.size());
                break;
            case 2:
                in.push_back(static_cast<uint8_t>(random()));
                break;
            default:
                if (in.size() >= 4) in[2 + random() % 2] = static_cast<uint8_t>(random());
        }
    }
    return in;
}

template <class F>
void Refusable(F&& f) {
    try {
        f();
    } catch (const std::exception&) {
    }
}

template <class T>
void DecodeEverything(std::mt19937& random) {
    for (int i = 0; i < 20; ++i) {
        Bytes bytes = RandomBytes(random, wire::WireSize<T>() + 16);
        Refusable([&] { GameConvert::ByteToStruct<T>(bytes); });
        Refusable([&] { GameConvert::ByteToStruct<T>(bytes, static_cast<int>(random() % (bytes.size() + 8))); });
        Refusable([&] { GameConvert::BytesToStuct<T>(bytes); });
        Refusable([&] { GameConvert::StructToByteArray(GameConvert::ByteToStruct<T>(bytes)); });
    }
}

template <class... T>
void DecodeAll(std::tuple<T...>*, std::mt19937& random) {
    (DecodeEverything<T>(random), ...);
}

}  // namespace

TEST(Fuzz, TheBuilderTakesAnyBytes) {
    std::mt19937 random(11);
    for (int round = 0; round < kRounds; ++round) {
        PacketBuilder plain(false);
        PacketBuilder ciphered(true);
        PeerCipher peer{CipherSettings()};
        peer.Decipher(ciphered.ToBytes(Packet(Packet::Network)));
        Bytes valid = peer.Encipher(PeerCipher::Frame(1, 2, RandomBytes(random, 64)));
        for (const Bytes& input : {RandomBytes(random, 80), Mutate(valid, random)}) {
            for (int len : {static_cast<int>(input.size()), static_cast<int>(random() % (input.size() + 1))}) {
                Refusable([&] { plain.FromBytes(input, len, true); });
                Refusable([&] { ciphered.FromBytes(input, len, true); });
                Refusable([&] { ciphered.FromBytes(input, len, false); });
            }
            Refusable([&] { ciphered.Decrypt(input); });
            Refusable([&] { ciphered.Encrypt(input); });
        }
    }
}

TEST(Fuzz, TheCodecTakesAnyBytesForEveryStructure) {
    std::mt19937 random(12);
    DecodeAll(static_cast<wire::AllStructures*>(nullptr), random);
}

TEST(Fuzz, TheDescriptorReaderAlwaysEnds) {
    std::mt19937 random(13);
    for (int round = 0; round < kRounds; ++round) {
        ByteBuffer valid;
        for (int d = 0; d < 3; ++d)
            ProtoHelper::AppendDescDataString(valid, static_cast<uint16_t>(random() % 13), "名字x");
        for (const Bytes& input : {RandomBytes(random, 64), Mutate(valid.ToByteArray(), random)}) {
            ByteBuffer buffer(input);
            buffer.SetPosition(static_cast<int>(random() % 6));
            std::string text;
            int reads = 0;
            while (ProtoHelper::ReadDescDataString(buffer, text) != 0) ASSERT_LT(++reads, 10000);
        }
    }
}

TEST(Fuzz, TheHandlersTakeAnyPayload) {
    std::mt19937 random(14);
    GameProtocol& game = *GameProtocol::Instance();
    BankProtocol& bank = *BankProtocol::Instance();
    uint32_t subs[] = {12, 100, 101, 102, 103, 105, 106, 200, 405, 406};
    for (int round = 0; round < kRounds; ++round) {
        Packet p(Packet::Network);
        p.SubCmd = subs[random() % std::size(subs)];
        p.Data = RandomBytes(random, 600);
        Refusable([&] { game.OnConfigResp(p); });
        Refusable([&] { game.OnGameResp(p); });
        Refusable([&] { game.OnStatusResp(p); });
        Refusable([&] { game.OnUserResp(p); });
        Refusable([&] { game.OnLogonResp(p); });
        Refusable([&] { bank.ReceiveSubMoneyChange(p); });
        // The user-enter decoder, which no entry point reaches, through the description.
        engine::reflect::ForEachMember<GameProtocol>([&](const auto& m) {
            using P = std::remove_cvref_t<decltype(m.ptr)>;
            if constexpr (std::is_member_function_pointer_v<P> && std::is_invocable_v<P, GameProtocol&, const Packet&>)
                if (m.name == "OnUserEnterResp") Refusable([&] { (game.*(m.ptr))(p); });
        });
    }
}

TEST(Fuzz, ObjectBytesTakeAnyMutation) {
    std::mt19937 random(15);
    PardixData::SGameRoomItem room;
    room.Name = "room";
    room.Desks.resize(3);
    Bytes valid = Pardix::Utility::ObjectByteConvertor::ObjectToBytes(room);
    for (int round = 0; round < kRounds; ++round)
        Refusable([&] { Pardix::Utility::ObjectByteConvertor::BytesToObject(Mutate(valid, random)); });
}
