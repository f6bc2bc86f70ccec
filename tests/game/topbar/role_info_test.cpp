// The player card: opened, then filled by OPEN_ROLEINFO; its figures, counters, head, badges and buttons.

#include "TopBarFixture.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/TimerMgr.h"
#include "app/public/TitlePacket.h"
#include "app/public/config/ShopTables.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/RoleInfoUI.h"
#include "app/ui/designation/DesignationEvents.h"
#include "app/ui/designation/DesignationInfoUI.h"
#include "app/ui/designation/DesignationMsg.h"
#include "config/Config.h"

#include "engine/base/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"

namespace topbartest {

// Tests the player card from opening to closing, with PlayerData, badge, title and formation data
// as its sources. Opening only builds the card and turns the barrage off; OPEN_ROLEINFO fills it
// and may be sent again to redraw it after data has changed. Refill timers refresh the whole card
// when they run out, and badge events rebuild the rows and the head badge. The recording window
// registered here lets a test read the arguments another window was opened with.
HG_REGISTER_WINDOW(RecordingUI);

namespace {

class RoleInfoTest : public TopBarTest {
  protected:
    // The expected texts rest on these values: level 5 with 30 experience reads "30/40", icon
    // 20001 is the plain head picture, and hero 2 gives the name its purple colour. Changing one
    // of them changes several tests.
    void SetUp() override {
        TopBarTest::SetUp();
        recordingRow(eUI::UI_DesignationInfo);
        PlayerData& player = PlayerData::get();
        player.level = 5;
        player.name = "小明";
        player.exp = 30;
        player.icon = 20001;
        giveMainHero(2);
    }

    // Two steps are needed: the window must exist before the event that fills it is sent,
    // otherwise no card is there to receive the figures.
    std::shared_ptr<RoleInfoUI> openCard() {
        client_.open(eUI::UI_RoleInfo);
        EventManager::sendEvent(EVT::OPEN_ROLEINFO);
        return client_.window<RoleInfoUI>(eUI::UI_RoleInfo);
    }
    // Gives null when the card is closed, the name is not found or the widget has another type.
    // Callers mostly dereference the result directly, so name and type have to match the layout.
    template <class T>
    T* card(std::string_view name) {
        auto window = client_.window(eUI::UI_RoleInfo);
        return window == nullptr ? nullptr
                                 : dynamic_cast<T*>(engine::ui::findByName(window->frameNode.get(),
                                                                           "//" + std::string(name)));
    }
    // A counter's record with the next point `seconds` away.
    static void counter(std::int64_t kind, std::int64_t current, std::int64_t seconds) {
        // operator[] creates the record if the player has none. The recovery time is an absolute
        // server time, so 5 seconds becomes the present time plus 5; a time of 0 says that no
        // point is on its way.
        AutoIncRecord& record = PlayerData::get().AutoIncValue[kind];
        record.curcount = current;
        record.recoverutc = seconds > 0 ? PlayerData::get().serverTime() + seconds : 0;
    }
};

TEST_F(RoleInfoTest, TheCardOpensEmptyAndFillsOnOpenRoleInfo) {
    // The recorder must exist before the card is opened, because the opening itself sends the
    // event that turns the barrage off.
    EventRecorder barrage({EVT::BRRRAGE_CONTROL});
    PlayerData& player = PlayerData::get();
    // The same 123456 is given to bind and to sh on purpose: the silver label shortens it to 12万
    // (whole ten-thousands, the rest dropped), while the friend label prints it in full.
    player.MoneyBag[MoneyType::bind] = 123456;
    player.MoneyBag[MoneyType::unbind] = 88;
    player.MoneyBag[MoneyType::liquan] = 250000;
    player.MoneyBag[MoneyType::sh] = 123456;
    player.MoneyBag[MoneyType::jtgx] = 7;
    player.MoneyBag[MoneyType::sw] = 8;
    player.MoneyBag[MoneyType::zg] = 9;
    player.MoneyBag[MoneyType::jh] = 10;
    player.MoneyBag[MoneyType::wm] = 11;

    client_.open(eUI::UI_RoleInfo);
    EXPECT_EQ(client_.text("//Label_Lv"), "") << "the card filled itself before OPEN_ROLEINFO";
    ASSERT_EQ(barrage.of(EVT::BRRRAGE_CONTROL).size(), 1u);
    EXPECT_FALSE(barrage.of(EVT::BRRRAGE_CONTROL).front().get<bool>(0))
        << "the barrage stays on under the card";

    EventManager::sendEvent(EVT::OPEN_ROLEINFO);
    const std::pair<const char*, const char*> figures[] = {
        {"Label_Lv", "5级"},           {"Label_Name", "小明"},          {"Label_ExpValue", "30/40"},
        {"Label_FightValue", "0"},     {"Label_SilverValue", "12万"},   {"Label_GoldValue", "88"},
        {"Label_liquanValue", "25万"}, {"Label_FriendValue", "123456"}, {"Label_corpContriValue", "7"},
        {"Label_PrestigeValue", "8"},  {"Label_MedalValue", "9"},       {"Label_JingPoValue", "10"},
        {"Label_TowerValue", "11"},
    };
    for (const auto& [widget, text] : figures) {
        EXPECT_EQ(client_.text(std::string("//") + widget), text) << widget;
    }
    // 30 of the 40 experience points for level 5 make 75 percent.
    EXPECT_FLOAT_EQ(card<engine::ui::LoadingBar>("LoadingBar_Exp")->getPercent(), 75);
    EXPECT_EQ(card<engine::ui::Text>("Label_Name")->getTextColor(), (engine::Color4B{255, 69, 248, 255}))
        << "the name takes the main hero's quality colour (purple)";
    EXPECT_EQ(card<engine::ui::Button>("Button_knight")->getNormalFile(), "common/touxiangkuang_zhi.png");
}

TEST_F(RoleInfoTest, VipHeadAndFrame) {
    PlayerData& player = PlayerData::get();
    // Levels from VIPGMFIRST on are counted from that base: base plus 2 shows the figure 2, and
    // the SVIP picture tells it from an ordinary VIP 2.
    player.vip = VipRecord{gamedata::VIPGMFIRST + 2};
    player.avatarbox = 5;
    openCard();
    EXPECT_EQ(card<engine::ui::TextAtlas>("LabelAtlas_VIP")->getString(), "2");
    EXPECT_EQ(card<engine::ui::ImageView>("ImageView_1504")->getRenderFile(), "text/txt-common/SVIP.png");
    EXPECT_EQ(card<engine::ui::ImageView>("ImageView_Head")->getRenderFile(), "icon/knight/20001.png");
    EXPECT_TRUE(card<engine::ui::ImageView>("Image_headbg")->isVisible());
    EXPECT_EQ(card<engine::ui::ImageView>("Image_headbg")->getRenderFile(), "vipframe/vip5.png");

    // An outfit's face for the player's sex; a special avatar over either; frame 0 is none.
    FormationTable::get().setWornDress(1);
    EventManager::sendEvent(EVT::OPEN_ROLEINFO);
    EXPECT_EQ(card<engine::ui::ImageView>("ImageView_Head")->getRenderFile(), "icon/knight/30102.png");
    // The outfit from the step before is still worn, so picture 2002 shows that the special avatar
    // outranks it. Frame 0 hides the frame picture instead of loading one.
    player.specialavatar = 2002;
    player.avatarbox = 0;
    EventManager::sendEvent(EVT::OPEN_ROLEINFO);
    EXPECT_EQ(card<engine::ui::ImageView>("ImageView_Head")->getRenderFile(), "icon/knight/2002.png");
    EXPECT_FALSE(card<engine::ui::ImageView>("Image_headbg")->isVisible());

    Config::get().IOSTISHEN = true;
    EventManager::sendEvent(EVT::OPEN_ROLEINFO);
    // The parent is checked because the whole VIP group is hidden, not just the number.
    EXPECT_FALSE(card<engine::ui::TextAtlas>("LabelAtlas_VIP")->getParent()->isVisible())
        << "review mode shows a VIP figure";
}

TEST_F(RoleInfoTest, CountersShowTheirRefillAndTimersRefreshTheWholeCard) {
    // Timers of the loaded modules, which the card's do not touch.
    const std::size_t others = TimerMgr::armedCount();
    // Three states side by side: stamina is full with nothing pending, energy stands at 10 of 30
    // with a point due in 5 seconds, and war tokens wait an hour. Only the last two need a timer.
    counter(RewardType::stamina, 100, 0);
    counter(RewardType::jingli, 10, 5);
    counter(RewardType::ztl, 3, 3600);
    auto window = openCard();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(client_.text("//Label_TiLiPro"), "100/100");
    EXPECT_EQ(client_.text("//Label_TiLiRestoreAllTime"), "已恢复满");
    EXPECT_EQ(card<engine::ui::Text>("Label_TiLiRestoreAllTime")->getTextColor(),
              (engine::Color4B{0, 145, 0, 255}));
    EXPECT_EQ(client_.text("//Label_TiLiRestoreTime"), "00:00:00");
    EXPECT_EQ(window->timerOf(0), 0) << "a full counter armed a timer";
    EXPECT_EQ(client_.text("//Label_JingLiPro"), "10/30");
    EXPECT_EQ(client_.text("//Label_JingLiRestoreTime"), "00:00:05");
    EXPECT_NE(card<engine::ui::Text>("Label_JingLiRestoreAllTime")->getTextColor(),
              (engine::Color4B{0, 145, 0, 255}));
    ASSERT_NE(window->timerOf(1), 0);
    // The id is kept so that the test can later tell a re-armed timer from one that simply went on
    // running.
    const int warTokens = window->timerOf(2);
    ASSERT_NE(warTokens, 0);

    client_.runFor(2.5);
    const std::string counted = client_.text("//Label_JingLiRestoreTime");
    // Half of the 5 seconds have passed, between two whole-second ticks, so both neighbouring
    // readings are accepted.
    EXPECT_TRUE(counted == "00:00:03" || counted == "00:00:04")
        << "the next-point label does not count down: " << counted;

    // The energy point arrives: the card refreshes and every counter's timer is armed anew.
    counter(RewardType::jingli, 11, 1800 + 3);
    // The level changes without any event. It can reach the label only if the energy timer, which
    // ends within the next 4 seconds (2.5 + 4 is more than 5), redraws the whole card and not just
    // its own counter.
    PlayerData::get().level = 6;
    client_.runFor(4);
    EXPECT_EQ(client_.text("//Label_Lv"), "6级") << "the timer's end did not refresh the card";
    EXPECT_EQ(client_.text("//Label_JingLiPro"), "11/30");
    EXPECT_NE(window->timerOf(1), 0);
    EXPECT_NE(window->timerOf(2), warTokens) << "the war-token timer was not re-armed";
    // Each refresh arms new timers for energy and war tokens and must drop the old ones. If it did
    // not, the count would exceed the base by more than two.
    EXPECT_EQ(TimerMgr::armedCount(), others + 2u) << "a replaced timer stayed armed";

    client_.tap("//Button_Comfirm");
    EXPECT_EQ(TimerMgr::armedCount(), others) << "closing left timers running";
}

TEST_F(RoleInfoTest, TheTitleButtonShowsOnlyAWornTitle) {
    // The title is read when the card is filled, so it is set before openCard() here and again
    // before the second opening.
    DesignationData::get().setCurTitleID(0);
    openCard();
    EXPECT_FALSE(card<engine::ui::Button>("Button_designation")->isVisible()) << "title id 0 is none";
    client_.close(eUI::UI_RoleInfo);
    client_.step();

    DesignationData::get().setCurTitleID(1001);
    openCard();
    auto* title = card<engine::ui::Button>("Button_designation");
    ASSERT_TRUE(title->isVisible());
    EXPECT_EQ(title->getNormalFile(), "designation/chuchumaolu.png");
    ASSERT_TRUE(client_.tap("//Button_designation"));
    auto info = client_.window<RecordingUI>(eUI::UI_DesignationInfo);
    ASSERT_NE(info, nullptr);
    // The title window receives the worn id and a view-only flag in one Args value; the recording
    // window keeps it for this check.
    EXPECT_EQ(info->opened.get<DesignationInfoUI::Args>(0).titleId, 1001);
    EXPECT_TRUE(info->opened.get<DesignationInfoUI::Args>(0).viewOnly) << "the title opens view-only";
}

TEST_F(RoleInfoTest, BadgeRowsOfferWhatTheirStateAllows) {
    BadgeData& badges = BadgeData::get();
    // Each pair is a badge id and whether it is worn: badge 1 is on, badge 2 is in the bag, and
    // badge 3 is not listed and so not owned. It still gets a row, with the button that leads to
    // where it can be had.
    badges.updateList({{1, 1}, {2, 0}});
    auto window = openCard();
    ASSERT_EQ(window->badgeRowCount(), 3u);
    auto* list = card<engine::ui::ImageView>("ImageView_hui");
    // Each row takes 140 and 20 are added once, which makes 440 for three rows.
    EXPECT_FLOAT_EQ(list->getContentSize().height, 140 * 3 + 20);
    const struct {
        bool go;
        bool wear;
        bool takeOffCaption;
        float y;
    } rows[] = {{false, true, true, 300}, {false, true, false, 160}, {true, false, false, 20}};
    for (std::size_t i = 0; i < 3; ++i) {
        engine::Node* row = window->badgeRow(i);
        EXPECT_FLOAT_EQ(row->getPositionY(), rows[i].y) << "row " << i + 1;
        EXPECT_EQ(engine::ui::findByName(row, "//Button_goto")->isVisible(), rows[i].go) << "row " << i + 1;
        EXPECT_EQ(engine::ui::findByName(row, "//Button_dress")->isVisible(), rows[i].wear)
            << "row " << i + 1;
        // The two captions share the dress button, so they are checked only where that button
        // shows; exactly one of them must be visible.
        if (rows[i].wear) {
            EXPECT_EQ(engine::ui::findByName(row, "//Text_62")->isVisible(), rows[i].takeOffCaption);
            EXPECT_EQ(engine::ui::findByName(row, "//Text_63")->isVisible(), !rows[i].takeOffCaption);
        }
    }
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(engine::ui::findByName(window->badgeRow(2), "//Text_name"))
                  ->getString(),
              "王者徽章");

    engine::ui::tap(*engine::ui::findByName(window->badgeRow(0), "//Button_dress"));
    auto sent = client_.lastSent<pkt::C2S_BadgeOperate>(PktType::C2S_BadgeOperate);
    ASSERT_TRUE(sent);
    // The same button sends two operations, chosen by the badge's state: 4 takes a worn badge off,
    // 3 puts an owned one on.
    EXPECT_EQ(sent->optype, 4u) << "a worn badge comes off";
    EXPECT_EQ(sent->badgeid, 1u);
    // Refused, the rows stay as they were; the waiting layer stood over them until the answer.
    client_.push(PktType::S2C_BadgeOperate, pkt::S2C_BadgeOperate{false, 4, 1});
    engine::ui::tap(*engine::ui::findByName(window->badgeRow(1), "//Button_dress"));
    sent = client_.lastSent<pkt::C2S_BadgeOperate>(PktType::C2S_BadgeOperate);
    EXPECT_EQ(sent->optype, 3u) << "an owned badge goes on";
    EXPECT_EQ(sent->badgeid, 2u);

    // The answer: badge 2 worn, 1 in the bag; the head badge and the rows follow.
    badges.updateList({{1, 0}, {2, 1}});
    // Two separate events: this one carries the badge for the picture at the head, the next one
    // rebuilds the rows from BadgeData. The data must be updated before both.
    EventManager::sendEvent(evt::CAHNGE_HUI_ZHANG_EVENT{*badges.getBaseBadgeData(2)});
    EventManager::sendEvent(EVT::REFRESH_HUIZHANG_OPERATE);
    EXPECT_TRUE(card<engine::ui::ImageView>("Image_huizhang")->isVisible());
    EXPECT_EQ(card<engine::ui::ImageView>("Image_huizhang")->getRenderFile(), "icon/item/50002.png");
    ASSERT_EQ(window->badgeRowCount(), 3u) << "the rows were added again instead of rebuilt";
    // The captions have changed places: badge 1 now offers to be worn and badge 2 to be taken off.
    EXPECT_TRUE(engine::ui::findByName(window->badgeRow(0), "//Text_63")->isVisible());
    EXPECT_TRUE(engine::ui::findByName(window->badgeRow(1), "//Text_62")->isVisible());
    // Sent without a badge, the event means that none is worn, and the head picture is hidden.
    EventManager::sendEvent(EVT::CAHNGE_HUI_ZHANG_EVENT);
    EXPECT_FALSE(card<engine::ui::ImageView>("Image_huizhang")->isVisible());
}

// The barrage comes back only when the card is closed for good. The other two buttons lead on to a
// further window, so the barrage has to stay off.
TEST_F(RoleInfoTest, TheButtonsCloseTheCardAfterOpeningWhatTheyLeadTo) {
    EventRecorder barrage({EVT::BRRRAGE_CONTROL});
    const struct {
        const char* button;
        std::optional<WindowId> opens;
        bool barrageBack;
    } cases[] = {{"//Button_Comfirm", std::nullopt, true},
                 {"//Button_modifName", eUI::UI_RoleChangeNameUI, false},
                 {"//Button_knight", eUI::UI_SELECT_HEAD_TIP, false}};
    for (const auto& c : cases) {
        openCard();
        // Cleared after the opening, whose own barrage event would otherwise be mixed with those
        // of the button.
        barrage.calls.clear();
        ASSERT_TRUE(client_.tap(c.button)) << c.button;
        EXPECT_FALSE(client_.isOpen(eUI::UI_RoleInfo)) << c.button;
        if (c.opens) {
            EXPECT_TRUE(client_.isOpen(*c.opens)) << c.button;
            // The window just opened is closed again so that the next case starts with the card
            // alone.
            client_.close(*c.opens);
        }
        const auto sent = barrage.of(EVT::BRRRAGE_CONTROL);
        // The last event decides. No event at all counts the same as a last event of false: the
        // barrage was not given back.
        EXPECT_EQ(!sent.empty() && sent.back().get<bool>(0), c.barrageBack) << c.button;
        client_.step();
    }
}

}  // namespace
}  // namespace topbartest
