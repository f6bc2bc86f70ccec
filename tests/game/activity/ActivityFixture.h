#pragma once

// A client with the activity folder loaded and a game connection, recording the activity events; sample
// common activities and rows.

#include "support/TestClient.h"

#include "app/global/EventManager.h"
#include "app/public/ActivityPagePacket.h"
#include "app/public/CommonPacketActivity.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/activity/ActivityMsg.h"

#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace activitytest {

inline pkt::ActivityListItem row(std::uint32_t no, EncTabShowType state, std::uint32_t left = 0,
                                 std::uint32_t total = 10) {
    pkt::ActivityListItem item;
    item.no = no;
    item.show = toInt(state);
    item.left = left;
    item.total = total;
    return item;
}

inline pkt::ActivityOneItem activity(std::uint32_t id, ActivityType kind,
                                     std::vector<pkt::ActivityListItem> rows = {}) {
    pkt::ActivityOneItem item;
    item.id = id;
    item.name = "活动" + std::to_string(id);
    item.avttype = static_cast<std::uint32_t>(toInt(kind));
    item.listitem = std::move(rows);
    return item;
}

inline std::vector<std::uint32_t> numbers(const std::vector<pkt::ActivityListItem>& rows) {
    std::vector<std::uint32_t> result;
    for (const auto& item : rows) {
        result.push_back(item.no);
    }
    return result;
}

class ActivityTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client_ = std::make_unique<TestClient>();
        client_->connectGameServer();
    }

    ActivityDataPool& pool() { return ActivityDataPool::get(); }

    // Every payload of the event sent from now on.
    template <class E>
    std::shared_ptr<std::vector<E>> record() {
        auto seen = std::make_shared<std::vector<E>>();
        EventManager::registEvent(EventHandler([seen](const E& payload) { seen->push_back(payload); }), this);
        return seen;
    }

    // A page kind whose page is a fresh layout from each call of its class; `made` counts the calls.
    ActivityPageCreate pageClass(std::shared_ptr<int> made = std::make_shared<int>(0)) {
        return [made] {
            ++*made;
            return engine::ui::Layout::create();
        };
    }

    void hold(std::vector<pkt::ActivityOneItem> activities) {
        pkt::SC_ActivityDataList list;
        list.activitylist = std::move(activities);
        pool().updateCommonActList(list);
    }

    std::unique_ptr<TestClient> client_;
};

}  // namespace activitytest
