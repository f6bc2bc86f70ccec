#pragma once

#include "game/login/LoginFixture.h"
#include "support/KeptFrames.h"

#include "devserver/DevServer.h"

#include "app/global/EVT.h"
#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/FubenModule/ChapterCartonUI.h"
#include "app/ui/FubenModule/CheckpointUI.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginGonggaoUI.h"
#include "app/ui/battle/data/BattleMsg.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "config/Config.h"

#include "engine/base/Director.h"
#include "engine/net/NetManager.h"
#include "engine/net/TcpTransport.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/HttpClient.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/TouchInput.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Virtual seconds a fight over the devserver may take to reach its result.
inline constexpr double kFightVirtualLimit = 300;

// The client against the devserver over loopback TCP: the server in-process on free ports, polled from the
// client's frame loop; the server list and the announcement point at it. Waits run real time, since the
// sockets and HTTP do.
class LoginRoadFixture : public LoginFixture {
  protected:
    explicit LoginRoadFixture(TestClient::Phase phase = TestClient::Phase::Loaded,
                              devserver::Options options = {})
        : LoginFixture(true, phase), server(keepingReceived(std::move(options))) {
        EXPECT_TRUE(server.start());
        server.attachToDirector();
        engine::net::NetManager::GetShareNetManager().setTransport(engine::net::makeTcpTransport());
        Config::get().SERVERLISTADDR = {server.serverListUrl()};
        LoginSettings::get().announcementHost = server.httpBase();
        const auto showTips = CoreHooks::get().showTips;
        CoreHooks::get().showTips = [this, showTips](const std::string& text) {
            tips.push_back(text);
            showTips(text);
        };
        // A device that hid the activity notice board (a hide time that is no number counts as now, so for
        // good): the board would cover the main screen the roads tap. A road that wants it clears the keys.
        GlobalFun::SaveKey("save_ac_notice", "1");
        GlobalFun::SaveKey("save_ac_notice_time", "");
    }
    ~LoginRoadFixture() override {
        EventManager::removeObjectAllFunc(EVT::UI_SHOW, this);
        // A fetch the client opened and no longer drives (the announcement of a login scene entered last)
        // would hold the server's stop for its whole keep-alive wait, five seconds.
        engine::HttpClient::get().cancelAll();
        server.stop();
    }

    bool waitFor(const std::function<bool()>& done, double seconds = 10) {
        return engine::Director::get().pollUntil(done, seconds);
    }
    // No awaited reply outstanding.
    bool idle() {
        return waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); });
    }

    void storeAccount(const std::string& user, const std::string& password) {
        GlobalFun::SaveKey(Login_UserName, user);
        GlobalFun::SaveKey(Login_Pwd, engine::Crypto::md5Hex(password));
    }

    // Enters the login scene and closes the announcement once its page shows.
    void openLogin() {
        client.enterLoginScene();
        ASSERT_TRUE(waitFor([this] {
            auto notice = client.window<LoginGonggaoUI>(eUI::UI_LoginGongGao);
            return notice && notice->closeButton() != nullptr;
        })) << "the announcement's close button appears";
        engine::ui::tap(*client.window<LoginGonggaoUI>(eUI::UI_LoginGongGao)->closeButton());
        ASSERT_FALSE(client.isOpen(eUI::UI_LoginGongGao));
    }

    // Replaces what an edit box holds, as a player clearing the field and typing.
    bool retype(std::string_view path, std::string_view text) {
        auto* box = dynamic_cast<engine::ui::EditBox*>(client.find(path));
        if (box == nullptr) {
            ADD_FAILURE() << "no edit box " << path;
            return false;
        }
        box->setText("");
        return client.type(path, text);
    }

    // The account logged in from the login scene up to a settled main city; the role the game server plays it
    // with (null, with a failure, when the road stops short).
    devserver::Character* logInToMainCity(const std::string& user = "hero001",
                                          const std::string& password = "246810") {
        storeAccount(user, password);
        // A login scene entered before keeps its account list: the answer to this entry's query is the one
        // to wait for, or the tap lands on the waiting layer of the query still out.
        const int queriesBefore = server.countReceived(packetId(EScriptPacketType::EPacket_CS_Login));
        openLogin();
        if (!waitFor([&] {
                return server.countReceived(packetId(EScriptPacketType::EPacket_CS_Login)) > queriesBefore;
            }) ||
            !accountQueried() || !idle()) {
            ADD_FAILURE() << "the account " << user << " is not answered";
            return nullptr;
        }
        if (!client.tap("//Button_login") || !inMainScene() || !idle()) {
            ADD_FAILURE() << "the account " << user << " does not reach a settled main city";
            return nullptr;
        }
        devserver::Session* session = server.latestSession(devserver::Side::Game);
        return session != nullptr ? server.roleOf(*session) : nullptr;
    }

    // Floating tips opened with a text, not only those by text id, join `tips` from now on.
    void recordTextTips() {
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                          tips.push_back(client.text("//Text_1"));
                                      }
                                  }),
                                  this);
    }

    bool accountQueried() {
        return waitFor([] { return LoginState::get().loginedList.has_value(); });
    }

    bool inMainScene() {
        return waitFor([] {
            GameScene* scene = GameScene::current();
            return scene != nullptr && scene->isMainScene;
        });
    }

    // Virtual time, with the story talks tapped through as they show, until `done`; the first battle of a
    // new character plays so once the main scene is entered.
    bool tapThroughTalksUntil(const std::function<bool()>& done, double virtualSeconds = 300) {
        return client.runUntil(
            [&] {
                if (client.isShown(eUI::UI_StoryTalk)) {
                    client.tap("//Panel_click");
                }
                return done();
            },
            virtualSeconds);
    }

    // The stored account in the main scene, ready to fight in the dungeons: the armatures read, the login
    // burst's stamina taken and its replies in.
    void enterForDungeons() {
        storeAccount("hero001", "246810");
        openLogin();
        ASSERT_TRUE(accountQueried());
        ASSERT_TRUE(client.tap("//Button_login"));
        ASSERT_TRUE(inMainScene());
        ASSERT_TRUE(waitFor([] { return PlayerData::get().getTiLi() == 80; })) << "the burst's stamina";
        // Requests the burst's answers start (the spending event's open) keep the waiting layer up a little.
        ASSERT_TRUE(idle()) << "the burst's replies";
    }

    // The chapter book from the server, and the first chapter's checkpoint map opened by a tap on it;
    // null (with the failure recorded) when either does not come.
    std::shared_ptr<CheckpointUI> openFirstChapterMap() {
        client.open(eUI::UI_CHAPTER);
        std::shared_ptr<ChapterCartonUI> book;
        if (!waitFor([&] {
                book = client.window<ChapterCartonUI>(eUI::UI_CHAPTER);
                return book && book->curPageIndex() == 1;
            })) {
            ADD_FAILURE() << "the chapters did not come from the server";
            return nullptr;
        }
        const std::optional<engine::Vec2> first = book->slotCentre(1, 1);
        if (!first || !client.tapAt(*first)) {
            ADD_FAILURE() << "the first chapter took no tap";
            return nullptr;
        }
        std::shared_ptr<CheckpointUI> map;
        if (!waitFor([&] {
                map = client.window<CheckpointUI>(eUI::UI_CHECKPOINT);
                return map && map->figureCount() > 0;
            })) {
            ADD_FAILURE() << "the checkpoint list did not come from the server";
            return nullptr;
        }
        return map;
    }

    // The window's tap panel tapped, on virtual time, until the window goes.
    bool tapAway(WindowId id, const std::string& panel) {
        return client.runUntil(
            [&] {
                if (auto window = client.window(id)) {
                    if (engine::Node* node = engine::ui::findByName(window->frameNode.get(), "//" + panel)) {
                        engine::ui::tap(*node);
                    }
                }
                return !client.isOpen(id);
            },
            30);
    }

    // The node of that name at or below `root`.
    static engine::Node* under(engine::Node& root, const std::string& name) {
        if (root.getName() == name) {
            return &root;
        }
        for (const auto& child : root.getChildren()) {
            if (engine::Node* found = under(*child, name)) {
                return found;
            }
        }
        return nullptr;
    }
    // The widget and every node above it are visible.
    bool visible(const std::string& path) {
        engine::Node* node = client.find(path);
        for (engine::Node* at = node; at != nullptr; at = at->getParent()) {
            if (!at->isVisible()) {
                return false;
            }
        }
        return node != nullptr;
    }
    bool tipShown(const std::string& text) const {
        return std::find(tips.begin(), tips.end(), text) != tips.end();
    }

    devserver::DevServer server;
    std::vector<std::string> tips;
};
