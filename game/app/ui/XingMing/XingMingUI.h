#pragma once

#include "app/public/bagsystem/InventoryEvents.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The constellation window `UI_XingMingUI`: the strip of the sixteen constellations, one page of five stars
// per constellation (built in order as the player reaches them), and the bottom panel with the next star's
// cost, its attribute text and the light button. The level reply redraws it through updateUI.
class XingMingUI : public GameUI {
  public:
    static constexpr const char* kLayout = "sanguozhi_SanguozhiMainLayer";
    static constexpr std::int64_t kTextShortOfStones = 110062;
    static constexpr std::int64_t kTextAttr = 110233;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void onHide() override;

    void updateUI();
    void onTouchTopItem(std::int64_t n);
    void LightBtnCallback();
    void showAttrLayer();
    void showQualityUp(const evt::SHOW_MAIN_HERO_QUALITY_UP& up);
    engine::ui::Widget* getBtn() const { return widgets_->light; }

    std::int64_t current() const { return current_; }
    std::size_t builtPages() const { return pages_.size(); }
    bool updating() const { return updating_; }
    // What the bottom panel shows: 1 the lit mark, 2 the need line and the light button, 3 the not-open mark.
    int bottomState() const { return bottomState_; }
    bool starLit(std::int64_t n, int star) const;
    bool starHighlighted(std::int64_t n, int star) const;
    bool iconGrey(std::int64_t n) const;

  private:
    struct Widgets {
        WidgetRef<engine::ui::Widget> light;
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::Node> pageHolder;
        WidgetRef<engine::Node> stripHolder;
        WidgetRef<engine::Node> stripModel;
        WidgetRef<engine::Node> litMark;
        WidgetRef<engine::Node> notOpenMark;
        WidgetRef<engine::Node> needPanel;
        WidgetRef<engine::ui::Text> need;
        WidgetRef<engine::ui::Text> info;
        WidgetRef<engine::ui::Text> flyAttr;
        WidgetRef<engine::ui::Widget> attrLayer;
        std::array<WidgetRef<engine::ui::Text>, 4> attrRows;
        WidgetRef<engine::Node> noAttr;
    };
    struct Page {
        engine::Node::Ptr node;
        std::array<WidgetRef<engine::ui::ImageView>, 5> stars;
        std::array<WidgetRef<engine::ui::Text>, 5> bubbles;
        std::array<WidgetRef<engine::Node>, 5> highlights;
    };
    struct StripEntry {
        engine::Node::Ptr node;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::Text> name;
        bool grey = false;
    };

    void build() override;
    void addPageToPageView(std::int64_t n);
    void setOnePageInfo(Page& page, std::int64_t n);
    void updateBottomPanel();
    void showPage(std::int64_t n);

    std::int64_t level_ = 0;
    std::int64_t current_ = 0;
    bool updating_ = false;
    int bottomState_ = 0;
    std::vector<Page> pages_;
    // The loaded page layouts by name, one each, which the pages are cloned from.
    std::map<std::string, engine::Node::Ptr> pageModels_;
    std::vector<StripEntry> strip_;
    std::optional<Widgets> widgets_;
};
