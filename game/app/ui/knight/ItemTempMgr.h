#pragma once

#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/knight/Knight.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

// What the next attribute-change popup compares: nothing, a form of the lineup's own windows, or what a
// window of another feature hands it (Knight.h).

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
// `UI_WJAwake`: the hero's attributes before and after an awakening operation, as the inventory reports them.
struct AwakeTemp {
    gamedata::AttrMap old;
    gamedata::AttrMap cur;
    std::string _operate;
};

using TempValue =
    std::variant<std::monostate, KnightLingYuTemp, LingYuLevelTemp, AwakeTemp, knight::AttrTipsLines,
                 knight::AttrTipsHeroBefore, knight::AttrTipsChanges, knight::AttrTipsPurchase>;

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
