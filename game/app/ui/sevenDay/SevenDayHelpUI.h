#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/sevenDay/SevenDayTypes.h"

#include <string>
#include <vector>

// The opening event's help `SevenDayHelpUI` (`UI_SevenDayHelpUI`, argument the week): the week's help text
// and four featured heroes with a line of their factions and names.
class SevenDayHelpUI : public GameUI {
  public:
    static constexpr const char* kLayout = "day7_HelpLayer.csb";
    static constexpr std::size_t kSlots = 4;

    // The rewards the slots show: the first week's from the last ChengJiang row of day 7's first page, the
    // second week's four fixed heroes.
    static std::vector<sevenday::Reward> featured(bool firstWeek);
    static std::string heroLine(const std::vector<sevenday::Reward>& rewards);

    struct Args {
        bool firstWeek = true;
    };

    void init(const UIArgs& args) override;
    const std::string& shownLine() const { return line_; }

  private:
    void build() override;

    bool week_ = true;
    std::string line_;
};

HG_WINDOW_ARGS(UI_SevenDayHelpUI, SevenDayHelpUI::Args);
