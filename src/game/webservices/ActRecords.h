/*
 * Plain data holders for server replies, nested in layers. An outer record carries the status and
 * message, its data pointer leads to the payload, and the payload holds rows or a single activity.
 * Numbers start at 0, strings and lists empty, and pointers null, so readers must test each
 * pointer before following it.
 */
#pragma once
// Reply records of the ranking activity and the level-end ranking score. Amounts are in fen.
#include "game/webservices/ReplyRecord.h"

struct Act_Info {
    REPLY_RECORD(Act_Info)
    int act_id = 0;
    std::string title;
    std::string start_time;
    std::string end_time;
    std::string show_start_time;
    std::string show_end_time;
    int act_status = 0;
    int limit_start_time = 0;
};

// Has the same fields as Act_Info but is a separate type, used in the ranking reply; a field added
// to one is not added to the other.
struct Act_Info_Data {
    REPLY_RECORD(Act_Info_Data)
    int act_id = 0;
    std::string title;
    std::string start_time;
    std::string end_time;
    std::string show_start_time;
    std::string show_end_time;
    int act_status = 0;
    int limit_start_time = 0;
};

// Despite its name it holds one activity, not a list.
struct ActInfoList {
    REPLY_RECORD(ActInfoList)
    int result_status = 0;
    std::shared_ptr<Act_Info> act_info;
};

struct ActInfo {
    REPLY_RECORD(ActInfo)
    int status = 0;
    std::string msg;
    std::shared_ptr<ActInfoList> data;
    std::string errorMsg;
};

struct ActDataPer {
    REPLY_RECORD(ActDataPer)
    int act_id = 0;
    // A number here, while the other activity records hold title as text.
    int title = 0;
    std::string start_time;
    std::string end_time;
};

struct ActListData {
    REPLY_RECORD(ActListData)
    std::vector<ActDataPer> list;
};

struct ActList {
    REPLY_RECORD(ActList)
    int status = 0;
    std::string msg;
    std::shared_ptr<ActListData> data;
    std::string errorMsg;
};

// One row of a ranking list.
struct UserRank {
    REPLY_RECORD(UserRank)
    int uid = 0;
    std::string user_name;
    int user_score = 0;
    int user_level = 0;
    std::string user_icon;  // picture address or empty
    int rank = 0;
    // Counted in fen, a hundredth of a yuan: 250 is 2.50 yuan.
    int amount = 0;
};

// The player's own row.
struct UserSelfRank {
    // Unlike a list row, this one has no picture field, so the player's picture has to come from
    // elsewhere.
    REPLY_RECORD(UserSelfRank)
    int uid = 0;
    std::string user_name;
    int user_score = 0;
    int user_level = 0;
    int rank = 0;
    int amount = 0;
};

struct ActRankData {
    // The player's own row is kept apart from the list and may be null while the list has rows.
    REPLY_RECORD(ActRankData)
    std::shared_ptr<UserSelfRank> user_self_rank;
    std::vector<UserRank> list;
    std::shared_ptr<Act_Info_Data> act_info;
};

struct ActRank {
    REPLY_RECORD(ActRank)
    int status = 0;
    std::string msg;
    std::shared_ptr<ActRankData> data;
    std::string errorMsg;
};

// The level-end ranking score.
struct RewardData {
    REPLY_RECORD(RewardData)
    int reward_score = 0;
    std::string rank_msg;
    std::string rank_msg_two;
};

struct UserReward {
    // Has no errorMsg, unlike the other outer records; msg is its one text beside the status.
    REPLY_RECORD(UserReward)
    int status = 0;
    std::string msg;
    std::shared_ptr<RewardData> data;
};

// Each record's fields are named again here. When a field is added, renamed or removed above, its
// list must change with it.
DESCRIBE(Act_Info, act_id, title, start_time, end_time, show_start_time, show_end_time, act_status, limit_start_time)
DESCRIBE(Act_Info_Data, act_id, title, start_time, end_time, show_start_time, show_end_time, act_status,
         limit_start_time)
DESCRIBE(ActInfoList, result_status, act_info)
DESCRIBE(ActInfo, status, msg, data, errorMsg)
DESCRIBE(ActDataPer, act_id, title, start_time, end_time)
DESCRIBE(ActListData, list)
DESCRIBE(ActList, status, msg, data, errorMsg)
DESCRIBE(UserRank, uid, user_name, user_score, user_level, user_icon, rank, amount)
DESCRIBE(UserSelfRank, uid, user_name, user_score, user_level, rank, amount)
DESCRIBE(ActRankData, user_self_rank, list, act_info)
DESCRIBE(ActRank, status, msg, data, errorMsg)
DESCRIBE(RewardData, reward_score, rank_msg, rank_msg_two)
DESCRIBE(UserReward, status, msg, data)
