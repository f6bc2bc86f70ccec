#pragma once

#include "app/ui/GameUI/GameUI.h"

#include "engine/base/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

// `UI_HunBingTitleUI`: the soul-weapon titles, one per number of wash lines, with the bonuses of those the
// soul weapon has reached in green. Built once when it opens.
class HunBingTitleUI : public GameUI {
  public:
    static constexpr const char* kLayout = "hunbing_touxian";
    // The tag colour of title row n (1 to 10).
    static engine::Color3B tagColour(std::int64_t row);

    void init(const UIArgs& args) override;
    std::size_t rowsShown() const { return rows_; }

  private:
    void build() override;

    std::string uuid_;
    std::size_t rows_ = 0;
};
