// Over the devserver: the player conquers land 1, trains a hero there for twelve hours, leaves the map, goes
// to the background with the notice at the true time left, comes back, collects the finished harvest, raises
// the land skill and helps a friend suppress a riot.

#include "game/login/LoginRoadFixture.h"

#include "app/PushManager.h"
#include "app/ui/battle/BattleManager.h"
#include "app/ui/battle/data/BattleMsg.h"
#include "app/ui/fightend/Fightend.h"
#include "app/ui/jindixiulian/JinDiData.h"
#include "app/ui/jindixiulian/JinDiMainUI.h"
#include "app/ui/jindixiulian/JinDiSkillUI.h"
#include "devserver/DevServerJinDi.h"

#include "engine/ui/TouchInput.h"

#include <algorithm>
#include <string>

#include "app/public/bagsystem/InventoryData.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/jindixiulian/JindixiulianWindowIds.h"

namespace {

using JinDiRoadTest = LoginRoadFixture;

engine::Vec2 landPoint(float x, float yFromTop) {
    return {x, JinDiMainUI::kDesignHeight - yFromTop};
}

TEST_F(JinDiRoadTest, ConquerTrainCollectRaiseTheSkillAndHelpAFriend) {
    devserver::Character* role = logInToMainCity();
    ASSERT_NE(role, nullptr);
    const std::string me = role->guid;
    PushManager::loadTable();
    JinDiData::seeJinDiByUID(me, false);
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_JinDiMainUI); }));
    ASSERT_TRUE(idle());
    EXPECT_TRUE(JinDiData::getLandIsOpenByIdx(1));
    EXPECT_FALSE(JinDiData::getLandIsGainByIdx(1));

    // Conquest: the map's tap on land 1 opens the challenge.
    ASSERT_TRUE(client.tapAt(landPoint(600, 600)));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_JinDiChallengeUI); }));
    ASSERT_TRUE(client.tap("//Button_challenge"));
    ASSERT_TRUE(waitFor([] { return JinDiData::getLandIsGainByIdx(1); }));
    EXPECT_TRUE(JinDiData::getLandIsOpenByIdx(2)) << "conquering land 1 opens land 2";
    if (waitFor([this] { return client.isOpen(eUI::UI_JDXL_WIN); }, 20)) {
        ASSERT_TRUE(waitFor([this] {
            auto win = client.window<FightEndBaseUI>(eUI::UI_JDXL_WIN);
            return win && win->isArmed();
        }));
        client.tap("//Panel_Bg");
    } else {
        BattleManager::stopFight();
    }
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_JinDiMainUI); }));
    ASSERT_TRUE(idle());

    // Training: land detail, idle window, picker, set-up for twelve hours in style 1.
    JinDiData::openLandByIdx(1);
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_JinDiXunLuoUI); }));
    ASSERT_TRUE(idle());
    ASSERT_TRUE(client.tap("//Button_add"));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_SelXunLuoKnightUI); }));
    std::string partner;
    for (const auto& [uuid, hero] : InventoryData::get().heroes()) {
        if (hero->data.defineid == 21001) {
            partner = uuid;
        }
    }
    ASSERT_TRUE(client.tap("//Button_get_" + partner)) << "the main hero is never listed, the other hero is";
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_XunLuoSelMainUI); }));
    ASSERT_TRUE(client.tap("//CheckBox_select3"));
    ASSERT_TRUE(client.tap("//Button_patrol"));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_CommonNewMessage); }));
    ASSERT_TRUE(client.tap("//Button_yes"));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_XunLuoStateUI); })) << "after the departure";
    EXPECT_TRUE(JinDiData::checkXiuLianPartner(partner)) << "the hero is away training";
    EXPECT_NEAR(JinDiData::getLeftTimeByIdx(1), 12 * 3600, 5);

    // Leave the map and go to the background: the notice is due when the training ends.
    client.close(eUI::UI_XunLuoStateUI);
    client.close(eUI::UI_JinDiMainUI);
    client.step();
    applicationDidEnterBackground();
    const auto& notices = PushManager::desktopNotices();
    const auto plot = std::ranges::find_if(notices, [](const PushManager::DesktopNotice& notice) {
        return notice.text == "第一块禁地修炼已经完成，快来收获吧！";
    });
    ASSERT_NE(plot, notices.end());
    EXPECT_NEAR(static_cast<double>(plot->offset), 12 * 3600, 5);
    applicationWillEnterForeground();
    EXPECT_TRUE(PushManager::desktopNotices().empty());

    // Back: the training has ended; the land detail shows the harvest, which is collected.
    ASSERT_TRUE(devserver::jindi::finishTrainings(server));
    JinDiData::seeJinDiByUID(me, false);
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_JinDiMainUI); }));
    ASSERT_TRUE(idle());
    EXPECT_TRUE(JinDiData::isCanCollectAll());
    JinDiData::openLandByIdx(1);
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_XunLuoStateUI); }));
    ASSERT_TRUE(idle());
    ASSERT_TRUE(client.tap("//Button_get"));
    ASSERT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_CommonAwardTips); }));
    EXPECT_FALSE(client.isOpen(eUI::UI_XunLuoStateUI));
    EXPECT_EQ(JinDiData::getLeftTimeByIdx(1), -1);
    EXPECT_FALSE(JinDiData::checkXiuLianPartner(partner));
    client.close(eUI::UI_CommonAwardTips);
    client.close(eUI::UI_JinDiXunLuoUI);
    client.step();

    // The land skill: 200 hours open level 1 of land 1 for 50 coupons.
    // The land skills open at a later level than the lands.
    ASSERT_TRUE(server.pushLevelUp(60));
    ASSERT_TRUE(waitFor([] { return PlayerData::get().getLevel() == 60; }));
    client.step();
    client.close(eUI::UI_LevelupUI);
    ASSERT_TRUE(devserver::jindi::setTrainingHours(server, 200));
    JinDiData::seeJinDiByUID(me, false);
    ASSERT_TRUE(waitFor([] { return JinDiData::getTotalTime() == 200; }));
    ASSERT_TRUE(idle());
    ASSERT_TRUE(client.tap("//Button_LDskill"));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_JINDI_SKILL); }));
    auto skills = client.window<JinDiSkill>(eUI::UI_JINDI_SKILL);
    ASSERT_TRUE(skills);
    EXPECT_EQ(skills->cells().front().state, JinDiSkill::CellState::OpenReady);
    ASSERT_TRUE(client.tap("//Button_upLv1"));
    ASSERT_TRUE(waitFor(
        [] { return JinDiData::curJinDiData() && JinDiData::curJinDiData()->front().skilllevel == 1; }));
    EXPECT_EQ(skills->cells().front().level, 1);
    client.close(eUI::UI_JINDI_SKILL);
    client.step();

    // A friend's riot: the friends' list, the friend's map, the land's state, the suppression.
    ASSERT_TRUE(client.tap("//Button_friend"));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_FriendJinDlistUI); }));
    ASSERT_TRUE(client.tap("//Button_get_in_role-jindi-friend"));
    ASSERT_TRUE(
        waitFor([this] { return !client.isOpen(eUI::UI_FriendJinDlistUI) && JinDiData::getIsFriend(); }));
    ASSERT_TRUE(idle());
    EXPECT_EQ(client.text("//Label_user_name"), "林间旅人");
    JinDiData::openLandByIdx(1);
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_XunLuoStateUI); }));
    ASSERT_TRUE(idle());
    const std::int64_t helps = JinDiData::getCanHelpTimes();
    ASSERT_TRUE(client.tap("//Button_assist"));
    ASSERT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_AssistRewardUI); }));
    EXPECT_EQ(JinDiData::getCanHelpTimes(), helps - 1);
    EXPECT_EQ(client.text("//Label_name"), "20礼券");
    client.close(eUI::UI_AssistRewardUI);
    client.close(eUI::UI_XunLuoStateUI);
    client.step();

    // The one-key start sends styles unchecked: the server refuses an advanced style below its VIP level.
    JinDiData::startOneKey({{partner, 3, 1}});
    ASSERT_TRUE(waitFor([] { return !JinDiData::getIsFriend() && !JinDiData::getOneKeyResult(); }));
    ASSERT_TRUE(idle());
    EXPECT_EQ(JinDiData::getLeftTimeByIdx(1), -1) << "VIP 0 may not train in the advanced style";
    EXPECT_FALSE(JinDiData::checkXiuLianPartner(partner));
}

}  // namespace
