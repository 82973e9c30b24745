#pragma once
// The login and configuration chain: user-init (only without a stored login token), the server
// configuration, then the user information, which goes to DataManager.
#include <memory>
#include <string>

#include "engine/script/Hotfix.h"
#include "engine/time/Routine.h"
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
    // Values of the waits; they carry no meaning.
    float timeCountUserInit = 0;
    float timeCountGetUserInfo = 0;
    float timeCountLoadConfigure = 0;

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
    // The waits of the chain, each a step repeated until what it waits for exists.
    engine::Routine WaitForHttpTool(ForDataWebType kind, std::shared_ptr<WebForm> form, std::string postStr);
    engine::Routine WaitForDataManagerUserInfo(std::string str);
    engine::Routine WaitForDataManagerConfigure(std::string sysConfig);
};

DESCRIBE_SHARED(ForData, uc_token, resetGetUserInfo, timeCountUserInit, timeCountGetUserInfo, timeCountLoadConfigure,
                DataInit, InitPost, ForDataHttpPost, PostUserInit, InitCallBack, LoadConfigureCallBack, GetUserInfo,
                ShowObj, HttpPost, OnCreate, WaitForHttpTool, WaitForDataManagerUserInfo, WaitForDataManagerConfigure)
