#pragma once

#include "app/public/TeamDupPacket.h"
#include "app/ui/GroupDup/GroupDupTables.h"
#include "app/ui/GroupDup/GroupDupWinRewards.h"
#include "app/ui/fightend/Fightend.h"

#include <cstdint>
#include <optional>
#include <string>

// The won team-dungeon fight `FightEndGroupDupWinUI` (`UI_GROUPDUP_BATTLE_WINUI`, no arguments): the perfect
// win banner, the static panel and the continue hint, with the score and soul crystals of the difficulty,
// the group bonus, the time-limited double and the item rewards. It reads the data pool's result once, at
// creation, and leaves it stored.
class FightEndGroupDupWinUI : public FightEndBaseUI {
  public:
    static constexpr const char* kLayout = "fightend_groupdup_win.csb";
    static constexpr const char* kFirstWinTip = "首次成功挑战，赠送一次奖励次数。";

    using Rewards = GroupDupWinRewards;
    // The row's score and crystals by the result's double and group (GroupDupWinRewards.h).
    static Rewards rewardsOf(const gamedata::GongzhanshenjieRow& row, const pkt::SC_TeamDupResult& result);
    // "+" and the bonus with "(奖励加成20%)" in a group, else "+0(单人挑战无奖励加成)".
    static std::string bonusText(bool group, std::int64_t bonus);

    void init(const UIArgs& args) override;
    int getFightResult() const override;

  protected:
    std::string layoutFile() const override { return kLayout; }
    std::string panelBgName() const override { return "Panel_bg"; }
    void initView() override;
    void onCloseTap() override;

  private:
    void initReward();

    pkt::SC_TeamDupResult result_;
    std::optional<gamedata::GongzhanshenjieRow> cfg_;
};
