#pragma once
// Records of the host's answers (not web replies), read with the same JSON reader.
#include "game/webservices/ReplyRecord.h"

struct WXBindData {
    REPLY_RECORD(WXBindData)
    std::string token;  // posted as "uc_token" to bind the account; never logged
    std::string nickName;
    std::string avatar;
};

// The WeChat binding result.
struct WXBindDatas {
    REPLY_RECORD(WXBindDatas)
    bool success = false;
    std::string message;
    int code = 0;
    std::shared_ptr<WXBindData> result;
};

// An advertisement event; a rewarded video's type ends with "RewardAd", an interstitial's is "IntersAd".
struct AdData {
    REPLY_RECORD(AdData)
    std::string type;
    std::string result;
    int progress = 0;
};

// No reply of the game uses it.
struct Item {
    PLAIN_RECORD(Item)
    int id = 0;
    int num = 0;
};

DESCRIBE(WXBindData, token, nickName, avatar)
DESCRIBE(WXBindDatas, success, message, code, result)
DESCRIBE(AdData, type, result, progress)
DESCRIBE(Item, id, num)
