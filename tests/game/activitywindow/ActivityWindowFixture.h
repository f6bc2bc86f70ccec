/*
 * Puts a client into the main scene, swaps the game's activity pages for plain ones and records
 * what the activity window asks for and announces. Handlers registered at set-up fill the request,
 * update and signal records, while the page builders fill the record of built pages. A test
 * registers its pages first, then opens the window, selects entries and lets the client run, and
 * finally compares the records. Positions count from 1 and 0 means "none", because ids depend on
 * the page kinds while the tests reason about places in the list.
 */
#pragma once

// A client in the main scene with the activity centre loaded and pages of its own: each registered kind's
// page is a plain layout named after the kind, and every request and update of the window is recorded.

#include "support/TestClient.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/activity/ActivityEvents.h"
#include "app/ui/activity/ActivityMain.h"

#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace activitywindowtest {

class ActivityWindowTest : public ::testing::Test {
  protected:
    // The recording handlers are registered after the entry to the main scene, so nothing sent
    // during the entry gets into the records. They are registered under this fixture as owner,
    // which is how TearDown finds them again.
    void SetUp() override {
        client_ = std::make_unique<TestClient>();
        client_->connectGameServer();
        client_->enterMainScene();
        EventManager::registEvent(
            EventHandler([this](const evt::ACTIVITY_INITPANEL& request) { requests_.push_back(request.id); }),
            this);
        EventManager::registEvent(
            EventHandler([this](const evt::ACTIVITY_SETUPDATE& update) { updates_.push_back(update.id); }),
            this);
        // The three events share one record, so the tests can check the order in which they were
        // sent as well as their number.
        for (const EvtId signal : {EVT::ACTIVITY_ONHIDE, EVT::ACTIVITY_CLOSE, EVT::ACTIVITY_REMOVEPAGE}) {
            EventManager::registEvent(
                signal, EventHandler([this, signal](const EventArgs&) { signals_.push_back(signal); }), this);
        }
    }

    // The handlers capture this fixture and would outlive it if they stayed registered. They go
    // before the client does, so closing down the client records nothing. An event added in SetUp
    // has to be added to this list too.
    void TearDown() override {
        for (const EvtId signal : {EVT::ACTIVITY_INITPANEL, EVT::ACTIVITY_SETUPDATE, EVT::ACTIVITY_ONHIDE,
                                   EVT::ACTIVITY_CLOSE, EVT::ACTIVITY_REMOVEPAGE}) {
            EventManager::removeObjectAllFunc(signal, this);
        }
        client_.reset();
    }

    // Registers `count` pages in place of the pages the game registered at its start, and rebuilds the list
    // as the entry to the main scene does.
    void registerPages(std::size_t count) {
        for (std::int64_t kind = kFirstActivityKind; kind <= toInt(ActivityType::RedPacketsRank); ++kind) {
            removeActivityByType(static_cast<ActivityType>(kind));
        }
        // At most as many pages as kKinds has entries are registered: asking for 12 gives 10.
        for (std::size_t i = 0; i < count && i < kKinds.size(); ++i) {
            const ActivityType kind = kKinds[i];
            // The builder runs when the window asks for the page, long after this loop, so it
            // takes the kind by value. The kind's number also serves as the entry's id, which lets
            // built_ and requests_ be compared in the same way.
            g_regActivityPage(
                kind,
                [this, kind] {
                    built_.push_back(toInt(kind));
                    auto page = engine::ui::Layout::create();
                    page->setName("page" + std::to_string(toInt(kind)));
                    return engine::Node::Ptr(page);
                },
                toInt(kind), "页" + std::to_string(i + 1));
        }
        // The old list has to be emptied first, otherwise entries of the pages just removed would
        // stay in it next to the new ones.
        ActivityDataPool::get().clearActivityList();
        g_addActivityToList();
    }

    // The single step lets the window come up before it is looked for. The result is null if it
    // did not, so tests check it before use.
    std::shared_ptr<ActivityMain> open() {
        client_->open(eUI::UI_ActivityMain);
        client_->step();
        return client_->window<ActivityMain>(eUI::UI_ActivityMain);
    }
    void openAct(std::int64_t id) {
        EventManager::sendEvent(evt::ACTIVITY_OPENACT{id});
        settle();
    }
    // One second of client time covers the building of pages and the scrolling that a selection
    // starts. Checks made earlier could see the view halfway.
    void settle() { client_->runFor(1.0); }

    // The id of the entry at a list position of the open window.
    std::int64_t idAt(std::size_t position) const { return window()->entries().at(position - 1).id; }
    // Turns the zero-based offset into a position from 1: an entry found at offset 1 gives 2. An
    // id that is not in the list gives 0, which no real entry can have.
    std::size_t positionOf(std::int64_t id) const {
        const auto& entries = window()->entries();
        const auto found = std::find_if(entries.begin(), entries.end(),
                                        [id](const ActivityMain::Entry& e) { return e.id == id; });
        return found == entries.end() ? 0 : static_cast<std::size_t>(found - entries.begin()) + 1;
    }
    // Keeps the order of the ids, so a record of requests becomes a sequence of positions. An id
    // without an entry shows up as 0 and is not dropped.
    std::vector<std::size_t> positions(const std::vector<std::int64_t>& ids) const {
        std::vector<std::size_t> result;
        for (const std::int64_t id : ids) {
            result.push_back(positionOf(id));
        }
        return result;
    }
    // The list positions of the pages in the page view's order (the window tags each page with it).
    std::vector<std::size_t> pageOrder() const {
        std::vector<std::size_t> order;
        for (const engine::Node::Ptr& page : window()->pageView()->getPages()) {
            order.push_back(static_cast<std::size_t>(page->getTag()));
        }
        return order;
    }
    // Keeps the page view's order and looks at each page's own visible flag, so a hidden page is
    // left out although it is still in the view.
    std::vector<std::size_t> shownPages() const {
        std::vector<std::size_t> shown;
        for (const engine::Node::Ptr& page : window()->pageView()->getPages()) {
            if (page->isVisible()) {
                shown.push_back(static_cast<std::size_t>(page->getTag()));
            }
        }
        return shown;
    }
    // The list position of the page the view shows.
    std::size_t inView() const {
        // The index is signed and is held at 0 or above before the cast, since a negative one
        // would turn into a huge unsigned number. A view without a page gives 0.
        const engine::Node* page = window()->pageView()->getPage(
            static_cast<std::size_t>(std::max(0L, window()->pageView()->getCurrentPageIndex())));
        return page == nullptr ? 0 : static_cast<std::size_t>(page->getTag());
    }
    // A missing icon or mark counts as not shown. Where a test expects false, the icon's existence
    // has to be established separately.
    bool markShown(std::size_t position, const char* mark) const {
        const engine::Node* icon = window()->icon(position);
        const engine::Node* node = icon == nullptr ? nullptr : icon->getChildByName(mark);
        return node != nullptr && node->isVisible();
    }
    // Looks the window up again at each call, so the helpers follow a window that was closed and
    // reopened. They use the result without a check and need the window to be open.
    std::shared_ptr<ActivityMain> window() const {
        return client_->window<ActivityMain>(eUI::UI_ActivityMain);
    }
    // Called just before the action under test, so that the expected records hold that action
    // alone.
    void clearRecords() {
        requests_.clear();
        updates_.clear();
        built_.clear();
        signals_.clear();
    }

    // The order is that of registration and of the numbers in the page names. It need not be the
    // order in the window, which is why tests go through idAt and positionOf.
    static inline const std::vector<ActivityType> kKinds{
        ActivityType::Daily,          ActivityType::MaLaSong,     ActivityType::MonthCard,
        ActivityType::NewbiesWelfare, ActivityType::Welfare,      ActivityType::VipGift,
        ActivityType::Mammon,         ActivityType::AdvancedSign, ActivityType::Promotion,
        ActivityType::TimeGift,
    };

    std::unique_ptr<TestClient> client_;
    std::vector<std::int64_t> requests_;
    std::vector<std::int64_t> updates_;
    std::vector<std::int64_t> built_;
    std::vector<EvtId> signals_;
};

}  // namespace activitywindowtest
