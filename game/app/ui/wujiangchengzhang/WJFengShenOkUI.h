#pragma once

// The stage result of deification `UI_WJFengShenOK` (hero record): the stage before and after and the four
// shares at both levels. A tap anywhere closes it.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"

class WJFengShenOkUI : public GameUI {
  public:
    static constexpr const char* kLayout = "HeroFengShenResult.csb";

    void init(const UIArgs& args) override;

  private:
    void build() override;

    bag::HeroPtr hero_;
};
