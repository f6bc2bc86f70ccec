// A guildless player over the devserver: the guild list pages by five ranks, a search finds one guild, the
// applications (five at most) and their withdrawal, then founding a guild for 500 coupons, which opens the
// hub and closes the list and the dialog.

#include "game/legionhub/LegionHubFixture.h"

#include "app/public/LegionPacket.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/legion/LegionCreate.h"
#include "app/ui/legion/LegionMain.h"
#include "app/ui/legion/LegionMsg.h"
#include "app/ui/legion/LegionSerch.h"
#include "app/ui/legion/LegionWindowIds.h"

#include "engine/ui/TouchInput.h"

namespace legionhubtest {
namespace {

// Reads guild rows by their labels and buttons, so the tests follow what a player sees in the list
// and the search result.
class GuildRoadTest : public LegionHubTest {
  protected:
    // EXPECT_TRUE is used because a gtest ASSERT cannot stand in a function that returns a value.
    // The list may therefore come back null, and the callers assert it again.
    std::shared_ptr<LegionSerch> openList() {
        g_getLegionActor().openLegionUI();
        auto list = client.window<LegionSerch>(eUI::UI_LegionSearchUI);
        EXPECT_TRUE(list) << "a guildless player gets the list";
        return list;
    }
    // Guild rows of a list, in order (the more-guilds row left out).
    static std::vector<std::string> names(engine::ui::ListView* view) {
        std::vector<std::string> shown;
        for (const engine::Node::Ptr& row : view->getItems()) {
            if (auto* name = dynamic_cast<engine::ui::Text*>(under(row.get(), "Label_name"))) {
                shown.push_back(name->getString());
            }
        }
        return shown;
    }
    // Gives null when no row bears the name. The row stays owned by the list, so the pointer is
    // good only while the row remains in it.
    static engine::Node* rowNamed(engine::ui::ListView* view, const std::string& name) {
        for (const engine::Node::Ptr& row : view->getItems()) {
            auto* label = dynamic_cast<engine::ui::Text*>(under(row.get(), "Label_name"));
            if (label != nullptr && label->getString() == name) {
                return row.get();
            }
        }
        return nullptr;
    }
    // Whether a row offers the apply button (else the withdraw one).
    static bool offersApply(engine::Node* row) {
        // Both conditions must hold, so a full guild's row, which shows neither button, does not
        // count as offering.
        return visible(under(row, "Button_apply")) && !visible(under(row, "Button_unapply"));
    }
};

TEST_F(GuildRoadTest, ListPagesByFiveAndEndsWithTheLastGuild) {
    ASSERT_NO_FATAL_FAILURE(enter());
    auto list = openList();
    ASSERT_TRUE(list);
    ASSERT_TRUE(waitFor([&] { return names(list->guildList()).size() == 5; }));
    // By level, then experience: 14 (5, 2100), 11 (5, 1800), 16 (4, 1000), 12 (4, 900), 13 (3, 400).
    EXPECT_EQ(names(list->guildList()),
              (std::vector<std::string>{"铁血盟", "青云阁", "归墟", "落霞山庄", "听雨楼"}));
    EXPECT_EQ(list->guildList()->getItemCount(), 6u) << "the more-guilds row stays last";
    EXPECT_FALSE(list->pageAsked());

    // The first scroll sets the flag and sends the request for the second page; the next one finds
    // the flag set and sends nothing. With the first page that makes two requests.
    list->scrolledToBottom();
    EXPECT_TRUE(list->pageAsked());
    list->scrolledToBottom();
    ASSERT_TRUE(waitFor([&] { return names(list->guildList()).size() == 7; }));
    EXPECT_EQ(received(PktType::CS_FactionGetList), 2) << "a second scroll while a page is out asks nothing";
    EXPECT_EQ(devserver::legion::state(server).guilds.size(), 7u);
    EXPECT_FALSE(list->pageAsked());

    // All seven guilds are shown, so this third request runs past the end. The error removes the
    // more-guilds row, taking the list from 8 items to 7, and the flag left set blocks later
    // scrolls.
    list->scrolledToBottom();
    ASSERT_TRUE(waitFor([&] { return list->guildList()->getItemCount() == 7; })) << "the more row goes";
    EXPECT_TRUE(tipShown(gamedata::getConsStr(8011)));
    EXPECT_TRUE(list->pageAsked()) << "after an error the flag stays set";
    list->scrolledToBottom();
    ASSERT_TRUE(settled());
    EXPECT_EQ(received(PktType::CS_FactionGetList), 3) << "nothing more is asked";
}

TEST_F(GuildRoadTest, FullGuildShowsTheMarkAndOneBelowTheCapOffersApply) {
    ASSERT_NO_FATAL_FAILURE(enter());
    // Level 3 takes 34 members; guild 13 has 12 and guild 12 (level 4, 36) 18.
    devserver::legion::addRecruits(server, *guild(13), 34 - 12, 30);
    // 36 - 18 - 1 is 17 recruits, which makes 35 of 36 and leaves one place. Both guilds are
    // filled before the list opens, so the first page already carries the new numbers.
    devserver::legion::addRecruits(server, *guild(12), 36 - 18 - 1, 30);
    auto list = openList();
    ASSERT_TRUE(list);
    ASSERT_TRUE(waitFor([&] { return names(list->guildList()).size() == 5; }));
    engine::Node* full = rowNamed(list->guildList(), "听雨楼");
    engine::Node* almost = rowNamed(list->guildList(), "落霞山庄");
    ASSERT_TRUE(full && almost);
    EXPECT_TRUE(visible(under(full, "Image_full")));
    // A full guild shows neither button, only the mark.
    EXPECT_FALSE(visible(under(full, "Button_apply")));
    EXPECT_FALSE(visible(under(full, "Button_unapply")));
    EXPECT_FALSE(visible(under(almost, "Image_full")));
    EXPECT_TRUE(offersApply(almost));
}

TEST_F(GuildRoadTest, SearchApplyFiveRefuseTheSixthAndWithdraw) {
    ASSERT_NO_FATAL_FAILURE(enter());
    auto list = openList();
    ASSERT_TRUE(list);
    ASSERT_TRUE(waitFor([&] { return names(list->guildList()).size() == 5; }));

    // An empty search box is refused with a tip and nothing is sent.
    list->search();
    EXPECT_TRUE(tipShown("请输入要搜索的公会名称"));
    EXPECT_EQ(received(PktType::CS_FactionSearchOne), 0);
    ASSERT_TRUE(engine::ui::typeText(*dynamic_cast<engine::ui::EditBox*>(client.find("//TextField_search")),
                                     "星河殿"));
    list->search();
    ASSERT_TRUE(waitFor([&] { return list->showingResult(); }));
    EXPECT_EQ(names(list->resultList()), std::vector<std::string>{"星河殿"});
    // The list is only hidden while the result shows, and backToList() brings it back with its
    // rows.
    EXPECT_FALSE(list->guildList()->isVisible());
    EXPECT_TRUE(visible(client.find("//Button_backList")));

    // Applying from the result row redraws that row.
    engine::Node* found = list->resultList()->getItem(0);
    ASSERT_TRUE(engine::ui::tap(*under(found, "Button_apply")));
    // The pointer to the row is kept across the reply, so the row has to be redrawn in place and
    // not replaced.
    ASSERT_TRUE(waitFor([&] { return !offersApply(found); }));
    EXPECT_TRUE(g_getLegionActor().checkIsApply(15));
    EXPECT_EQ(guild(15)->members.back().memposition, 4) << "an applicant row in the guild";

    list->backToList();
    EXPECT_FALSE(list->showingResult());
    // The application from the search and these four make five, the most allowed. 归墟 is left out
    // on purpose, to serve as the sixth.
    for (const char* name : {"铁血盟", "青云阁", "落霞山庄", "听雨楼"}) {
        engine::Node* row = rowNamed(list->guildList(), name);
        ASSERT_TRUE(row) << name;
        ASSERT_TRUE(engine::ui::tap(*under(row, "Button_apply")));
        ASSERT_TRUE(waitFor([&] { return !offersApply(row); })) << name;
    }
    EXPECT_EQ(g_getLegionActor().getApplyedCnt(), 5u);
    const int asked = received(PktType::CS_FactionAdd);
    // Index 2 is the third row, 归墟, the one listed guild without an application.
    engine::Node* sixth = list->guildList()->getItem(2);
    ASSERT_TRUE(offersApply(sixth));
    ASSERT_TRUE(engine::ui::tap(*under(sixth, "Button_apply")));
    // Waiting first gives a request time to arrive, so the unchanged count below means that none
    // was sent.
    ASSERT_TRUE(settled());
    EXPECT_TRUE(tipShown("最多能同时申请5个公会"));
    EXPECT_EQ(received(PktType::CS_FactionAdd), asked) << "the sixth is refused unsent";
    EXPECT_TRUE(offersApply(sixth));

    engine::Node* withdrawn = rowNamed(list->guildList(), "青云阁");
    ASSERT_TRUE(engine::ui::tap(*under(withdrawn, "Button_unapply")));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_CommonNewMessage); })) << "asks first";
    ASSERT_TRUE(client.tap("//Button_yes"));
    ASSERT_TRUE(waitFor([&] { return offersApply(withdrawn); }));
    EXPECT_FALSE(g_getLegionActor().checkIsApply(11));
    // The withdrawal has to clear both records on the server: the role's list of applications,
    // down from 5 to 4, and the applicant row among the guild's members.
    EXPECT_EQ(world().applied[kRole].size(), 4u);
    EXPECT_TRUE(std::none_of(guild(11)->members.begin(), guild(11)->members.end(),
                             [](const pkt::OneFactionMember& m) { return m.memid == kRole; }));
}

TEST_F(GuildRoadTest, FoundingChargesCouponsOpensTheHubAndClosesTheListAndDialog) {
    ASSERT_NO_FATAL_FAILURE(enter());
    auto list = openList();
    ASSERT_TRUE(list);
    // The first page must be in before the button is tapped, so its reply does not mix with the
    // founding.
    ASSERT_TRUE(settled()) << "the first page";
    ASSERT_TRUE(client.tap("//Button_create"));
    ASSERT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_LegionCreateUI); }));
    auto dialog = client.window<LegionCreate>(eUI::UI_LegionCreateUI);
    ASSERT_TRUE(dialog);
    // The id is emblem * 100 + border, as in the icon dialog: 101 is emblem 1 with border 1, and
    // choosing emblem 3 makes it 301.
    EXPECT_EQ(dialog->iconId(), 101u);
    dialog->chooseEmblem(3);
    EXPECT_EQ(dialog->iconId(), 301u);

    struct Case {
        const char* name;
        const char* tip;
    };
    // Both names are refused in the dialog; the check further down that no create request was
    // received covers them too.
    for (const Case& c : {Case{"", "请输入名字"}, Case{"剑 阁", "名字中包含非法字符"}}) {
        dialog->nameBox()->setText(c.name);
        dialog->create();
        EXPECT_TRUE(tipShown(c.tip)) << c.name;
    }
    EXPECT_EQ(dialog->nameBox()->getMaxLength(), 6) << "a seventh character cannot be typed";
    // Six characters, exactly the limit.
    dialog->nameBox()->setText("天下第一公会");

    // One coupon short: the shop prompt opens, nothing is sent, and the dialog stays usable for
    // the second attempt.
    setMoney(RewardType::unbind, 499);
    dialog->create();
    EXPECT_TRUE(client.isOpen(eUI::UI_ShopGoldNotEnough));
    EXPECT_EQ(received(PktType::CS_FactionCreate), 0);
    client.close(eUI::UI_ShopGoldNotEnough);

    // The exact price is enough, so the balance may fall to 0.
    setMoney(RewardType::unbind, 500);
    dialog->create();
    ASSERT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_LegionMainUI); }));
    ASSERT_TRUE(settled());
    EXPECT_FALSE(client.isOpen(eUI::UI_LegionSearchUI));
    EXPECT_FALSE(client.isOpen(eUI::UI_LegionCreateUI));
    // 500 - 500 leaves 0, checked on the server and in the client's own copy, which must follow
    // the charge.
    EXPECT_EQ(roleState().money[RewardType::unbind], 0);
    EXPECT_EQ(PlayerData::get().getUnbind(), 0);
    // Looks the guild up through the role, which also proves that the founder was entered as a
    // member.
    const devserver::LegionGuild* founded = devserver::legion::guildOf(server, kRole);
    ASSERT_NE(founded, nullptr);
    EXPECT_EQ(founded->base.facname, "天下第一公会");
    EXPECT_EQ(founded->base.faciconid, 301u);
    ASSERT_TRUE(waitFor([this] { return client.text("//Label_name") == "天下第一公会"; })) << "the hub draws";
}

}  // namespace
}  // namespace legionhubtest
