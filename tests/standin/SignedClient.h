#pragma once
// A client for the stand-in web API that signs its requests the way the game does, written apart from
// the server's code so that the tests do not take the server's word for the signature.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace standin::test {

// What a request may do wrong on purpose.
struct Tamper {
    std::string secret{};          // sign with this secret instead
    bool signInFormOrder = false;  // join the values in the order given, not by key
    bool leaveTokenOutOfSignature = false;
    std::string dropHeader{};  // send the twelve others only
    std::string nonce{};       // use this nonce
    std::string timeStamp{};   // use this time stamp
};

class SignedClient {
public:
    using Json = nlohmann::ordered_json;
    using Form = std::map<std::string, std::string>;

    struct Reply {
        int httpStatus = 0;  // 0: no answer (connection failed or cut)
        std::string body;
        Json json;  // the body parsed, or null
        int Status() const { return json.is_object() && json.contains("status") ? json["status"].get<int>() : -1; }
        const Json& Data() const { return json.at("data"); }
    };

    static constexpr const char* kSecret = "0123456789ABCDEF0123456789ABCDEF";

    explicit SignedClient(const std::string& baseUrl);

    std::string token;  // the login token sent; empty until the test sets it
    std::string version = "1.0.0";

    Reply Post(const std::string& path, const std::vector<std::pair<std::string, std::string>>& form = {},
               const Tamper& tamper = {});
    // The user-init request with a registration token; keeps the login token it returns.
    Reply Login(const std::string& registration);

    static std::string Md5Hex(const std::string& text);

private:
    std::string NextNonce();
    httplib::Client client;
    int nonces = 0;
};

}  // namespace standin::test
