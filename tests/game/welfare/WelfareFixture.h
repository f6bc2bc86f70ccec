#pragma once

// The client against the devserver with the activity centre's modules loaded: the welfare pages' state
// arrives at the entry to the main scene from the server's fixture (tools/devserver/fixtures/welfare.json).
// The reward pop-up, the not-enough dialog, the chooser, the recharge window and the purchase dialog are
// probes; a page is made as the activity window makes it (ACTIVITY_INITPANEL, answered by ACTIVITY_ADDPANEL).

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServerWelfare.h"

#include "support/ProbeWindow.h"

#include "app/global/EVT.h"
#include "app/public/PacketEnum.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityDataPool.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

// GlobaVar.h clashes with the login fixture's own constants; only the start-up count is needed.
namespace GlobaVar {
void setCountedMaxima(int vipRows, int duanjinRows);
int kGlobalVar_MaxDjLevel();
}  // namespace GlobaVar

class WelfareServerTest : public LoginRoadFixture {
  protected:
    void login(std::optional<std::uint32_t> vipLevel = std::nullopt) {
        server.featureState<devserver::WelfareState>().vipLevel = vipLevel;
        storeAccount("hero001", "246810");
        openLogin();
        ASSERT_TRUE(accountQueried());
        // The start-up counts the VIP levels, and the preview of the next level stops at the top one; the
        // sample vip table lists three levels only, the gift table seven.
        GlobaVar::setCountedMaxima(7, GlobaVar::kGlobalVar_MaxDjLevel());
        for (const WindowId probe : std::initializer_list<WindowId>{
                 eUI::UI_CommonAwardTips, eUI::UI_ShopGoldNotEnough, eUI::UI_SevenDayChoiseUI, eUI::UI_CHARGE,
                 eUI::UI_ShopPurchaseUI}) {
            probeWindow(probe);
        }
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      shown.push_back(static_cast<WindowId>(args.get<int>(0)));
                                  }),
                                  this);
        ASSERT_TRUE(client.tap("//Button_login"));
        ASSERT_TRUE(inMainScene());
        ASSERT_TRUE(waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); }))
            << "the burst's replies";
        if (vipLevel) {
            ASSERT_TRUE(waitFor([&] { return PlayerData::get().getVipLevel() == *vipLevel; }));
        }
    }
    void TearDown() override { EventManager::removeObjectAllFunc(EVT::UI_SHOW, this); }

    // The page the activity window would show for that kind.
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
        return std::dynamic_pointer_cast<Page>(made);
    }

    // Whether the activity list holds the kind, and its tip.
    static const ActivityListEntry* entry(ActivityType kind) {
        return ActivityDataPool::get().findEntry(toInt(kind));
    }
    static bool tipped(ActivityType kind) {
        const ActivityListEntry* found = entry(kind);
        return found != nullptr && found->tip;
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
    std::size_t received(PacketId type) const {
        return static_cast<std::size_t>(server.countReceived(packetId(type)));
    }
    // Waits for the server to have answered the n-th request of that type.
    bool answered(PacketId type, std::size_t count) {
        const bool sent =
            waitFor([&] { return received(type) >= count && !client.isShown(eUI::UI_WAITINGLAYER); });
        // The answer of a request that is not awaited comes a moment later.
        waitFor([] { return false; }, 0.3);
        return sent;
    }
    // Coupons on both sides.
    void setCoupons(double amount) {
        devserver::RoleState* state = server.roleState(*server.latestSession(devserver::Side::Game));
        ASSERT_NE(state, nullptr);
        state->money[RewardType::unbind] = amount;
        PlayerData::get().MoneyBag[RewardType::unbind] = amount;
    }

    std::vector<WindowId> shown;
};
