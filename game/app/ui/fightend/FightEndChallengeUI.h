#pragma once

#include "app/public/DupPacket.h"
#include "app/public/TeamPacket.h"
#include "app/public/WanFaPackets.h"
#include "app/ui/fightend/Fightend.h"

#include <cstdint>
#include <string>
#include <vector>

// The result windows of the challenge and boss modes: the ancient ruins (whose defeat window several modes
// share), the mysterious mine, the tower's extreme challenge and fights, and the guild boss. The ruins, mine
// and tower windows hand the end back to their feature with an event sent right after the battle stop.

// The ruins: the two awards and the beaten target's name in its colour.
class FightEndAncientWinUI : public FightEndBaseUI {
  public:
    static constexpr const char* kLayout = "fightend_Ancient_Win.csb";
    int getFightResult() const override;

  protected:
    std::string layoutFile() const override { return kLayout; }
    std::string panelBgName() const override { return "Panel_bg"; }
    void initView() override;
    void onCloseTap() override;
};

// The common defeat of the ruins, the mine, the card challenge and the team dungeon; it always ends with the
// ruins' event.
class FightEndAncientLoseUI : public FightEndBaseUI {
  public:
    int getFightResult() const override;

  protected:
    std::string layoutFile() const override { return "fightend_Ancient_Lose.csb"; }
    std::string panelBgName() const override { return "Panel_bg"; }
    void initView() override;
    void onCloseTap() override;
};

// A won mine fight: the ruins win layout with only the banner and the continue hint.
class FightEndKuandDongWinUI : public FightEndBaseUI {
  public:
    int getFightResult() const override;

  protected:
    std::string layoutFile() const override { return FightEndAncientWinUI::kLayout; }
    std::string panelBgName() const override { return "Panel_bg"; }
    void initView() override;
    void onCloseTap() override;
};

// Both extreme-challenge windows start their cells when shown, not when added.
class FightEndJXTZUI : public FightEndBaseUI {
  public:
    void onShow(const UIArgs& args) override;

  protected:
    std::string panelBgName() const override { return "Panel_Root"; }
    bool playOnAdd() const override { return false; }
    void refreshDisplayInfo();

  private:
    bool started_ = false;
};

class FightEndJXTZWinUI : public FightEndJXTZUI {
  public:
    void init(const UIArgs& args) override;
    int getFightResult() const override;

  protected:
    std::string layoutFile() const override { return "fightend_jxtz_win.csb"; }
    void initView() override;

  private:
    void initData();
    std::vector<pkt::DupResultItems> rewards_;
};

class FightEndJXTZLoseUI : public FightEndJXTZUI {
  public:
    int getFightResult() const override;

  protected:
    std::string layoutFile() const override { return "fightend_jxtz_lose.csb"; }
    void initView() override;
};

// The forbidden-land tower: an evaluation line, and on a win honour and coins with their bonus outcomes.
class FightEndSJZDWinUI : public FightEndBaseUI {
  public:
    int getFightResult() const override;

  protected:
    std::string layoutFile() const override { return "fightend_sjzd_win.csb"; }
    std::string cellPanel() const override { return "Panel_Container"; }
    void initView() override;
    void onCloseTap() override;
    // The evaluation line with its text, in that quality colour.
    void addEvaluation(const std::string& text, int colour);

  private:
    void addAmount(const std::string& node, const pkt::SC_Sjzd_BattleEnd& reply, std::int64_t kind);
};

class FightEndSJZDLoseUI : public FightEndSJZDWinUI {
  public:
    int getFightResult() const override;

  protected:
    std::string layoutFile() const override { return "fightend_sjzd_lose.csb"; }
    void initView() override;
};

// Every guild-boss fight, won or lost: the damage dealt.
class FightEndLegionBossUI : public FightEndBaseUI {
  public:
    static constexpr const char* kTitle = "txt_zhandoujiesuan.png";
    int getFightResult() const override;

  protected:
    std::string layoutFile() const override { return "fightend_LegionBoss.csb"; }
    std::string cellPanel() const override { return "Panel_Container"; }
    void initView() override;
};

// The end of a five-player team battle, opened by that battle's detail window: the team's grade, the MVPs,
// points and honour with their bonus, the double-reward note and the battles left. The battle playback is
// not involved, so the tap closes it and tells the playing window, without a battle stop.
class FightEndDragonResultUI : public FightEndBaseUI {
  public:
    // The reward record of the last team battle.
    static FightEndDragonRewardUI::Info rewardInfo(const pkt::SC_TeamBattleInfo& battle);
    int getFightResult() const override;

  protected:
    std::string layoutFile() const override { return "fightend_dragon_result.csb"; }
    std::string cellPanel() const override { return "Panel_Container"; }
    void initView() override;
    void onCloseTap() override;
};
