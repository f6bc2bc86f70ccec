// Mail over the devserver: the tabs by kind range with the spacer cell, server markup through the safe
// reader and a player's words as plain text, the reply window's limits, the unread count on the main city's
// mail button, and the account switch emptying the store.

#include "game/friends/SocialFixture.h"

#include "app/global/EVT.h"
#include "app/public/MailPacket.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/mail/MailDataPool.h"
#include "app/ui/mail/MailEvents.h"
#include "app/ui/mail/MailMsg.h"
#include "app/ui/mail/MailReplyUI.h"
#include "app/ui/mail/MailUI.h"

#include "engine/ui/EditBox.h"
#include "engine/ui/RichText.h"

namespace {

using socialtest::kNow;

pkt::EmailOneItem mail(std::uint8_t kind, const std::string& title, const std::string& desc = "正文",
                       const std::string& sender = "", const std::string& senderguid = "") {
    pkt::EmailOneItem one{};
    one.title = title;
    one.desc = desc;
    one.mailtype = kind;
    one.time = static_cast<std::uint32_t>(kNow - 120);
    one.sender = sender;
    one.senderguid = senderguid;
    return one;
}

class MailTest : public socialtest::SocialTest {
  protected:
    std::shared_ptr<MailUI> openMail() {
        client.open(eUI::UI_MailUI);
        EXPECT_TRUE(idle());
        client.step();
        return client.window<MailUI>(eUI::UI_MailUI);
    }
    // The rich text of mail row `index` (from 0).
    engine::ui::RichText* body(MailUI& window, std::size_t index) {
        engine::Node* row = window.list()->getItem(index);
        return row != nullptr ? dynamic_cast<engine::ui::RichText*>(under(*row, "RichText_body")) : nullptr;
    }
};

TEST_F(MailTest, TabsShowTheirKindRangesWithOneInvisibleSpacerAfterTheMails) {
    for (const auto& [kind, title] : std::vector<std::pair<std::uint8_t, std::string>>{
             {1, "私信"}, {6, "夺宝六"}, {10, "夺宝十"}, {11, "竞技"}, {20, "其他"}}) {
        devserver::friends::pushMail(server, me(), mail(kind, title));
    }
    auto window = openMail();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->currentTab(), 1);
    struct Case {
        int tab;
        std::vector<std::string> titles;
    };
    const Case cases[] = {{1, {"私信", "夺宝六", "夺宝十", "竞技", "其他"}},
                          {2, {"私信"}},
                          {3, {"夺宝六", "夺宝十"}},
                          {4, {"竞技"}}};
    for (const Case& item : cases) {
        window->checkBoxEvent(item.tab);
        std::vector<std::string> titles;
        for (const MailItem& shown : window->shown()) {
            titles.push_back(shown.title);
        }
        EXPECT_EQ(titles, item.titles) << "tab " << item.tab;
        ASSERT_EQ(window->list()->getItemCount(), item.titles.size() + 1) << "tab " << item.tab;
        engine::Node* spacer = window->list()->getItem(item.titles.size());
        EXPECT_FALSE(spacer->isVisible());
        EXPECT_EQ(spacer->getContentSize().height, MailUI::kSpacerHeight);
    }
    EXPECT_TRUE(MailDataPool::getShowList(5).empty());

    // A tab with no mail has no cell at all; touching the checked switch keeps it checked.
    MailDataPool::updateMailList(pkt::SC_SendEmailList{0, {mail(1, "只有私信")}});
    window->checkBoxEvent(3);
    EXPECT_EQ(window->list()->getItemCount(), 0u);
    auto* box = dynamic_cast<engine::ui::CheckBox*>(client.find("//CheckBox_3"));
    ASSERT_NE(box, nullptr);
    client.tap("//CheckBox_3");
    EXPECT_TRUE(box->isSelected());
    EXPECT_EQ(window->currentTab(), 3);
}

TEST_F(MailTest, ServerMarkupKeepsOnlyResourcePicturesAndAPlayersMailShowsItsMarkupAsText) {
    devserver::friends::pushMail(server, me(),
                                 mail(6, "夺宝",
                                      "<img src='common/a.png'/><img src='../../etc/x.png'/><font "
                                      "color=\"FF0000\" size=\"20\">被抢</font>"));
    devserver::friends::pushMail(server, me(),
                                 mail(1, "来信", "<font color=\"FF0000\">hi</font>", "李四", "role-li"));
    auto window = openMail();
    ASSERT_TRUE(window);
    ASSERT_EQ(window->shown().size(), 2u);

    engine::ui::RichText* notice = body(*window, 0);
    ASSERT_NE(notice, nullptr);
    std::vector<std::string> pictures;
    std::string words;
    for (const auto& run : notice->getElements()) {
        if (run.kind == engine::ui::RichElement::Kind::Image) {
            pictures.push_back(run.imagePath);
        } else {
            words += run.text;
        }
    }
    EXPECT_EQ(pictures, std::vector<std::string>{"common/a.png"}) << "the parent-step picture is refused";
    EXPECT_EQ(words, "被抢");

    engine::ui::RichText* letter = body(*window, 1);
    ASSERT_NE(letter, nullptr);
    ASSERT_EQ(letter->getElements().size(), 1u);
    EXPECT_EQ(letter->getElements()[0].kind, engine::ui::RichElement::Kind::Text);
    EXPECT_EQ(letter->getElements()[0].text, "<font color=\"FF0000\">hi</font>");

    // The sender shows only on a player's mail.
    engine::Node* first = window->list()->getItem(0);
    engine::Node* second = window->list()->getItem(1);
    EXPECT_FALSE(under(*first, "Text_senderCaption")->isVisible());
    EXPECT_TRUE(under(*second, "Text_senderCaption")->isVisible());
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(under(*second, "Text_sender"))->getString(), "李四");
}

TEST_F(MailTest, AReplyTakesFortyCharactersRefusesAnEmptyTextAndReachesTheSender) {
    addPlayer("role-li", "李四");
    devserver::friends::pushMail(server, me(), mail(1, "来信", "在吗", "李四", "role-li"));
    auto window = openMail();
    ASSERT_TRUE(window);
    engine::Node* row = window->list()->getItem(0);
    ASSERT_NE(row, nullptr);
    engine::ui::tap(*under(*row, "Button_action"));
    client.step();
    auto reply = client.window<MailReplyUI>(eUI::UI_MailReplyUI);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->receiver(), "role-li");
    EXPECT_NE(client.text("//Text_title").find("李四"), std::string::npos);

    reply->pressSend();
    EXPECT_TRUE(tipShown("请输入内容！"));
    EXPECT_TRUE(client.isOpen(eUI::UI_MailReplyUI));
    client.runFor(0.1);
    EXPECT_EQ(received(PktType::CS_SendEmail), 0);

    std::string typed;
    for (int k = 0; k < 45; ++k) {
        typed += "字";
    }
    ASSERT_NE(reply->input(), nullptr);
    ASSERT_TRUE(client.type("//TextField_msg", typed));
    std::string forty;
    for (int k = 0; k < MailReplyUI::kMaxCharacters; ++k) {
        forty += "字";
    }
    EXPECT_EQ(reply->input()->getText(), forty);
    reply->pressSend();
    client.step();
    EXPECT_FALSE(client.isOpen(eUI::UI_MailReplyUI));
    ASSERT_TRUE(waitFor([this] { return received(PktType::CS_SendEmail) == 1; }));
    const auto sent = server.lastReceived<pkt::CS_SendEmail>(packetId(PktType::CS_SendEmail));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->targetId, "role-li");
    EXPECT_EQ(sent->msg, forty);
    const auto& kept = devserver::friends::roleOf(server, "role-li").mails;
    ASSERT_EQ(kept.size(), 1u) << "an offline receiver keeps the mail";
    EXPECT_EQ(kept[0].sender, role_->name);
    EXPECT_EQ(MailDataPool::getMailList().size(), 1u) << "the sent mail is not the sender's";
}

TEST_F(MailTest, PushedMailsRaiseTheUnreadCountOnTheMailButtonAndTheMailWindowClearsIt) {
    MailDataPool::updateMailList(pkt::SC_SendEmailList{0, {mail(6, "旧邮件")}});
    // A mail to oneself arrives pushed, as any online receiver's does.
    MailMsg::sendEmailEvent(me(), "第一封");
    MailMsg::sendEmailEvent(me(), "第二封");
    ASSERT_TRUE(waitFor([] { return MailDataPool::getUnRead() == 2; }));
    ASSERT_EQ(MailDataPool::getMailList().size(), 3u);
    EXPECT_EQ(MailDataPool::getMailList()[0].title, "旧邮件");
    EXPECT_EQ(MailDataPool::getMailList()[2].content, "第二封");
    ASSERT_NE(client.find("//ImageView_newMailBubble"), nullptr);
    EXPECT_TRUE(client.find("//ImageView_newMailBubble")->isVisible());
    EXPECT_EQ(client.text("//Label_newMailTxt_0"), "2");

    auto window = openMail();
    ASSERT_TRUE(window);
    EXPECT_EQ(MailDataPool::getUnRead(), 0);
    EXPECT_EQ(window->shown().size(), 2u) << "the list message replaces the store";
}

TEST_F(MailTest, AnEmptyListStoresItsCountWithoutReloadingTheWindow) {
    int reloads = 0;
    int buttons = 0;
    EventManager::registEvent(EVT::MAIL_UPDATELIST, EventHandler([&reloads](const EventArgs&) { ++reloads; }),
                              this);
    EventManager::registEvent(EVT::UPDATE_MAIN_MAILBTN,
                              EventHandler([&buttons](const EventArgs&) { ++buttons; }), this);
    devserver::friends::roleOf(server, me()).unread = 4;
    MailMsg::sendGetMailListEvent();
    ASSERT_TRUE(idle());
    EventManager::removeObjectAllFunc(EVT::MAIL_UPDATELIST, this);
    EventManager::removeObjectAllFunc(EVT::UPDATE_MAIN_MAILBTN, this);
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(MailDataPool::getUnRead(), 4);
    EXPECT_TRUE(MailDataPool::getMailList().empty());
}

TEST_F(MailTest, AnotherAccountFindsTheMailStoreEmpty) {
    devserver::friends::pushMail(server, me(), mail(1, "私信", "x", "李四", "role-li"));
    ASSERT_TRUE(waitFor([] { return MailDataPool::getUnRead() == 1; }));
    MainSceneExit::accountChanged();
    EXPECT_TRUE(MailDataPool::getMailList().empty());
    EXPECT_EQ(MailDataPool::getUnRead(), 0);
}

}  // namespace
