#pragma once

#include "app/public/WanFaPackets.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/knight/Knight.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

// The "temp" value (`TempValue`, one form per calling window) is declared with the lineup's public header.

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
