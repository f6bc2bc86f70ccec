#pragma once

#include "app/ui/GameUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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
    void build() override;
    void onShow(const UIArgs& args) override;
    void teardown() override;

    // Read-outs: the armed timer of each counter (stamina, energy, war tokens), 0 when none.
    int timerOf(std::size_t counter) const { return counters_.at(counter).timer; }
    std::size_t badgeRowCount() const { return badgeRows_.size(); }
    engine::Node* badgeRow(std::size_t index) const { return badgeRows_.at(index).get(); }

  private:
    struct Counter {
        engine::ui::Text* value = nullptr;
        engine::ui::Text* next = nullptr;
        engine::ui::Text* full = nullptr;
        engine::Color4B fullColour;
        int timer = 0;
    };

    void refresh();
    void fillCounter(std::size_t index, std::optional<std::int64_t> kind);
    void stopTimers();
    void buildBadgeRows();
    void showWornBadge(const std::optional<std::int64_t>& badgeId);
    void onBadgeChanged(const EventArgs& args);
    void onCloseButton();

    std::optional<std::int64_t> titleId_;
    std::string titleIcon_;

    engine::Node::Ptr root_;
    engine::Node* panel_ = nullptr;
    engine::ui::Text* level_ = nullptr;
    engine::ui::Text* name_ = nullptr;
    engine::ui::LoadingBar* expBar_ = nullptr;
    engine::ui::Text* expValue_ = nullptr;
    engine::ui::TextAtlas* vipDigits_ = nullptr;
    engine::ui::ImageView* vipImage_ = nullptr;
    std::string vipImageFile_;
    std::array<engine::ui::Text*, 10> money_{};
    std::array<Counter, 3> counters_{};
    engine::ui::ImageView* head_ = nullptr;
    engine::ui::Button* headButton_ = nullptr;
    engine::ui::ImageView* frame_ = nullptr;
    engine::ui::ImageView* badge_ = nullptr;
    engine::ui::Button* title_ = nullptr;
    engine::ui::ImageView* badgeList_ = nullptr;
    engine::Node::Ptr badgeTemplate_;
    std::vector<engine::Node::Ptr> badgeRows_;
};
