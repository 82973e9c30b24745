#pragma once
// The sub command codes: each names a message within the service of its main command, so the same
// value recurs across services. On the wire every code is 16-bit.
#include <cstdint>

namespace com::Drovik::Pardix::Services::Corvane {

class SubCommand {
public:
    // Connection check and marquee.
    static constexpr uint16_t SUB_KN_DETECT_SOCKET = 1;
    static constexpr uint16_t SUB_CS_S_MARQUEE_MESSAGE = 300;
    // Logon.
    static constexpr uint16_t SUB_GP_LOGON_USERID = 1;
    static constexpr uint16_t SUB_GP_LOGON_ACCOUNTS = 2;
    static constexpr uint16_t SUB_GP_REGISTER_ACCOUNTS = 3;
    static constexpr uint16_t SUB_GP_LOGON_PASSPORT = 4;
    static constexpr uint16_t SUB_GP_REGISTER_PASSPORT = 5;
    static constexpr uint16_t SUB_GR_QUERY_TABLES = 10;
    static constexpr uint16_t SUB_GP_LOGON_SUCCESS = 100;
    static constexpr uint16_t SUB_GP_LOGON_ERROR = 101;
    static constexpr uint16_t SUB_GP_LOGON_FINISH = 102;
    static constexpr uint16_t SUB_GP_COMMUNICATION_KEY = 104;
    static constexpr uint16_t SUB_GP_REPEAT_LOGON = 105;
    static constexpr uint16_t SUB_GP_UPDATE_NOTIFY = 200;
    static constexpr uint16_t SUB_GR_PRIVATE_TABLE = 201;
    static constexpr uint16_t SUB_GR_QUERY_FINISH = 202;
    // Server list.
    static constexpr uint16_t SUB_GP_GET_LIST = 1;
    static constexpr uint16_t SUB_GP_GET_SERVER = 2;
    static constexpr uint16_t SUB_GP_GET_ONLINE = 3;
    static constexpr uint16_t SUB_GP_GET_COLLECTION = 4;
    static constexpr uint16_t SUB_GP_LIST_TYPE = 100;
    static constexpr uint16_t SUB_GP_LIST_KIND = 101;
    static constexpr uint16_t SUB_GP_LIST_NODE = 102;
    static constexpr uint16_t SUB_GP_LIST_SERVER = 104;
    static constexpr uint16_t SUB_CS_S_SERVER_ONLINE = 111;
    static constexpr uint16_t SUB_GP_LIST_FINISH = 200;
    static constexpr uint16_t SUB_GP_SERVER_FINISH = 201;
    // Account and service requests.
    static constexpr uint16_t SUB_GP_MODIFY_MACHINE = 100;
    static constexpr uint16_t SUB_GP_MODIFY_LOGON_PASS = 101;
    static constexpr uint16_t SUB_GP_MODIFY_INSURE_PASS = 102;
    static constexpr uint16_t SUB_GP_MODIFY_UNDER_WRITE = 103;
    static constexpr uint16_t SUB_GP_CHANGE_PASSWD = 104;
    static constexpr uint16_t SUB_GP_CHANGE_BANK_PASSWD = 105;
    static constexpr uint16_t SUB_GP_LOCK_OR_UNLOCK_ACCOUNT = 106;
    static constexpr uint16_t SUB_GP_USER_SUGGESTION = 107;
    static constexpr uint16_t SUB_GP_GAME_RECORD = 108;
    static constexpr uint16_t SUB_GP_LOGON_RECORD = 109;
    static constexpr uint16_t SUB_GP_RECHANGE_INFO = 110;
    static constexpr uint16_t SUB_GP_EXCHANGE_INFO = 111;
    static constexpr uint16_t SUB_GP_REFRASH_USER_INFO = 112;
    static constexpr uint16_t SUB_GP_MARQUEE_MESSAGE = 113;
    static constexpr uint16_t SUB_GP_GET_VERSION_INFO = 114;
    static constexpr uint16_t SUB_GP_CANCLE_MARQUEE = 115;
    static constexpr uint16_t SUB_GP_PAYGOODS_INFO = 116;
    static constexpr uint16_t SUB_GP_GAME_LOCKER = 117;
    static constexpr uint16_t SUB_GP_GAME_BIZHI = 118;
    static constexpr uint16_t SUB_GP_RELIEF_RESULT = 4189;
    // Faces and individual data.
    static constexpr uint16_t SUB_GP_USER_FACE_INFO = 200;
    static constexpr uint16_t SUB_GP_SYSTEM_FACE_INFO = 201;
    static constexpr uint16_t SUB_GP_CUSTOM_FACE_INFO = 202;
    static constexpr uint16_t SUB_GP_USER_INDIVIDUAL = 301;
    static constexpr uint16_t SUB_GP_QUERY_INDIVIDUAL = 302;
    static constexpr uint16_t SUB_GP_MODIFY_INDIVIDUAL = 303;
    // Bank.
    static constexpr uint16_t SUB_GP_USER_Bank_ReCORD = 399;
    static constexpr uint16_t SUB_GP_USER_SAVE_SCORE = 400;
    static constexpr uint16_t SUB_GP_USER_TAKE_SCORE = 401;
    static constexpr uint16_t SUB_GP_USER_TRANSFER_SCORE = 402;
    static constexpr uint16_t SUB_GP_USER_INSURE_INFO = 403;
    static constexpr uint16_t SUB_GP_QUERY_INSURE_INFO = 404;
    static constexpr uint16_t SUB_GP_USER_INSURE_SUCCESS = 405;
    static constexpr uint16_t SUB_GP_USER_INSURE_FAILURE = 406;
    static constexpr uint16_t SUB_GP_QUERY_USER_INFO_REQUEST = 407;
    static constexpr uint16_t SUB_GP_QUERY_USER_INFO_RESULT = 408;
    static constexpr uint16_t SUB_GP_SAFETYBOX_VERIFY = 409;
    // Extra services.
    static constexpr uint16_t SUB_GP_LOGON_INGORMATION = 106;
    static constexpr uint16_t SUB_GP_System_Ranking = 420;
    static constexpr uint16_t SuB_GP_SYSTEM_CLICK = 421;
    static constexpr uint16_t SUB_GP_GIFTRESULT = 422;
    static constexpr uint16_t SUB_GP_GIFT = 423;
    static constexpr uint16_t SUB_GP_SIGNININFOR = 424;
    static constexpr uint16_t SUB_GP_MISSION = 425;
    static constexpr uint16_t SUB_GP_SYSTEM_MAILBOX = 426;
    static constexpr uint16_t SUB_GP_PLATFORM_ACTIVITY = 427;
    static constexpr uint16_t SUB_GP_PLATFORM_NOTICE = 428;
    static constexpr uint16_t SUB_GP_PLATFORM_GOODS = 429;
    static constexpr uint16_t SUB_GP_EXCHANGE_GOODS = 430;
    static constexpr uint16_t SUB_GP_EXCHANGE_RECORD = 431;
    static constexpr uint16_t SUB_GP_EXCHANGE_ADDRESS = 432;
    static constexpr uint16_t SUB_GP_REDEEM_CODE = 433;
    static constexpr uint16_t SUB_GP_OPERATE_SUCCESS = 900;
    static constexpr uint16_t SUB_GP_OPERATE_FAILURE = 901;
    // Version and system message.
    static constexpr uint16_t SUB_GP_VERSION = 100;
    static constexpr uint16_t SUB_SP_SYSTEM_MSG = 101;
    // Room logon.
    static constexpr uint16_t SUB_GR_LOGON_USERID = 1;
    static constexpr uint16_t SUB_GR_LOGON_ACCOUNTS = 3;
    static constexpr uint16_t SUB_GR_LOGON_SUCCESS = 100;
    static constexpr uint16_t SUB_GR_LOGON_ERROR = 101;
    static constexpr uint16_t SUB_GR_LOGON_FINISH = 102;
    // Room users.
    static constexpr uint16_t SUB_GR_USER_RULE = 1;
    static constexpr uint16_t SUB_GR_USER_LOOKON = 2;
    static constexpr uint16_t SUB_GR_USER_SITDOWN = 3;
    static constexpr uint16_t SUB_GR_USER_STANDUP = 4;
    static constexpr uint16_t SUB_GR_USER_INVITE = 5;
    static constexpr uint16_t SUB_GR_USER_INVITE_REQ = 6;
    static constexpr uint16_t SUB_GR_USER_REPULSE_SIT = 7;
    static constexpr uint16_t SUB_GR_USER_KICK_USER = 8;
    static constexpr uint16_t SUB_GR_USER_INFO_REQ = 9;
    static constexpr uint16_t SUB_GR_USER_CHAIR_REQ = 10;
    static constexpr uint16_t SUB_GR_USER_CHAIR_INFO_REQ = 11;
    static constexpr uint16_t SUB_GR_USER_WAIT_DISTRIBUTE = 12;
    static constexpr uint16_t SUB_GR_USER_ENTER = 100;
    static constexpr uint16_t SUB_GR_USER_SCORE = 101;
    static constexpr uint16_t SUB_GR_USER_STATUS = 102;
    static constexpr uint16_t SUB_GR_REQUEST_FAILURE = 103;
    static constexpr uint16_t SUB_GR_ACCESS_SCORE = 400;
    static constexpr uint16_t SUB_GR_ACCESS_UPDATE = 401;
    // Room configuration.
    static constexpr uint16_t SUB_GR_CONFIG_COLUMN = 100;
    static constexpr uint16_t SUB_GR_CONFIG_SERVER = 101;
    static constexpr uint16_t SUB_GR_CONFIG_PROPERTY = 102;
    static constexpr uint16_t SUB_GR_CONFIG_FINISH = 103;
    static constexpr uint16_t SUB_GR_CONFIG_USER_RIGHT = 104;
    static constexpr uint16_t SUB_GR_CONFIG_GAME_BIZHI = 105;
    static constexpr uint16_t SUB_GR_CONFIG_SERVER_SCORE = 106;
    // Room table status.
    static constexpr uint16_t SUB_GR_TABLE_INFO = 100;
    static constexpr uint16_t SUB_GR_TABLE_STATUS = 101;
    // Room message.
    static constexpr uint16_t SUB_GR_MESSAGE = 100;
    // Game frame.
    static constexpr uint16_t SUB_GF_INFO = 1;
    static constexpr uint16_t SUB_GF_USER_READY = 2;
    static constexpr uint16_t SUB_GF_LOOKON_CONTROL = 3;
    static constexpr uint16_t SUB_GF_OPTION = 100;
    static constexpr uint16_t SUB_GF_SCENE = 101;
    static constexpr uint16_t SUB_GF_USER_CHAT = 10;
    static constexpr uint16_t SUB_GF_MESSAGE = 200;
    static constexpr uint16_t SUB_GF_MARQUEE_MESSAGE = 202;
    // Web notices.
    static constexpr int32_t SUB_WEB_FROZEN_ACCOUNT = 25;
    static constexpr int32_t SUB_WEB_UP_OR_DOWN_POINT = 27;
};

}  // namespace com::Drovik::Pardix::Services::Corvane
