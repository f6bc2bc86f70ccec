#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/scene/SceneServices.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// One reward on the client: a reward type, the rewarded item's definition id and the amount.
struct RewardEntry {
    int type = 0;
    int defineid = 0;
    std::int64_t count = 0;
    bool operator==(const RewardEntry&) const = default;
};

// The reward popup `UI_CommonAwardTips`. Up to four rewards slide into the middle of the screen, stay, slide
// out, and the window closes by itself: 1.4 s, or 2.9 s when a chest animation of the colour plays first.
class CommonAwardTips : public GameUI {
  public:
    static constexpr const char* kLayout = "common_SystemGoodsPopWindowsLayer.csb";
    static constexpr std::size_t kSlots = 4;
    static constexpr double kMoveSeconds = 0.3;
    static constexpr double kStaySeconds = 0.8;
    static constexpr double kChestSeconds = 1.5;
    static constexpr const char* kFragmentMark = "common/icon_suipian.png";

    static RewardEntry make(int type, int defineid, std::int64_t count) { return {type, defineid, count}; }
    // The wire records, copied field by field.
    static std::vector<RewardEntry> fromWire(const std::vector<pkt::OneReward>& rewards);
    // The slots (1 to 4) shown for a number of rewards.
    static std::vector<int> visibleSlots(std::size_t rewards);
    static std::string titleFor(bool recharge, int titleKind);
    // What a reward shows as: the listed id and show type, icon, name, quality, its frame and the fragment
    // mark. The dialogs' module installs it as the scene's reward display.
    static SceneServices::RewardDisplay displayOf(int rewardType, int defineid);

    struct Args {
        std::vector<RewardEntry> rewards{};
        bool recharge = false;
        // 2 and 3 name their own titles.
        int titleKind = 0;
        // A chest of this quality opens first; 0 for none.
        int chestColour = 0;
    };

    struct Display {
        SceneServices::RewardDisplay item;
        std::string count;
        int rewardType = 0;
        int oldid = 0;
    };

    void init(const UIArgs& args) override;
    void refreshDisplayInfo();
    void playAction();
    void onCleanup();

    const std::vector<Display>& displays() const { return displays_; }

  private:
    struct Slot {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> plate;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> count;
    };
    struct Widgets {
        WidgetRef<engine::ui::Text> title;
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::Widget> panelRoot;
        WidgetRef<engine::Node> beganPos;
        WidgetRef<engine::Node> endPos;
        std::array<Slot, kSlots> slots;
    };

    void build() override;

    Args args_;
    std::vector<Display> displays_;
    std::vector<int> slots_;
    bool withChest_ = false;
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_CommonAwardTips, CommonAwardTips::Args);
