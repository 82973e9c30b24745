#pragma once
// A small web client beside the signed web API: a packaged address map "http.json", blocking GET
// requests that return text or a flat map of texts, a registration check and the stored invitation
// code. Its state is static; its requests hold the calling thread until the reply has been read.
#include <chrono>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

class sendHttpToWeb : public engine::Component {
    DESCRIBED(sendHttpToWeb, engine::Component)
public:
    using TextMap = std::map<std::string, std::string>;

    // How a reply body is read into text.
    enum class Encoding { UTF8, GB2312, Unicode };

    // A request that could not be made or that the server refused (an error status of 400 and
    // above). The message names the address without its query, which may carry a password.
    class RequestError : public std::runtime_error {
    public:
        RequestError(const std::string& what, int status) : std::runtime_error(what), status(status) {}
        int status;  // 0 when no answer came
    };

    // What a blocking GET brought back.
    struct Reply {
        int status = 0;
        std::string body;
    };

    static constexpr const char* kMapFile = "http.json";
    static constexpr const char* kInviteCodeKey = "ask";
    static constexpr const char* kQueryContentType = "text/html;charset=UTF-8";

    // The longest that one blocking GET may hold the calling thread, from the request to the last byte of its
    // reply; one that takes longer fails as a request that got no answer.
    static constexpr std::chrono::milliseconds kDefaultRequestTimeout{100000};
    static inline std::chrono::milliseconds requestTimeout = kDefaultRequestTimeout;

    static inline std::string m_text;
    static inline TextMap httpdata;

    // The address stored under name_url + name; none (logged) when there is none.
    static std::optional<std::string> GetHttpData(const std::string& name_url, const std::string& name);
    static std::string SendRequest(const std::string& url, Encoding encoding);
    // The body as UTF-8; none (logged) when it is empty.
    static std::optional<std::string> SendHttp(const std::string& url);
    static TextMap SendHttp(const std::string& url, const std::string& ask);
    static std::optional<TextMap> SentHttpRequest(const std::string& url, const std::string& kindID,
                                                  const std::string& ask);
    // Whether the registration service at `ip` knows the phone number. Empty optional values are left
    // out of the query.
    static bool SendHttpIsRegister(const std::string& ip, const std::string& phone, const std::string& password,
                                   const std::string& ask, const std::string& usedid);
    // Logs a status other than 200; `url` is what the log line shows.
    static void CheckHttp(const Reply& reply, const std::string& url);
    static std::string GetStoredInviteCode();

    // Sends a GET and waits for the whole reply on the calling thread.
    static Reply Fetch(const std::string& url, const std::string& contentType);

protected:
    void OnCreate() override;

private:
    engine::Routine LoadMap();
    // A body parsed as one JSON object of texts; none for the JSON null.
    static std::optional<TextMap> ParseTextMap(const std::string& body);
};

// SendHttp is left out: the description has no form for an overloaded static function.
DESCRIBE_SHARED(sendHttpToWeb, m_text, GetHttpData, SendRequest, SentHttpRequest, SendHttpIsRegister,
                GetStoredInviteCode)
