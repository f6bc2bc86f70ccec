#pragma once

#include "app/ui/fightend/Fightend.h"

#include <cstdint>
#include <optional>

// The won master challenge `FinghtEndShenHeWin` (sic, `UI_SHENHE_FIGHTEND_UI`): always the perfect-win grade,
// and the configured rewards of the stage fought (not what the server reported). It takes the stage fought
// from the card state once.
class FinghtEndShenHeWin : public FightEndBaseUI {
  public:
    static constexpr const char* kLayout = "fightend_hstz_win.csb";

    void init(const UIArgs& args) override;
    int getFightResult() const override;
    std::optional<std::int64_t> stage() const { return stage_; }

  protected:
    std::string layoutFile() const override { return kLayout; }
    std::string panelBgName() const override { return "Panel_bg"; }
    void initView() override;

  private:
    std::optional<std::int64_t> stage_;
};
