#pragma once

// The review of past races (`HorseSeeUI`, `UI_HORSE_SEE_UI`): one page per race number in ascending order,
// each with the horses in their finishing places.

#include "app/public/HorseRacePacket.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/PageView.h"

class HorseSeeUI : public GameUI {
  public:
    static constexpr const char* kLayout = "horseSeeLayer.csb";
    static constexpr float kTurnPoints = 20;

    void addHorseList(const pkt::SC_HorseInfoRet& record);
    engine::ui::PageView* pages() const { return widgets_->pages; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> none;
        WidgetRef<engine::ui::PageView> pages;
        WidgetRef<engine::ui::Widget> pageModel;
    };

    void build() override;

    std::optional<Widgets> widgets_;
};
