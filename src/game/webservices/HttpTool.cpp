#include "game/webservices/HttpTool.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>

#include "engine/storage/BuildSettings.h"
#include "engine/storage/Settings.h"
#include "game/core/Util.h"

namespace {
const char* const kTokenKey = "token";
const char* const kPlatform = "ANDROID";
const char* const kTimeStampPattern = "yyyyMMddhhmmss";

std::mt19937_64& Chance() {
    static std::mt19937_64 gen{std::random_device{}()};
    return gen;
}

// The base address for a choice of server: build settings "api-test-url" (else "api-url") and "api-url".
std::string BaseAddress(bool test) {
    std::string production = engine::BuildSettings::Get("api-url");
    return test ? engine::BuildSettings::Get("api-test-url", production) : production;
}

// Where a handler failed on its reply, in words that quote nothing of the reply: a reader's own
// error text quotes what it read, and a login reply cut short quotes the player's token.
std::string FailurePlace(const std::exception& e) {
    if (const auto* parse = dynamic_cast<const nlohmann::json::parse_error*>(&e))
        return fmt::format("the reply is no readable JSON (stopped at byte {})", parse->byte);
    if (const auto* json = dynamic_cast<const nlohmann::json::exception*>(&e))
        return fmt::format("a JSON member of the wrong kind (reader error {})", json->id);
    if (dynamic_cast<const std::out_of_range*>(&e)) return "a member that the handler needs is missing";
    if (dynamic_cast<const std::overflow_error*>(&e)) return "a number out of range";
    if (dynamic_cast<const std::invalid_argument*>(&e)) return "a member of the wrong kind or form";
    return "an error in the handler";
}

// Hands a finished reply to its handler. A reply that the handler cannot read ends that handler
// with a line in the log, never a fault.
void HandOver(const std::shared_ptr<engine::WebRequest>& request, const std::string& path,
              const HttpTool::Callback& callback) {
    std::string error;
    if (!HttpTool::IsWebRequestFinishOK(request, request->url(), error) || !callback) return;
    try {
        callback(request->text());
    } catch (const std::exception& e) {
        Modules::LogError(fmt::format("reply of {} could not be handled: {}", path, FailurePlace(e)));
    }
}

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}
}  // namespace

HttpTool::HttpTool() {
    baseUrl = BaseAddress(true);
    HOTFIX_CTOR();
}

void HttpTool::OnCreate() {
    HOTFIX(OnCreate);
    SingletonOne<HttpTool>::OnCreate();
    baseUrl = BaseAddress(isTest);
}

void HttpTool::Post(const std::string& methodName, const std::string& postStr, std::shared_ptr<WebForm> form,
                    Callback callback) {
    HOTFIX(Post, methodName, postStr, form, callback);
    requestHeader.clear();
    std::string nonce = Get32Random();
    std::string stamp = GetNoncestime();
    SetHeader(postStr, nonce, stamp, methodName);
    engine::StartRoutine(this, PostRoutine(methodName, std::move(form), std::move(callback)));
}

void HttpTool::Get(const std::string& methodName, const std::string& postStr, Callback callback) {
    HOTFIX(Get, methodName, postStr, callback);
    requestHeader.clear();
    std::string nonce = Get32Random();
    std::string stamp = GetNoncestime();
    SetHeader(postStr, nonce, stamp, methodName);
    engine::StartRoutine(this, GetRoutine(methodName, std::move(callback)));
}

engine::Routine HttpTool::PostRoutine(std::string path, std::shared_ptr<WebForm> form, Callback callback) {
    HOTFIX_ROUTINE(PostRoutine, path, form, callback)
    std::string url = baseUrl + path;
    auto request =
        engine::WebRequest::PostForm(url, form ? form->Fields() : std::vector<std::pair<std::string, std::string>>{});
    Modules::Log("post " + path);
    // The headers are copied here, inside Post, so a later request cannot change them.
    for (const auto& [name, value] : requestHeader) request->SetHeader(name, value);
    auto wait = request->SendAndWait();
    co_await wait;
    HandOver(request, path, callback);
}

engine::Routine HttpTool::GetRoutine(std::string path, Callback callback) {
    HOTFIX_ROUTINE(GetRoutine, path, callback)
    auto request = engine::WebRequest::Get(baseUrl + path);
    for (const auto& [name, value] : requestHeader) request->SetHeader(name, value);
    auto wait = request->SendAndWait();
    co_await wait;
    HandOver(request, path, callback);
}

void HttpTool::SetHeader(const std::string& postStr, const std::string& random32, const std::string& nocestime,
                         const std::string& method) {
    HOTFIX(SetHeader, postStr, random32, nocestime, method);
    std::string token;
    if (engine::Settings::HasKey(kTokenKey)) {
        token = engine::Settings::GetString(kTokenKey, "");
    } else {
        Modules::LogErrorFormat("该接口没有获取到token值 == method == {0}", method);
    }
    requestHeader.emplace_back("platform", GetPlatform());
    requestHeader.emplace_back("version", Util::GetVersion());
    requestHeader.emplace_back("token", token);
    requestHeader.emplace_back("nonce", random32);
    requestHeader.emplace_back("noncestime", nocestime);
    requestHeader.emplace_back("channel", Modules::channel);
    requestHeader.emplace_back("DEVICEBRAND", Modules::DEVICEBRAND);
    requestHeader.emplace_back("deviceId", Modules::deviceId);
    requestHeader.emplace_back("model", Modules::model);
    requestHeader.emplace_back("network", Modules::network);
    requestHeader.emplace_back("metrics", Modules::metrics);
    requestHeader.emplace_back("edition", Modules::platform);
    requestHeader.emplace_back("signature", GetSignature(postStr, random32, nocestime));
}

std::string HttpTool::GetSignature(const std::string& postStr, const std::string& random32,
                                   const std::string& nocestime) {
    HOTFIX(GetSignature, postStr, random32, nocestime);
    std::string input = postStr;
    if (engine::Settings::HasKey(kTokenKey)) input += engine::Settings::GetString(kTokenKey, "");
    input += random32 + nocestime + GetSecret();
    return Upper(GetMD5(input));
}

std::string HttpTool::GetMD5(const std::string& msg) {
    HOTFIX(GetMD5, msg);
    return Util::GetMd5(msg);
}

std::string HttpTool::EncryptString(const std::string& str) {
    HOTFIX(EncryptString, str);
    return Util::GetMd5(str);
}

std::string HttpTool::Get32Random() {
    HOTFIX(Get32Random);
    // A random GUID (version 4) without its hyphens.
    std::uniform_int_distribution<int> nibble(0, 15);
    std::string out;
    for (int i = 0; i < 32; ++i) {
        int v = nibble(Chance());
        if (i == 12) v = 4;
        if (i == 16) v = 8 | (v & 3);
        out += "0123456789abcdef"[v];
    }
    return out;
}

std::string HttpTool::GetNoncestime() {
    HOTFIX(GetNoncestime);
    // The hour is on the 12-hour clock, without a morning or afternoon mark, as the server expects.
    return Util::FormatDate(Util::DateNow(), kTimeStampPattern);
}

std::string HttpTool::GetPlatform() {
    HOTFIX(GetPlatform);
    Modules::Log("现在是ANDROID");
    return kPlatform;
}

std::string HttpTool::GetVersion() {
    HOTFIX(GetVersion);
    return PULPSTRIKE_VERSION;
}

std::string HttpTool::GetSecret() {
    HOTFIX(GetSecret);
    return engine::BuildSettings::Get("app-secret");
}

bool HttpTool::IsWebRequestFinishOK(std::shared_ptr<engine::WebRequest> request, const std::string& url,
                                    std::string& error) {
    HOTFIX_STATIC(HttpTool, IsWebRequestFinishOK, request, url, error);
    if (!request) {
        error = fmt::format("[request] url = {0}\nno request", url);
        Modules::LogError(error);
        return false;
    }
    if (!request->error().empty()) {
        error = fmt::format("[request] url = {0}\n{1}", url, request->error());
    } else if (request->responseCode() == 200) {
        error.clear();
        return true;
    } else {
        error = request->text();
        if (!error.empty()) Modules::LogErrorFormat("[responseCode] url = {0}\n{1}", url, error);
        error = fmt::format("[responseCode] url = {0}\nresponseCode = {1}", url, request->responseCode());
    }
    Modules::LogError(error);
    return false;
}

DEFINE_DESCRIPTION(HttpTool)
