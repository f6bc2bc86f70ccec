#pragma once

// The battle record `PeakArenaBattleRecordUI` (`UI_PEAKARENA_BATTLE_RECORDUI`, opened with the battle list
// reply's entries): the revealed matches of the current battle phase that have a stored battle, each with a
// replay, all of them or only the player's own. Worked out once, from the state of the moment it opens.

#include "app/public/PeakArenaBetPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/PeakArena/PeakArenaRecordRows.h"
#include "app/ui/PeakArena/PeakArenaRounds.h"

#include <optional>
#include <string>
#include <vector>

class PeakArenaBattleRecordUI : public GameUI {
  public:
    static constexpr const char* kLayout = "peakarena_battleRecordLayer.csb";

    struct Args {
        std::vector<pkt::BattleList> list{};
    };
    struct Record {
        std::string key;
        PeakArenaRounds::Pair pair;
    };
    struct Records {
        std::vector<Record> all;
        std::vector<Record> mine;
        bool isBattle = true;
    };
    // The records of a state, a battle list and the viewing player's id.
    static Records recordsOf(const pkt::SC_TopAreanGetMain& info, const std::vector<pkt::BattleList>& list,
                             const std::string& playerId);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    void showMine(bool mine);
    const Records& records() const { return records_; }
    const std::vector<Record>& shown() const { return *shown_; }
    bool animationShown() const { return widgets_->battleAnim->isVisible(); }
    bool emptyShown() const { return widgets_->empty->isVisible(); }

  private:
    void build() override;
    void draw();

    Args args_;
    Records records_;
    const std::vector<Record>* shown_ = &records_.all;
    struct Widgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::Node> battleAnim;
        WidgetRef<engine::Node> empty;
        WidgetRef<engine::ui::ListView> listView;
        WidgetRef<engine::Node> myButton;
        WidgetRef<engine::Node> allButton;
    };
    std::optional<Widgets> widgets_;
    PeakArenaRecordRows list_;
};

HG_WINDOW_ARGS(UI_PEAKARENA_BATTLE_RECORDUI, PeakArenaBattleRecordUI::Args);
