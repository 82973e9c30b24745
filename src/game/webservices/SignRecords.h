#pragma once
// Reply records of the daily sign-in. Amounts are in fen.
#include "game/webservices/ReplyRecord.h"

struct UserSignInfo {
    PLAIN_RECORD(UserSignInfo)
    int sign_amount = 0;
    int sign_day = 0;
    std::string sign_date;
    int sign_draw_times = 0;
    int user_level = 0;
    int user_sign_status = 0;
};

// One day of the sign-in calendar.
struct Sign_ConfData {
    PLAIN_RECORD(Sign_ConfData)
    int day = 0;
    int amount = 0;
    int status = 0;
};

// One withdrawal condition.
struct Draw_ConfData {
    PLAIN_RECORD(Draw_ConfData)
    int condition = 0;
    std::string type;
    int value = 0;
    int status = 0;
};

struct GetSignConfData {
    PLAIN_RECORD(GetSignConfData)
    std::shared_ptr<UserSignInfo> user_sign_info;
    std::vector<Sign_ConfData> sign_conf;
    std::vector<Draw_ConfData> draw_conf;
};

struct GetSignConfJson {
    PLAIN_RECORD(GetSignConfJson)
    int status = 0;
    std::string msg;
    std::shared_ptr<GetSignConfData> data;
    std::string errorMsg;
};

struct SignAdd_SignInfo {
    PLAIN_RECORD(SignAdd_SignInfo)
    std::string sign_data;
    int sign_amount = 0;
    int sign_day = 0;
    int amount = 0;
};

struct SignAddData {
    PLAIN_RECORD(SignAddData)
    std::shared_ptr<SignAdd_SignInfo> sign_info;
};

struct SignAdd {
    PLAIN_RECORD(SignAdd)
    int status = 0;
    std::string msg;
    std::shared_ptr<SignAddData> data;
    std::string errorMsg;
};

DESCRIBE(UserSignInfo, sign_amount, sign_day, sign_date, sign_draw_times, user_level, user_sign_status)
DESCRIBE(Sign_ConfData, day, amount, status)
DESCRIBE(Draw_ConfData, condition, type, value, status)
DESCRIBE(GetSignConfData, user_sign_info, sign_conf, draw_conf)
DESCRIBE(GetSignConfJson, status, msg, data, errorMsg)
DESCRIBE(SignAdd_SignInfo, sign_data, sign_amount, sign_day, amount)
DESCRIBE(SignAddData, sign_info)
DESCRIBE(SignAdd, status, msg, data, errorMsg)
