#pragma once
// Reply records of the reservation withdrawal. Amounts are in fen.
#include "game/webservices/ReplyRecord.h"

struct Use_Condition {
    PLAIN_RECORD(Use_Condition)
    int value = 0;
    std::string type;
};

struct Draw_InfoData {
    PLAIN_RECORD(Draw_InfoData)
    int task_id = 0;
    int uid = 0;
    int amount = 0;
    std::vector<Use_Condition> use_condition;
    std::string add_time;
    int draw_status = 0;
    bool is_open = false;
};

struct Make_Conf {
    PLAIN_RECORD(Make_Conf)
    int amount = 0;
};

struct Draw_Info {
    PLAIN_RECORD(Draw_Info)
    std::shared_ptr<Draw_InfoData> draw_info;
};

struct Draw_InfoMakeDraw {
    PLAIN_RECORD(Draw_InfoMakeDraw)
    std::shared_ptr<Draw_InfoData> draw_info;
    std::shared_ptr<Make_Conf> make_conf;
};

struct SubscribeWebGet {
    PLAIN_RECORD(SubscribeWebGet)
    int status = 0;
    std::string msg;
    std::shared_ptr<Draw_InfoMakeDraw> data;
    std::string errorMsg;
};

struct SubscribeWeb {
    PLAIN_RECORD(SubscribeWeb)
    int status = 0;
    std::string msg;
    std::shared_ptr<Draw_Info> data;
    std::string errorMsg;
};

DESCRIBE(Use_Condition, value, type)
DESCRIBE(Draw_InfoData, task_id, uid, amount, use_condition, add_time, draw_status, is_open)
DESCRIBE(Make_Conf, amount)
DESCRIBE(Draw_Info, draw_info)
DESCRIBE(Draw_InfoMakeDraw, draw_info, make_conf)
DESCRIBE(SubscribeWebGet, status, msg, data, errorMsg)
DESCRIBE(SubscribeWeb, status, msg, data, errorMsg)
