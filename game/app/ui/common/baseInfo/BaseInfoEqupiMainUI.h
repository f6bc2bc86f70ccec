#pragma once

// The equipment info window `BaseInfoEqupiMainUI` (`UI_BaseInfoEqupiMain`): an equipment kind on two pages,
// its fragment with the fragment's sources (1) and the equipment with its slot, base and growth attribute,
// suit and description (2). Opened with `Args` (equipment defineid, page). An equipment of quality 7 that
// another equipment upgrades into shows the fragment and sources of the equipment it is upgraded from.

#include "app/public/config/EquipmentTables.h"
#include "app/public/config/ItemTables.h"
#include "app/ui/common/baseInfo/BaseInfoPagedUI.h"

#include <array>
#include <cstdint>
#include <optional>

class BaseInfoEqupiMainUI : public BaseInfoPagedUI {
  public:
    static constexpr const char* kLayout = "BaseInfo_EqupiMain.csb";
    static constexpr int kEquipmentPage = 2;
    static constexpr int kSuitMembers = 4;
    static constexpr int kSuitTiers = 3;
    static constexpr int kValuesPerTier = 2;

    BaseInfoEqupiMainUI();

    std::int64_t equipID() const { return equipID_; }
    std::optional<std::int64_t> fragID() const { return fragID_; }

  protected:
    void initData(std::int64_t defineid) override;
    bool keepPage(int page) const override;
    void buildPage(int page, WidgetBinder& binder) override;
    void fillPage(int page) override;
    FragmentShow fragmentShow() const override;

  private:
    struct SuitMember {
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::ImageView> background;
        WidgetRef<engine::ui::Text> name;
    };
    struct EquipmentPage {
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> slot;
        WidgetRef<engine::ui::ImageView> picture;
        WidgetRef<engine::ui::Text> baseName;
        WidgetRef<engine::ui::Text> baseValue;
        WidgetRef<engine::ui::Text> growthName;
        WidgetRef<engine::ui::Text> growthValue;
        WidgetRef<engine::ui::Text> suitName;
        WidgetRef<engine::ui::Text> describe;
        std::array<SuitMember, kSuitMembers> members;
        std::array<std::array<WidgetRef<engine::ui::Text>, kValuesPerTier>, kSuitTiers> tierValues;
    };

    void fillSuit();

    std::int64_t equipID_ = 0;
    std::optional<std::int64_t> fragID_;
    std::optional<gamedata::CommodityRow> fragData_;
    gamedata::EquipmentBaseRow equipData_;
    // While the equipment page remains.
    std::optional<EquipmentPage> page_;
};
