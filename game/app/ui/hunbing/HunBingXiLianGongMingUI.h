#pragma once

#include "app/public/InventoryPacket.h"
#include "app/ui/GameUI/GameUI.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// `UI_HunBingXiLianGongMingUI`: the wash resonances, bonuses for holding a number of wash lines of exactly
// one colour, those the soul weapon meets in green. Built once when it opens.
class HunBingXiLianGongMingUI : public GameUI {
  public:
    static constexpr const char* kLayout = "hunbing_gongming";

    // Some (colour, count) of the condition has at least count lines of exactly that colour; an empty
    // condition is never met.
    static bool meets(const std::map<std::int64_t, std::int64_t>& condition,
                      const std::vector<pkt::WashAttr>& lines);
    // The colour name of the first colour of the condition, blue for an empty one.
    static std::string colourName(const std::map<std::int64_t, std::int64_t>& condition);

    void init(const UIArgs& args) override;
    const std::vector<bool>& met() const { return met_; }

  private:
    void build() override;

    std::string uuid_;
    std::vector<bool> met_;
};
