#include "game/webservices/Message.h"

#include <nlohmann/json.hpp>

Message::Message(const std::string& result) {
    if (result.empty()) return;
    Util::Json root = Util::GetJsonObject(result);
    if (root.is_null()) throw std::invalid_argument("reply is null");
    if (Util::Has(root, "status")) status = Util::GetInt(root["status"]);
    if (Util::Has(root, "msg")) msg = Util::GetString(root["msg"]);
    if (Util::Has(root, "errorMsg")) errorMsg = Util::GetString(root["errorMsg"]);
    if (Util::Has(root, "data")) {
        const Util::Json& d = root["data"];
        if (!d.is_object()) throw std::invalid_argument(std::string("reply data is ") + d.type_name());
        data = std::make_shared<Util::Json>(d);
        dataStr = d.dump();
    }
}

const Util::Json& Message::Data(const std::string& key) const {
    if (!data) throw std::out_of_range("the reply has no data");
    return Util::Member(*data, key);
}

bool Message::DataHas(const std::string& key) const {
    return data && Util::Has(*data, key);
}

DEFINE_DESCRIPTION(Message)
