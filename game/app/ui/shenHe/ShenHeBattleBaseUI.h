#pragma once

#include "app/public/ShenHePacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/shenHe/ShenHeDataPool.h"
#include "app/ui/shenHe/ShenHeTables.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

// The battle bases `ShenHeBattleBaseUI` (`UI_SHENHE_BATTLEBASE_UI`, argument the base map): every base, the
// selected one under the main hero, how it unlocks, and the use of an unlocked one. A new map redraws it and
// keeps the selection.
class ShenHeBattleBaseUI : public GameUI, public ShenHeBattleBaseView {
  public:
    static constexpr const char* kLayout = "shenhe_BattleBaseLayer.csb";
    using BaseMap = std::map<std::int64_t, pkt::battleBaseData>;

    // The pictures' path; the standard base takes the battle's own friendly pedestal.
    static std::string pictureOf(std::int64_t id, const std::string& resource);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void setDataInfo(const BaseMap& bases) override;
    void updateData() override;

    std::int64_t selected() const { return selected_; }
    void select(std::int64_t id);
    void use();
    // "in use", "use" or "locked" for the selected base, as drawn.
    const std::string& stateShown() const { return state_; }

  private:
    void build() override;
    // A base's item in the strip, made, bound and drawn.
    engine::ui::Widget* makeItem(std::int64_t id, const gamedata::ZhandoudizuoRow& row);
    void drawDetails();

    BaseMap bases_;
    std::vector<std::int64_t> ids_;
    std::int64_t selected_ = ShenHeDataPool::kStandardBase;
    std::string state_;
    struct Widgets {
        WidgetRef<engine::Node> strip;
        WidgetRef<engine::Node> itemTemplate;
        WidgetRef<engine::ui::ImageView> bigBase;
        WidgetRef<engine::ui::Text> baseName;
        WidgetRef<engine::ui::Text> desc;
        WidgetRef<engine::ui::ImageView> hero;
        WidgetRef<engine::ui::Text> unlock;
        WidgetRef<engine::ui::Text> progress;
        WidgetRef<engine::Node> inUse;
        WidgetRef<engine::Node> useButton;
        WidgetRef<engine::Node> locked;
    };
    std::optional<Widgets> widgets_;
};
