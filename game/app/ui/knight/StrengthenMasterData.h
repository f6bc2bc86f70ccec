#pragma once

// The strengthen master (`StrengthenMasterData`): for each lineup position, the master level of each of the
// five development categories (the highest `qianghuadashi` row of the category whose `needlevel` the
// lowest value of the position's pieces reaches), what the last change did to them, and the display data
// of the strengthen-master window. The formation runtime works its own bonus out from the worn pieces; this
// serves the windows and the development windows' "master level reached" tips.

#include "app/global/helper/HeroRules.h"
#include "app/public/bagsystem/BagTables.h"
#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/knight/Knight.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct MasterRecord {
    // All four equipment slots (weapon, head, gridle, body) hold an item.
    bool activeEquip = false;
    // activeEquip and both treasure slots hold an item.
    bool activeFaBao = false;
    std::vector<bag::EquipPtr> equipData;  // weapon, head, gridle, body; empty unless activeEquip
    std::vector<bag::FabaoPtr> faBaoData;  // attack, defence; empty unless activeFaBao
    MasterLevels level;                    // all five categories
};

// One piece of a group as the window shows it.
struct MasterGood {
    std::int64_t color = 0;
    std::string name;
    std::string icon;
    std::string uuid;
    // "value/need" and value / need × 100 (may pass 100) by block key ("qh", "jl", "cl").
    std::map<std::string, std::string> progressText;
    std::map<std::string, double> percent;
};

struct MasterBlock {
    std::string topTitleText;
    std::string titleText;
    std::string descText;
    std::string leftAttrText;
    std::string rightAttrText;
    std::string leftAlignment = "center";
    std::string rightAlignment = "center";
};

struct MasterShowData {
    std::vector<MasterGood> goods;
    // By block key: "qh", "jl" and, for equipment, "cl".
    std::map<std::string, MasterBlock> desc;
};

// The rows of a level and of the level after it (the category's last row beyond the top); null rows are the
// empty row of level 0 or a category without rows.
struct MasterRows {
    const bag::QianghuadashiRow* current = nullptr;
    const bag::QianghuadashiRow* next = nullptr;
};

class StrengthenMasterData {
  public:
    static StrengthenMasterData& get();

    // Records of every position that holds a hero (the full lineup's step); others are left as they are.
    void initBattleHeroStrengMasterLevel();
    // Rebuilds the position's record and remembers the change; a position without a record gets an empty
    // one and the previous change stays.
    void changeUpdate(int position);
    // Builds the display data of the position (1 when none).
    void updateData(int position = 1);

    std::pair<bool, bool> getActive(int position) const;
    std::pair<bool, bool> getSelectActive() const { return getActive(selectPos_); }
    const MasterShowData& getEquipShowData() const { return equipShowData_; }
    const MasterShowData& getFaBaoShowData() const { return faBaoShowData_; }
    const GlobalFun::MasterData& getCurOperateData() const { return curOperateData_; }
    // New minus old level by category, of the last change that found a record.
    const MasterLevels& getUpgradeData() const { return rangeLevel_; }
    const std::map<int, MasterRecord>& allLevelData() const { return allLevelData_; }
    int selectPos() const { return selectPos_; }

    static MasterRows getCsvDataWithLevel(int category, std::int64_t level);
    // Categories 1, 2 and 5 of four equipment records; 3 and 4 of two treasures.
    static MasterLevels getEquipStrengLevel(const std::vector<bag::EquipPtr>& equipment);
    static MasterLevels getFaBaoStrengLevel(const std::vector<bag::FabaoPtr>& treasures);
    static std::int64_t getMasterLevel(int category, std::int64_t lowest);
    static MasterRecord makeLevelData();
    // The category's rows by level.
    static std::map<std::int64_t, const bag::QianghuadashiRow*> csvData(int category);

    void reset();

  private:
    StrengthenMasterData() = default;

    static MasterRecord buildRecord(int position);

    std::map<int, MasterRecord> allLevelData_;
    MasterLevels rangeLevel_;
    GlobalFun::MasterData curOperateData_;
    int selectPos_ = 1;
    MasterShowData equipShowData_;
    MasterShowData faBaoShowData_;
};
