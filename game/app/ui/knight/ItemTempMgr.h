#pragma once

#include "app/public/WanFaPackets.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/ItemRecords.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

// The "temp" value each caller of the attribute-change popup stores before the change, one form per
// calling window.

// `UI_WuJiangChengZhang`: the hero before the level-up request and the reinforcement-domain level then.
struct HeroLevelUpTemp {
    bag::HeroRecord partner;
    std::int64_t lingyuLv = 0;
};
// `UI_Knight` after a reinforcement position (7-12) changed. Positions 1-6 store an empty value.
struct KnightLingYuTemp {
    std::int64_t oldlevel = 0;
    std::int64_t curlevel = 0;
    bool isOpenLingYu = false;
};
// `UI_KnightLingYu`: the domain level it showed and the level now.
struct LingYuLevelTemp {
    std::int64_t Oldlevel = 0;
    std::int64_t Curlevel = 0;
};
// `UI_WJAwake`: the hero's attributes before and after an awakening operation.
struct AwakeTemp {
    gamedata::AttrMap old;
    gamedata::AttrMap cur;
    std::string _operate;
};
// `UI_SacrificeLayer`: the sacrifice type.
struct SacrificeTemp {
    std::int64_t type = 0;
};
// `UI_WJPeiYang`: the change of each attribute (`atk`, `def`, `mdef`, `maxhp`).
struct PeiYangTemp {
    gamedata::AttrMap change;
};
// `UI_WorldBoss`: another player's damage broadcast.
using WorldBossTemp = pkt::SC_MBossBroadcast;
// `UI_ShenYu`: one entry of the faction-recruit result; entry 1 is the one shown.
struct ShenYuRecruitEntry {
    std::int64_t spid = 0;  // a `commoditys` id
    std::int64_t spcount = 0;
    std::int64_t lucky = 0;  // oracle value gained
};
using ShenYuTemp = std::vector<ShenYuRecruitEntry>;

// The temp value: nothing, or the form of one calling window.
using TempValue = std::variant<std::monostate, HeroLevelUpTemp, KnightLingYuTemp, LingYuLevelTemp, AwakeTemp,
                               SacrificeTemp, PeiYangTemp, WorldBossTemp, ShenYuTemp>;

// The snapshot store: a copy of the formation runtime's results and active fate links taken before a lineup
// change, and one free value that the next attribute-change popup compares against. Lives for the whole run:
// the figures it holds belong to the lineup on screen, which the popup reads right after the change.
class ItemTempMgr {
  public:
    static ItemTempMgr& get();

    // Deep copies of every slot's results (1-12) and of the fate links of positions 1-6.
    void sycnFormation(const FormationRuntimeMgr& runtime);
    // Entry 1 of the slot's copied results (the hero's attribute map, the box weapon's for slot 7); empty
    // when the copy holds none.
    const gamedata::AttrMap& getFormation(int slot) const;
    // The copied fate-link ids of a battle position; empty when none were copied.
    const std::vector<std::int64_t>& getYuanFen(int position) const;
    const std::map<int, std::vector<std::int64_t>>& getAllYuanFun() const { return yuanfen_; }

    // Stored as given; the next store replaces it.
    void setTempData(TempValue value) { temp_ = std::move(value); }
    const TempValue& getTempData() const { return temp_; }
    // The temp value as the form a caller stored; null when it holds another form or nothing.
    template <class T>
    const T* tempAs() const {
        return std::get_if<T>(&temp_);
    }

    void reset();

  private:
    ItemTempMgr() = default;

    std::map<int, std::map<int, gamedata::AttrMap>> formation_;
    std::map<int, std::vector<std::int64_t>> yuanfen_;
    TempValue temp_;
};
