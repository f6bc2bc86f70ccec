/*
 * Tests the windows of the login module one at a time, without a login server that answers by
 * itself. The fixture opens the login scene and connects; a test then puts values into LoginState,
 * opens a window, and plays the server by pushing packets and reading back what the client sent.
 * Pushed replies and events reach the windows through the same shared LoginState and EventManager
 * that the program uses. A window takes in that state when it opens, so a test sets it first or
 * sends an event for the window to follow.
 */
#include "game/login/LoginFixture.h"

#include "app/ResLoadMgr.h"
#include "app/global/EVT.h"
#include "app/public/LoginPacket.h"
#include "app/ui/LoginModule/LoginChoseServer.h"
#include "app/ui/LoginModule/LoginCreateRole.h"
#include "app/ui/LoginModule/LoginEvents.h"
#include "app/ui/LoginModule/LoginGonggaoUI.h"
#include "app/ui/LoginModule/LoginMsg.h"
#include "app/ui/LoginModule/LoginNewWorldComingBackUI.h"
#include "app/ui/LoginModule/LoginNewWorldMgr.h"
#include "app/ui/LoginModule/LoginPack.h"
#include "app/ui/LoginModule/LoginServerEvents.h"
#include "config/Config.h"

#include "app/public/CommonPacketNightFair.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModuleWindowIds.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/platform/Crypto.h"
#include "engine/platform/Native.h"
#include "engine/ui/TouchInput.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace {

// The login windows over the in-memory transport, with a stand-in for the login window.
class LoginWindowsTest : public LoginFixture {
  protected:
    // Brings the client to the login scene with a connected login server. The announcement is
    // closed because the one test that needs it opens it itself.
    LoginWindowsTest() : LoginFixture(false) {
        client.enterLoginScene();
        client.close(eUI::UI_LoginGongGao);
        client.step();
        connectLoginServer();
        // The hook is copied before it is replaced, and the new one holds that copy. Calling
        // CoreHooks' showTips from inside the new hook would call the hook itself without end.
        const auto showTips = CoreHooks::get().showTips;
        CoreHooks::get().showTips = [this, showTips](const std::string& text) {
            tips.push_back(text);
            showTips(text);
        };
    }

    // Builds count servers with consecutive ids starting at firstId, all visible and open for
    // registration. servers(2) gives the ids 1 and 2.
    static std::vector<ServerEntry> servers(std::size_t count, std::int64_t firstId = 1) {
        std::vector<ServerEntry> list;
        for (std::size_t i = 0; i < count; ++i) {
            const auto id = firstId + static_cast<std::int64_t>(i);
            // The fields are filled by position. Port 7000 is looked for again when a server is
            // chosen, and the sixth value is the visible flag.
            list.push_back(ServerEntry{id, fmt::format("{}区", id), "127.0.0.1", 7000, 2, 1, 0, 0, 0});
        }
        return list;
    }
    // The caller sets the server list and the account's flags before this, and closes the window
    // before opening it again, so that each chooser starts from the state under test.
    std::shared_ptr<LoginChoseServer> openChooser() {
        client.open(eUI::UI_Login_ChoseServer);
        return client.window<LoginChoseServer>(eUI::UI_Login_ChoseServer);
    }

    // Texts of the tips in the order shown, recorded by the hook, so tips.back() is the latest. It
    // must not be empty when that is read.
    std::vector<std::string> tips;
};

// The page titles count servers from the oldest, while the rows hold positions counted from the
// newest. The two run in opposite directions, and the cases pin down how they fit together at the
// edges of a hundred.
TEST_F(LoginWindowsTest, TheChooserPagesATabInHundredsNewestPageFirst) {
    struct Case {
        std::size_t servers;
        // Page titles from the newest page to the oldest, in the order the chooser lists them.
        std::vector<std::string> titles;
        std::size_t firstShown;
        // firstShown and lastShown are positions on the page open at the start. With 101 servers
        // the newest page, 101-101, holds a single server, so both are 1.
        std::size_t lastShown;
    };
    const Case cases[] = {
        {0, {}, 0, 0},
        {100, {"1-100"}, 1, 100},
        {101, {"101-101", "1-100"}, 1, 1},
        {250, {"201-250", "101-200", "1-100"}, 1, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.servers);
        LoginState::get().setServerList(servers(c.servers));
        auto chooser = openChooser();
        ASSERT_TRUE(chooser);
        EXPECT_EQ(chooser->pageTitles(), c.titles);
        const auto& rows = chooser->rows();
        if (c.servers == 0) {
            EXPECT_TRUE(rows.empty());
        } else {
            ASSERT_FALSE(rows.empty());
            EXPECT_EQ(rows.front().first, c.firstShown);
            const auto [left, right] = rows.back();
            // A row is a pair of positions, and the right one is 0 when a page has an odd number
            // of servers. With 101 servers the only row has nothing on the right, so the left
            // position, 1, is the last shown.
            EXPECT_EQ(right == 0 ? left : right, c.lastShown);
        }
        client.close(eUI::UI_Login_ChoseServer);
        client.step();
    }
    // With 250 servers page 2 (101-200) holds positions 51 to 150, page 1 positions 151 to 250.
    LoginState::get().setServerList(servers(250));
    auto chooser = openChooser();
    // Pages are numbered from the oldest, so page 1 is the last title, 1-100, and with 250 servers
    // the chooser opens on page 3. Its 50 servers take positions 1 to 50, which is why page 2
    // begins at 51.
    chooser->onClickBtn(2);
    EXPECT_EQ(chooser->rows().front().first, 51u);
    EXPECT_EQ(chooser->rows().back().second, 150u);
    chooser->onClickBtn(1);
    EXPECT_EQ(chooser->rows().front().first, 151u);
    // A page number beyond the three pages empties the rows instead of keeping the previous page.
    chooser->onClickBtn(4);
    EXPECT_TRUE(chooser->rows().empty()) << "past the last page";
}

// Checks which servers the two tabs and the recent list take, first with the white flag unset and
// then with the account known not to be white-listed.
TEST_F(LoginWindowsTest, TheChooserSplitsByIdListsHiddenServersOnlyForWhiteAccountsAndFillsRecent) {
    std::vector<ServerEntry> list;
    // 1000, 1001, 2999 and 3000 lie on both sides of the two edges of the second tab: 1001 and
    // 2999 belong to it, 1000 and 3000 to the first. Server 5 is the hidden one.
    for (std::int64_t id : {1000, 1001, 2999, 3000, 5}) {
        list.push_back(ServerEntry{id, std::to_string(id), "h", 1, 2, id == 5 ? 0 : 1, 0, 0, 0});
    }
    LoginState& state = LoginState::get();
    state.setServerList(list);
    Config::get().ISPL_PACKAGE = true;
    openChooser();
    EXPECT_FALSE(client.find("//Button_VB")->isVisible())
        << "the PL edition shows the second tab to appstore-j only";
    client.close(eUI::UI_Login_ChoseServer);
    client.step();
    // Config is shared, so the edition flag is put back before the remaining checks, which need
    // the second tab's button.
    Config::get().ISPL_PACKAGE = false;
    // Roles on six servers, of which 77 is not in the server list. The recent list has room for
    // four: 77 is skipped and 5, 1001, 1000 and 3000 fill it, which leaves out 2999.
    state.loginedList =
        std::vector<pkt::SC_LoginedList>{{5, 1, "藏", 500},    {77, 1, "无", 400},   {1001, 3, "甲", 300},
                                         {1000, 4, "乙", 200}, {3000, 5, "丙", 100}, {2999, 6, "丁", 50}};
    auto chooser = openChooser();
    const auto ids = [](const std::vector<ServerEntry>& entries) {
        std::vector<std::int64_t> found;
        for (const auto& entry : entries) {
            found.push_back(entry.serverid);
        }
        return found;
    };
    EXPECT_EQ(ids(chooser->tabList()), (std::vector<std::int64_t>{1000, 3000, 5}))
        << "white flag unset: all listed";
    EXPECT_EQ(ids(chooser->recent()), (std::vector<std::int64_t>{5, 1001, 1000, 3000}))
        << "four, missing id skipped";

    state.isWhiteAccoutnt = 0;
    // The chooser is already open when the flag changes, and this event has it take up the new
    // value. Server 5 now drops out of both lists, and 2999 moves up into the free fourth place of
    // the recent ones.
    EventManager::sendEvent(EVT::CONNECT);
    EXPECT_EQ(ids(chooser->tabList()), (std::vector<std::int64_t>{1000, 3000}));
    EXPECT_EQ(ids(chooser->recent()), (std::vector<std::int64_t>{1001, 1000, 3000, 2999}));
    ASSERT_TRUE(client.tap("//Button_VB"));
    EXPECT_EQ(ids(chooser->tabList()), (std::vector<std::int64_t>{1001, 2999}));
    // The first recent entry is now server 1001, whose role has level 3, so its button shows the
    // role's name and that level.
    EXPECT_EQ(client.text("//Panel_recent/Button_1/Label_name_0"), "甲(3级)");

    client.close(eUI::UI_LOGIN);
    client.step();
    ASSERT_TRUE(client.tap("//Button_KVR"));
    EXPECT_EQ(chooser->currentTab(), 2) << "without the login window a tab tap changes nothing";
}

// Both servers are closed to registration and the account has a role on server 2 only. So server 1
// must be refused and server 2 accepted, although their regStatus is the same.
TEST_F(LoginWindowsTest, ChoosingAServerChecksClosedRegistrationAndConnects) {
    LoginState& state = LoginState::get();
    std::vector<ServerEntry> list = servers(2);
    list[0].regStatus = 1;
    list[1].regStatus = 1;
    state.setServerList(list);
    state.isWhiteAccoutnt = 0;
    state.loginedList = std::vector<pkt::SC_LoginedList>{{2, 9, "老", 1}};
    auto chooser = openChooser();
    // A reference to the growing record of the event, not a copy. It is taken before the choice,
    // so an event sent too early would be seen as well.
    auto& chosen = watch(EVT::LOGIN_SELECT_SERVER);

    chooser->CallBackSelectServer(1);
    EXPECT_TRUE(client.isShown(eUI::UI_CommonNewMessage)) << "closed to an account without a role there";
    EXPECT_FALSE(state.curSelectArea());
    chooser->CallBackSelectServer(99);
    EXPECT_FALSE(state.curSelectArea()) << "an unknown id is ignored";

    chooser->CallBackSelectServer(2);
    EXPECT_EQ(state.curSelectArea()->serverid, 2) << "a role there lets the choice through";
    // The chosen entry's port has been taken over into LoginMgr at once, before the connection is
    // made and the event goes out.
    EXPECT_EQ(LoginMgr::get().LoginSeverPort, 7000);
    // The selection event follows the connection, not the tap, so the client needs a moment to run
    // before the record is read.
    client.runFor(0.2);
    ASSERT_EQ(chosen.size(), 1u) << "sent once the login address is connected";
    EXPECT_EQ(chosen[0].get<ServerEntry>(0).serverid, 2);
    EXPECT_FALSE(client.isOpen(eUI::UI_Login_ChoseServer));
}

TEST_F(LoginWindowsTest, CreateRoleOpensOnARandomSexAndSendsTheNameAsTyped) {
    // Role creation is the game server's part of the road: its no-role notice opens the window.
    client.connectGameServer();
    // The login has to be sent before the notice is pushed, since the notice is the server's
    // answer to it.
    CSLoginGame(GameTickets{1, 7, "v1"});
    client.push(static_cast<PacketId>(packetId(EScriptPacketType::EPacket_CS_recvHaveRole)),
                pkt::SC_EmptPacket{});
    auto window = client.window<LoginCreateRole>(eUI::UI_Login_CreateRole);
    ASSERT_TRUE(window);
    // The sex is drawn at random, so the test compares the figure with what the window says, 1 for
    // male and 0 for female, and does not expect a fixed one.
    const bool maleShown = client.find("//Node_male")->isVisible();
    EXPECT_EQ(maleShown, window->sex() == 1) << "the figure follows the drawn sex";
    EXPECT_NE(client.find("//Node_female")->isVisible(), maleShown);

    ASSERT_TRUE(client.tap("//Button_create"));
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back(), "请输入角色名字");
    // An empty name is stopped in the client: the tip shows and no create request goes out.
    EXPECT_EQ(client.sentCount(static_cast<PacketId>(packetId(EScriptPacketType::EPacket_CS_CreateRole))),
              0u);

    ASSERT_TRUE(client.tap("//CheckBox_female"));
    EXPECT_EQ(window->sex(), 0);
    ASSERT_TRUE(client.tap("//Button_tuozi"));
    // The name request carries the sex chosen a moment ago, not the one drawn when the window
    // opened.
    EXPECT_EQ(client
                  .lastSent<pkt::CS_RandNamePacket>(
                      static_cast<PacketId>(packetId(EScriptPacketType::EPacket_CS_RandomName)))
                  ->sex,
              0u);
    // The waiting layer covers the window until the name comes, as for a player.
    const auto randomName = static_cast<PacketId>(packetId(EScriptPacketType::EPacket_SC_RandomName));
    client.push(randomName, pkt::SC_RandNamePacket{"星河"});
    EXPECT_FALSE(client.isShown(eUI::UI_WAITINGLAYER));
    ASSERT_TRUE(client.type("//Textview_name", "打字"));
    ASSERT_TRUE(client.tap("//Button_tuozi"));
    client.push(randomName, pkt::SC_RandNamePacket{"月华"});
    EXPECT_EQ(client.text("//Textview_name"), "月华") << "a random name replaces what was typed";
    ASSERT_TRUE(client.tap("//CheckBox_male"));
    EXPECT_EQ(client.text("//Textview_name"), "月华") << "switching the sex keeps the name";

    auto* name = dynamic_cast<engine::ui::EditBox*>(client.find("//Textview_name"));
    // Sets three spaces directly in the edit box. The client only refuses an empty name, so they
    // have to reach the server untrimmed.
    name->setText("   ");
    ASSERT_TRUE(client.tap("//Button_create"));
    const auto sent = client.lastSent<pkt::CS_LoginCreateRole>(
        static_cast<PacketId>(packetId(EScriptPacketType::EPacket_CS_CreateRole)));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->PlayerName, "   ") << "spaces are a name for the server to judge";
    EXPECT_EQ(sent->Sex, 1u);
    // The flag is set when the request is sent, without waiting for the answer; the refusal pushed
    // below therefore finds it already on.
    EXPECT_TRUE(isNewPlayer());
    pkt::SC_LoginCreateRole refused;
    refused.Result = static_cast<std::uint32_t>(ENewCharResult::ECreateRole_Ret_NameExists);
    client.push(static_cast<PacketId>(packetId(EScriptPacketType::EPacket_SC_CreateRole)), refused);
    EXPECT_TRUE(isNewPlayer()) << "a refusal keeps the flag";
    EXPECT_TRUE(client.isOpen(eUI::UI_Login_CreateRole)) << "and the window, for another try";
}

// The reply to a conversion may arrive with the window open or already closed, so both results are
// tried in both states.
TEST_F(LoginWindowsTest, TheMigrationManagerRoutesConversionRepliesByTheWindowsState) {
    struct Case {
        bool windowOpen;
        std::uint32_t err;
        bool openAfter;
        bool tip;
    };
    // Success closes an open window with a tip and leaves a closed one alone. An error keeps an
    // open window and shows a tip; if the window was closed, the error opens it and shows no tip.
    for (const Case& c : {Case{true, 0, false, true}, Case{false, 0, false, false}, Case{true, 1, true, true},
                          Case{false, 1, true, false}}) {
        SCOPED_TRACE(fmt::format("open {} err {}", c.windowOpen, c.err));
        // Every round starts with the window closed, because the error rounds leave it open.
        client.close(eUI::UI_LOGINNEWWORLDCOMINGBACKUI);
        client.step();
        if (c.windowOpen) {
            client.open(eUI::UI_LOGINNEWWORLDCOMINGBACKUI);
        }
        tips.clear();
        pkt::SC_Convert reply;
        reply.err = c.err;
        reply.msg = "服务器的话";
        client.push(static_cast<PacketId>(packetId(EScriptPacketType::ELoginPacket_Convert)), reply);
        client.step();
        EXPECT_EQ(client.isOpen(eUI::UI_LOGINNEWWORLDCOMINGBACKUI), c.openAfter);
        EXPECT_EQ(!tips.empty(), c.tip);
    }
}

// Each missing code gets its own tip and holds the request back. Only with both filled in does the
// window send and begin to wait.
TEST_F(LoginWindowsTest, TheComingBackWindowNeedsBothCodesAndWaitsTwentySeconds) {
    LoginState::get().userId = 55;
    client.open(eUI::UI_LOGINNEWWORLDCOMINGBACKUI);
    auto window = client.window<LoginNewWorldComingBackUI>(eUI::UI_LOGINNEWWORLDCOMINGBACKUI);
    ASSERT_TRUE(window);
    const auto sends = [&] {
        return client.sentCount(static_cast<PacketId>(packetId(EScriptPacketType::EPacket_CS_Login)));
    };
    window->onVerify();
    EXPECT_EQ(tips.back(), "请输入 秘纹1") << "both empty: only the first is asked for";
    ASSERT_TRUE(client.type("//TextField_in_1", "AAA"));
    window->onVerify();
    EXPECT_EQ(tips.back(), "请输入 秘纹2");
    EXPECT_EQ(sends(), 0u);
    ASSERT_TRUE(client.type("//TextField_in_2", "BBB"));
    window->onVerify();
    // The conversion travels as a login text in the ordinary login packet, told apart by its event
    // field. It is compared as parsed JSON, so the order of the keys does not matter.
    const auto text = nlohmann::json::parse(client
                                                .lastSent<pkt::CS_LoginPacket>(static_cast<PacketId>(
                                                    packetId(EScriptPacketType::EPacket_CS_Login)))
                                                ->LoginStr);
    EXPECT_EQ(
        text,
        (nlohmann::json{
            {"event", "convertuser"}, {"userid", 55}, {"code", "AAA"}, {"key", "BBB"}, {"channelid", 0}}));
    EXPECT_TRUE(window->waiting());
    // The wait is bracketed: 19 seconds are still within it, and 21 in all are past it.
    client.runFor(19);
    EXPECT_TRUE(window->waiting());
    client.runFor(2);
    EXPECT_FALSE(window->waiting());
}

// The addresses come from a server message, so the window must check them before it hands them to
// the platform to open.
TEST_F(LoginWindowsTest, TheSummoningWindowOpensOnlyWebAddresses) {
    pkt::SC_SendCodeAndKey msg;
    msg.http = {"https://a.example/android", "https://a.example/jailbreak", "https://a.example/ios"};
    msg.officialhttp = "javascript:alert(1)";
    msg.code = "C1";
    msg.key = "K2";
    EXPECT_EQ(LoginNewWorldSummoningUI::downloadAddress(msg), "unknow") << "a desktop has no download";
    EventManager::sendEvent(EVT::RECV_NEWWORLDSUMMONING_IVAITING, msg);
    ASSERT_TRUE(client.isShown(eUI::UI_LOGINNEWWORLDSUMMONINGUI));
    EXPECT_EQ(client.text("//Text_1_in_miwen"), "C1");
    EXPECT_EQ(client.text("//Text_2_in_miwen"), "K2");
    // Clears the record of native calls, so that wasCalled speaks only of the taps that follow.
    engine::Native::get().reset();
    ASSERT_TRUE(client.tap("//Text_Link1"));
    ASSERT_TRUE(client.tap("//Button_goDownload"));
    // Must be checked before Text_Link2 is tapped, because that call stays in the record and would
    // hide a wrong one made earlier.
    EXPECT_FALSE(engine::Native::get().wasCalled("openURL"))
        << "neither a script address nor \"unknow\" opens";
    ASSERT_TRUE(client.tap("//Text_Link2"));
    EXPECT_TRUE(engine::Native::get().wasCalled("openURL")) << "the official site from the settings";
}

// The announcement has two jobs at two moments: the loader starts once the page is up, and the SDK
// login only when the player closes it. In the main scene closing it must not start a login.
TEST_F(LoginWindowsTest, TheAnnouncementStartsTheLoaderWhenShownAndTheLoginOnClose) {
    ResLoadMgr::setModuleList({"app/test/a"});
    auto& logins = watch(EVT::LOGINSDK);
    client.open(eUI::UI_LoginGongGao);
    auto notice = client.window<LoginGonggaoUI>(eUI::UI_LoginGongGao);
    ASSERT_TRUE(notice);
    client.runFor(0.3);
    ASSERT_TRUE(notice->pageShown());
    // Either state will do, as the list holds a single module, which may have finished loading by
    // now.
    EXPECT_TRUE(ResLoadMgr::isRunning() || ResLoadMgr::isLoaded())
        << "loading starts with the page, not the close";
    EXPECT_TRUE(logins.empty());
    ASSERT_NE(notice->closeButton(), nullptr);
    engine::ui::tap(*notice->closeButton());
    EXPECT_EQ(logins.size(), 1u);
    EXPECT_FALSE(client.isOpen(eUI::UI_LoginGongGao));
    // The window object is still held by notice after the close, so it can be asked about its
    // button, which must have been let go.
    EXPECT_EQ(notice->closeButton(), nullptr) << "the copy on the scene goes with the window";

    client.enterMainScene();
    client.open(eUI::UI_LoginGongGao);
    client.runFor(0.3);
    engine::ui::tap(*client.window<LoginGonggaoUI>(eUI::UI_LoginGongGao)->closeButton());
    // Still the one event from the first closing, so the second one added none.
    EXPECT_EQ(logins.size(), 1u) << "opened from the settings it starts no login";
}

// Later features rely on the order of these steps, so the test fixes their number and the place of
// the ENTER_MAIN event among them.
TEST_F(LoginWindowsTest, EnterMainCallRunsItsStepsInOrderWithTheEventFortyFirst) {
    const auto& steps = EnterMainCall::steps();
    ASSERT_EQ(steps.size(), 65u);
    // Indexes count from 0, so 40 is the forty-first step.
    EXPECT_EQ(steps[40].name, "EVT.ENTER_MAIN");
    EXPECT_EQ(steps[18].name, "AutoRecoverMgr.trigger");
    std::vector<std::string> order;
    auto& entered = watch(EVT::ENTER_MAIN);
    // Two steps from before the event and two from after it. Together they show on which side of
    // ENTER_MAIN each one runs.
    for (const char* name : {"ActivityDataPool.clearActivityList", "UserRegDataPool.showBtn",
                             "SendCS_ChargeGroupMain", "ChargeCardDataPool.isOpenCC"}) {
        // Puts a recorder in place of the step's own work. It adds " after" to the name if
        // ENTER_MAIN has already been sent, so a single list shows both the order and the side.
        // The name is captured by value because the loop variable changes.
        EnterMainCall::replace(name, [&order, &entered, name] {
            order.push_back(std::string(name) + (entered.empty() ? "" : " after"));
        });
    }
    // An unknown name is reported by false. In the loop above a misspelt name would show up as a
    // missing entry in order.
    EXPECT_FALSE(EnterMainCall::replace("noSuchStep", [] {}));
    enterMainCall();
    EXPECT_EQ(order, (std::vector<std::string>{"ActivityDataPool.clearActivityList",
                                               "UserRegDataPool.showBtn", "SendCS_ChargeGroupMain after",
                                               "ChargeCardDataPool.isOpenCC after"}));
    EXPECT_EQ(client.sentCount(PktType::CS_InfiniteUnbindMain), 1u);
    EXPECT_EQ(getTargetRetCmd(), packetId(PktType::SC_InfiniteUnbindMain)) << "the last awaited reply";
}

}  // namespace

namespace {

// A skip and the film's own end both lead to the create-role window, and after a skip the end can
// still arrive. The window must open for the first of them only.
TEST_F(LoginWindowsTest, TheOpeningVideoOpensTheCreateRoleWindowOnceWhetherSkippedOrEnded) {
    // Keeps the film from ending by itself, so that the skip comes first and the end comes when
    // the test calls for it.
    engine::Native::get().setVideoAutoFinish(false);
    client.open(eUI::UI_OpeningVideo);
    auto video = client.window<OpeningVideo>(eUI::UI_OpeningVideo);
    ASSERT_TRUE(video);
    EXPECT_TRUE(video->playing());
    ASSERT_TRUE(client.tap("//Button_1"));
    client.step();
    EXPECT_FALSE(client.isOpen(eUI::UI_OpeningVideo));
    EXPECT_TRUE(client.isShown(eUI::UI_Login_CreateRole));
    // Closed so that a second opening would be visible; with the window still open the last check
    // could not tell.
    client.close(eUI::UI_Login_CreateRole);
    client.step();
    engine::Native::get().finishVideo();
    client.step();
    EXPECT_FALSE(client.isOpen(eUI::UI_Login_CreateRole)) << "the film's end after a skip opens nothing more";
}

// Follows the saved keys through an empty form, a refused registration and a cancelled login. None
// of them may overwrite the name saved at the start.
TEST_F(LoginWindowsTest, TheLoginBoxChecksItsFieldsAndRegistersWithTheDefaultPassword) {
    // A known earlier name. Each of the later checks would find another value here if the box
    // stored what was typed too soon.
    GlobalFun::SaveKey(Login_UserName, "kept");
    LoginMgr::get().isGameServer = false;  // the connection stands for the login server's
    client.open(eUI::UI_Login_Box);
    ASSERT_TRUE(client.tap("//Button_1_1"));
    EXPECT_EQ(client.text("//Label_content"), "用户名或密码不能为空");
    // The message box has to go before the fields below it can be typed in and tapped.
    client.close(eUI::UI_CommonUIMsgBox);
    client.step();

    ASSERT_TRUE(client.type("//TextField_1", "newcomer"));
    ASSERT_TRUE(client.tap("//Button_1_0"));
    const auto sent = client.lastSent<pkt::CS_LoginPacket>(
        static_cast<PacketId>(packetId(EScriptPacketType::EPacket_CS_Login)));
    ASSERT_TRUE(sent);
    const auto text = nlohmann::json::parse(sent->LoginStr);
    EXPECT_EQ(text["dataJson"]["username"], "newcomer");
    EXPECT_EQ(text["dataJson"]["password"], engine::Crypto::md5Hex(LoginSettings::get().defaultPassword))
        << "an empty password field registers with the default password";
    EXPECT_EQ(sent->LoginStr.find(LoginSettings::get().defaultPassword), std::string::npos)
        << "only the digest goes";
    // The waiting layer covers the box until the server refuses the name.
    pkt::SC_RegResult refused;
    refused.errcode = 1;
    refused.errmsg = "用户名已存在";
    client.push(static_cast<PacketId>(packetId(EScriptPacketType::ELoginPacket_SC_RegResult)), refused);
    EXPECT_FALSE(client.isShown(eUI::UI_WAITINGLAYER));
    EXPECT_EQ(tips.back(), "用户名已存在");
    EXPECT_EQ(GlobalFun::GetKey(Login_UserName), "kept") << "a refused name is not stored";

    // Logging in as another account and cancelling before the answer stores nothing.
    ASSERT_TRUE(client.type("//TextField_1_0", "secret"));
    ASSERT_TRUE(client.tap("//Button_1_1"));
    client.close(eUI::UI_Login_Box);
    client.step();
    pkt::SC_ReplyLoginServer answer;
    answer.userId = 3;
    // The answer accepts the login, but the box that asked for it is closed. The typed name and
    // password must not be saved then, so the name stays as it was and the digest stays unset.
    client.push(static_cast<PacketId>(packetId(EScriptPacketType::EPacket_SC_ReplyLoginServer)), answer);
    EXPECT_EQ(GlobalFun::GetKey(Login_UserName), "kept");
    EXPECT_EQ(GlobalFun::GetKey(Login_Pwd), "");
}

}  // namespace
