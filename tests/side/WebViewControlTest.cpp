// The activity page in the in-app web view: the whole screen, hidden until shown, the page fetched
// and its end told to the handlers.
#include "SideFixture.h"
#include "engine/graphics/Screen.h"
#include "game/webservices/WebViewControl.h"

using namespace side;

namespace {

class WebViewControlTest : public SideTest {
protected:
    LoopbackServer server;
};

TEST_F(WebViewControlTest, TheActivityPageLoadsHiddenOverTheWholeScreen) {
    engine::BuildSettings::Set(WebViewControl::kSiteSetting, server.Base());
    server.Set("/page/active/fruit", "<html>fruit</html>");
    auto& control = engine::SceneObject::Create("Control").AddComponent<WebViewControl>();
    Frames(1);
    ASSERT_TRUE(control.webView);
    InAppWebView& view = *control.webView;
    EXPECT_NE(&view.gameObject(), &control.gameObject());
    EXPECT_EQ(view.appliedFrame, (engine::Rect{0, 0, static_cast<float>(engine::Screen::width()),
                                               static_cast<float>(engine::Screen::height())}));
    EXPECT_EQ(view.url, server.Base() + "/page/active/fruit");
    EXPECT_FALSE(view.visible);

    std::vector<std::pair<int, std::string>> finished;
    view.AddPageFinished([&](int status, const std::string& url) { finished.emplace_back(status, url); });
    control.TestWebView();
    EXPECT_TRUE(view.visible);
    EXPECT_EQ(view.PageFinishedCount(), 2u);
    Frames(3);
    EXPECT_EQ(finished, (std::vector<std::pair<int, std::string>>{{200, server.Base() + "/page/active/fruit"}}));
    EXPECT_EQ(view.pageText, "<html>fruit</html>");
    EXPECT_FALSE(view.isLoading);
}

TEST_F(WebViewControlTest, APageThatDoesNotComeStillEndsTheLoad) {
    std::string closed;
    {
        LoopbackServer gone;
        closed = gone.Base();
    }
    auto& view = engine::SceneObject::Create("View").AddComponent<InAppWebView>();
    std::vector<int> statuses;
    view.AddPageFinished([&](int status, const std::string&) { statuses.push_back(status); });
    view.Load(closed + "/page");
    view.Load(server.Base() + "/missing");
    Frames(3);
    EXPECT_EQ(statuses, (std::vector<int>{0, 404}));
}

}  // namespace
