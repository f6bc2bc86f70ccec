#pragma once

// The wing config computed once from the wing tables: the highest strengthen, breakthrough and refine levels,
// the attribute calculators, the breakthrough test and which development tabs a wing has unlocked. It holds
// no server state, so leaving the main scene leaves it as it is; a new run starts it empty, as its rows
// belong to the loader of the run before.

#include "app/public/bagsystem/BagTables.h"
#include "app/public/config/AttrMap.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class WingDataPool {
  public:
    static WingDataPool& get();

    // The tabs of the wing development window.
    static constexpr int kTabStrengthen = 1;
    static constexpr int kTabRefine = 2;
    static constexpr int kTabFeather = 3;
    static constexpr int kTabAdvance = 4;
    static constexpr int kTabInlay = 5;

    struct TabCheck {
        bool enabled = true;
        std::string tip;
    };

    // Reads the tables again; done once when the wing module loads.
    void initData();
    void reset() { *this = WingDataPool{}; }

    std::int64_t getWingMaxLevel() const;
    std::int64_t getWingMaxTpLevel() const { return wingMaxQhLevel / 10; }
    std::int64_t getWingMaxJlLevel() const { return wingMaxJlLevel; }

    // Base plus strengthen gains of the wing at (level, breakthrough level).
    gamedata::AttrMap calcBasicProp(std::int64_t defineid, std::int64_t level, std::int64_t tplevel) const;
    gamedata::AttrMap calcJinglianProp(std::int64_t defineid, std::int64_t jllevel) const;
    bool isNeedBreakoutWithUuid(const std::string& uuid) const;
    static bool isNeedBreakout(std::int64_t level, std::int64_t tplevel);
    std::vector<const bag::WingsUpstarRow*> getWingUpstarCfg(std::int64_t starType) const;
    TabCheck checkTabEnabled(int tab, const std::string& uuid) const;

    // The strengthen row of (level, breakthrough); null when the table has none.
    const bag::WingsQianghuaRow* qhRow(std::int64_t level, std::int64_t breakthrough) const;
    // The refine experience a wing of the colour needs from `jllevel` - 1 to `jllevel`; 0 without a row.
    std::int64_t jlNeed(std::int64_t jllevel, std::int64_t colour) const;

    // Highest definition id first.
    std::vector<const bag::WingsQianghuaRow*> wingQhCfg;
    std::vector<const bag::WingsUpstarRow*> wingUpstarCfg;
    std::int64_t wingMaxQhLevel = 0;
    std::int64_t wingMaxTpLevel = 0;
    std::int64_t wingMaxJlLevel = 0;
};
