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
        engine::Node* panel = nullptr;
        engine::ui::ImageView* icon = nullptr;
        engine::ui::ImageView* frame = nullptr;
        engine::Node* bubbleLeft = nullptr;
        engine::Node* bubbleRight = nullptr;
        WJJingShengDataPool::NodeState state = WJJingShengDataPool::NOT_ACTIVATED;
    };
    struct Connector {
        std::vector<engine::ui::ImageView*> segments;
        int arm = 0;
    };

    void build() override;
    void take(const bag::HeroPtr& hero);
    void refreshNodes();
    void colourConnectors();

    bag::HeroPtr hero_;
    const WJJingShengDataPool::TalentTree* tree_ = nullptr;
    WJJingShengDataPool::TalentMap talents_;
    std::array<Node, WJJingShengDataPool::kNodes> nodes_{};
    std::array<Connector, WJJingShengDataPool::kConnectors> connectors_{};
};
