#pragma once
// The client of the cash-reward server: a reward preview whose answer goes to the host activity,
// the claim of that reward, a cash history and a weekly ranking. One instance survives scene loads.
#include <memory>
#include <string>

#include "engine/net/WebRequest.h"
#include "engine/time/Routine.h"
#include "game/core/SingletonOne.h"
#include "game/webservices/WebForm.h"

class NetWork : public SingletonOne<NetWork> {
    DESCRIBED(NetWork, SingletonOne<NetWork>)
public:
    // The build setting that holds the cash-reward server's base address.
    static constexpr const char* kBaseSetting = "cash-reward-url";
    // The claim goes to the preview's path too.
    static constexpr const char* kPreviewPath = "/v1/CashRewardPreview";
    static constexpr const char* kDefaultSignId = "-1";
    static constexpr float kDefaultCash = 1;

    std::string signId;
    double cash = 0;

    static std::string BaseUrl();

    void GetCashRewardPreview();
    engine::Routine CashRewardPreview(std::string url);
    void GetCashBonusRewardDo();
    engine::Routine CashBonusRewardDo(std::string url, std::shared_ptr<WebForm> wForm);
    void CashHistoryList() {}
    engine::Routine CashHistoryList(std::string url);
    engine::Routine RankingList(std::string url);

private:
    // Sends the request and gives the reply body when it is good (logged), none otherwise.
    static engine::Routine Exchange(std::shared_ptr<engine::WebRequest> request, std::shared_ptr<std::string> good);
};

DESCRIBE_SHARED(NetWork, signId, cash, BaseUrl, GetCashRewardPreview, CashRewardPreview, GetCashBonusRewardDo,
                CashBonusRewardDo, (CashHistoryList, void()), (CashHistoryList, engine::Routine(std::string)),
                RankingList)
