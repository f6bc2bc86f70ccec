#pragma once

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"

#include <string>
#include <vector>

// The hero picker `UI_MIRROR_FROM_SELECT`: one cell per hero that may be converted; a cell's select button
// makes it the source and opens the target window.
class MirrorSelectFromKnightUI : public GameUI {
  public:
    static constexpr const char* kLayout = "mirror_knight_select";

    std::size_t cellCount() const { return heroes_.size(); }
    const std::string& cellUuid(std::size_t index) const { return heroes_.at(index)->data.uuid; }
    // The cell's select button.
    void choose(std::size_t index);

  private:
    void build() override;
    void drawCell(engine::Node& cell, const bag::HeroRecord& hero, std::size_t index);

    std::vector<bag::HeroPtr> heroes_;
    std::vector<engine::Node::Ptr> cells_;
};
