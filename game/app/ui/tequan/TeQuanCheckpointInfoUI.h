#pragma once

// The privileged checkpoint info window `TeQuanCheckpointInfoUI` (`UI_TEQQUQAN_POINTINFO_UI`), a dialog the
// auto-sweep plan window opens from a checkpoint row with the player's record of it (`Args`): name,
// guardian, attempts, description, possible drops, stamina, and the gains with the extra that the running
// auto-sweep privileges add.

#include "app/public/DupPacket.h"
#include "app/public/config/DungeonTables.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>

class TeQuanCheckpointInfoUI : public GameUI {
  public:
    static constexpr const char* kLayout = "tequan_fuben_checkpoint_info.csb";
    static constexpr float kFigureScale = 0.6F;

    using Args = pkt::S2C_GetCheckPointInfo;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    // The rates the gains are drawn with.
    double experienceRate() const;
    double silverFactor() const;

  private:
    struct Widgets {
        WidgetRef<engine::Node> bg;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Widget> figure;
        WidgetRef<engine::ui::Text> times;
        WidgetRef<engine::ui::Text> describe;
        WidgetRef<engine::Node> activityNote;
        WidgetRef<engine::ui::ListView> drops;
        WidgetRef<engine::ui::Text> stamina;
        WidgetRef<engine::ui::Text> experience;
        WidgetRef<engine::ui::Text> silver;
        WidgetRef<engine::ui::Text> privilegeExperience;
        WidgetRef<engine::ui::Text> privilegeSilver;
    };

    void build() override;
    void drawHead();
    void drawDrops();
    void drawGains();

    Args record_;
    const gamedata::DupCheckPointRow* row_ = nullptr;
    std::optional<Widgets> widgets_;
    engine::Node::Ptr dropTemplate_;
};

HG_WINDOW_ARGS(UI_TEQQUQAN_POINTINFO_UI, TeQuanCheckpointInfoUI::Args);
