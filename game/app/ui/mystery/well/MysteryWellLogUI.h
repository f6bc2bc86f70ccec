#pragma once

#include "app/public/MysteryWellPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/common/CheckPageUI.h"

#include "engine/ui/ListView.h"

#include <memory>
#include <optional>
#include <vector>

// The well's log `MysteryWellLogUI` (`UI_MysteryWellLog`): who helped (tab 1) and who stole (tab 2), one row
// per player, each with a button to water back or steal back.
class MysteryWellLogUI : public GameUI, public CheckPageHost {
  public:
    static constexpr const char* kLayout = "mystery_WellLog.csb";

    struct Args {
        std::vector<pkt::OneLogPlayer> logs{};
    };
    // The first entry of each player, helps (`logtype` 0) or the others.
    static std::vector<pkt::OneLogPlayer> listOf(const std::vector<pkt::OneLogPlayer>& logs, bool helps);

    void init(const UIArgs& args) override;
    void onFuncEvent(int index) override;
    int tab() const { return tab_; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::Node> model;
    };

    void build() override;

    Args args_;
    std::vector<pkt::OneLogPlayer> helps_;
    std::vector<pkt::OneLogPlayer> steals_;
    std::shared_ptr<CheckPageUI> tabs_;
    std::optional<Widgets> widgets_;
    int tab_ = 0;
};

HG_WINDOW_ARGS(UI_MysteryWellLog, MysteryWellLogUI::Args);
