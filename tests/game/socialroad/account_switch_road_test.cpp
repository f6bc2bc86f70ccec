// Two accounts on one client, one after the other, over the devserver: the first talks privately, reads its
// mail, wears a title and is granted a reward; the second, logging in after it on the same run, must find
// none of it: no private line, no unread mail, no worn title (nor its bonus), no reward-centre button.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServerChat.h"
#include "devserver/DevServerFriends.h"
#include "devserver/DevServerTitles.h"

#include "app/global/helper/Openers.h"
#include "app/public/EncCenterPacket.h"
#include "app/public/MailPacket.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/chat/ChatDataPool.h"
#include "app/ui/chat/ChatMsg.h"
#include "app/ui/chat/ChatUI.h"
#include "app/ui/designation/DesignationData.h"
#include "app/ui/designation/DesignationMsg.h"
#include "app/ui/enccenter/EncCenterData.h"
#include "app/ui/enccenter/EncCenterMsg.h"
#include "app/ui/mail/MailDataPool.h"
#include "app/ui/mail/MailMsg.h"

#include "engine/base/Clock.h"
#include "engine/ui/ListView.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t kNow = 1798606800;
constexpr std::uint32_t kPermanentTitle = 1002;
// Unbound coupons, a reward kind any role takes.
constexpr std::uint32_t kUnbind = RewardType::unbind;

class AccountSwitchRoadTest : public LoginRoadFixture {
  protected:
    void SetUp() override {
        engine::Clock::setFixed(static_cast<double>(kNow));
        devserver::Account* second = server.accounts().byName("white001");
        ASSERT_NE(second, nullptr);
        server.accounts().createRole(*second, 1, "后来者", 1, static_cast<std::uint32_t>(kNow));
    }

    std::size_t privateRows() {
        auto chat = client.window<ChatUI>(eUI::UI_CHAT);
        return chat ? chat->list(CT_Private)->getItemCount() : 0;
    }
    // The widget's own flag, whatever the panels above it show.
    bool flagShown(std::string_view path) {
        engine::Node* node = client.find(path);
        return node != nullptr && node->isVisible();
    }
};

TEST_F(AccountSwitchRoadTest, TheSecondAccountFindsNothingOfTheFirstsChatMailTitleOrRewards) {
    const devserver::Character* first = logInToMainCity();
    ASSERT_NE(first, nullptr);
    const std::string guid = first->guid;

    // A private talk: a line comes in, one goes out.
    GlobalFun::openChatPrivateUI("路人甲");
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_CHAT); }));
    ASSERT_TRUE(idle());
    client.step(0.3);
    ASSERT_TRUE(devserver::chat::pushChat(server, CT_Private, "路人甲", "在吗"));
    ASSERT_TRUE(client.type("//TextField_input_content", "我在"));
    ASSERT_TRUE(client.tap("//Button_chatsend"));
    ASSERT_TRUE(waitFor([this] { return privateRows() == 2; }));
    client.window<ChatUI>(eUI::UI_CHAT)->pressClose();

    // A mail read in the mail window, and one more come since: the count stands at one.
    pkt::EmailOneItem mail{};
    mail.title = "来信";
    mail.desc = "你好";
    mail.mailtype = 1;
    mail.sender = "路人甲";
    mail.senderguid = "role-lu";
    mail.time = static_cast<std::uint32_t>(kNow - 60);
    devserver::friends::pushMail(server, guid, mail);
    ASSERT_TRUE(waitFor([] { return MailDataPool::getUnRead() == 1; }));
    client.open(eUI::UI_MailUI);
    ASSERT_TRUE(idle());
    client.step();
    EXPECT_EQ(MailDataPool::getUnRead(), 0) << "the window reads them";
    client.close(eUI::UI_MailUI);
    devserver::friends::pushMail(server, guid, mail);
    ASSERT_TRUE(waitFor([] { return MailDataPool::getUnRead() == 1; }));
    ASSERT_TRUE(waitFor([this] { return flagShown("//ImageView_newMailBubble"); }));

    // A title for good, worn.
    devserver::titles::roleOf(server, guid).titles[kPermanentTitle].TitleID = kPermanentTitle;
    devserver::titles::roleOf(server, guid).titles[kPermanentTitle].UseEndTime =
        static_cast<double>(kNow + 998LL * 86400);
    DesignationMsg::SendC2S_GetTitleData();
    ASSERT_TRUE(idle());
    DesignationMsg::SendC2S_TitleOperate(kPermanentTitle, 1);
    ASSERT_TRUE(idle());
    ASSERT_EQ(DesignationData::get().getCurTitleID(), kPermanentTitle);

    // A reward waits in the reward centre: its top button shows.
    pkt::EncCenterOneItem reward{};
    reward.name = "补偿";
    reward.desc = "补偿的奖励";
    reward.time = static_cast<std::uint32_t>(kNow - 30);
    reward.reward = {{kUnbind, 0, 100}};
    devserver::friends::addReward(server, guid, reward);
    ASSERT_TRUE(waitFor([] { return EncCenterData::isShowIcon(); }));
    ASSERT_TRUE(waitFor([this] { return flagShown("//Button_giftmail"); }));

    // Another account on the same run: a new character, for whom the server switches the guide off, since
    // the guide would hold every touch and this case is about what the account inherits.
    server.characterTemplate().guide = 0;
    client.enterLoginScene();
    const devserver::Character* second = logInToMainCity("white001", "135790");
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second->guid, guid);

    EXPECT_TRUE(ChatDataPool::get().records(CT_Private).empty());
    EXPECT_EQ(ChatDataPool::get().getChatPrivateName(), "");
    sendChatIsOpen();
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_CHAT); }));
    ASSERT_TRUE(client.tap("//CheckBox_3"));
    EXPECT_EQ(privateRows(), 0u) << "the chat window holds no private line of the first account";
    client.window<ChatUI>(eUI::UI_CHAT)->pressClose();

    EXPECT_EQ(MailDataPool::getUnRead(), 0);
    EXPECT_TRUE(MailDataPool::getMailList().empty());
    EXPECT_FALSE(flagShown("//ImageView_newMailBubble"));

    EXPECT_EQ(DesignationData::get().getCurTitleID(), 0);
    EXPECT_FALSE(BagServices::get().wornTitleAttr().has_value()) << "nor its bonus in the lineup";

    EXPECT_FALSE(EncCenterData::isShowIcon());
    EXPECT_TRUE(EncCenterData::getData().empty());
    EXPECT_FALSE(flagShown("//Button_giftmail"));
}

}  // namespace
