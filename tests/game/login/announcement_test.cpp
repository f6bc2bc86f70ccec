// The announcement window where no web view shows the page (the desktop builds): it shows the page's text,
// fetched from the announcement host, and the built-in page while the page comes or when it cannot be had.

#include "engine/platform/HttpClient.h"
#include "game/login/LoginRoadFixture.h"

#include "app/ui/LoginModule/LoginGonggaoUI.h"
#include "app/ui/LoginModule/LoginSettings.h"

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

}  // namespace
