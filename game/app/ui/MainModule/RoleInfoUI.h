#pragma once

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace evt {
struct CAHNGE_HUI_ZHANG_EVENT;
}

// The player card `UI_RoleInfo`: the player's own figures (name, level, experience, VIP, head with frame and
// badge, combat power, every currency, the three recovering counters with their refill times), and from it
// the rename box, the avatar chooser, the worn title and the badges. It opens in two steps, always in this
// order: open `UI_RoleInfo`, then send `EVT::OPEN_ROLEINFO`, on which the card fills its figures.
class RoleInfoUI : public GameUI {
  public:
    static constexpr const char* kLayout = "common_PopRoleInfoLayer.csb";

    RoleInfoUI();
    ~RoleInfoUI() override;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    // Read-outs: the armed timer of each counter (stamina, energy, war tokens), 0 when none.
    int timerOf(std::size_t counter) const { return timers_.at(counter); }
    std::size_t badgeRowCount() const { return badgeRows_.size(); }
    engine::Node* badgeRow(std::size_t index) const { return badgeRows_.at(index).get(); }

  private:
    struct Counter {
        WidgetRef<engine::ui::Text> value;
        WidgetRef<engine::ui::Text> next;
        WidgetRef<engine::ui::Text> full;
        // The layout's colour of `full`, shown while the counter is not full.
        engine::Color4B fullColour{};
    };
    struct Widgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::LoadingBar> expBar;
        WidgetRef<engine::ui::Text> expValue;
        WidgetRef<engine::ui::TextAtlas> vipDigits;
        WidgetRef<engine::Node> vipGroup;
        WidgetRef<engine::ui::ImageView> vipImage;
        std::array<WidgetRef<engine::ui::Text>, 10> money;
        std::array<Counter, 3> counters;
        WidgetRef<engine::ui::ImageView> head;
        WidgetRef<engine::ui::Button> headButton;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::ImageView> badge;
        WidgetRef<engine::ui::Button> title;
        WidgetRef<engine::ui::ImageView> badgeList;
    };

    void build() override;
    void teardown() override;
    void refresh();
    void fillCounter(std::size_t index, std::optional<std::int64_t> kind);
    void stopTimers();
    void buildBadgeRows();
    void showWornBadge(const std::optional<std::int64_t>& badgeId);
    void onBadgeChanged(const evt::CAHNGE_HUI_ZHANG_EVENT& change);
    void onCloseButton();

    std::optional<std::int64_t> titleId_;
    std::string titleIcon_;

    std::optional<Widgets> widgets_;
    std::string vipImageFile_;
    std::array<int, 3> timers_{};
    engine::Node::Ptr badgeTemplate_;
    std::vector<engine::Node::Ptr> badgeRows_;
};
