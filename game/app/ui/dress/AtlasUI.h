#pragma once

#include "app/public/config/AttrMap.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <vector>

// The outfit atlas `UI_Atlas`, the outfit hub's fourth tab: one card per outfit set and a last placeholder
// card, under the collected-set bonus of every complete set. Built once when made; each showing only slides
// the first cards in again.
class AtlasUI : public GameUI {
  public:
    static constexpr const char* kLayout = "dress_BookLayer";
    static constexpr std::int64_t kTextComplete = 110684;

    void onShow(const UIArgs& args) override;

    // The sum of what the complete sets give: their attributes, and for orange and up the bonus rows up to
    // the set's breakthrough level.
    static gamedata::AttrMap collectedBonus();
    const gamedata::AttrMap& bonus() const { return bonus_; }
    std::size_t cardCount() const { return cards_.size(); }
    std::size_t expandedRows() const { return expandedRows_.size(); }
    bool noAttrShown() const { return widgets_->noAttr->isVisible(); }
    bool moreShown() const { return widgets_->more->isVisible(); }
    void toggleExpanded(bool expanded);

  private:
    struct Widgets {
        WidgetRef<engine::ui::ScrollView> scroll;
        WidgetRef<engine::Node> cardModel;
        WidgetRef<engine::Node> omit;
        WidgetRef<engine::Node> explicitOnes;
        WidgetRef<engine::Node> noAttr;
        WidgetRef<engine::ui::Widget> more;
        WidgetRef<engine::Node> rowModel;
    };
    void build() override;
    void drawPanels();
    void drawCard(engine::Node& card, std::int64_t setId, std::size_t index);

    gamedata::AttrMap bonus_;
    std::optional<Widgets> widgets_;
    std::vector<engine::Node::Ptr> cards_;
    std::vector<engine::Node::Ptr> expandedRows_;
};
