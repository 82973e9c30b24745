#include "game/webservices/WebViewControl.h"

#include "engine/graphics/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/BuildSettings.h"

std::string WebViewControl::ActivityPageUrl() {
    return engine::BuildSettings::Get(kSiteSetting) + kActivityPage;
}

void WebViewControl::OnStart() {
    engine::SceneObject& holder = engine::SceneObject::Create("WebView");
    webView = &holder.AddComponent<InAppWebView>();
    webView->frame =
        engine::Rect{0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    webView->UpdateFrame();
    webView->Load(ActivityPageUrl());
}

void WebViewControl::TestWebView() {
    webView->Show(false, InAppWebView::Edge::None, kShowSeconds);
    webView->AddPageFinished([](int, const std::string&) {});
}

DEFINE_DESCRIPTION(WebViewControl)
