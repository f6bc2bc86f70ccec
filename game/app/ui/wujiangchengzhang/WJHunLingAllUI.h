#pragma once

// All soul spirit attributes of a hero `UI_WJHunLingAllUI` (hero record): two lines per type the hero's
// list reaches.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetRef.h"

class WJHunLingAllUI : public GameUI {
  public:
    static constexpr const char* kLayout = "HeroHunLing_AllInfo.csb";

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

  private:
    void build() override;

    bag::HeroPtr hero_;
    struct Widgets {
        WidgetRef<engine::Node> panel;
    };
    std::optional<Widgets> widgets_;
};

// The gold promotion result `UI_WJHunLingOkUI` (hero record): the four attributes before and after the
// promotion. A tap anywhere closes it.
class WJHunLingOkUI : public GameUI {
  public:
    static constexpr const char* kLayout = "HeroHunLingResult.csb";

    void init(const UIArgs& args) override;

  private:
    void build() override;

    bag::HeroPtr hero_;
};
