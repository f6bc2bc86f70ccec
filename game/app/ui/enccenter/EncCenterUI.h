#pragma once

// The reward centre `EncCenterUI` (`UI_EncCenter`): one row per pending record (title, age, description, its
// rewards and a claim button) and a claim-all button that works once per opening. The rows are the pool's
// own list, so a removal in the pool shows here.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/enccenter/EncCenterEvents.h"

#include "engine/ui/ListView.h"

class EncCenterUI : public GameUI {
  public:
    static constexpr const char* kLayout = "giftmail_GiftMailLayer.csb";
    static constexpr std::int64_t kCountText = 110229;

    void onShow(const UIArgs& args) override;
    void claim(std::size_t position);
    void claimAll();
    engine::ui::ListView* list() const { return widgets_->list; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::ui::Widget> claimAll;
    };
    void build() override;
    void reload();
    void fillRow(engine::Node& row, std::size_t position);
    void showReward(const evt::ENCCENTER_SHOW_REWARD& claimed);
    void showAllRewards();

    std::optional<Widgets> widgets_;
    engine::Node::Ptr rowTemplate_;
    engine::Node::Ptr itemTemplate_;
};
