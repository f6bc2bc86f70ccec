#pragma once

// The treasure info window `BaseInfoTreasureMainUI` (`UI_BaseInfoTreasureMain`): one fragment of a treasure
// with the fragment's sources (1) and the treasure with its type, base and growth attributes (2). It is keyed
// by the fragment, since a treasure is composed of several: opened with `Args` (fragment defineid, page).
// Closing it by its close button tells the new-player guide, which can point at that button (`getBackBtn`).

#include "app/public/config/EquipmentTables.h"
#include "app/public/config/ItemTables.h"
#include "app/ui/common/baseInfo/BaseInfoPagedUI.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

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
    void initData(std::int64_t defineid) override;
    bool keepPage(int page) const override;
    void buildPage(int page, WidgetBinder& binder) override;
    void fillPage(int page) override;
    FragmentShow fragmentShow() const override;
    void onClosedByButton() override;

  private:
    // Name and value labels, row by row.
    using AttributeRows =
        std::array<std::pair<WidgetRef<engine::ui::Text>, WidgetRef<engine::ui::Text>>, kAttributeRows>;
    struct TreasurePage {
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> type;
        WidgetRef<engine::ui::ImageView> picture;
        WidgetRef<engine::ui::Text> describe;
        AttributeRows base;
        AttributeRows growth;
    };

    void fillAttributes(const gamedata::AttrMap& attributes, const AttributeRows& rows);

    std::int64_t fragID_ = 0;
    std::int64_t treasureID_ = 0;
    gamedata::CommodityRow fragData_;
    gamedata::EquipmentBaseRow treasureData_;
    // While the treasure page remains.
    std::optional<TreasurePage> page_;
};
