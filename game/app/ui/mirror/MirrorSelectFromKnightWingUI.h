#pragma once

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"

#include <vector>

// The wing picker `UI_MIRROR_SELECT_WING`: one cell per unworn wing (a copy taken when the window is made);
// a cell's select button makes it the source, its pair the target, and opens the wing conversion window.
class MirrorSelectFromKnightWingUI : public GameUI {
  public:
    static constexpr const char* kLayout = "mirror_knight_select_wing";
    static constexpr std::size_t kAttrRows = 4;

    void init(const UIArgs& args) override;

    std::size_t cellCount() const { return wings_.size(); }
    const bag::WingRecord& cellWing(std::size_t index) const { return wings_.at(index); }
    void choose(std::size_t index);

  private:
    void build() override;

    std::vector<bag::WingRecord> wings_;
    std::vector<engine::Node::Ptr> cells_;
};
