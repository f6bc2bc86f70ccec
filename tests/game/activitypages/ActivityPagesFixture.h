#pragma once

// The client against the devserver with the activity centre's modules loaded: the fund, the mining
// investment, the monster treasure, the zero-price gifts and the meals get their state from the server's
// fixture (tools/devserver/fixtures/activity_pages.json). Dialogs of other features are probes; a page is
// made as the activity window makes it (ACTIVITY_INITPANEL, answered by ACTIVITY_ADDPANEL).

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServerActivityPages.h"

#include "support/ProbeWindow.h"

#include "app/global/EVT.h"
#include "app/public/PacketEnum.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/MsgBoxMgr/CommonYesOrNoUI.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/activity/ActivityWindowIds.h"

#include "engine/base/Clock.h"
#include "engine/base/SourceRoot.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// The repository's tables, for the rules that read them.
class RepoTablesTest : public ::testing::Test {
  protected:
    void SetUp() override { gamedata::loader().setDataFolder(std::string(HG_SOURCE_ROOT) + "/data/"); }
    void TearDown() override { gamedata::loader().reset(); }
};

class ActivityPagesTest : public LoginRoadFixture {
  protected:
    // Midnight in the server's zone (UTC+8).
    static constexpr std::int64_t kMidnight = 1798560000;

    void login(std::uint32_t vipLevel = 3, std::int64_t at = kMidnight + 10 * 3600) {
        engine::Clock::setFixed(static_cast<double>(at));
        server.featureState<devserver::ActivityPagesState>().vipLevel = vipLevel;
        server.featureState<devserver::ActivityPagesState>().open = true;
        storeAccount("hero001", "246810");
        openLogin();
        ASSERT_TRUE(accountQueried());
        for (const WindowId probe : std::initializer_list<WindowId>{
                 eUI::UI_CommonAwardTips, eUI::UI_ShopGoldNotEnough, eUI::UI_CommonNewMessage,
                 eUI::UI_CommonYesOrNo, eUI::UI_CommonUIShowTips, eUI::UI_CHARGE, eUI::UI_HSJBGetKeyUI,
                 eUI::UI_HSJBShowJournal}) {
            probeWindow(probe);
        }
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      shown.push_back(static_cast<WindowId>(args.get<int>(0)));
                                  }),
                                  this);
        ASSERT_TRUE(client.tap("//Button_login"));
        ASSERT_TRUE(inMainScene());
        ASSERT_TRUE(idle()) << "the burst's replies";
        ASSERT_TRUE(waitFor([&] { return PlayerData::get().getVipLevel() == vipLevel; }));
    }
    void TearDown() override { EventManager::removeObjectAllFunc(EVT::UI_SHOW, this); }

    template <class Page>
    std::shared_ptr<Page> page(ActivityType kind) {
        engine::Node::Ptr made;
        const EventHandler catcher([&made, kind](const evt::ACTIVITY_ADDPANEL& added) {
            if (added.id == toInt(kind)) {
                made = added.page;
            }
        });
        EventManager::registEvent(catcher);
        EventManager::sendEvent(evt::ACTIVITY_INITPANEL{toInt(kind)});
        EventManager::unregistEvent(catcher);
        // On the running scene, as in the activity window, so that the page's frame updates run.
        if (made && made->getParent() == nullptr) {
            GameScene::current()->addChild(made);
        }
        return std::dynamic_pointer_cast<Page>(made);
    }

    std::size_t shows(WindowId id) const {
        return static_cast<std::size_t>(std::count(shown.begin(), shown.end(), id));
    }
    // The rewards of the last reward pop-up; closes it so the next one opens afresh.
    std::vector<RewardEntry> lastRewards() {
        auto window = client.window<ProbeWindowUI>(eUI::UI_CommonAwardTips);
        if (!window) {
            return {};
        }
        std::vector<RewardEntry> rewards = window->opened.get<CommonAwardTips::Args>(0).rewards;
        client.close(eUI::UI_CommonAwardTips);
        client.step();
        return rewards;
    }
    // The text of the floating tip on screen, closing it; "" without one.
    std::string lastTip() {
        auto window = client.window<ProbeWindowUI>(eUI::UI_CommonUIShowTips);
        if (!window) {
            return "";
        }
        std::string text = window->opened.get<CommonUIShowTips::Args>(0).text;
        client.close(eUI::UI_CommonUIShowTips);
        client.step();
        return text;
    }
    // Answers yes in the open message box (kind 2) or the second button of the two-choice box.
    bool confirm() {
        if (auto box = client.window<ProbeWindowUI>(eUI::UI_CommonNewMessage)) {
            const auto callback = box->opened.get<CommonNewMessageBox::Args>(0).confirm;
            client.close(eUI::UI_CommonNewMessage);
            client.step();
            if (callback) {
                callback();
            }
            return true;
        }
        if (auto box = client.window<ProbeWindowUI>(eUI::UI_CommonYesOrNo)) {
            const auto callback = box->opened.get<CommonYesOrNoUI::Args>(0).second.callback;
            client.close(eUI::UI_CommonYesOrNo);
            client.step();
            if (callback) {
                callback();
            }
            return true;
        }
        return false;
    }
    std::size_t received(PacketId type) const {
        return static_cast<std::size_t>(server.countReceived(packetId(type)));
    }
    bool answered(PacketId type, std::size_t count) {
        const bool sent =
            waitFor([&] { return received(type) >= count && !client.isShown(eUI::UI_WAITINGLAYER); });
        waitFor([] { return false; }, 0.3);
        return sent;
    }
    void setCoupons(double amount) {
        devserver::RoleState* state = server.roleState(*server.latestSession(devserver::Side::Game));
        ASSERT_NE(state, nullptr);
        state->money[RewardType::unbind] = amount;
        PlayerData::get().MoneyBag[RewardType::unbind] = amount;
    }
    void setMoney(std::uint32_t type, double amount) {
        devserver::RoleState* state = server.roleState(*server.latestSession(devserver::Side::Game));
        ASSERT_NE(state, nullptr);
        state->money[type] = amount;
        PlayerData::get().MoneyBag[type] = amount;
    }
    devserver::ActivityPagesState& pages() { return server.featureState<devserver::ActivityPagesState>(); }

    std::vector<WindowId> shown;
};
