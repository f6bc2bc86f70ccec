/*
 * Drives the mode hub through a client whose requests get no answers: cases fill the data pools,
 * set level and clock, open the hub, then tap panels or post quick entries. Results are read from
 * the panels and the strip, from the packets sent, from the windows the recorders logged and from
 * the red-point events. The locks and several entries are worked out when the hub is shown, so
 * level, clock and data have to be set first or the hub shown again.
 */
#include "game/wanfa/WanFaFixture.h"

#include "app/global/EVT.h"
#include "app/network/NetInit.h"
#include "app/public/AncientRuinsPacket.h"
#include "app/public/CrossServerPacket.h"
#include "app/public/JinDiPacket.h"
#include "app/public/LayerTowerPacket.h"
#include "app/public/PeakArenaBetPacket.h"
#include "app/public/RankedArenaPacket.h"
#include "app/public/TeamBattlePacket.h"
#include "app/public/TeamDupPacket.h"
#include "app/public/WanFaPackets.h"
#include "app/public/WorldBossPacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/GroupDup/GroupDupDataPool.h"
#include "app/ui/MainModule/FenZhengquickEntry.h"
#include "app/ui/PeakArena/PeakArenaDataPool.h"
#include "app/ui/ancientRuins/AncientRuinsDataPool.h"
#include "app/ui/crossserver/CrossServerDataPoll.h"
#include "app/ui/dragonlegend/DragonDataPool.h"
#include "app/ui/genericArena/GenericArenaDataPool.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/jindixiulian/JinDiData.h"
#include "app/ui/kuangdong/KuangDongDataPoll.h"
#include "app/ui/shopscore/ShopScoreDataMgr.h"
#include "app/ui/shouzuruqing/MoShenMsg.h"
#include "app/ui/shouzuruqing/WorldBossActor.h"
#include "app/ui/treasure/Treasure.h"
#include "app/ui/wanfa/WanFaUI.h"
#include "app/ui/wanfa/Wanfa.h"
#include "support/ShopScoreSupport.h"

#include "engine/base/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/TouchDispatcher.h"
#include "engine/ui/TouchInput.h"

#include <set>

namespace wanfatest {
namespace {

// A state reply of a running tournament (sign-up open).
void markPeakArenaRunning() {
    pkt::SC_TopAreanGetMain running;
    running.NowState = ETopArenaState::eSignUp;
    PeakArenaDataPool::get().setBaseInfo(running);
}

using FenZhengquickEntry::TYPE;

// Panels are addressed by their number from 1 to 13, as in getBtn(). The helpers work on hub_, so
// openHub() or an assignment to hub_ has to come first.
class ModeHubTest : public WanFaTest {
  protected:
    void SetUp() override {
        WanFaTest::SetUp();
        events_.listen({EVT::UI_RED_POINT_OPEN, EVT::UI_RED_POINT_CLOSE});
    }

    // Opens the hub and lets its entry animation finish.
    WanFaUI& openHub() {
        client_.open(eUI::UI_WanFaUI);
        // 0.3 seconds covers the entry animation; a press scales a panel only after that has
        // ended.
        client_.runFor(0.3);
        // The mine data are asked for with the wait; no server answers here.
        clearOverlays();
        auto hub = client_.window<WanFaUI>(eUI::UI_WanFaUI);
        // EXPECT is used because ASSERT needs a function that returns nothing.
        EXPECT_TRUE(hub != nullptr) << "the hub did not open";
        hub_ = hub;
        return *hub;
    }
    engine::Node* panel(std::size_t index) {
        // The mode table counts from 0, so panel 7 is modes()[6].
        return engine::ui::findByName(hub_->frameNode.get(),
                                      std::string("//") + WanFaUI::modes()[index - 1].panel);
    }
    template <class T>
    T* inPanel(std::size_t index, const std::string& name) {
        return dynamic_cast<T*>(engine::ui::findByName(panel(index), "//" + name));
    }
    std::string key(std::size_t index) const { return WanFaUI::modes()[index - 1].key; }
    // Scrolls the list to the panel (as the guide does) and taps it.
    void tapMode(std::size_t index) {
        // getBtn() scrolls the panel into view, which the tap needs for panels far down the list.
        // An ASSERT here ends just this helper, and the calling case goes on.
        ASSERT_NE(hub_->getBtn(static_cast<std::int64_t>(index)), nullptr);
        ASSERT_TRUE(engine::ui::tap(*panel(index))) << "panel " << index << " took no touch";
    }
    void post(int kind, int status, FenZhengquickEntry::Callback callback = nullptr) {
        EventManager::sendEvent(EVT::FENZHEN_BTNSHOW_NOTICE, kind, status, std::move(callback));
    }
    void withdraw(int kind, int status) {
        EventManager::sendEvent(EVT::FENZHEN_BTNHIDE_NOTICE, kind, status);
    }
    // A hidden strip counts as empty even if items are left in it.
    std::size_t stripItems() const { return hub_->strip()->isVisible() ? hub_->strip()->getItemCount() : 0; }
    float listHeight() const { return hub_->modeList()->getContentSize().height; }
    // Lets every request go without a waiting layer or an opened window standing over the hub.
    void clearOverlays() {
        // Closing leaves the log of opened windows and the list of sent packets as they are;
        // takeOpened() and takeSent() deal with those.
        for (const WindowId id : recordedWindows()) {
            if (client_.isOpen(id)) {
                client_.close(id);
            }
        }
        if (client_.isOpen(eUI::UI_WAITINGLAYER)) {
            client_.close(eUI::UI_WAITINGLAYER);
        }
        client_.step();
    }

    // Shared ownership keeps the hub object alive after its window is closed, so a case about its
    // destruction has to reset this first.
    std::shared_ptr<WanFaUI> hub_;
};

TEST_F(ModeHubTest, LocksFollowTheLevelAndTheirTextNamesTheOpenLevel) {
    // Level 30 meets the limit of mode 13 exactly, so a limit counts as reached at its own level;
    // mode 7 with 45 is the one locked row.
    setLevel(30);
    openHub();
    struct Case {
        std::size_t index;
        bool locked;
        std::string text;
    };
    // level_limit: arena 10, kf 45, VipDup 26 (or VIP 2), genericarena 30.
    for (const Case& c :
         {Case{1, false, ""}, Case{7, true, "45级开启"}, Case{4, false, ""}, Case{13, false, ""}}) {
        const std::string k = key(c.index);
        EXPECT_EQ(inPanel<engine::Node>(c.index, "Image_lock_" + k)->isVisible(), c.locked) << k;
        EXPECT_EQ(inPanel<engine::ui::ImageView>(c.index, "Image_Border")->isGrayed(), c.locked) << k;
        EXPECT_EQ(inPanel<engine::ui::ImageView>(c.index, "Image_" + k)->isGrayed(), c.locked) << k;
        if (c.locked) {
            EXPECT_EQ(inPanel<engine::ui::Text>(c.index, "Label_" + k)->getString(), c.text);
        }
    }
    setLevel(60);
    client_.hide(eUI::UI_WanFaUI, true);
    client_.open(eUI::UI_WanFaUI);
    EXPECT_FALSE(inPanel<engine::Node>(7, "Image_lock_kf")->isVisible()) << "every show refreshes the locks";
}

TEST_F(ModeHubTest, ALockedModeAnswersWithTheFunctionTipOnly) {
    setLevel(10);
    openHub();
    // Opening the hub can send CS_OpenKFDlg by itself, so that is dropped before the count below.
    takeSent();
    tapMode(7);
    tapMode(4);
    EXPECT_EQ(tips(), (std::vector<std::string>{"45级开启跨服争霸", "26级或VIP2开启日常副本"}));
    EXPECT_EQ(sentSince(PktType::CS_OpenKFDlg), 0u);
    for (const Opened& opened : takeOpened()) {
        EXPECT_EQ(opened.id, eUI::UI_CommonUIShowTips) << "a locked mode opened a window";
    }

    // The lock looks at the level only; the tap also lets the VIP route through.
    PlayerData::get().vip = VipRecord{2};
    // The level is still 10, below the 26 of mode 4, so the lock stays in sight while VIP 2 is
    // enough for the tap.
    client_.hide(eUI::UI_WanFaUI, true);
    openHub();
    EXPECT_TRUE(inPanel<engine::Node>(4, "Image_lock_VipDup")->isVisible());
    tapMode(4);
    EXPECT_EQ(takeOpenedIds(), std::vector<WindowId>{eUI::UI_VIP_CHAPTER});
}

TEST_F(ModeHubTest, EveryOpenModeRunsItsAction) {
    openHub();
    struct Case {
        std::size_t index;
        std::vector<WindowId> opens;
        std::vector<PacketId> sends;
    };
    // Rows 3, 5, 6, 9 and 13 send a request and open nothing by themselves. Both lists are
    // compared whole, so an extra packet or window counts against a row too.
    const std::vector<Case> cases{
        {1, {eUI::UI_ArenaUI}, {PktType::CS_LookDownService_Open}},
        {2, {eUI::UI_TREASURECOMPOSE}, {}},
        {3, {}, {PktType::CS_Sjzd_GetAllLayerInfo}},
        {4, {eUI::UI_VIP_CHAPTER}, {}},
        {5, {}, {PktType::CS_OpenJdxl}},
        {6, {}, {PktType::CS_MonsterUpRequestList}},
        {7, {eUI::UI_CROSS_SERVER_ENTRY}, {PktType::CS_OpenKFDlg}},
        {8, {eUI::UI_DRAGON_ENTRY}, {}},
        {9, {}, {PktType::C2S_EntryVoidBattleField}},
        {10, {eUI::UI_KuangDongMainUI}, {}},
        {11, {eUI::UI_PEAKARENA_MAINUI}, {}},
        {12, {eUI::UI_GROUPDUP_MAINUI}, {}},
        {13, {}, {PktType::CS_KFArenaGetMain}},
    };
    for (const Case& c : cases) {
        // Overlays go first because closing them runs a frame; whatever that sends or opens is
        // then dropped, and the tap alone is measured.
        clearOverlays();
        takeSent();
        takeOpened();
        tapMode(c.index);
        std::vector<std::uint16_t> wanted;
        for (const PacketId type : c.sends) {
            wanted.push_back(packetId(type));
        }
        EXPECT_EQ(takeSent(), wanted) << "mode " << c.index;
        EXPECT_EQ(takeOpenedIds(), c.opens) << "mode " << c.index;
    }
    EXPECT_EQ(client_.lastSent<pkt::CS_OpenJdxl>(PktType::CS_OpenJdxl)->targetid, "me")
        << "the player's own lands";
    EXPECT_TRUE(AncientRuinsDataPool::get().getEntryAncient()) << "the field-data reply is to open the ruins";
}

TEST_F(ModeHubTest, TheArgumentsOfTheOpenedModes) {
    openHub();
    tapMode(2);
    const std::vector<Opened> opened = takeOpened();
    ASSERT_EQ(opened.size(), 1u);
    const auto* compose = opened[0].args.single<treasures::ComposeArgs>();
    ASSERT_NE(compose, nullptr) << "the treasure composition opens with its own arguments";
    EXPECT_TRUE(compose->reselect) << "on the first composable treasure";
    EXPECT_FALSE(compose->smelting);

    clearOverlays();
    tapMode(7);
    EXPECT_EQ(getTargetRetCmd(), packetId(PktType::SC_OpenKFDlg))
        << "the points match is asked with the wait";
    clearOverlays();
    tapMode(13);
    EXPECT_EQ(getTargetRetCmd(), packetId(PktType::SC_KFArenaGetMain))
        << "the season arena opens on its reply";
}

TEST_F(ModeHubTest, AClosedMineGivesATipAndNoWindow) {
    // A setter in spite of its name: it marks the mine closed. The fixture's level of 120 passes
    // the lock, so the tip comes from this flag.
    KuangDongDataPoll::get().isOpen(false);
    openHub();
    tapMode(10);
    EXPECT_EQ(tips(), std::vector<std::string>{"未开启"});
    EXPECT_EQ(takeOpenedIds(), std::vector<WindowId>{eUI::UI_CommonUIShowTips});
}

TEST_F(ModeHubTest, ATapDuringTheEntryAnimationOpensButDoesNotPress) {
    client_.open(eUI::UI_WanFaUI);
    hub_ = client_.window<WanFaUI>(eUI::UI_WanFaUI);
    ASSERT_TRUE(hub_);
    clearOverlays();
    EXPECT_FALSE(hub_->enterAnimPlayFinish());
    ASSERT_TRUE(engine::ui::tap(*panel(4)));
    EXPECT_EQ(takeOpenedIds(), std::vector<WindowId>{eUI::UI_VIP_CHAPTER});
    // 0.1 seconds here and 0.2 below make up the 0.3 of openHub(), so the first check falls inside
    // the animation and the second after it.
    client_.runFor(0.1);
    EXPECT_FLOAT_EQ(panel(4)->getScale(), 1.0f) << "no press scaling while the panels fly in";

    client_.runFor(0.2);
    EXPECT_TRUE(hub_->enterAnimPlayFinish());
    // Closes the window the first tap opened, which would otherwise stand over the panel.
    clearOverlays();
    auto& touches = engine::ui::TouchDispatcher::get();
    // The centre is taken once, before any scaling. The touch is then held for 0.1 seconds, since
    // the scale is reached over time and falls back after the release.
    const engine::Vec2 centre = engine::ui::worldCenter(*panel(4));
    touches.touchBegan(centre);
    client_.runFor(0.1);
    EXPECT_FLOAT_EQ(panel(4)->getScale(), WanFaUI::kPressScale);
    touches.touchEnded(centre);
    client_.runFor(0.1);
    EXPECT_FLOAT_EQ(panel(4)->getScale(), 1.0f);
}

TEST_F(ModeHubTest, TheStripShowsItsEntriesAndLendsTheListItsHeight) {
    openHub();
    // Measured while the strip is hidden. The list gives up one strip height when the first entry
    // comes and gets it back when the last one goes, however many there are in between.
    const float fullHeight = listHeight();
    EXPECT_EQ(stripItems(), 0u);
    EXPECT_FALSE(hub_->strip()->isVisible());

    engine::ui::Widget* clicked = nullptr;
    // The callback writes to a local variable, so the entry has to be withdrawn before the case
    // returns, as happens below.
    post(TYPE::KFZB, 1, [&clicked](engine::ui::Widget* button) { clicked = button; });
    EXPECT_EQ(stripItems(), 1u);
    EXPECT_FLOAT_EQ(listHeight(), fullHeight - WanFaUI::kStripHeight);
    engine::Node* item = hub_->strip()->getItem(0);
    auto* caption = dynamic_cast<engine::ui::Text*>(engine::ui::findByName(item, "//Text_1"));
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->isVisible());
    EXPECT_EQ(caption->getString(), "跨服争霸");
    EXPECT_EQ(caption->getTextColor(), (engine::Color4B{255, 255, 0, 255}));
    EXPECT_FALSE(engine::ui::findByName(item, "//Image_30")->isVisible()) << "no entry has a tip image";
    EXPECT_EQ(engine::ui::findByName(item, "//Panel_effect")->getChildrenCount(), 1u);

    post(TYPE::DFZL, 1);
    EXPECT_EQ(stripItems(), 2u);
    EXPECT_FLOAT_EQ(listHeight(), fullHeight - WanFaUI::kStripHeight) << "a second entry takes nothing more";
    // Item 0 is checked again after the second entry; adding the effect at every refresh would
    // leave 2 children here.
    EXPECT_EQ(engine::ui::findByName(hub_->strip()->getItem(0), "//Panel_effect")->getChildrenCount(), 1u)
        << "the effect is added once per item";

    auto* button =
        dynamic_cast<engine::ui::Button*>(engine::ui::findByName(hub_->strip()->getItem(0), "//Button_item"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(engine::ui::tap(*button));
    EXPECT_EQ(clicked, button) << "the entry's callback gets its button";

    withdraw(TYPE::KFZB, 1);
    EXPECT_EQ(stripItems(), 1u);
    EXPECT_FLOAT_EQ(listHeight(), fullHeight - WanFaUI::kStripHeight)
        << "two entries to one changes no height";
    withdraw(TYPE::DFZL, 1);
    EXPECT_EQ(stripItems(), 0u);
    EXPECT_FLOAT_EQ(listHeight(), fullHeight);
}

TEST_F(ModeHubTest, PanelRedPointsAndTheEntriesTheirChecksPost) {
    // The pools are filled before the hub opens, as its checks read them then and both light the
    // panels and post the entries.
    pkt::SC_TeamDupMain timesLeft;
    timesLeft.rwtimes = 1;
    GroupDupDataPool::get().setBaseInfo(timesLeft);
    markPeakArenaRunning();
    pkt::S2C_VoidBattleFieldData ruins;
    ruins.BattleCount = 2;
    AncientRuinsDataPool::get().setInfoData(ruins);
    openHub();
    EXPECT_TRUE(inPanel<engine::Node>(12, "Image_groupdupTips")->isVisible());
    EXPECT_TRUE(inPanel<engine::Node>(11, "Image_peakarenaTips")->isVisible());
    EXPECT_TRUE(inPanel<engine::Node>(9, "Image_yuanguTips")->isVisible());
    EXPECT_FALSE(inPanel<engine::Node>(8, "Image_dragonTips")->isVisible());
    // Each entry once, though every new entry refreshed the panels again from inside the first refresh.
    std::multiset<int> kinds;
    for (const FenZhengquickEntry::Entry* entry : FenZhengquickEntry::getDisplayData()) {
        kinds.insert(entry->type);
    }
    EXPECT_EQ(kinds, (std::multiset<int>{TYPE::YGYJ, TYPE::PEAKARENA, TYPE::GROUPDUP}));
    EXPECT_EQ(stripItems(), 3u);

    PeakArenaDataPool::get().reset();
    withdraw(TYPE::YGYJ, 1);  // any change refreshes the panels
    EXPECT_FALSE(inPanel<engine::Node>(11, "Image_peakarenaTips")->isVisible());
    EXPECT_EQ(FenZhengquickEntry::shownStatuses(TYPE::PEAKARENA).size(), 0u);
}

TEST_F(ModeHubTest, ClosedFunctionsAreNotAskedForTheirRedPoint) {
    // The pool holds the same remaining attempt as in the case before, so it is the level that
    // keeps the panel dark.
    setLevel(30);  // team dungeon opens at 36
    pkt::SC_TeamDupMain timesLeft;
    timesLeft.rwtimes = 1;
    GroupDupDataPool::get().setBaseInfo(timesLeft);
    openHub();
    EXPECT_FALSE(inPanel<engine::Node>(12, "Image_groupdupTips")->isVisible());
    EXPECT_TRUE(FenZhengquickEntry::shownStatuses(TYPE::GROUPDUP).empty()) << "its check did not run";
}

TEST_F(ModeHubTest, TheDemonInvasionBonusFollowsTheServerHourAtEachShow) {
    struct Case {
        int hour;
        int minute;
        std::int64_t level;
        std::set<int> shown;
    };
    for (const Case& c :
         {Case{12, 30, 120, {3}}, Case{18, 30, 120, {2}}, Case{15, 0, 120, {}}, Case{12, 30, 20, {}}}) {
        // Both statuses are posted in every round, and what is left after opening shows which ones
        // the hub withdrew: 3 stays at 12:30, 2 at 18:30, none at 15:00, and none at level 20 even
        // at 12:30.
        post(TYPE::SZRQ, 2);
        post(TYPE::SZRQ, 3);
        setLevel(c.level);
        setServerClock(c.hour, c.minute);
        client_.open(eUI::UI_WanFaUI);
        EXPECT_EQ(FenZhengquickEntry::shownStatuses(TYPE::SZRQ), c.shown)
            << c.hour << ":" << c.minute << " at level " << c.level;
        client_.close(eUI::UI_WanFaUI);
        client_.step();
    }
}

TEST_F(ModeHubTest, TheWorldBossEntryWhileTheBossRuns) {
    // Day 19704 of the epoch is a Wednesday; the hub's server zone is UTC here.
    constexpr std::int64_t kWednesday = 19'704 * 86'400;
    // Day 0 was a Thursday and 19704 leaves 6 when divided by 7, which gives the Wednesday. The
    // boss runs at 12:30 but not at 20:00, and its entry is gone at the next show.
    engine::Clock::setFixed(static_cast<double>(kWednesday + 12 * 3'600 + 30 * 60));
    openHub();
    EXPECT_EQ(FenZhengquickEntry::shownStatuses(TYPE::SJBS), std::set<int>{1});
    engine::Clock::setFixed(static_cast<double>(kWednesday + 20 * 3'600));
    client_.hide(eUI::UI_WanFaUI, true);
    client_.open(eUI::UI_WanFaUI);
    EXPECT_TRUE(FenZhengquickEntry::shownStatuses(TYPE::SJBS).empty());
}

TEST_F(ModeHubTest, TheCrossServerDataAreAskedForOnceInTheClientsLife) {
    // sentSince() leaves the mark in place, so the three counts cover the same span.
    const auto crossServerSends = [this] {
        return std::vector<std::size_t>{sentSince(PktType::CS_OpenWinTimesEnc),
                                        sentSince(PktType::CS_OpenKFDlg),
                                        sentSince(PktType::CS_OpenArenaSortEnc)};
    };
    openHub();
    EXPECT_EQ(crossServerSends(), (std::vector<std::size_t>{1, 1, 1}));
    EXPECT_NE(getTargetRetCmd(), packetId(PktType::SC_OpenKFDlg)) << "silent: no waiting layer";
    takeSent();

    // Neither another show, nor a new hub, nor a new login repeats the requests, so the record of
    // having asked outlives the hub.
    client_.hide(eUI::UI_WanFaUI, true);
    client_.open(eUI::UI_WanFaUI);
    client_.close(eUI::UI_WanFaUI);
    client_.step();
    // Another login of the same client: the login scene ends the game connection, the login opens it again.
    client_.enterLoginScene();
    client_.connectGameServer();
    client_.enterMainScene();
    openHub();
    EXPECT_EQ(crossServerSends(), (std::vector<std::size_t>{0, 0, 0}));

    client_.close(eUI::UI_WanFaUI);
    client_.step();
    // An account change clears that record. The hub is closed before it, so the requests are seen
    // when the next one opens.
    MainSceneExit::accountChanged();
    takeSent();
    openHub();
    EXPECT_EQ(crossServerSends(), (std::vector<std::size_t>{1, 1, 1})) << "another account has its own data";
}

TEST_F(ModeHubTest, TheBackgroundRequestsAskOnlyForWhatIsMissing) {
    openHub();
    EXPECT_EQ(sentSince(PktType::CS_SMMine), 1u);
    EXPECT_EQ(sentSince(PktType::CS_KFArenaGetMain), 1u);
    EXPECT_NE(getTargetRetCmd(), packetId(PktType::SC_KFArenaGetMain))
        << "the season arena is asked silently";
    EXPECT_EQ(sentSince(PktType::CS_TeamDupMain), 1u);
    EXPECT_EQ(sentSince(PktType::CS_GetTeam), 0u) << "no team yet: nothing to refresh";

    takeSent();
    // Empty replies are enough: having a reply at all counts as having the data. The team works
    // the other way round, as its requests go out once a team is known.
    KuangDongDataPoll::get().setSMKDData(pkt::SC_SMMine{});
    GroupDupDataPool::get().setBaseInfo(pkt::SC_TeamDupMain{});
    GenericArenaDataPool::get().setMainInfoData(pkt::SC_KFArenaGetMain{});
    DragonDataPool::get().setTeamInfo(pkt::SC_GetTeam{});
    client_.hide(eUI::UI_WanFaUI, true);
    client_.open(eUI::UI_WanFaUI);
    EXPECT_EQ(sentSince(PktType::CS_SMMine), 0u);
    EXPECT_EQ(sentSince(PktType::CS_KFArenaGetMain), 0u);
    EXPECT_EQ(sentSince(PktType::CS_TeamDupMain), 0u);
    EXPECT_EQ(sentSince(PktType::CS_GetTeam), 1u);
    EXPECT_EQ(sentSince(PktType::CS_GetTeamInviteList), 1u);
}

TEST_F(ModeHubTest, GetBtnScrollsThePanelToItsSpot) {
    openHub();
    engine::ui::ListView* list = hub_->modeList();
    const float before = list->getInnerContainerPosition().y;
    EXPECT_EQ(hub_->getBtn(0), nullptr);
    EXPECT_EQ(hub_->getBtn(14), nullptr);
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, before) << "no scroll for an index out of range";

    engine::Node* seventh = hub_->getBtn(7);
    ASSERT_EQ(seventh, panel(7));
    // The sum is the panel's height above the list's bottom edge: a container scrolled to -200
    // puts a panel at y 680 on the 480 mark.
    EXPECT_NEAR(list->getInnerContainerPosition().y + seventh->getPosition().y, WanFaUI::kScrollTargetHeight,
                0.5)
        << "the panel stands 480 above the list's bottom edge";

    // Panels at the ends cannot reach the mark, so the scroll stops at its limits: the lowest
    // offset for panel 1 and 0 for panel 13.
    hub_->getBtn(1);
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, list->minContainerOffset().y)
        << "as far as the list allows";
    hub_->getBtn(13);
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, 0.0f);
    // The guide passes the panel number as a 64-bit integer and looks the getter up by the string
    // getBtn, so that name is part of what the guide relies on.
    const GuideTargetArgs seventhArgs(std::vector<gamedata::GuideArg>{std::int64_t{7}});
    EXPECT_EQ(GuideTargets::find(eUI::UI_WanFaUI, "getBtn", *hub_, seventhArgs), panel(7))
        << "the guide finds the panels through the hub's getter";
}

namespace {
// One conquered land with nobody training on it.
void giveIdleLand() {
    // A lefttime of -1 stands for no training going on; with open and gain set, the land counts as
    // one waiting to be used.
    pkt::LandInfo land;
    land.landid = 1;
    land.open = 1;
    land.gain = 1;
    land.lefttime = -1;
    JinDiData::setCurJinData(pkt::SC_OpenJdxl{.landlist = {land}});
}
// Today's merit passes the first merit reward of the band of level 35 (100).
void giveClaimableMerit() {
    PlayerData::get().comData[COMDATA_ENUM::mu_gx] = std::int64_t{1000};
}
}  // namespace

TEST_F(ModeHubTest, TheTabsRedPointCountsSixModesEachWithItsFunction) {
    struct Case {
        std::string what;
        std::function<void()> arrange;
        std::int64_t level;
        bool lit;
    };
    // Function 20 is closed at level 30 and open at 40, function 21 closed at 20 and open at 40,
    // so the paired rows differ in level alone. The last row has a tournament running at level 120
    // and still leaves the tab dark.
    const std::vector<Case> cases{
        {"nothing waiting", [] {}, 120, false},
        {"training lands, function 20 closed", [] { giveIdleLand(); }, 30, false},
        {"training lands, function 20 open", [] { giveIdleLand(); }, 40, true},
        {"merit reward, function 21 closed", [] { giveClaimableMerit(); }, 20, false},
        {"merit reward, function 21 open", [] { giveClaimableMerit(); }, 40, true},
        {"reputation shop", [] { ShopScoreSupport::makeBuyable(Enum_Shop::shengwang); }, 20, true},
        {"cross-server contest",
         [] {
             CrossServerDataPoll::get().initFromServerPackage(
                 pkt::SC_OpenKFDlg{.begintime = 0, .endtime = 600, .battletimes = 1});
         },
         50, true},
        {"peak arena lights only its panel", [] { markPeakArenaRunning(); }, 120, false},
    };
    for (const Case& c : cases) {
        // The rows share these sources, so what one arranged is taken back before the next; a land
        // left over from the third row would light the last one at level 120.
        JinDiData::reset();
        PlayerData::get().comData.erase(COMDATA_ENUM::mu_gx);
        ShopScoreDataMgr::get().reset();
        CrossServerDataPoll::get().reset();
        PeakArenaDataPool::get().reset();
        c.arrange();
        setLevel(c.level);
        // Cleared after the arranging, so just the events of the call below are kept: one for each
        // pass, either an open or a close.
        events_.clear();
        WanFaRedPontProcess();
        EXPECT_EQ(events_.redPoints(), (std::vector<std::pair<WindowId, bool>>{{eUI::UI_WanFaUI, c.lit}}))
            << c.what;
    }
    EXPECT_EQ(FenZhengquickEntry::shownStatuses(TYPE::SZRQ), std::set<int>{})
        << "the merit entry was withdrawn by the last pass";
    giveClaimableMerit();
    ShopScoreSupport::makeBuyable(Enum_Shop::shengwang);
    // At level 20 the merit reward cannot light the tab, as the row with function 21 closed shows,
    // so the light comes from the shop while the merit entry still appears.
    setLevel(20);
    events_.clear();
    WanFaRedPontProcess();
    EXPECT_EQ(events_.redPoints(), (std::vector<std::pair<WindowId, bool>>{{eUI::UI_WanFaUI, true}}));
    EXPECT_EQ(FenZhengquickEntry::shownStatuses(TYPE::SZRQ), std::set<int>{1})
        << "every check runs, also after the first that holds, and posts whatever its function gate says";
}

TEST_F(ModeHubTest, TheHubFollowsQuickEntriesWhileHidden) {
    openHub();
    client_.hide(eUI::UI_WanFaUI, true);
    ASSERT_TRUE(client_.isOpen(eUI::UI_WanFaUI));
    // Opening and hiding the hub can send red points too, so the log is emptied to leave those
    // that follow the post.
    events_.clear();
    post(TYPE::KFZB, 1);
    EXPECT_EQ(hub_->strip()->getItemCount(), 1u);
    EXPECT_TRUE(hub_->strip()->isVisible());
    ASSERT_FALSE(events_.redPoints().empty()) << "each change works the tab's red point out again";
    EXPECT_EQ(events_.redPoints().back().first, eUI::UI_WanFaUI);
}

TEST_F(ModeHubTest, ClosingTheHubClosesTheStarTower) {
    openHub();
    client_.open(eUI::UI_SJZDMain);
    ASSERT_TRUE(client_.isOpen(eUI::UI_SJZDMain));
    client_.close(eUI::UI_WanFaUI);
    EXPECT_FALSE(client_.isOpen(eUI::UI_SJZDMain));
    // The client has closed its window, but hub_ still holds the object; without this reset the
    // hub would live on past the post below.
    hub_.reset();
    client_.step();
    post(TYPE::KFZB, 1);  // the destroyed hub no longer listens
    // The entry is kept by the quick-entry module itself, so it is there even with no hub to show
    // it.
    EXPECT_EQ(FenZhengquickEntry::getDisplayData().size(), 1u);
}

}  // namespace
}  // namespace wanfatest
