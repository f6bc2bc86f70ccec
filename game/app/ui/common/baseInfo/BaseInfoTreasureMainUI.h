#pragma once

// The treasure info window `BaseInfoTreasureMainUI` (`UI_BaseInfoTreasureMain`): one fragment of a treasure
// with the fragment's sources (1) and the treasure with its type, base and growth attributes (2). It is keyed
// by the fragment, since a treasure is composed of several: opened with (fragment defineid, page). Closing it
// by its close button tells the new-player guide, which can point at that button (`getBackBtn`).

#include "app/public/config/EquipmentTables.h"
#include "app/public/config/ItemTables.h"
#include "app/ui/common/baseInfo/BaseInfoPagedUI.h"

#include <cstdint>

class BaseInfoTreasureMainUI : public BaseInfoPagedUI {
  public:
    static constexpr const char* kLayout = "BaseInfo_TreasureMain.csb";
    static constexpr int kTreasurePage = 2;
    static constexpr int kAttributeRows = 2;
    // The format of an attribute value.
    static constexpr std::int64_t kTextAttributeValue = 110233;

    BaseInfoTreasureMainUI();

    std::int64_t fragID() const { return fragID_; }
    std::int64_t treasureID() const { return treasureID_; }

  protected:
    void initData(const UIArgs& args) override;
    bool keepPage(int page) const override;
    void buildPage(int page, engine::Node& pageNode) override;
    void fillPage(int page) override;
    FragmentShow fragmentShow() const override;
    void onClosedByButton() override;

  private:
    void fillAttributes(const gamedata::AttrMap& attributes, const char* nameLabel, const char* valueLabel);

    std::int64_t fragID_ = 0;
    std::int64_t treasureID_ = 0;
    gamedata::CommodityRow fragData_;
    gamedata::EquipmentBaseRow treasureData_;
    engine::Node* page_ = nullptr;
};
