#pragma once

// The past champions `PeakArenaLastWinnerUI` (`UI_PEAKARENA_LAST_WINNERUI`, opened with the reply's winner
// list): one row per earlier tournament; a row's button asks for that champion's formation, which shows on
// the detail page until its close button brings the list back.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/PeakArena/PeakArenaEvents.h"
#include "app/ui/PeakArena/PeakArenaView.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <optional>
#include <vector>

class PeakArenaLastWinnerUI : public GameUI {
  public:
    static constexpr const char* kLayout = "peakarena_lastWinnerLayer.csb";

    struct Args {
        std::vector<pkt::TopArenaPlayerData> list{};
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void onChampion(const evt::PEAKARENA_UPDATE_LASTCHAMPION& champion);

    std::size_t rows() const { return widgets_->listView->getItemCount(); }
    bool detailShown() const { return widgets_->page->isVisible(); }
    std::string detailName() const { return widgets_->pageName->getString(); }

  private:
    void build() override;

    Args args_;
    struct Widgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::ListView> listView;
        WidgetRef<engine::Node> page;
        WidgetRef<engine::ui::Widget> pageHero;
        WidgetRef<engine::ui::Text> pageName;
    };
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_PEAKARENA_LAST_WINNERUI, PeakArenaLastWinnerUI::Args);
