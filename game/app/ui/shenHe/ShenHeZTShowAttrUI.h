#pragma once

#include "app/public/config/AttrMap.h"
#include "app/ui/GameUI/GameUI.h"

#include <cstddef>

// A list of attributes `ShenHeZTShowAttrUI` (`UI_SHENHE_ZTATTR_UI`, argument an attribute map), two to a
// row; a touch anywhere closes it.
class ShenHeZTShowAttrUI : public GameUI {
  public:
    static constexpr const char* kLayout = "shenhe_AttrAdditionLayer.csb";

    void init(const UIArgs& args) override;
    std::size_t rowsShown() const { return rows_; }

  private:
    void build() override;

    gamedata::AttrMap attributes_;
    std::size_t rows_ = 0;
};
