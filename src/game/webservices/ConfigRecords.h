#pragma once
// Reply records of the server configuration: switches, interstitial rules and multiplier tiers.
#include "game/webservices/ReplyRecord.h"

struct LoadConfigureData {
    REPLY_RECORD(LoadConfigureData)
    int default_hongbao_rule_xishu = 0;
    int hb_ticket_xishu = 0;
    int default_offline_reward_day_num = 0;
    bool show_hongbao_status = false;
    std::string article_share_url;
};

struct Sys_Config {
    REPLY_RECORD(Sys_Config)
    std::shared_ptr<LoadConfigureData> sys_config;
};

struct LoadConfigureJson {
    REPLY_RECORD(LoadConfigureJson)
    int status = 0;
    std::string msg;
    std::shared_ptr<Sys_Config> data;
    std::string errorMsg;
};

// One interstitial-advertisement rule, looked up by the panel that opens.
struct InsertData {
    PLAIN_RECORD(InsertData)
    int id = 0;
    std::string type;
    int weight = 0;
    int delay = 0;
    bool one_ignore = false;
};

// One red-packet multiplier tier: from `level` (compared with the level number minus 1) on.
struct XishuData {
    REPLY_RECORD(XishuData)
    int level = 0;
    int xishu = 0;
};

DESCRIBE(LoadConfigureData, default_hongbao_rule_xishu, hb_ticket_xishu, default_offline_reward_day_num,
         show_hongbao_status, article_share_url)
DESCRIBE(Sys_Config, sys_config)
DESCRIBE(LoadConfigureJson, status, msg, data, errorMsg)
DESCRIBE(InsertData, id, type, weight, delay, one_ignore)
DESCRIBE(XishuData, level, xishu)
