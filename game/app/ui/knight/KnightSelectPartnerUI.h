#pragma once

// The hero picker `KnightSelectPartnerUI` (`UI_KnightSelectPartner`), opened with a lineup position and the
// operate to send ("up" for an empty position, "change" for a filled one): the heroes that may stand there,
// best first, and the lineup change request for the one chosen. Show-all adds the heroes already standing
// in the lineup that could be offered, marked and not choosable.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/knight/LineupPickList.h"
#include "app/ui/knight/LineupPickRules.h"

#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ListView.h"

#include <optional>
#include <string>
#include <vector>

class KnightSelectPartnerUI : public GameUI {
  public:
    static constexpr const char* kLayout = "knight_selectPartner.csb";
    static constexpr std::int64_t kTextFateLink = 110291;
    static constexpr std::int64_t kTextBothPartner = 110292;

    struct Args {
        int position = 2;
        std::string operate = "up";
    };

    void init(const UIArgs& args) override;

    // The select button of a cell (from 1), for guide steps; null past the list.
    engine::ui::Button* getCellBtn(int index) const;
    const std::vector<LineupPick::HeroCandidate>& candidates() const { return candidates_; }
    const Args& request() const { return args_; }

  private:
    void build() override;
    void fill();
    void drawCell(engine::Node& cell, const LineupPick::HeroCandidate& candidate);
    void choose(const std::string& uuid);

    Args args_;
    LineupPickList list_;
    std::vector<LineupPick::HeroCandidate> candidates_;
};

HG_WINDOW_ARGS(UI_KnightSelectPartner, KnightSelectPartnerUI::Args);
