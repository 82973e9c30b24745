#pragma once
// The in-app web view as this program sees it: a frame on the screen, an address, whether it is
// shown, and the page it fetched. When a page load ends it tells its page-finished handlers.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Math.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

class InAppWebView : public engine::Component {
    DESCRIBED(InAppWebView, engine::Component)
public:
    // The side from which the view slides in when shown.
    enum class Edge { None, Top, Left, Bottom, Right };
    // The HTTP status of the page and its address; status 0 when no page came.
    using PageFinished = std::function<void(int statusCode, const std::string& url)>;

    // Screen pixels; takes effect at UpdateFrame.
    engine::Rect frame;
    engine::Rect appliedFrame;
    std::string url;
    bool visible = false;
    // The last page fetched, and its status.
    std::string pageText;
    int statusCode = 0;
    bool isLoading = false;

    void UpdateFrame();
    // Fetches `address`; the handlers hear of it when the fetch ends, in a later frame.
    void Load(const std::string& address);
    void Show(bool fade, Edge edge, float duration);
    void Hide(bool fade, Edge edge, float duration);
    void AddPageFinished(PageFinished handler);
    size_t PageFinishedCount() const { return pageFinished_.size(); }

private:
    engine::Routine Fetch(std::string address);
    std::vector<PageFinished> pageFinished_;
};

DESCRIBE_SHARED(InAppWebView, frame, url, visible, pageText, statusCode, isLoading, UpdateFrame, Load, Show, Hide)
