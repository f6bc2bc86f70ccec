// The announcement window where no web view shows the page (the desktop builds): it shows the page's text,
// fetched from the announcement host, and the built-in page while the page comes or when it cannot be had.

#include "game/login/LoginRoadFixture.h"

#include "engine/platform/HttpClient.h"

#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginGonggaoUI.h"
#include "app/ui/LoginModule/LoginSettings.h"
#include "config/Config.h"

#include "engine/platform/Native.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(AnnouncementPageText, TagsGoAndHeadingsParagraphsAndBreaksEndALine) {
    EXPECT_EQ(LoginGonggaoUI::pageText("<html><head><title>游戏公告</title><style>p{}</style></head>"
                                       "<body>\n<h1>欢迎</h1>\n<p>一 &amp; 二</p>三<br>四</body></html>"),
              "欢迎\n一 & 二\n三\n四");
    EXPECT_EQ(LoginGonggaoUI::pageText("<body>  </body>"), "") << "a page with no text gives none";
    EXPECT_EQ(LoginGonggaoUI::pageText("<>plain"), "plain");
}

TEST_F(LoginRoadFixture, TheAnnouncementShowsTheHostsPageOrElseTheBuiltInOne) {
    client.enterLoginScene();
    auto notice = client.window<LoginGonggaoUI>(eUI::UI_LoginGongGao);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->shownText(), LoginGonggaoUI::kBuiltInPage) << "while the page comes";
    ASSERT_TRUE(waitFor([&] { return notice->shownText() != LoginGonggaoUI::kBuiltInPage; }));
    EXPECT_EQ(notice->shownText(),
              "欢迎来到Vashtoria\n本地开发服务器公告：所有服务器均已开放，祝您游戏愉快！")
        << "the devserver's res/announcement page";
    client.close(eUI::UI_LoginGongGao);
    client.step();

    // A host that does not answer leaves the built-in page.
    LoginSettings::get().announcementHost = "http://127.0.0.1:1";
    client.log().clear();
    client.open(eUI::UI_LoginGongGao);
    notice = client.window<LoginGonggaoUI>(eUI::UI_LoginGongGao);
    ASSERT_TRUE(notice);
    ASSERT_TRUE(waitFor([] { return engine::HttpClient::get().pendingCount() == 0; }));
    EXPECT_EQ(notice->shownText(), LoginGonggaoUI::kBuiltInPage);
    EXPECT_TRUE(client.log().contains("the built-in page stays"));
}

// A phone shows the page in the platform's web view; that view opens web addresses only, so without an
// address the built-in page stands in the panel instead of a refused, empty view.
TEST_F(LoginRoadFixture, APhoneShowsThePageInItsWebViewOrElseTheBuiltInPageInThePanel) {
    client.enterLoginScene();
    client.close(eUI::UI_LoginGongGao);
    client.step();
    Config::get().platform = TargetPlatform::Android;
    const auto webViews = [] { return engine::Native::get().callsNamed("openWebView"); };

    client.open(eUI::UI_LoginGongGao);
    auto notice = client.window<LoginGonggaoUI>(eUI::UI_LoginGongGao);
    ASSERT_TRUE(notice);
    ASSERT_EQ(webViews().size(), 1u);
    EXPECT_TRUE(webViews().back().args.at("url").get<std::string>().starts_with(
        LoginSettings::get().announcementHost + "/hrpg/announcement/rk5/1013/index.html?timestamp="));
    EXPECT_EQ(notice->shownText(), "") << "the web view shows the page, not the panel";
    client.close(eUI::UI_LoginGongGao);
    client.step();

    LoginSettings::get().announcementHost = "";
    client.log().clear();
    client.open(eUI::UI_LoginGongGao);
    notice = client.window<LoginGonggaoUI>(eUI::UI_LoginGongGao);
    ASSERT_TRUE(notice);
    EXPECT_EQ(webViews().size(), 1u) << "no web view for an empty address";
    EXPECT_EQ(notice->shownText(), LoginGonggaoUI::kBuiltInPage);
    EXPECT_FALSE(client.log().contains("web view refused"));
}

// The announcement follows the configured ports: a deployment whose base address is on another port than
// the built-in one fetches the page there, and a normal start logs no error for it.
TEST_F(LoginRoadFixture, TheAnnouncementAddressFollowsTheConfiguredPorts) {
    LoginSettings::reset();
    Config::get().deployment.baseAddresses.front() = server.httpBase() + "/hrpg/";
    LoginSettings::loadFromSearchPaths();
    EXPECT_EQ(LoginSettings::get().announcementHost, server.httpBase());
    EXPECT_EQ(LoginGonggaoUI::pageAddress(5),
              server.httpBase() + "/hrpg/announcement/rk5/1013/index.html?timestamp=5");
    client.log().clear();
    client.enterLoginScene();
    auto notice = client.window<LoginGonggaoUI>(eUI::UI_LoginGongGao);
    ASSERT_TRUE(notice);
    ASSERT_TRUE(waitFor([&] { return notice->shownText() != LoginGonggaoUI::kBuiltInPage; }));
    EXPECT_FALSE(client.log().containsError("announcement")) << "a normal start logs no error for it";

    LoginSettings::get().announcementHost = "http://127.0.0.1:1";
    LoginSettings::loadFromSearchPaths();
    EXPECT_EQ(LoginSettings::get().announcementHost, "http://127.0.0.1:1") << "a chosen host stays";
}

}  // namespace
