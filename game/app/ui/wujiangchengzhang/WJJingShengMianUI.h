#pragma once

// The promotion-talent tree `UI_WJJingShengMianUI` (hero record): the 22 talents of the hero kind's tree in
// ten rows with their connectors; a node opens its talent window, the reset button asks the server what a
// reset returns. It redraws from every record the server sends for the hero.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/wujiangchengzhang/WJJingShengDataPool.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <array>
#include <vector>

class WJJingShengMianUI : public GameUI {
  public:
    static constexpr const char* kLayout = "HeroJingSheng_Main.csb";
    static constexpr int kRows = 10;

    void init(const UIArgs& args) override;

    WJJingShengDataPool::NodeState stateOf(std::int64_t position) const;
    int armOf(int connector) const;
    const WJJingShengDataPool::TalentMap& talents() const { return talents_; }

  private:
    struct Node {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::Node> bubbleLeft;
        WidgetRef<engine::Node> bubbleRight;
        WJJingShengDataPool::NodeState state = WJJingShengDataPool::NOT_ACTIVATED;
    };
    struct Connector {
        std::vector<WidgetRef<engine::ui::ImageView>> segments;
        int arm = 0;
    };

    void build() override;
    void take(const bag::HeroPtr& hero);
    void refreshNodes();
    void colourConnectors();

    bag::HeroPtr hero_;
    const WJJingShengDataPool::TalentTree* tree_ = nullptr;
    WJJingShengDataPool::TalentMap talents_;
    // Filled in position order when the window is built.
    std::vector<Node> nodes_;
    std::array<Connector, WJJingShengDataPool::kConnectors> connectors_{};
};
