#include "game/webservices/NetWork.h"

#include <nlohmann/json.hpp>

#include "engine/net/WebRequest.h"
#include "engine/storage/BuildSettings.h"
#include "game/core/JsonUtils.h"
#include "game/core/Modules.h"
#include "game/rewards/RewardTexts.h"
#include "game/webservices/GetJavaManager.h"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

constexpr long kFirstGoodCode = 200;
constexpr long kLastGoodCode = 299;

// What the loader reports as the failure of a request; empty when the reply is usable.
std::string ErrorOf(const engine::WebRequest& request) {
    if (!request.error().empty()) return request.error();
    if (request.responseCode() < kFirstGoodCode || request.responseCode() > kLastGoodCode)
        return "HTTP " + std::to_string(request.responseCode());
    return "";
}

}  // namespace

std::string NetWork::BaseUrl() {
    return engine::BuildSettings::Get(kBaseSetting);
}

engine::Routine NetWork::Exchange(std::shared_ptr<engine::WebRequest> request, std::shared_ptr<std::string> good) {
    if (request->url().empty()) {
        Modules::LogError("URL不能为空");
        co_return;
    }
    auto wait = request->SendAndWait();
    co_await wait;
    std::string error = ErrorOf(*request);
    if (!error.empty()) {
        Modules::Log("访问失败：" + error);
        co_return;
    }
    if (request->text().empty()) {
        Modules::LogError("返回值为空");
        co_return;
    }
    Modules::Log(request->text());
    *good = request->text();
}

void NetWork::GetCashRewardPreview() {
    engine::StartRoutine(this, CashRewardPreview(BaseUrl() + kPreviewPath));
}

engine::Routine NetWork::CashRewardPreview(std::string url) {
    auto body = std::make_shared<std::string>();
    auto request = engine::WebRequest::PostForm(url, {});
    auto exchange = Exchange(request, body);
    co_await exchange;
    if (body->empty()) co_return;
    JsonUtils::Json data = JsonUtils::Json::parse(*body);
    signId = JsonUtils::TryGetValue(data, "signId", std::string(kDefaultSignId));
    cash = JsonUtils::TryGetValue(data, "cash", kDefaultCash);
    GetJavaManager::GetInstance().jo().Call("showRedPacketWithCash",
                                            {engine::reflect::Value(signId), engine::reflect::Value(cash)});
    Modules::Log("signId  == " + signId);
    Modules::Log("cash  ==  " + reward_texts::GeneralNumber(static_cast<float>(cash)));
}

void NetWork::GetCashBonusRewardDo() {
    auto form = WebForm::Make();
    form->AddField("signId", signId);
    // The amount as a single-precision number in its general form: 0.3, never 0.30000001192092896.
    form->AddField("cash", reward_texts::GeneralNumber(static_cast<float>(cash)));
    form->AddField("title", "现金红包");
    engine::StartRoutine(this, CashBonusRewardDo(BaseUrl() + kPreviewPath, form));
}

engine::Routine NetWork::CashBonusRewardDo(std::string url, std::shared_ptr<WebForm> wForm) {
    auto body = std::make_shared<std::string>();
    auto request = engine::WebRequest::PostForm(url, wForm ? wForm->Fields() : Fields{});
    auto exchange = Exchange(request, body);
    co_await exchange;
}

engine::Routine NetWork::CashHistoryList(std::string url) {
    auto body = std::make_shared<std::string>();
    auto exchange = Exchange(engine::WebRequest::Get(url), body);
    co_await exchange;
}

engine::Routine NetWork::RankingList(std::string url) {
    auto body = std::make_shared<std::string>();
    auto exchange = Exchange(engine::WebRequest::Get(url), body);
    co_await exchange;
}

DEFINE_DESCRIPTION(NetWork)
