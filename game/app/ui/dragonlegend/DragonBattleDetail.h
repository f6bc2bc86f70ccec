#pragma once

#include "app/public/TeamPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/WidgetRef.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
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
    // A member's cell of a column, bound with the layout.
    struct MemberCell {
        WidgetRef<engine::Node> root;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> title;
        WidgetRef<engine::ui::Text> kills;
    };
    using Column = std::array<MemberCell, kCells>;

    void build() override;
    Column bindColumn(WidgetBinder& layout, const std::string& column);
    void updateData(const Column& column, const std::vector<pkt::TeamMemberInfo>& members,
                    const std::vector<int>& kills);
    void updateDateCell(const MemberCell& cell, const pkt::TeamMemberInfo& member, int kills);
    void updateSate(engine::ui::ImageView* picture, bool won);

    bool ownWon_ = true;
    std::vector<std::string> mvps_;
    bool leaving_ = false;
};
