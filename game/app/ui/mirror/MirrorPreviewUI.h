#pragma once

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>
#include <string>

// The hero conversion preview `UI_MIRROR_PREVIEW`: the source hero beside the target definition with the
// source's whole development, one growth branch per tab. It reads the manager's choice once and sends
// nothing.
class MirrorPreviewUI : public GameUI {
  public:
    static constexpr const char* kLayout = "mirror_preview";
    static constexpr int kTabs = 6;

    // What a side's property lines read for a tab: caption, value, the four attribute lines and the two
    // skill names ("" for a hidden line).
    struct SideView {
        std::string caption;
        std::string value;
        std::array<std::string, 4> attrs{};
        std::array<std::string, 2> skills{};
        std::string awakening;
    };

    void init(const UIArgs& args) override;

    int shownTab() const { return shownTab_; }
    SideView viewFor(int tab, int side) const;
    void showTab(int tab);

  private:
    struct ItemSlot {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::ImageView> bg;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
    };
    struct Side {
        WidgetRef<engine::ui::Text> caption;
        WidgetRef<engine::ui::Text> value;
        std::array<WidgetRef<engine::ui::Text>, 4> attrs;
        std::array<WidgetRef<engine::Node>, 2> skillLines;
        std::array<WidgetRef<engine::ui::Text>, 2> skillNames;
        std::array<WidgetRef<engine::ui::Text>, 2> skillLevels;
        WidgetRef<engine::Node> prop;
        WidgetRef<engine::Node> awaken;
        WidgetRef<engine::ui::Text> awakenText;
        std::array<WidgetRef<engine::ui::ImageView>, 7> stars;
        std::array<ItemSlot, 4> items;
    };
    struct Widgets {
        std::array<WidgetRef<engine::ui::Widget>, kTabs> tabs;
        std::array<WidgetRef<engine::ui::Text>, kTabs> tabTitles;
        std::array<Side, 2> sides;
    };

    void build() override;
    const gamedata::PartnerBaseRow* sideRow(int side) const;
    void drawAwakeningItems(Side& side, int s);
    void drawHeader(WidgetBinder& binder, const std::string& panel, int side);

    std::optional<Widgets> widgets_;
    bag::HeroPtr source_;
    const gamedata::PartnerBaseRow* target_ = nullptr;
    int shownTab_ = 0;
};
