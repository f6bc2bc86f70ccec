#pragma once

#include "app/global/EventArgs.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/base/Geometry.h"
#include "engine/base/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

// The mode hub (`UI_WanFaUI`), the start bar's fourth tab: thirteen game modes as panels of a vertical list,
// each locked below its function's open level, with its own red point, opening its mode when tapped; above
// the list the strip of quick entries. It follows quick-entry changes from its creation on, also while
// another tab hides it.
class WanFaUI : public GameUI {
  public:
    static constexpr const char* kLayout = "mainscene_zhengzhan.csb";
    static constexpr std::size_t kModeCount = 13;
    // The mode list gives up this much height while the strip shows.
    static constexpr float kStripHeight = 92;
    // Where `getBtn` puts the panel: this far above the list's bottom edge.
    static constexpr float kScrollTargetHeight = 480;
    static constexpr double kEnterSeconds = 0.2;
    static constexpr double kPressSeconds = 0.05;
    static constexpr float kPressScale = 1.1f;

    // When the guide engine hears of a tap on the panel.
    enum class GuideReport { After, Before, AfterOpening, None };

    struct Mode {
        const char* panel;
        const char* key;
        std::int64_t function;
        GuideReport guide;
        bool fromLeft;
    };
    static const std::array<Mode, kModeCount>& modes();

    WanFaUI() = default;
    ~WanFaUI() override;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    // Panel 1 to 13, after scrolling the list to it; null (and no scroll) for any other index.
    engine::Node* getBtn(std::int64_t index);

    // The panel refresh: locks and red points of every panel, in table order.
    void updateData();
    // Draws the strip from the quick-entry registry's display list.
    void updateQuickEntry();
    // The listener of FENZHENG_TOPBTN_UPDATE: strip, panels, then the hub's red point.
    void updateQuickEntry1(const EventArgs& args);

    bool enterAnimPlayFinish() const { return enterAnimPlayFinish_; }
    engine::ui::ListView* modeList() const { return widgets_->modeList; }
    engine::ui::ListView* strip() const { return widgets_->strip; }

  private:
    struct Panel {
        WidgetRef<engine::ui::Layout> root;
        WidgetRef<engine::ui::ImageView> lock;
        WidgetRef<engine::ui::Text> lockText;
        WidgetRef<engine::ui::ImageView> redPoint;
        WidgetRef<engine::ui::ImageView> border;
        WidgetRef<engine::ui::ImageView> picture;
        engine::Vec2 startPosition;
    };

    // A quick entry of the strip; the strip's items are bound the first time they are drawn.
    struct StripItem {
        WidgetRef<engine::Node> effect;
        WidgetRef<engine::ui::Button> button;
        WidgetRef<engine::ui::ImageView> tipImage;
        WidgetRef<engine::ui::Text> tipText;
    };

    void build() override;
    void teardown() override;
    Panel bindPanel(WidgetBinder& list, std::size_t index);
    const StripItem& stripItem(engine::Node& item);
    void onPanelTouch(std::size_t index, engine::ui::TouchEventType touch);
    void runMode(std::size_t index);
    // Runs the mode's action; false when it stopped without opening anything the guide should hear of.
    bool modeAction(std::size_t index);
    bool redPointHolds(std::size_t index) const;
    void playEnterAnimation();
    void postDemonInvasionEntries();
    void postWorldBossEntry();
    void reqRelatedMessage();
    void AdjustListViewSize(bool hasEntries);
    void jumpToSelfPos(const Panel& panel);

    bool enterAnimPlayFinish_ = false;
    bool listening_ = false;
    struct Widgets {
        WidgetRef<engine::Node> topBarNode;
        WidgetRef<engine::ui::ListView> modeList;
        WidgetRef<engine::ui::ListView> strip;
    };
    std::optional<Widgets> widgets_;
    // Filled in mode order when the window is built.
    std::vector<Panel> panels_;
};
