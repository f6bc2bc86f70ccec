#pragma once

// The client against the devserver with the activity centre loaded as the game loads it (the red points and
// the bag before it), on Wednesday 30 December 2026 at 13:00 server time (day 3 of the server week, UTC+8).
// The stored account enters the main scene and every page's sample state arrives with the entry. A page is
// asked for as the activity window asks; a claim that took shows the reward pop-up.

#include "game/login/LoginRoadFixture.h"

#include "app/global/EventManager.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityDataPool.h"

#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ActivityRoadFixture : public LoginRoadFixture {
  protected:
    static constexpr std::int64_t kWednesday1300 = 1798606800;

    void enter() {
        engine::Clock::setFixed(static_cast<double>(kWednesday1300));
        storeAccount("hero001", "246810");
        openLogin();
        ASSERT_TRUE(accountQueried());
        ASSERT_TRUE(client.tap("//Button_login"));
        ASSERT_TRUE(inMainScene());
        ASSERT_TRUE(waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); }))
            << "the burst's replies";
    }
    static bool tipOf(std::int64_t id) {
        const ActivityListEntry* entry = ActivityDataPool::get().findEntry(id);
        return entry != nullptr && entry->tip;
    }
    static bool tipOf(ActivityType kind) { return tipOf(toInt(kind)); }
    static bool anyTip() { return !tipped().empty(); }
    // The ids of the tipped entries, in list order.
    static std::vector<std::int64_t> tipped() {
        std::vector<std::int64_t> ids;
        for (const ActivityListEntry& entry : ActivityDataPool::get().getActivityList()) {
            if (entry.tip) {
                ids.push_back(entry.id);
            }
        }
        return ids;
    }
    // The node and every parent up to the scene visible.
    bool shown(const std::string& path) {
        for (engine::Node* at = client.find(path); at != nullptr; at = at->getParent()) {
            if (!at->isVisible()) {
                return false;
            }
            if (at->getParent() == nullptr) {
                return true;
            }
        }
        return false;
    }
    template <class Page>
    std::shared_ptr<Page> page(ActivityType kind) {
        engine::Node::Ptr added;
        EventManager::registEvent(EVT::ACTIVITY_ADDPANEL,
                                  EventHandler([&added](const evt::ACTIVITY_ADDPANEL& e) { added = e.page; }),
                                  this);
        EventManager::sendEvent(evt::ACTIVITY_INITPANEL{toInt(kind)});
        EventManager::removeObjectAllFunc(EVT::ACTIVITY_ADDPANEL, this);
        if (added && added->getParent() == nullptr) {
            client.scene().addChild(added, 100000);
        }
        return std::dynamic_pointer_cast<Page>(added);
    }
    // Waits for the reward pop-up of a claim that took and closes it.
    bool paid() {
        if (!waitFor([this] { return client.isOpen(eUI::UI_CommonAwardTips); })) {
            return false;
        }
        client.close(eUI::UI_CommonAwardTips);
        return waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); });
    }
};
