#pragma once

// The awakening preview `UI_AwakePreview`: the four items of each of the next seven awakening levels of the
// hero, with the count held. `OPEN_WJJX_DATA` gives it the hero and, without one, refreshes the list.

#include "app/public/bagsystem/InventoryEvents.h"
#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetRef.h"

#include "engine/ui/ListView.h"

class AwakePreview : public GameUI {
  public:
    static constexpr const char* kLayout = "heroJueXingItemPreview.csb";
    static constexpr std::int64_t kLevels = 7;

    void onShow(const UIArgs& args) override;

    std::size_t rowCount() const { return widgets_ ? widgets_->list->getItemCount() : 0; }

  private:
    void build() override;
    void onHero(const evt::OPEN_WJJX_DATA& data);
    void fill();

    bag::HeroPtr hero_;
    struct Widgets {
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::Node> panel;
    };
    std::optional<Widgets> widgets_;
    engine::Node::Ptr rowTemplate_;
};
