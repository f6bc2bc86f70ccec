#pragma once

#include "app/public/bagsystem/InventoryEvents.h"
#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/hunbing/HunBingMsg.h"

#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// `UI_HunBingYjUI`: gains several strengthen levels in one fast request. The plan spends stones and fragments
// from the cheapest up, each grade rounded up; whole soul weapons are never spent here. The dialog closes on
// the strengthen reply.
class HunBingYJJLUI : public GameUI {
  public:
    static constexpr const char* kLayout = "equipment_yijian_JingJian";
    static constexpr std::int64_t kTextLevel = 110362;
    static constexpr std::int64_t kTextSpend = 110288;
    static constexpr int kMaterials = 4;

    // Held counts in the order stone 40682, stone 40686, stone 40687, fragment.
    using Held = std::array<std::int64_t, kMaterials>;
    struct Plan {
        // Count to spend per material, in the order of Held.
        Held spend{};
        std::int64_t gained = 0;
        // Levels the spent experience really reaches; may exceed the request.
        std::int64_t levels = 0;
        // What the request carries: only the materials used.
        std::vector<HunBingMsg::FastMaterial> request;
    };
    static constexpr std::array<std::int64_t, kMaterials> kExp = {10, 50, 100, 30};

    // Levels from `level` upward that `experience` pays for, walking `soulwp_qianghua` to its last row.
    static std::int64_t levelsFor(std::int64_t level, std::int64_t experience);
    static Plan plan(std::int64_t level, std::int64_t qhexp, std::int64_t requested, const Held& held,
                     std::int64_t fragment);
    // The highest level reachable with the experience on hand, at most twice the player's level.
    static std::int64_t reachable(std::int64_t level, std::int64_t qhexp, std::int64_t onHand);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    std::int64_t requested() const { return requested_; }
    const Plan& current() const { return plan_; }
    std::int64_t reachableLevel() const { return reachable_; }
    void step(std::int64_t by);
    void confirm();

  private:
    void build() override;
    void draw();
    void closeAnimated();

    std::string uuid_;
    bag::SoulWpPtr record_;
    Held held_{};
    std::int64_t fragment_ = 0;
    std::int64_t reachable_ = 0;
    std::int64_t requested_ = 1;
    Plan plan_;
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::Text> curLevel;
        WidgetRef<engine::ui::Text> targetLevel;
        WidgetRef<engine::ui::Text> count;
        std::array<WidgetRef<engine::ui::Text>, kMaterials> stones;
    };
    std::optional<Widgets> widgets_;
};
