#include "game/webservices/InAppWebView.h"

#include "engine/net/WebRequest.h"
#include "engine/scene/Log.h"

void InAppWebView::UpdateFrame() {
    appliedFrame = frame;
}

void InAppWebView::Load(const std::string& address) {
    url = address;
    isLoading = true;
    engine::StartRoutine(this, Fetch(address));
}

engine::Routine InAppWebView::Fetch(std::string address) {
    auto request = engine::WebRequest::Get(address);
    auto wait = request->SendAndWait();
    co_await wait;
    isLoading = false;
    if (!request->error().empty()) engine::Log::Warning("the web view could not load its page: " + request->error());
    statusCode = request->error().empty() ? static_cast<int>(request->responseCode()) : 0;
    pageText = request->text();
    // A handler may add another; the copy keeps the walk safe.
    std::vector<PageFinished> handlers = pageFinished_;
    for (const auto& handler : handlers)
        if (handler) handler(statusCode, address);
}

void InAppWebView::Show(bool /*fade*/, Edge /*edge*/, float /*duration*/) {
    visible = true;
}

void InAppWebView::Hide(bool /*fade*/, Edge /*edge*/, float /*duration*/) {
    visible = false;
}

void InAppWebView::AddPageFinished(PageFinished handler) {
    pageFinished_.push_back(std::move(handler));
}

DEFINE_DESCRIPTION(InAppWebView)
