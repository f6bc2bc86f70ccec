/*
 * Checks how the settings switches are applied, stored and read back, both through
 * SetSystemState() and through taps in the SystemSetUp window. The fixture listens to five events
 * and logs each with a bool, so a test can compare exactly what a switch sent and in what order. A
 * change acts on audio or sends an event and is saved under the row's key; InitSystemSet() later
 * reads the keys and applies the result, which restart() uses to imitate a new start. Tests that
 * look at rows enter the main scene and open the window first.
 */
#include "WindowFixture.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/CommonWindowIds.h"
#include "app/ui/common/SystemSetUp.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "engine/platform/Audio.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ListView.h"

#include <vector>

// Stands in for the announcement window of the login road, which the settings row opens.
class FakeAnnouncementUI : public GameUI {};
// The announcement test names this class by string in its window row, so the string and the class
// name have to stay the same.
HG_REGISTER_WINDOW(FakeAnnouncementUI);

namespace {

using namespace common_testing;

class SettingsTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        for (EvtId event : {EVT::BARRAGE_TOGGLE_STATE, EVT::CHAT_SLOTEVENT, EVT::SET_UI_EFFECT_STATUS,
                            EVT::REDPACKETS_CLEARREDPACKETS, EVT::BRRRAGE_CONTROL}) {
            // event is captured by value because the handler is called long after the loop
            // variable has moved on.
            EventManager::registEvent(event, EventHandler([this, event](const EventArgs& args) {
                                          // An event without arguments is logged as false, so in
                                          // the log it looks the same as one that carries false.
                                          events.push_back({event, args.has(0) ? args.get<bool>(0) : false});
                                      }),
                                      this);
        }
    }

    // What a restart does: the store closes, the module loads again and reads what was stored.
    void restart() {
        // Closing the store first means that the values found afterwards come from what was saved.
        // Resetting the audio means that a volume seen later was set by InitSystemSet() and is not
        // left over. The rows are built before that call because it fills them.
        engine::UserDefault::get().close();
        engine::Audio::get().reset();
        SystemSettings::build();
        InitSystemSet();
    }

    // Relies on the list showing the rows in the order of their ids, so id 1 is list item 0. Gives
    // null while the window is closed; tapRow() and rowImage() do not check for that and need the
    // window open.
    engine::Node* row(int id) {
        auto window = client->window<SystemSetUp>(eUI::UI_SystemSetUp);
        return window == nullptr ? nullptr : window->getList()->getItem(static_cast<std::size_t>(id - 1));
    }
    void tapRow(int id) { engine::ui::tap(*engine::ui::findByName(row(id), "//Button_item")); }
    std::string rowImage(int id) {
        return dynamic_cast<engine::ui::ImageView*>(engine::ui::findByName(row(id), "//Image_item_open"))
            ->getRenderFile();
    }

    struct Sent {
        EvtId event;
        bool value;
        // Lets whole logs be compared as vectors, where a missing, extra or misplaced event fails
        // the test.
        bool operator==(const Sent&) const = default;
    };
    std::vector<Sent> events;
};

TEST_F(SettingsTest, AFreshInstallHasEverySwitchOnButTheChatButton) {
    InitSystemSet();
    for (int id : {ScEnum::BackgroundMusic, ScEnum::SoundEffect, ScEnum::UIEffect, ScEnum::Barrage,
                   ScEnum::RedPackets}) {
        EXPECT_EQ(GetSystemSetState(id), 1) << id;
    }
    EXPECT_EQ(GetSystemSetState(ScEnum::ChatBubble), 0);
    EXPECT_EQ(engine::Audio::get().musicVolume(), 1);
    EXPECT_EQ(engine::Audio::get().effectsVolume(), 1);
    // BackgroundMusic and SoundEffect show up as volumes and not as events, so three entries
    // remain for the rows applied at start.
    EXPECT_EQ(events, (std::vector<Sent>{{EVT::SET_UI_EFFECT_STATUS, true},
                                         {EVT::CHAT_SLOTEVENT, false},
                                         {EVT::BARRAGE_TOGGLE_STATE, true}}))
        << "the marked rows apply at start; red packets on does nothing at once";
    EXPECT_EQ(SystemSettings::count(), 7) << "no account switch outside channel 6079";
    // The row is not among the seven built here, and the state of an absent row reads as 0.
    EXPECT_EQ(GetSystemSetState(ScEnum::SwitchUser), 0);
}

TEST_F(SettingsTest, SwitchesTurnedInTheWindowSurviveARestart) {
    client->enterMainScene();
    client->open(eUI::UI_SystemSetUp);
    ASSERT_NE(row(ScEnum::BackgroundMusic), nullptr);
    EXPECT_EQ(client->window<SystemSetUp>(eUI::UI_SystemSetUp)->getList()->getItemCount(), 7u);
    EXPECT_EQ(rowImage(ScEnum::BackgroundMusic), "setting/yinyue.png");
    // A tap flips the row: the music goes from its default 1 to 0, and the chat button below from
    // 0 to 1.
    tapRow(ScEnum::BackgroundMusic);
    EXPECT_EQ(GetSystemSetState(ScEnum::BackgroundMusic), 0);
    EXPECT_EQ(engine::Audio::get().musicVolume(), 0) << "at once";
    EXPECT_EQ(rowImage(ScEnum::BackgroundMusic), "setting/yinyueguanbi.png");
    tapRow(ScEnum::ChatBubble);
    EXPECT_EQ(events.back(), (Sent{EVT::CHAT_SLOTEVENT, true}));

    restart();
    EXPECT_EQ(GetSystemSetState(ScEnum::BackgroundMusic), 0);
    EXPECT_EQ(engine::Audio::get().musicVolume(), 0);
    EXPECT_EQ(GetSystemSetState(ScEnum::ChatBubble), 1);
    // Was not touched, so it shows that the restart does not switch off rows that nobody changed.
    EXPECT_EQ(GetSystemSetState(ScEnum::SoundEffect), 1);
}

TEST_F(SettingsTest, TheChatsBarrageKeyIsReadAgainWhenTheWindowOpens) {
    client->enterMainScene();
    // Written straight to the store, past SetSystemState(), so the row keeps its old state until
    // something reads the key again.
    GlobalFun::SaveKey("Barrage", "0");
    client->open(eUI::UI_SystemSetUp);
    EXPECT_EQ(GetSystemSetState(ScEnum::Barrage), 0);
    EXPECT_EQ(rowImage(ScEnum::Barrage), "setting/tan1.png");
}

TEST_F(SettingsTest, ClosingAsksForTheChatBarrageWhateverTheSwitch) {
    client->enterMainScene();
    // The switch is off, yet the event expected on closing carries true.
    SetSystemState(ScEnum::Barrage, 0);
    client->open(eUI::UI_SystemSetUp);
    // Forgets what the switch and the opening sent, so that one event of the closing is left to
    // compare.
    events.clear();
    ASSERT_TRUE(client->tap("//Button_close"));
    client->runFor(0.5);
    EXPECT_EQ(events, (std::vector<Sent>{{EVT::BRRRAGE_CONTROL, true}}));
    EXPECT_FALSE(client->isOpen(eUI::UI_SystemSetUp));
}

TEST_F(SettingsTest, TheAnnouncementRowOpensTheAnnouncementAndKeepsItsState) {
    UiRow announcement;
    announcement.defineid = static_cast<std::int64_t>(eUI::UI_LoginGongGao);
    announcement.ClassName = "FakeAnnouncementUI";
    announcement.UiType = 4;
    // The row ties the announcement's window id to the fake class and has to be in the table
    // before the tap opens that id.
    UiTable::setRow(announcement);
    client->enterMainScene();
    client->open(eUI::UI_SystemSetUp);
    client->window<SystemSetUp>(eUI::UI_SystemSetUp)->getList()->jumpToBottom();
    engine::Node* notice = row(ScEnum::SystemNotice);
    // An action row has no on or off picture, and it is tapped through Button_item_sub where the
    // switches use Button_item.
    EXPECT_FALSE(engine::ui::findByName(notice, "//Image_item_open")->isVisible());
    engine::ui::tap(*engine::ui::findByName(notice, "//Button_item_sub"));
    EXPECT_TRUE(client->isOpen(eUI::UI_LoginGongGao));
    EXPECT_EQ(GetSystemSetState(ScEnum::SystemNotice), 0);
    EXPECT_EQ(GlobalFun::GetKey("SystemNotice"), "") << "an action row saves nothing";
}

TEST_F(SettingsTest, RedPacketsOffDropsWaitingPacketsAndOnWaits) {
    SetSystemState(ScEnum::RedPackets, 0);
    SetSystemState(ScEnum::RedPackets, 1);
    // Two changes but one event: switching off sends it, switching on adds nothing to the log
    // although the new state is saved.
    EXPECT_EQ(events, (std::vector<Sent>{{EVT::REDPACKETS_CLEARREDPACKETS, false}}));
    EXPECT_EQ(GlobalFun::GetKey("RedPackets"), "1");
}

TEST_F(SettingsTest, UnknownIdsAndBadStoredValuesChangeNothing) {
    // No row has the id 99, so the call is ignored: the state reads 0 and no key is written.
    SetSystemState(99, 1);
    EXPECT_EQ(GetSystemSetState(99), 0);
    EXPECT_EQ(GlobalFun::GetKey("99"), "");
    GlobalFun::SaveKey("SoundEffect", "loud");
    // Reads the bad text from the store. The row stays at its default 1, and the error in the log
    // names the key.
    InitSystemSet();
    EXPECT_EQ(GetSystemSetState(ScEnum::SoundEffect), 1)
        << "a stored value that is no number keeps the default";
    EXPECT_TRUE(client->log().containsError("SoundEffect"));
}

}  // namespace

namespace {

TEST_F(SettingsTest, TheBoxesOfTheSettingsFolder) {
    EXPECT_EQ(SettingKeFuUI::textId(), 110412) << "the desktop build";
    // The text has two places to fill: the player's name goes into the first and the area's name
    // into the second. The table row and both names are set before the share window opens, since
    // its text is made from them.
    table("String", R"({"110202": {"defineid": 110202, "CH": "%s在%s等你"}})");
    PlayerData::get().name = "小红";
    LoginMgr::get().curSelectArea.name = "七区";
    client->enterMainScene();
    client->open(eUI::UI_SystemSetUp);
    client->window<SystemSetUp>(eUI::UI_SystemSetUp)->funShowShare();
    ASSERT_TRUE(client->isOpen(eUI::UI_SettingSahre));
    EXPECT_EQ(client->text("//Text_1"), "小红在七区等你");
}

}  // namespace
