#pragma once
// The protocol's constants: the frame header, devices, invalid positions, text lengths, descriptor
// types, server rules and game genres.
#include <cstdint>

namespace com::Drovik::Pardix::Services::Corvane {

class CommonDefine {
public:
    // Frame header.
    static constexpr int32_t VERSION = 119;
    static constexpr int32_t TCP_HEAD_8_SIZE = 8;
    // The info part (version, check byte, size) travels unenciphered; the command part follows it.
    static constexpr uint16_t TCP_INFO_SIZE = 4;
    static constexpr uint16_t TCP_CMD_SIZE = 4;

    // Device types.
    static constexpr uint8_t DEVICE_TYPE_PC = 0;
    static constexpr uint8_t DEVICE_TYPE_ANDROID = 16;
    static constexpr uint8_t DEVICE_TYPE_IOS = 32;

    // Invalid positions.
    static constexpr uint16_t INVALID_CHAIR = 65535;
    static constexpr uint16_t INVALID_TABLE = 65535;

    // Text lengths in characters.
    static constexpr int32_t LEN_MD5 = 33;
    static constexpr int32_t LEN_USERNOTE = 32;
    static constexpr int32_t LEN_ACCOUNTS = 32;
    static constexpr int32_t LEN_NICKNAME = 32;
    static constexpr int32_t LEN_PASSWORD = 33;
    static constexpr int32_t LEN_GROUP_NAME = 32;
    static constexpr int32_t LEN_UNDER_WRITE = 32;
    static constexpr int32_t LEN_QQ = 16;
    static constexpr int32_t LEN_EMAIL = 33;
    static constexpr int32_t LEN_USER_NOTE = 256;
    static constexpr int32_t LEN_SEAT_PHONE = 33;
    static constexpr int32_t LEN_MOBILE_PHONE = 12;
    static constexpr int32_t LEN_PASS_PORT_ID = 19;
    static constexpr int32_t LEN_COMPELLATION = 16;
    static constexpr int32_t LEN_DWELLING_PLACE = 128;
    static constexpr int32_t LEN_DESCRIBE_STRING = 128;
    static constexpr int32_t LEN_NETWORK_ID = 13;
    static constexpr int32_t LEN_MACHINE_ID = 33;
    static constexpr int32_t LEN_TYPE = 32;
    static constexpr int32_t LEN_KIND = 32;
    static constexpr int32_t LEN_NODE = 32;
    static constexpr int32_t LEN_PAGE = 32;
    static constexpr int32_t LEN_SERVER = 32;
    static constexpr int32_t LEN_PROCESS = 32;

    // Descriptor types; 0 ends a descriptor list. The address family reuses 1 to 5, so a type
    // means a user item or an address by the reply that carries it.
    static constexpr uint16_t DTP_NULL = 0;
    static constexpr uint16_t DTP_GP_UI_NICKNAME = 1;
    static constexpr uint16_t DTP_GP_UI_USER_NOTE = 2;
    static constexpr uint16_t DTP_GP_UI_UNDER_WRITE = 3;
    static constexpr uint16_t DTP_GP_UI_QQ = 4;
    static constexpr uint16_t DTP_GP_UI_EMAIL = 5;
    static constexpr uint16_t DTP_GP_UI_SEAT_PHONE = 6;
    static constexpr uint16_t DTP_GP_UI_MOBILE_PHONE = 7;
    static constexpr uint16_t DTP_GP_UI_COMPELLATION = 8;
    static constexpr uint16_t DTP_GP_UI_DWELLING_PLACE = 9;
    static constexpr uint16_t DTP_GR_NICK_NAME = 10;
    static constexpr uint16_t DTP_GR_GROUP_NAME = 11;
    static constexpr uint16_t DTP_GR_UNDER_WRITE = 12;
    static constexpr uint16_t DTP_GP_CDN = 1;
    static constexpr uint16_t DTP_GP_OFFICESITE_URL = 2;
    static constexpr uint16_t DTP_GP_BACK_STORGE_URL = 3;
    static constexpr uint16_t DTP_GP_MODULE_INFO = 4;
    static constexpr uint16_t DTP_GP_QRCODE_URL = 5;

    // Server rule bits.
    static constexpr uint16_t SR_ALLOW_DYNAMIC_JOIN = 16;
    static constexpr uint16_t SR_ALLOW_OFFLINE_TRUSTEE = 32;
    static constexpr uint16_t SR_ALLOW_AVERT_CHEAT_MODE = 64;

    // Game genre bits.
    static constexpr uint16_t GAME_GENRE_GOLD = 1;
    static constexpr uint16_t GAME_GENRE_SCORE = 2;
    static constexpr uint16_t GAME_GENRE_MATCH = 4;
    static constexpr uint16_t GAME_GENRE_EDUCATE = 8;
};

}  // namespace com::Drovik::Pardix::Services::Corvane
