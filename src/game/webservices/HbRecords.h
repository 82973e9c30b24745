/*
 * Plain data holders that mirror the nesting of the server's replies: an outer record with status
 * and message points to a data record, which holds the details or a list of them. Nested single
 * records are shared pointers that start out null, so check them before reading. Numbers start at
 * 0, which looks the same as a 0 that was sent. The descriptions at the end name the fields for
 * reflection.
 */
#pragma once
// Reply records of red packets, tasks and the wallet. Amounts are in fen unless marked.
#include "game/webservices/ReplyRecord.h"

struct UseCondition {
    REPLY_RECORD(UseCondition)
    std::vector<std::string> persent;
    // A separate list from persent, with its own element type; nothing here keeps the two at equal
    // length, so check both before pairing them by index.
    std::vector<float> randnum;
};

struct HBData {
    REPLY_RECORD(HBData)
    int hongbao_id = 0;
    int amount = 0;
    std::shared_ptr<UseCondition> use_condition;
    int task_level = 0;
    int task_count = 0;
    int task_sign = 0;
    int task_number = 0;
    std::string task_progress;  // percent, 0 to 100, as text
    int hb_status = 0;
};

struct MyHbData {
    REPLY_RECORD(MyHbData)
    int total_amount = 0;
    int user_level = 0;
    int sign_day = 0;
    // Held by value, so it is empty rather than null when there are no entries.
    std::vector<HBData> list;
};

struct UserHb {
    REPLY_RECORD(UserHb)
    int status = 0;
    std::string msg;
    std::shared_ptr<MyHbData> data;
};

struct Draw_Task {
    REPLY_RECORD(Draw_Task)
    int amount = 0;
    int lave_draw_times = 0;
    int task_level = 0;
    int task_ad = 0;
    int task_status = 0;
    int hb_ticket = 0;
    int hb_id = 0;
};

// The wallet's data.
struct HBDataList {
    REPLY_RECORD(HBDataList)
    int total_ticket = 0;
    // The only amount here in yuan: 250 fen elsewhere corresponds to 2.5 in this field, so convert
    // before comparing or adding.
    float total_amount = 0;  // yuan
    int user_level = 0;
    int user_ad_times = 0;
    int hb_index = 0;
    std::vector<Draw_Task> draw_task;
    std::string dataStr;
};

struct HbTaskData {
    REPLY_RECORD(HbTaskData)
    int task_number = 0;
    // A number here, while HBData and Hb_info carry the same percentage as text that has to be
    // parsed first.
    float task_progress = 0;  // percent, 0 to 100
    int hb_status = 0;
    std::string update_time;
};

struct UpdateHbTask {
    REPLY_RECORD(UpdateHbTask)
    int status = 0;
    std::string msg;
    std::shared_ptr<HbTaskData> data;
};

// The player's active red packet.
struct Hb_info {
    // Close to HBData but not interchangeable with it: this one has hongbao_template_id and lacks
    // task_sign.
    REPLY_RECORD(Hb_info)
    int hongbao_id = 0;
    int amount = 0;
    std::shared_ptr<UseCondition> use_condition;
    int hongbao_template_id = 0;
    int task_level = 0;
    int task_count = 0;
    int task_number = 0;
    std::string task_progress;  // percent, 0 to 100, as text
    int hb_status = 0;
};

struct GetActiveHbData {
    // A second pointer below GetActiveHb::data, so reaching the packet takes two null checks.
    REPLY_RECORD(GetActiveHbData)
    std::shared_ptr<Hb_info> hb_info;
};

struct GetActiveHb {
    REPLY_RECORD(GetActiveHb)
    int status = 0;
    std::string msg;
    std::shared_ptr<GetActiveHbData> data;
    std::string errorMsg;
};

// Fields are listed by hand, so a field added to a struct must be added to its line here too, or
// reflection does not know it.
DESCRIBE(UseCondition, persent, randnum)
DESCRIBE(HBData, hongbao_id, amount, use_condition, task_level, task_count, task_sign, task_number, task_progress,
         hb_status)
DESCRIBE(MyHbData, total_amount, user_level, sign_day, list)
DESCRIBE(UserHb, status, msg, data)
DESCRIBE(Draw_Task, amount, lave_draw_times, task_level, task_ad, task_status, hb_ticket, hb_id)
DESCRIBE(HBDataList, total_ticket, total_amount, user_level, user_ad_times, hb_index, draw_task, dataStr)
DESCRIBE(HbTaskData, task_number, task_progress, hb_status, update_time)
DESCRIBE(UpdateHbTask, status, msg, data)
DESCRIBE(Hb_info, hongbao_id, amount, use_condition, hongbao_template_id, task_level, task_count, task_number,
         task_progress, hb_status)
DESCRIBE(GetActiveHbData, hb_info)
DESCRIBE(GetActiveHb, status, msg, data, errorMsg)
