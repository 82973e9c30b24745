#include "game/webservices/sendHttpToWeb.h"

#include <nlohmann/json.hpp>

#include <condition_variable>
#include <mutex>

#include "engine/net/HttpTransfer.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/Settings.h"
#include "engine/storage/TextEncoding.h"
#include "game/core/Modules.h"

namespace {

constexpr int kStatusOk = 200;
// Statuses from here on are failures of the request itself, as the platform's client reports them.
constexpr int kFirstErrorStatus = 400;
const char* const kNoReply = "没有返回数据";

// The address up to its query: what error texts may show.
std::string WithoutQuery(const std::string& url) {
    return url.substr(0, url.find('?'));
}

std::string Decode(const std::string& bytes, sendHttpToWeb::Encoding encoding) {
    switch (encoding) {
        case sendHttpToWeb::Encoding::GB2312:
            return engine::TextEncoding::Gb2312ToUtf8(bytes);
        case sendHttpToWeb::Encoding::Unicode: {
            std::u16string units;
            for (size_t i = 0; i + 1 < bytes.size(); i += 2)
                units.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                                      static_cast<unsigned char>(bytes[i + 1]) << 8));
            return engine::TextEncoding::Utf16ToUtf8(units);
        }
        case sendHttpToWeb::Encoding::UTF8:
            break;
    }
    return bytes;
}

// "&name=value" with the value percent-encoded.
std::string QueryPart(const std::string& name, const std::string& value) {
    return "&" + name + "=" + engine::UrlEncode(value);
}

}  // namespace

void sendHttpToWeb::OnCreate() {
    engine::StartRoutine(this, LoadMap());
}

engine::Routine sendHttpToWeb::LoadMap() {
    auto load = engine::WebRequest::Get(engine::WebRequest::PackageAssetsAddress() + kMapFile);
    co_await load->SendAndWait();
    m_text = load->error().empty() ? load->text() : std::string();
}

std::optional<sendHttpToWeb::TextMap> sendHttpToWeb::ParseTextMap(const std::string& body) {
    nlohmann::json parsed = nlohmann::json::parse(body);
    if (parsed.is_null()) return std::nullopt;
    if (!parsed.is_object()) throw std::runtime_error("the reply is not a JSON object of texts");
    return parsed.get<TextMap>();
}

std::optional<std::string> sendHttpToWeb::GetHttpData(const std::string& name_url, const std::string& name) {
    const std::string key = name_url + name;
    const char* const wrongKey = "获取的Http链接错误.....";
    if (!httpdata.empty()) {
        auto it = httpdata.find(key);
        if (it != httpdata.end() && !it->second.empty()) return it->second;
        Modules::LogError(wrongKey);
        return std::nullopt;
    }
    if (m_text.empty()) {
        Modules::LogError("m_text文件为空：" + m_text);
        return std::nullopt;
    }
    // A damaged map (cut short, or a member that is not a text) is reported like a null one.
    std::optional<TextMap> parsed;
    try {
        parsed = ParseTextMap(m_text);
    } catch (const std::exception&) {
        parsed.reset();
    }
    if (!parsed) {
        Modules::LogError("解析出错");
        return std::nullopt;
    }
    httpdata = std::move(*parsed);
    auto it = httpdata.find(key);
    if (it == httpdata.end()) {
        Modules::LogError(wrongKey);
        return std::nullopt;
    }
    return it->second;
}

sendHttpToWeb::Reply sendHttpToWeb::Fetch(const std::string& url, const std::string& contentType) {
    engine::net::HttpRequest request;
    request.url = url;
    request.answerTimeout = requestTimeout;
    if (!contentType.empty()) request.headers.push_back("Content-Type: " + contentType);
    struct Shared {
        std::mutex mutex;
        std::condition_variable changed;
        bool ended = false;
        engine::net::HttpTransfer::End end = engine::net::HttpTransfer::End::Failed;
        std::string reason;
        Reply reply;
    };
    auto shared = std::make_shared<Shared>();
    engine::net::HttpTransfer::Handlers handlers;
    handlers.onAnswer = [shared](const engine::net::HttpAnswer& answer) {
        std::lock_guard lock(shared->mutex);
        shared->reply.status = answer.status;
        return true;
    };
    handlers.onBody = [shared](std::span<const uint8_t> piece) {
        std::lock_guard lock(shared->mutex);
        shared->reply.body.append(reinterpret_cast<const char*>(piece.data()), piece.size());
        return true;
    };
    handlers.onEnd = [shared](engine::net::HttpTransfer::End end, const std::string& reason) {
        std::lock_guard lock(shared->mutex);
        shared->ended = true;
        shared->end = end;
        shared->reason = reason;
        shared->changed.notify_all();
    };
    std::shared_ptr<engine::net::HttpTransfer> transfer;
    try {
        transfer = engine::net::HttpTransfer::Begin(request, handlers);
    } catch (const std::invalid_argument&) {
        throw RequestError("not a usable address: " + WithoutQuery(url), 0);
    }
    std::unique_lock lock(shared->mutex);
    if (!shared->changed.wait_for(lock, requestTimeout, [&] { return shared->ended; })) {
        int status = shared->reply.status;
        lock.unlock();
        transfer->Abort();
        throw RequestError(
            "GET " + WithoutQuery(url) + " took longer than " + std::to_string(requestTimeout.count()) + " ms", status);
    }
    if (shared->end != engine::net::HttpTransfer::End::Finished)
        throw RequestError("GET " + WithoutQuery(url) + " failed: " + shared->reason, shared->reply.status);
    if (shared->reply.status >= kFirstErrorStatus)
        throw RequestError("GET " + WithoutQuery(url) + " answered " + std::to_string(shared->reply.status),
                           shared->reply.status);
    return shared->reply;
}

std::string sendHttpToWeb::SendRequest(const std::string& url, Encoding encoding) {
    return Decode(Fetch(url, "").body, encoding);
}

std::optional<std::string> sendHttpToWeb::SendHttp(const std::string& url) {
    Reply reply = Fetch(url, "");
    CheckHttp(reply, url);
    if (reply.body.empty()) {
        Modules::LogError(kNoReply);
        return std::nullopt;
    }
    return reply.body;
}

sendHttpToWeb::TextMap sendHttpToWeb::SendHttp(const std::string& url, const std::string& ask) {
    Reply reply = Fetch(url + "?" + QueryPart("ask", ask), kQueryContentType);
    return ParseTextMap(reply.body).value_or(TextMap{});
}

std::optional<sendHttpToWeb::TextMap> sendHttpToWeb::SentHttpRequest(const std::string& url, const std::string& kindID,
                                                                     const std::string& ask) {
    std::string address = kindID.empty() ? url + "?" + QueryPart("ask", ask)
                                         : url + "?KindID=" + engine::UrlEncode(kindID) + QueryPart("ask", ask);
    Reply reply = Fetch(address, kQueryContentType);
    CheckHttp(reply, address);
    if (reply.body.empty()) {
        Modules::LogError(kNoReply);
        return std::nullopt;
    }
    return ParseTextMap(reply.body);
}

bool sendHttpToWeb::SendHttpIsRegister(const std::string& ip, const std::string& phone, const std::string& password,
                                       const std::string& ask, const std::string& usedid) {
    std::string query;
    if (!usedid.empty()) query += QueryPart("usedid", usedid);
    query += QueryPart("phoneID", phone);
    // The address that log lines show keeps the password out.
    std::string shown = ip + "?" + query + (password.empty() ? "" : "&password=***");
    if (!password.empty()) query += QueryPart("password", password);
    if (!ask.empty()) {
        query += QueryPart("ask", ask);
        shown += QueryPart("ask", ask);
    }
    Reply reply = Fetch(ip + "?" + query, kQueryContentType);
    CheckHttp(reply, shown);
    if (reply.body.empty()) {
        Modules::LogError(kNoReply);
        return false;
    }
    return reply.body == "1";
}

void sendHttpToWeb::CheckHttp(const Reply& reply, const std::string& url) {
    if (reply.status != kStatusOk) Modules::LogError("链接：" + url + " 访问失败！");
}

std::string sendHttpToWeb::GetStoredInviteCode() {
    if (engine::Settings::HasKey(kInviteCodeKey)) return engine::Settings::GetString(kInviteCodeKey);
    Modules::LogError("获取本地邀请码为空");
    return "";
}

DEFINE_DESCRIPTION(sendHttpToWeb)
