// The gift code and WeChat follow pages: the accept tags, the empty code, every press sent, and the follow
// page coming and going with the server's word.

#include "game/activitypages/ActivityPagesFixture.h"

#include "app/public/ActivityPagePacket.h"
#include "app/public/WelfarePacket.h"
#include "app/ui/activity/GiftCode.h"

#include "engine/ui/TouchInput.h"

namespace {

class GiftCodeRoadTest : public ActivityPagesTest {
  protected:
    std::optional<pkt::CS_LiPinMaGetEnc> lastCode() const {
        return server.lastReceived<pkt::CS_LiPinMaGetEnc>(packetId(PktType::CS_LiPinMaGetEnc));
    }
    // Presses the page's button as a finger does, the page over the city as the activity window shows it.
    bool press(engine::Node& page, std::string_view button) {
        page.setLocalZOrder(100000);
        client.step();
        engine::Node* node = page.findDescendant(button);
        return node != nullptr && engine::ui::tap(*node);
    }
    void pushFocus(bool open) {
        devserver::Session* session = server.latestSession(devserver::Side::Game);
        ASSERT_NE(session, nullptr);
        server.send(*session, packetId(PktType::S2C_WeiXinFocus), pkt::S2C_WeiXinFocus{open});
        waitFor([] { return false; }, 0.3);
        ASSERT_TRUE(waitFor([open] { return isActivityPageRegistered(ActivityType::WeixinFocus) == open; }));
    }
};

TEST_F(GiftCodeRoadTest, CodesGoOutAsTypedWithTheirPagesTags) {
    login();
    ASSERT_TRUE(isActivityPageRegistered(ActivityType::GiftCode));
    EXPECT_FALSE(isActivityPageRegistered(ActivityType::WeixinFocus));
    pushFocus(true);
    ASSERT_TRUE(isActivityPageRegistered(ActivityType::WeixinFocus));
    // Registered after the entry: listed at the next one, or here by hand.
    g_addOneActivityToList(ActivityType::WeixinFocus);
    auto gift = page<GiftCode>(ActivityType::GiftCode);
    ASSERT_TRUE(gift);
    ASSERT_TRUE(press(*gift, "Button_ok"));
    client.step();
    EXPECT_EQ(received(PktType::CS_LiPinMaGetEnc), 0u) << "an empty code is never sent";

    // Each press that holds text goes out, however soon after the last.
    gift->codeBox()->setText(" AbC-12 ");
    ASSERT_TRUE(press(*gift, "Button_ok"));
    ASSERT_TRUE(press(*gift, "Button_ok"));
    ASSERT_TRUE(waitFor([&] { return received(PktType::CS_LiPinMaGetEnc) >= 2; }));
    ASSERT_TRUE(lastCode());
    EXPECT_EQ(lastCode()->code, " AbC-12 ") << "as typed";
    EXPECT_EQ(lastCode()->accepttag, "cu_oy");
    gift->removeFromParent();

    auto follow = page<WeixinFocus>(ActivityType::WeixinFocus);
    ASSERT_TRUE(follow);
    ASSERT_TRUE(press(*follow, "Button_get"));
    client.step();
    EXPECT_EQ(received(PktType::CS_LiPinMaGetEnc), 2u) << "an empty code is never sent";
    follow->codeBox()->setText(" AbC-12 ");
    ASSERT_TRUE(press(*follow, "Button_get"));
    ASSERT_TRUE(waitFor([&] { return received(PktType::CS_LiPinMaGetEnc) >= 3; }));
    EXPECT_EQ(lastCode()->code, " AbC-12 ");
    EXPECT_EQ(lastCode()->accepttag, "") << "the follow page sends no tag";
}

TEST_F(GiftCodeRoadTest, TheFollowPageLeavesWhenTheServerSaysSo) {
    login();
    pushFocus(false);
    EXPECT_FALSE(isActivityPageRegistered(ActivityType::WeixinFocus)) << "never registered: nothing changes";
    pushFocus(true);
    g_addOneActivityToList(ActivityType::WeixinFocus);
    ASSERT_NE(ActivityDataPool::get().findEntry(toInt(ActivityType::WeixinFocus)), nullptr);
    pushFocus(false);
    EXPECT_FALSE(isActivityPageRegistered(ActivityType::WeixinFocus));
    EXPECT_EQ(ActivityDataPool::get().findEntry(toInt(ActivityType::WeixinFocus)), nullptr);

    pushFocus(true);
    g_addOneActivityToList(ActivityType::WeixinFocus);
    auto follow = page<WeixinFocus>(ActivityType::WeixinFocus);
    ASSERT_TRUE(follow);
    ASSERT_TRUE(press(*follow, "Button_follow"));
    EXPECT_TRUE(confirm()) << "the follow button asks first";
}

}  // namespace
