#pragma once
// The signed web-API client: adds the thirteen request headers and the signature to every post,
// sends it to the base address plus a path, and hands the reply body to a handler when, and only
// when, the server answered 200. No token, secret or header value is written to the log.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/WebRequest.h"
#include "engine/script/Hotfix.h"
#include "engine/time/Routine.h"
#include "game/core/SingletonOne.h"
#include "game/webservices/WebForm.h"

class HttpTool : public SingletonOne<HttpTool> {
    PATCHABLE(HttpTool, SingletonOne<HttpTool>)
public:
    using Callback = std::function<void(const std::string&)>;

    HttpTool();

    std::string baseUrl;
    bool isTest = true;
    // Header name and value, in the order they are sent.
    std::vector<std::pair<std::string, std::string>> requestHeader;

    // Posts `form` (none: an empty body) to baseUrl + methodName. Returns at once.
    void Post(const std::string& methodName, const std::string& postStr, std::shared_ptr<WebForm> form,
              Callback callback);
    void Get(const std::string& methodName, const std::string& postStr, Callback callback);
    void SetHeader(const std::string& postStr, const std::string& random32, const std::string& nocestime,
                   const std::string& method);
    std::string GetSignature(const std::string& postStr, const std::string& random32, const std::string& nocestime);
    std::string GetMD5(const std::string& msg);
    std::string EncryptString(const std::string& str);
    std::string Get32Random();
    std::string GetNoncestime();
    std::string GetPlatform();
    std::string GetVersion();
    std::string GetSecret();
    static bool IsWebRequestFinishOK(std::shared_ptr<engine::WebRequest> request, const std::string& url,
                                     std::string& error);

protected:
    void OnCreate() override;

private:
    engine::Routine PostRoutine(std::string path, std::shared_ptr<WebForm> form, Callback callback);
    engine::Routine GetRoutine(std::string path, Callback callback);
};

DESCRIBE_SHARED(HttpTool, baseUrl, isTest, Post, Get, SetHeader, GetSignature, GetMD5, EncryptString, Get32Random,
                GetNoncestime, GetPlatform, GetVersion, GetSecret, IsWebRequestFinishOK, PostRoutine, GetRoutine,
                OnCreate)
