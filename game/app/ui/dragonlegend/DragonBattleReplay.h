#pragma once

#include "app/public/TeamPacket.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The battle log `DragonBattleReplay` (`UI_DRAGON_BATTLEREPLAY`): the player's past team battles, each with
// its result and names and a replay button.
class DragonBattleReplay : public GameUI {
  public:
    static constexpr const char* kLayout = "Dragon_BattleReplay.csb";
    static constexpr int kNames = 5;

    void init(const UIArgs& args) override;
    void recvLogList(const std::vector<pkt::OneTeamLog>& loglist);

  private:
    struct Widgets {
        WidgetRef<engine::ui::ListView> list;
    };
    // A log's cell, bound when the list makes it; its replay button asks for the log at its place.
    struct LogCell {
        WidgetRef<engine::ui::ImageView> left;
        WidgetRef<engine::ui::ImageView> right;
        std::array<WidgetRef<engine::ui::Text>, 2 * kNames> names;
    };

    void build() override;
    void updateData();
    LogCell makeLogCell(engine::Node& item, std::size_t place);
    void updateModelPanelData(const LogCell& cell, const pkt::OneTeamLog& log);
    void updateSate(engine::ui::ImageView* picture, bool won, bool small);
    void updateStringSate(engine::ui::Text* label, bool lost);

    std::vector<pkt::OneTeamLog> logs_;
    std::optional<Widgets> widgets_;
    std::vector<LogCell> cells_;
};
