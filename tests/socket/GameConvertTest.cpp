/*
 * Pins the byte layout of the game's messages by converting structures to bytes and back and
 * comparing the results with literal arrays, offsets and sizes. Most tests use protocol
 * structures; two small ones described here reach paths of the converter that need a narrow text
 * or a type it does not support. The last test works on the whole tuple of structures instead of
 * chosen examples: it fills each with pseudo-random bytes and checks that writing is stable. The
 * tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <random>

#include "game/socket/GameConvert.h"
#include "game/socket/SizeOfC.h"
#include "game/socket/WireStructures.h"

using namespace Corvane;
using Pardix::SizeOfC;
using Pardix::Utility::GameConvert;

namespace {
using Bytes = std::vector<uint8_t>;

// A narrow test structure with text, to reach the codec's narrow path, which no protocol structure has.
struct NarrowText {
    static constexpr bool kWide = false;
    uint8_t tag = 0;
    FixedText<6> name;
};
// A bool is a field type the converter handles in neither direction: reading and writing this
// structure both throw std::invalid_argument.
struct Unwritable {
    static constexpr bool kWide = true;
    bool flag = false;
};
}  // namespace

DESCRIBE_UNREGISTERED(NarrowText, tag, name)
DESCRIBE_UNREGISTERED(Unwritable, flag)

static_assert(wire::kStructureCount == 112);

TEST(GameConvert, ReadsAndWritesFieldsInWireOrder) {
    // Nine bytes split as 4 + 2 + 2 + 1, low byte first: {1, 0, 0, 0} is the user, {2, 0} the
    // table, {3, 0} the chair and the last byte the status.
    auto status = GameConvert::ByteToStruct<CMD_GR_UserStatus>(Bytes{1, 0, 0, 0, 2, 0, 3, 0, 5});
    EXPECT_EQ(status.dwUserID, 1u);
    EXPECT_EQ(status.TableID, 2);
    EXPECT_EQ(status.ChairID, 3);
    EXPECT_EQ(status.UserStatus, 5);

    CMD_Head_8 head;
    head.MessageVer = 119;
    head.DataSize = 8;
    head.MainCmdID = 1;
    head.SubCmdID = 2;
    Bytes bytes = GameConvert::StructToByteArray(head);
    EXPECT_EQ(bytes, (Bytes{0x77, 0, 8, 0, 1, 0, 2, 0}));
    auto back = GameConvert::ByteToStruct<CMD_Head_8>(bytes);
    EXPECT_EQ(back.MessageVer, 119);
    EXPECT_EQ(back.SubCmdID, 2);

    tagDataDescribe describe;
    describe.wDataSize = 6;
    describe.wDataDescribe = 10;
    EXPECT_EQ(GameConvert::StructToByteArray(describe), (Bytes{6, 0, 10, 0}));
}

TEST(GameConvert, WideTextsAreCutOrFilledToTheirLength) {
    CMD_GP_UserSuggestion s;  // dwType is text(32)
    s.dwType = "ab";
    Bytes bytes = GameConvert::StructToByteArray(s);
    ASSERT_EQ(bytes.size(), 604u);
    // The text starts after a four-byte field and fills 32 * 2 = 64 bytes. These eight show 'a'
    // and 'b' as two-byte characters, then the zero filling.
    EXPECT_EQ(Bytes(bytes.begin() + 4, bytes.begin() + 12), (Bytes{0x61, 0, 0x62, 0, 0, 0, 0, 0}));

    CMD_GP_RedeemCode code;  // redeemCode is text(32)
    code.redeemCode = std::string(40, 'x');
    auto read = GameConvert::ByteToStruct<CMD_GP_RedeemCode>(GameConvert::StructToByteArray(code));
    EXPECT_EQ(read.redeemCode, std::string(32, 'x'));  // no NUL: all 32 characters

    CMD_GP_LogonFailure failure;
    failure.lResultCode = 7;
    failure.szDescribeString = "用户名错误";
    Bytes failed = GameConvert::StructToByteArray(failure);
    // 260 is the four-byte code plus 128 characters of two bytes each.
    ASSERT_EQ(failed.size(), 260u);
    auto decoded = GameConvert::ByteToStruct<CMD_GP_LogonFailure>(failed);
    EXPECT_EQ(decoded.lResultCode, 7u);
    EXPECT_EQ(decoded.szDescribeString, "用户名错误");

    // The later characters are still in the array, but the first NUL ends the text. The result is
    // an empty string that is present, unlike the absent one in the next test.
    failed[4] = failed[5] = 0;  // first character NUL
    EXPECT_EQ(GameConvert::ByteToStruct<CMD_GP_LogonFailure>(failed).szDescribeString, "");
}

TEST(GameConvert, ShortInputEndsTextsAndFailsNumbers) {
    // A system message may end inside its text: 2 + 2 bytes, then five characters.
    Bytes message = {1, 0, 5, 0, 'h', 0, 'e', 0, 'l', 0, 'l', 0, 'o', 0};
    auto m = GameConvert::ByteToStruct<CMD_CM_SystemMessage>(message);
    EXPECT_EQ(m.wType, 1);
    EXPECT_EQ(m.wLength, 5);
    EXPECT_EQ(m.szString, "hello");
    // No byte left for the text: it stays absent.
    EXPECT_FALSE(GameConvert::ByteToStruct<CMD_CM_SystemMessage>(Bytes{1, 0, 5, 0}).szString.has_value());

    // Eight bytes cover the three leading numbers and leave nothing for the status, the ninth
    // byte.
    EXPECT_THROW(GameConvert::ByteToStruct<CMD_GR_UserStatus>(Bytes{1, 0, 0, 0, 2, 0, 3, 0}), std::out_of_range);
    EXPECT_THROW(GameConvert::ByteToStruct<CMD_GR_UserStatus>(Bytes{1, 2}, 3), std::invalid_argument);
    // An array of numbers may not end early as a text may: 40 bytes run out inside the 4 + 20 * 4
    // = 84 that the structure needs.
    EXPECT_THROW(GameConvert::ByteToStruct<CMD_GP_SCMission>(Bytes(40)), std::out_of_range);
    // The one-step reader needs the full 22 bytes and reports a shortage as a bad argument, where
    // the field-by-field reader throws std::out_of_range.
    EXPECT_THROW(GameConvert::BytesToStuct<CMD_GR_S_AccessScoreUpdate>(Bytes(21)), std::invalid_argument);

    // Bytes after the structure are left alone.
    Bytes longer = {9, 0, 0, 0, 1, 0, 2, 0, 3, 0xEE, 0xEE};
    EXPECT_EQ(GameConvert::ByteToStruct<CMD_GR_UserStatus>(longer).UserStatus, 3);
}

TEST(GameConvert, ArraysOfNumbersReadButOnlyUnsignedOnesWrite) {
    Bytes bytes(84);
    bytes[0] = 1;
    // Element 19 starts at 4 + 19 * 4 = 80, the last four bytes of the array, so a wrong element
    // count or width would miss it.
    bytes[4 + 19 * 4] = 0x2A;
    auto mission = GameConvert::ByteToStruct<CMD_GP_SCMission>(bytes);
    EXPECT_EQ(mission.isSuceess, 1);
    ASSERT_TRUE(mission.Mission);
    ASSERT_EQ(mission.Mission->size(), 20u);
    EXPECT_EQ((*mission.Mission)[19], 42);
    // Caught by hand because the message is compared too; FAIL() covers the case where nothing is
    // thrown.
    try {
        GameConvert::StructToByteArray(mission);
        FAIL() << "an array of signed numbers was written";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "StructToByteArray UNKnow Type To Byte Aray Value  int32[20]");
    }
    EXPECT_THROW(GameConvert::StructToByteArray(Unwritable{}), std::invalid_argument);
    EXPECT_THROW(GameConvert::ByteToStruct<Unwritable>(Bytes{1}), std::invalid_argument);
}

TEST(GameConvert, OneStepReadingMatchesFieldByField) {
    Bytes bytes(22);
    // Gives 22 different values (1, 14, 27 and so on, wrapping at 256), so a field read from the
    // wrong offset cannot match by chance.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 13 + 1);
    auto one = GameConvert::BytesToStuct<CMD_GR_S_AccessScoreUpdate>(bytes);
    auto each = GameConvert::ByteToStruct<CMD_GR_S_AccessScoreUpdate>(bytes);
    EXPECT_EQ(one.dwUserID, each.dwUserID);
    EXPECT_EQ(one.wChairID, each.wChairID);
    EXPECT_EQ(one.lTotalScore, each.lTotalScore);
    EXPECT_EQ(one.lAccessScore, each.lAccessScore);
}

TEST(GameConvert, OffsetsFollowTheDeclaredWidths) {
    Bytes access(24);
    access[2] = 0x11;  // dwUserID starts at byte 2
    access[8] = 0x22;  // lTotalScore at byte 8
    auto a = GameConvert::ByteToStruct<CMD_GR_S_AccessScore>(access);
    EXPECT_EQ(a.dwUserID, 0x11u);
    EXPECT_EQ(a.lTotalScore, 0x22);

    Bytes insure(27);
    insure[3] = 0x33;
    EXPECT_EQ(GameConvert::ByteToStruct<CMD_GP_UserInsureInfo>(insure).lUserScore, 0x33);

    Bytes logon(372);
    // The arrays start 64 bytes apart. A different mark at each start reveals swapped arrays as
    // well as a wrong width ahead of them.
    logon[40] = 1;
    logon[104] = 2;
    logon[168] = 3;
    logon[232] = 4;
    logon[296] = 5;
    auto info = GameConvert::ByteToStruct<CMD_GP_Send_LoginInfoMation>(logon);
    EXPECT_EQ((*info.ConditionFishNum)[0], 1);
    EXPECT_EQ((*info.ConditionlongNaum)[0], 2);
    EXPECT_EQ((*info.ConditionBaiXingNaum)[0], 3);
    EXPECT_EQ((*info.ConditionShenPingNaum)[0], 4);
    EXPECT_EQ((*info.ClickNum)[0], 5);

    EXPECT_EQ(wire::WireSize<CMD_GP_LogonSuccess>(), 279u);
    EXPECT_EQ(wire::WireSize<CMD_GP_LogonAccounts>(), 201u);
    // 2 + 2 + 2048: the text counts at its full length here, although the reader accepts a shorter
    // one.
    EXPECT_EQ(wire::WireSize<CMD_CM_SystemMessage>(), 2052u);
    EXPECT_EQ(wire::WireSize<tagUserInfoHead>(), 80u);
    EXPECT_EQ(SizeOfC::GetSize<CMD_GR_UserStatus>(), 9);
    EXPECT_EQ(SizeOfC::GetSize<tagGameServer>(), static_cast<int>(sizeof(void*)));
}

TEST(GameConvert, NarrowTextsReadAsGb2312AndWriteAsTheDefaultEncoding) {
    NarrowText t;
    t.tag = 1;
    t.name = "ab";
    EXPECT_EQ(GameConvert::StructToByteArray(t), (Bytes{1, 'a', 'b', 0, 0, 0, 0}));
    // Each Chinese character takes two bytes. The zero ends the text, so the 'x' behind it is not
    // part of the name.
    auto read = GameConvert::ByteToStruct<NarrowText>(Bytes{2, 0xD6, 0xD0, 0xCE, 0xC4, 0, 'x'});
    EXPECT_EQ(read.name, "中文");
}

TEST(GameConvert, FixedLengthsAndNumbers) {
    // The result counts elements, not bytes: 128 characters, 20 numbers, and 0 for a field without
    // a fixed length.
    EXPECT_EQ(GameConvert::GetSizeConstOfMarshal<CMD_GP_LogonFailure>("szDescribeString"), 128);
    EXPECT_EQ(GameConvert::GetSizeConstOfMarshal<CMD_GP_LogonFailure>("lResultCode"), 0);
    EXPECT_EQ(GameConvert::GetSizeConstOfMarshal<CMD_GP_SCMission>("Mission"), 20);

    ByteBuffer buffer(Bytes{1, 2, 3});
    EXPECT_EQ(GameConvert::BytesToValue<uint16_t>(buffer), 0x0201);
    // One byte is left, too few for this type. Neither this failure nor the unsupported uint8_t
    // below moves the position, which stays at 2.
    EXPECT_THROW(GameConvert::BytesToValue<uint16_t>(buffer), std::out_of_range);
    EXPECT_FALSE(GameConvert::BytesToValue<uint8_t>(buffer).has_value());
    EXPECT_EQ(buffer.Position(), 2);
    EXPECT_EQ(GameConvert::ValueToBytes<int32_t>(-2), (Bytes{0xFE, 0xFF, 0xFF, 0xFF}));
    // An unsupported type gives an empty result here, whereas StructToByteArray throws for a bool
    // field.
    EXPECT_FALSE(GameConvert::ValueToBytes<bool>(true).has_value());
}

// Every structure writes exactly its wire size, and what it writes reads back the same.
template <class T>
void RoundTrip(std::mt19937& random) {
    Bytes bytes(wire::WireSize<T>());
    for (auto& b : bytes) b = static_cast<uint8_t>(random());
    T value = GameConvert::ByteToStruct<T>(bytes);
    Bytes written;
    try {
        written = GameConvert::StructToByteArray(value);
    } catch (const std::invalid_argument&) {
        return;  // arrays of signed numbers are read only
    }
    // A failed ASSERT_EQ returns from this instantiation alone, so the remaining structures are
    // still checked.
    ASSERT_EQ(written.size(), wire::WireSize<T>()) << engine::reflect::Description<T>::kName;
    // Compared with the first writing, not with the random bytes: whatever follows a NUL in a text
    // is dropped on reading and written back as zeros.
    EXPECT_EQ(GameConvert::StructToByteArray(GameConvert::ByteToStruct<T>(written)), written)
        << engine::reflect::Description<T>::kName;
}

template <class... T>
void RoundTripAll(std::tuple<T...>*) {
    // One generator with a fixed seed runs through the fold from left to right, so a failure
    // repeats. Inserting a structure changes the bytes that later ones get.
    std::mt19937 random(3);
    (RoundTrip<T>(random), ...);
}

TEST(GameConvert, EveryStructureRoundTrips) {
    // The null pointer just carries the tuple's type for deduction and is never dereferenced.
    RoundTripAll(static_cast<wire::AllStructures*>(nullptr));
}
