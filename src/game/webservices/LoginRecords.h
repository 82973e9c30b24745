#pragma once
// Reply records of the login chain: user-init, user information and the level update.
#include "game/webservices/ReplyRecord.h"

struct UserData {
    REPLY_RECORD(UserData)
    int uid = 0;
    std::string uc_id;
    std::string user_name;
    int user_score = 0;
    int user_level = 0;
    std::string user_token;  // the login token: never logged
    std::string wx_bang;
};

struct UserInit {
    REPLY_RECORD(UserInit)
    int status = 0;
    std::string msg;
    std::shared_ptr<UserData> data;
};

struct UserInfoData {
    REPLY_RECORD(UserInfoData)
    int uid = 0;
    std::string uc_id;
    std::string user_name;
    int user_score = 0;
    int user_level = 0;  // levels passed; the current level is one more
    int hongbao_ticket = 0;
    std::string wx_bang;  // a number as text; not 0 once bound to WeChat
    int is_New_day = 0;
};

struct UserInfoSS {
    REPLY_RECORD(UserInfoSS)
    int status = 0;
    std::string msg;
    std::shared_ptr<UserInfoData> data;
};

struct UpdateLevelData {
    REPLY_RECORD(UpdateLevelData)
    bool have_act = false;
    bool have_hb = false;
};

struct UpdateLevel {
    REPLY_RECORD(UpdateLevel)
    int status = 0;
    std::string msg;
    std::shared_ptr<UpdateLevelData> data;
};

// The same envelope with every value as text.
struct UserScore {
    REPLY_RECORD(UserScore)
    std::string status;
    std::string msg;
    std::string data;
};

DESCRIBE(UserData, uid, uc_id, user_name, user_score, user_level, user_token, wx_bang)
DESCRIBE(UserInit, status, msg, data)
DESCRIBE(UserInfoData, uid, uc_id, user_name, user_score, user_level, hongbao_ticket, wx_bang, is_New_day)
DESCRIBE(UserInfoSS, status, msg, data)
DESCRIBE(UpdateLevelData, have_act, have_hb)
DESCRIBE(UpdateLevel, status, msg, data)
DESCRIBE(UserScore, status, msg, data)
