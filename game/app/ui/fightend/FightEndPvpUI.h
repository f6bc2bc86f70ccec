#pragma once

#include "app/public/ArenaPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/SubmitArenaPacket.h"
#include "app/ui/fightend/Fightend.h"

#include <cstdint>
#include <string>

// The result windows of the fights against other players and of the treasure snatch. Each reads the record
// of its fight from the starting feature's pool when it is added; the dispatch opens the windows whose
// record it guards only when the record is there, so a missing one is logged and shows as nothing gained.

// What a ranked-arena result gave: coins, prestige and experience, 0 for a kind the reward list lacks.
struct ArenaAmounts {
    std::uint32_t coins = 0;
    std::uint32_t prestige = 0;
    std::uint32_t exp = 0;
    static ArenaAmounts of(const pkt::S2C_ArenaEnterBattle& result);
};

// Both ranked-arena windows: the record of the last challenge and its amounts.
class FightEndArenaResultUI : public FightEndBaseUI {
  public:
    static constexpr const char* kDoubleNote = "（活动翻倍中！）";
    // The prestige note while the arena's double-prestige activity runs; empty otherwise.
    static std::string doublePrestigeNote();

  protected:
    std::string cellPanel() const override { return "Panel_root"; }
    std::string panelBgName() const override { return "Panel_bg"; }
    void readRecord();
    // Coins, then prestige with the note, then the experience text.
    void addAmountCells(const std::string& exp);

    pkt::S2C_ArenaEnterBattle result_;
    std::string targetName_;
    ArenaAmounts amounts_;
};

class FightEndArenaWinUI : public FightEndArenaResultUI {
  public:
    int getFightResult() const override;

  protected:
    std::string layoutFile() const override { return "fightend_arena_win.csb"; }
    void initView() override;
    void onCloseTap() override;
};

class FightEndArenaLoseUI : public FightEndArenaResultUI {
  public:
    int getFightResult() const override;

  protected:
    std::string layoutFile() const override { return "fightend_arena_lose.csb"; }
    void initView() override;
};

// Both season-arena windows: the opponent, the player's grade and points.
class FightEndGenericArenaWinUI : public FightEndBaseUI {
  public:
    int getFightResult() const override;

  protected:
    std::string layoutFile() const override { return "fightend_GenericArena_win.csb"; }
    std::string cellPanel() const override { return "Panel_root"; }
    std::string panelBgName() const override { return "Panel_bg"; }
    void initView() override;
    virtual bool isWinWindow() const { return true; }
};

class FightEndGenericArenaLoseUI : public FightEndGenericArenaWinUI {
  public:
    int getFightResult() const override;

  protected:
    std::string layoutFile() const override { return "fightend_GenericArena_lose.csb"; }
    bool isWinWindow() const override { return false; }
};

// The championship arena shows only the grade.
class FightEndCrossServerArenaWinUI : public FightEndBaseUI {
  public:
    int getFightResult() const override;

  protected:
    std::string layoutFile() const override { return "fightend_cross_server_arena_win.csb"; }
    std::string cellPanel() const override { return "Panel_Container"; }
    void initView() override;
};

class FightEndCrossServerArenaFailedUI : public FightEndCrossServerArenaWinUI {
  public:
    int getFightResult() const override;

  protected:
    std::string layoutFile() const override { return "fightend_cross_server_arena_lose.csb"; }
    void initView() override;
};

// The points match shows the fight's points twice: as points gained and as contest points.
class FightEndJifenWinUI : public FightEndBaseUI {
  public:
    int getFightResult() const override;

  protected:
    std::string layoutFile() const override { return "fightend_jifensai_win.csb"; }
    std::string cellPanel() const override { return "Panel_Container"; }
    void initView() override;
    void addPointCells();
};

class FightEndJifenFailedUI : public FightEndJifenWinUI {
  public:
    int getFightResult() const override;

  protected:
    std::string layoutFile() const override { return "fightend_jifensai_lose.csb"; }
    void initView() override;
};

// The peak road: the win shows the bounties and hands the end of the fight back to the peak road.
class FightEndPeakRoadWinUI : public FightEndBaseUI {
  public:
    int getFightResult() const override;

  protected:
    std::string layoutFile() const override { return "fightend_PeakRoadWin.csb"; }
    std::string panelBgName() const override { return "Panel_bg"; }
    void initView() override;
    void onCloseTap() override;
    void readRecord();

    pkt::S2C_SubmitArenaChallenge result_;
};

class FightEndPeakRoadLoseUI : public FightEndPeakRoadWinUI {
  public:
    int getFightResult() const override;

  protected:
    std::string layoutFile() const override { return "fightend_PeakRoadLose.csb"; }
    void initView() override;
    void onCloseTap() override;
};

// The treasure snatch: the win names the snatched fragment and goes on to the pick card.
class FightEndTreasureWinUI : public FightEndBaseUI {
  public:
    static constexpr const char* kTitle = "title_zhandoujiangli.png";
    int getFightResult() const override;

  protected:
    std::string layoutFile() const override { return "fightend_treasurel_win.csb"; }
    std::string cellPanel() const override { return "Panel_Container"; }
    void initView() override;
    void onCloseTap() override;
    void readRecord();

    pkt::S2C_FabaoMulctPkResult result_;
};

// The snatch defeat borrows the dungeon defeat's layout.
class FightEndTreasureFailedUI : public FightEndTreasureWinUI {
  public:
    int getFightResult() const override;

  protected:
    std::string layoutFile() const override { return "fightend_fuben_normal_lose.csb"; }
    void initView() override;
    void onCloseTap() override;
};
