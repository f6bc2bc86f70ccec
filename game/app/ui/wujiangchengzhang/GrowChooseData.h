#pragma once

// `GrowChooseData`: the growth material candidates of the three developments that feed items (heroes for the
// level-up tab, treasures, soul tools), rebuilt whenever a target uuid is given, and their usable subsets for
// automatic selection. Entries are the inventory's own records.

#include "app/public/bagsystem/ItemRecords.h"

#include <string>
#include <tuple>
#include <vector>

class GrowChooseData {
  public:
    static GrowChooseData& get();

    template <class Ptr>
    struct Usable {
        bool any = false;
        bool usable = false;
        std::vector<Ptr> list;
    };

    const std::vector<bag::HeroPtr>& getKnightData(const std::string& target);
    const std::vector<bag::FabaoPtr>& getTreasureData(const std::string& target);
    const std::vector<bag::SoulToolPtr>& getSoulToolData(const std::string& target);
    Usable<bag::HeroPtr> checkUsableKnight(const std::string& target);
    Usable<bag::FabaoPtr> checkUsableTreasure(const std::string& target);
    Usable<bag::SoulToolPtr> checkUsableSoulTool(const std::string& target);
    void initKnightData(const std::string& target);
    void initTreasureData(const std::string& target);
    void initSoulToolData(const std::string& target);

  private:
    std::vector<bag::HeroPtr> _knightData;
    std::vector<bag::FabaoPtr> _treasureData;
    std::vector<bag::SoulToolPtr> _soulToolData;
};
