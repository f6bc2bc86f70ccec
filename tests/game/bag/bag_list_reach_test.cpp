// The bag's list over the main scene: with the start bar open below it, a tap at the centre of every item
// icon the player sees reaches that icon, at the top of the list and scrolled to its end.

#include "game/login/LoginRoadFixture.h"

#include "app/public/BagPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/ui/GameUI/eUI.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TouchDispatcher.h"
#include "engine/ui/TouchInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kItems[] = {40001U, 40002U, 40003U, 40004U, 40006U, 40100U};

std::string pathOf(const engine::Node& node, const engine::Node* top) {
    std::string path = node.getName();
    for (const engine::Node* up = node.getParent(); up != nullptr && up != top; up = up->getParent()) {
        path.insert(0, up->getName() + "/");
    }
    return path;
}

// What a press at the point reaches before `wanted`, in the dispatcher's order: a touch-enabled widget under
// the point that swallows, or any other listener. Null when `wanted` gets it.
std::shared_ptr<engine::Node> takenBefore(engine::Vec2 point, const engine::Node& wanted) {
    for (const std::shared_ptr<engine::Node>& candidate :
         engine::ui::TouchDispatcher::get().candidatesAt(point)) {
        if (!candidate->isRunning()) {
            continue;
        }
        if (candidate.get() == &wanted || wanted.isAncestorOf(candidate.get())) {
            return nullptr;
        }
        const auto* widget = dynamic_cast<const engine::ui::Widget*>(candidate.get());
        if (widget == nullptr ||
            (widget->isTouchEnabled() && widget->isEnabledInTree() && widget->isVisibleInTree() &&
             widget->hitTest(point) && widget->isSwallowTouches())) {
            return candidate;
        }
    }
    return nullptr;
}

engine::ui::TableView* tableUnder(engine::Node& node) {
    if (auto* table = dynamic_cast<engine::ui::TableView*>(&node)) {
        return table;
    }
    for (const engine::Node::Ptr& child : node.getChildren()) {
        if (engine::ui::TableView* table = tableUnder(*child)) {
            return table;
        }
    }
    return nullptr;
}

// The row index of the cell holding the node, or -1.
long rowOf(const engine::Node& node) {
    for (const engine::Node* at = &node; at != nullptr; at = at->getParent()) {
        if (const auto* cell = dynamic_cast<const engine::ui::TableViewCell*>(at)) {
            return cell->getIdx();
        }
    }
    return -1;
}

class BagListReachTest : public LoginRoadFixture {
  protected:
    void SetUp() override {
        ASSERT_NE(logInToMainCity(), nullptr);
        pkt::SC_InventoryList items;
        items.operate = "updateall";
        for (const std::uint32_t id : kItems) {
            items.items.push_back({id, 3, 0});
        }
        devserver::Session* session = server.latestSession(devserver::Side::Game);
        ASSERT_NE(session, nullptr);
        ASSERT_TRUE(server.send(*session, packetId(PktType::S2C_InventoryList), items));
        // The new character already holds some of them, so every count is waited for.
        ASSERT_TRUE(waitFor([] {
            return std::all_of(std::begin(kItems), std::end(kItems), [](std::uint32_t id) {
                return InventoryData::get().GetItemCount(static_cast<std::int64_t>(ItemShowType::nomalcom),
                                                         id) == 3;
            });
        }));
        ASSERT_TRUE(client.open(eUI::UI_INVENTORY).has_value());
        ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_INVENTORY); }));
        ASSERT_TRUE(idle());
        client.runFor(0.5);
        ASSERT_TRUE(client.isShown(eUI::UI_STARTBAR)) << "the start bar stays open under the bag";
        bag_ = client.window(eUI::UI_INVENTORY);
        ASSERT_TRUE(bag_ && bag_->frameNode);
        table_ = tableUnder(*bag_->frameNode);
        ASSERT_NE(table_, nullptr);
    }

    // The icons whose centre lies inside the list's clip, by row, with what takes their tap when it is not
    // the icon.
    std::vector<long> reachableRows(std::vector<std::string>& faults) {
        std::vector<long> rows;
        std::vector<const engine::Node*> pending{bag_->frameNode.get()};
        while (!pending.empty()) {
            const engine::Node* node = pending.back();
            pending.pop_back();
            if (!node->isVisible()) {
                continue;
            }
            for (const engine::Node::Ptr& child : node->getChildren()) {
                pending.push_back(child.get());
            }
            const auto* icon = dynamic_cast<const engine::ui::ImageView*>(node);
            if (icon == nullptr || icon->getName() != "Image_icon" || !engine::ui::isVisibleOnScreen(*icon)) {
                continue;
            }
            const engine::Vec2 centre = engine::ui::worldCenter(*icon);
            if (!table_->clipContainsWorldPoint(centre)) {
                continue;
            }
            const std::shared_ptr<engine::Node> taker = takenBefore(centre, *icon);
            if (taker) {
                faults.push_back("row " + std::to_string(rowOf(*icon)) + " icon at (" +
                                 std::to_string(int(centre.x)) + ", " + std::to_string(int(centre.y)) +
                                 "): the tap goes to " +
                                 pathOf(*taker, engine::Director::get().getRunningScene()));
            } else {
                rows.push_back(rowOf(*icon));
            }
        }
        return rows;
    }

    std::shared_ptr<GameUI> bag_;
    engine::ui::TableView* table_ = nullptr;
};

TEST_F(BagListReachTest, EveryIconInSightTakesItsTapAtTheTopAndAtTheEndOfTheList) {
    std::vector<std::string> faults;
    const std::vector<long> top = reachableRows(faults);
    EXPECT_NE(std::find(top.begin(), top.end(), 0), top.end()) << "the first row's icon";
    EXPECT_GE(top.size(), 3U) << "the rows in sight at the top";

    table_->jumpToBottom();
    client.step();
    const std::vector<long> end = reachableRows(faults);
    // Scrolled to its end, the last item can be tapped: the list does not leave it under the start bar.
    EXPECT_NE(std::find(end.begin(), end.end(), long(std::size(kItems)) - 1), end.end())
        << "the last row's icon";

    for (const std::string& fault : faults) {
        ADD_FAILURE() << fault;
    }
}

}  // namespace
