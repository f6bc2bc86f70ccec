#pragma once

#include "app/public/config/AttrMap.h"
#include "app/ui/GameUI/GameUI.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The god blessings' total attributes `UI_ShenYouAll`: per blessing, the attributes of the highest level at
// or below its stored one whose condition the lineup holds, summed; computed once when the window is made.
class ShenYouAllPro : public GameUI {
  public:
    static constexpr const char* kLayout = "Shen_youAllPro";

    static gamedata::AttrMap totals();
    // The lines as drawn: name and "+value", heaviest attribute first.
    const std::vector<std::pair<std::string, std::string>>& lines() const { return lines_; }
    bool noAttrShown() const { return widgets_->noAttr->isVisible(); }

  private:
    struct Widgets {
        WidgetRef<engine::Node> noAttr;
    };

    void build() override;

    std::vector<std::pair<std::string, std::string>> lines_;
    std::vector<engine::Node::Ptr> rows_;
    std::optional<Widgets> widgets_;
};
