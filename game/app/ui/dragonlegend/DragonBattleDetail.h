#pragma once

#include "app/public/TeamPacket.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

// The team battle's detail `DragonBattleDetail` (`UI_DRAGON_BATTLEDETAIL`): both teams' members with their
// servers, titles and kills, the MVPs in yellow, the winning side's picture; the first touch opens the
// team battle result window.
class DragonBattleDetail : public GameUI {
  public:
    static constexpr const char* kLayout = "Dragon_BattleDetail.csb";
    static constexpr int kCells = 5;

    void init(const UIArgs& args) override;

  private:
    void build() override;
    void updateData(const std::string& column, const std::vector<pkt::TeamMemberInfo>& members,
                    const std::vector<int>& kills);
    void updateDateCell(WidgetBinder& cell, const pkt::TeamMemberInfo& member, int kills);
    void updateSate(engine::ui::ImageView* picture, bool won);

    bool ownWon_ = true;
    std::vector<std::string> mvps_;
    bool leaving_ = false;
};
