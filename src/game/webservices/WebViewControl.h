#pragma once
// Opens the activity page in the in-app web view: made hidden over the whole screen when the
// component starts, shown by TestWebView.
#include <string>

#include "engine/scene/Component.h"
#include "game/webservices/InAppWebView.h"

class WebViewControl : public engine::Component {
    DESCRIBED(WebViewControl, engine::Component)
public:
    // The build setting that holds the activity site's base address.
    static constexpr const char* kSiteSetting = "activity-url";
    static constexpr const char* kActivityPage = "/page/active/fruit";
    static constexpr float kShowSeconds = 0.4f;

    engine::Ref<InAppWebView> webView;

    static std::string ActivityPageUrl();
    void TestWebView();

protected:
    void OnStart() override;
};

DESCRIBE_SHARED(WebViewControl, webView, ActivityPageUrl, TestWebView, OnStart)
