#pragma once
// The reply envelope of the web API: "status" (200 is success), "msg", "data" and "errorMsg".
#include <memory>
#include <string>

#include "game/core/Util.h"

class Message {
    DESCRIBED(Message)
public:
    Message() = default;
    // Reads the reply text. An empty text leaves every field at its default; a text that is not a
    // JSON object, or whose "data" is present but not an object, throws.
    explicit Message(const std::string& result);

    int status = 0;
    std::string msg;
    std::shared_ptr<Util::Json> data;  // none when the reply has no "data"
    std::string dataStr;               // the JSON text of data; empty when absent
    std::string errorMsg;

    bool HasData() const { return static_cast<bool>(data); }
    // A member of data that the reply must have (throws when data or the member is missing).
    const Util::Json& Data(const std::string& key) const;
    bool DataHas(const std::string& key) const;
    std::string GetData() const { return dataStr; }
};

DESCRIBE_SHARED(Message, status, msg, dataStr, errorMsg, HasData, DataHas, GetData)
