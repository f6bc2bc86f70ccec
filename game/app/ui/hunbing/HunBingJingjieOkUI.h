#pragma once

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include <string>

// `UI_HunBingJinejieOkUI` (sic): celebrates an advance with the soul weapon's display name and passive skill
// before and after, revealed in stages; any touch closes it.
class HunBingJingjieOkUI : public GameUI {
  public:
    static constexpr const char* kLayout = "Hunbing_JingjieOk";

    struct Args {
        bag::SoulWpPtr after;
        bag::SoulWpPtr before;
    };
    // "(" skill name ") " description of the passive skill at the advance level; empty without one.
    static std::string skillText(const bag::SoulWpRecord& record, std::int64_t advance);
    // Name, "+" and plus-number, a blank and the title tag.
    static std::string displayName(const bag::SoulWpRecord& record);

    void init(const UIArgs& args) override;

  private:
    void build() override;

    Args args_;
};

HG_WINDOW_ARGS(UI_HunBingJinejieOkUI, HunBingJingjieOkUI::Args);
