// The chat shortcut slot floats above the windows: its buttons, all shown, take no tap at the centre
// of a button of the main city, the lineup, the chapter window or a chapter's map, nor of an icon of a full
// bag page.

#include "game/login/LoginRoadFixture.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/public/BagPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/DungeonTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/FubenModule/CheckpointUI.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/chat/Chat.h"
#include "app/ui/common/CommonEvents.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TouchDispatcher.h"
#include "engine/ui/TouchInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// The node's path below `top`, for a fault that names where it is.
std::string pathOf(const engine::Node& node, const engine::Node* top) {
    std::string path = node.getName();
    for (const engine::Node* up = node.getParent(); up != nullptr && up != top; up = up->getParent()) {
        path.insert(0, up->getName() + "/");
    }
    return path;
}

// What a press at the point reaches before `wanted`, asking no handler: in the dispatcher's order, a
// touch-enabled widget under the point that swallows, or any other listener. Null when `wanted` gets it.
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

class ChatSlotTest : public LoginRoadFixture {
  protected:
    void SetUp() override {
        ASSERT_NE(logInToMainCity(), nullptr);
        // Six items of the bag's first page, so that its rows reach down the screen.
        pkt::SC_InventoryList items;
        items.operate = "updateall";
        for (const std::uint32_t id : {40001U, 40002U, 40003U, 40004U, 40006U, 40100U}) {
            items.items.push_back({id, 3, 0});
        }
        devserver::Session* session = server.latestSession(devserver::Side::Game);
        ASSERT_NE(session, nullptr);
        ASSERT_TRUE(server.send(*session, packetId(PktType::S2C_InventoryList), items));
        ASSERT_TRUE(waitFor([] {
            return InventoryData::get().GetItemCount(static_cast<std::int64_t>(ItemShowType::nomalcom),
                                                     40006) == 3;
        }));
        slot_ = client.window(eUI::UI_ChatSlotUI);
        ASSERT_NE(slot_, nullptr) << "the main city opens the chat slot";
        ASSERT_TRUE(waitFor([this] { return visible("//Button_daijinquan"); }))
            << "the devserver offers vouchers, so the voucher button shows";
        EventManager::sendEvent(evt::CHAT_SLOTEVENT{true});
        EventManager::sendEvent(evt::CHAT_LPSLOTEVENT{true});
        for (const char* button : {"//Button_slot", "//Button_lpslot", "//Button_daijinquan"}) {
            ASSERT_TRUE(visible(button)) << button;
        }
    }

    // The widgets of the window that the player can see and tap and whose tap at their centre the chat slot
    // takes, with the slot's button that takes it.
    std::vector<std::string> unreachable(WindowId id, bool (*counts)(const engine::ui::Widget&),
                                         std::size_t& checked) {
        std::vector<std::string> faults;
        const std::shared_ptr<GameUI> window = client.window(id);
        if (!window || !window->frameNode) {
            faults.push_back("the window is not open");
            return faults;
        }
        checked = 0;
        std::vector<const engine::Node*> pending{window->frameNode.get()};
        while (!pending.empty()) {
            const engine::Node* node = pending.back();
            pending.pop_back();
            if (!node->isVisible()) {
                continue;
            }
            for (const engine::Node::Ptr& child : node->getChildren()) {
                pending.push_back(child.get());
            }
            const auto* widget = dynamic_cast<const engine::ui::Widget*>(node);
            if (widget == nullptr || !counts(*widget) || !widget->isTouchEnabled() ||
                !widget->isEnabledInTree() || !engine::ui::isVisibleOnScreen(*widget)) {
                continue;
            }
            // A row scrolled half out of its list has its centre under the clip: no tap can reach it there.
            const engine::Vec2 centre = engine::ui::worldCenter(*widget);
            const auto candidates = engine::ui::TouchDispatcher::get().candidatesAt(centre);
            if (!widget->hitTest(centre) || std::none_of(candidates.begin(), candidates.end(),
                                                         [&](const std::shared_ptr<engine::Node>& candidate) {
                                                             return candidate.get() == widget;
                                                         })) {
                continue;
            }
            ++checked;
            // The start bar over the foot of a list is another matter, the every-window test's.
            if (const std::shared_ptr<engine::Node> taker = takenBefore(centre, *widget);
                taker && slot_->frameNode->isAncestorOf(taker.get())) {
                const engine::Node* scene = engine::Director::get().getRunningScene();
                faults.push_back(pathOf(*widget, window->frameNode.get()) + " at (" +
                                 std::to_string(int(centre.x)) + ", " + std::to_string(int(centre.y)) +
                                 "): the tap goes to " + pathOf(*taker, scene));
            }
        }
        return faults;
    }

    std::shared_ptr<GameUI> slot_;
};

bool isButton(const engine::ui::Widget& widget) {
    return dynamic_cast<const engine::ui::Button*>(&widget) != nullptr;
}

bool isItemIcon(const engine::ui::Widget& widget) {
    return widget.getName() == "Image_icon" && dynamic_cast<const engine::ui::ImageView*>(&widget) != nullptr;
}

TEST_F(ChatSlotTest, TheFloatingButtonsLeaveTheButtonsOfTheWindowsBelowToTheirTaps) {
    struct Case {
        WindowId id;
        const char* what;
        bool (*counts)(const engine::ui::Widget&);
        std::size_t atLeast;
        // Null for the main city, which lies under the others.
        std::function<std::optional<bool>()> open;
    };
    const Case cases[] = {
        {eUI::UI_Main, "the main city's buttons", isButton, 5, nullptr},
        {eUI::UI_INVENTORY, "the bag's item icons", isItemIcon, 5,
         [this] { return client.open(eUI::UI_INVENTORY); }},
        {eUI::UI_Knight, "the lineup's buttons", isButton, 10,
         [this] { return client.open(eUI::UI_Knight); }},
        {eUI::UI_CHAPTER, "the chapter window's buttons", isButton, 3,
         [this] { return client.open(eUI::UI_CHAPTER); }},
        {eUI::UI_CHECKPOINT, "the first chapter's map buttons", isButton, 5,
         [this] {
             return client.open(
                 eUI::UI_CHECKPOINT,
                 CheckpointUI::Args{.dupType = gamedata::eDupType::DT_Normal, .chapterId = 11001});
         }},
    };
    for (const Case& entry : cases) {
        if (entry.open) {
            ASSERT_TRUE(entry.open().has_value()) << entry.what;
        }
        ASSERT_TRUE(waitFor([&] { return client.isShown(entry.id); })) << entry.what;
        ASSERT_TRUE(idle());
        client.runFor(0.5);
        ASSERT_TRUE(client.isShown(eUI::UI_ChatSlotUI)) << "the slot stays over " << entry.what;
        std::size_t checked = 0;
        for (const std::string& fault : unreachable(entry.id, entry.counts, checked)) {
            ADD_FAILURE() << entry.what << ": " << fault;
        }
        EXPECT_GE(checked, entry.atLeast) << entry.what << " that the player can see and tap";
        if (entry.open) {
            client.close(entry.id);
            client.step();
        }
    }
}

// The voucher button floats over the main city screen only: over the bag's rows, the daily tasks' go buttons
// or a talk it would lie on their buttons, so it goes while another window is in front and comes back after.
TEST_F(ChatSlotTest, TheVoucherButtonShowsOverTheMainCityOnly) {
    for (const WindowId id : {eUI::UI_INVENTORY, eUI::UI_DayTask, eUI::UI_Knight}) {
        SCOPED_TRACE(static_cast<int>(id));
        ASSERT_TRUE(client.open(id).has_value());
        ASSERT_TRUE(waitFor([&] { return client.isShown(id); }));
        ASSERT_TRUE(idle());
        EXPECT_FALSE(visible("//Button_daijinquan"));
        EXPECT_TRUE(visible("//Button_slot")) << "the chat bubble stays";
        client.close(id);
        client.step();
        ASSERT_TRUE(waitFor([] { return true; }));
        EXPECT_TRUE(client.isShown(eUI::UI_Main));
        EXPECT_TRUE(visible("//Button_daijinquan")) << "back over the main city";
    }
}

}  // namespace
