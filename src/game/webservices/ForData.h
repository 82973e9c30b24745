#pragma once
// The login and configuration chain: user-init (only without a stored login token), the server
// configuration, then the user information, which goes to DataManager.
#include <memory>
#include <string>

#include "engine/script/Hotfix.h"
#include "engine/time/Tween.h"
#include "game/core/SingletonOne.h"
#include "game/webservices/HttpTool.h"
#include "game/webservices/WebForm.h"
#include "game/webservices/WebType.h"

class ForData : public SingletonOne<ForData> {
    PATCHABLE(ForData, SingletonOne<ForData>)
public:
    ForData();

    std::string uc_token;  // the registration token: never logged
    bool resetGetUserInfo = false;
    // The waits: repeating timers whose animated values carry no meaning.
    float timeCountUserInit = 0;
    engine::Tween tUserInit;
    engine::Tween tPostLoadConfigure;
    float timeCountGetUserInfo = 0;
    engine::Tween tGetUserInfo;
    float timeCountLoadConfigure = 0;
    engine::Tween tLoadConfigure;

    void DataInit();
    void InitPost(const std::string& uc_token);
    void ForDataHttpPost(ForDataWebType kind, std::shared_ptr<WebForm> form, const std::string& postStr);
    void PostUserInit();
    void InitCallBack(const std::string& str);
    void LoadConfigureCallBack(const std::string& str);
    void GetUserInfo(const std::string& str);
    void ShowObj();
    void HttpPost(const std::string& webPath, std::shared_ptr<WebForm> form, const std::string& postStr,
                  HttpTool::Callback act);

protected:
    void OnCreate() override;

private:
    // The waits of the chain: each checks at the end of every step whether what it waits for
    // exists, and then stops and goes on.
    void WaitForHttpTool(ForDataWebType kind, std::shared_ptr<WebForm> form, const std::string& postStr);
    void WaitForDataManagerUserInfo(const std::string& str);
    void WaitForDataManagerConfigure(const std::string& sysConfig);
    void ApplyConfigureLists(const std::string& sysConfig);
};

DESCRIBE_SHARED(ForData, uc_token, resetGetUserInfo, timeCountUserInit, tUserInit, tPostLoadConfigure,
                timeCountGetUserInfo, tGetUserInfo, timeCountLoadConfigure, tLoadConfigure, DataInit, InitPost,
                ForDataHttpPost, PostUserInit, InitCallBack, LoadConfigureCallBack, GetUserInfo, ShowObj, HttpPost,
                OnCreate, WaitForHttpTool, WaitForDataManagerUserInfo, WaitForDataManagerConfigure, ApplyConfigureLists)
