#pragma once

// The recruitment result windows: `ZhaoJiangResultUI` (`UI_ZhaoJiangResult`, one hero revealed, with the
// again draw after a recruit) and `TenResultUI` (`UI_TenResultUI`, heroes revealed one by one on a board of
// twelve panels, with a second page). Both close the recruitment window when their result comes and clear
// the store's recruit flag when they go.

#include "app/ui/GameUI/GameUI.h"

#include "engine/armature/Armature.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <optional>
#include <vector>

class ZhaoJiangResultUI : public GameUI {
  public:
    static constexpr const char* kLayout = "shop_ShopDropInfoTextLayer.csb";
    static constexpr const char* kRevealEffect = "effect_cloud";
    static constexpr int kRevealSound = 299;
    // The intro's lead before the hero shows; an again draw skips it.
    static constexpr double kIntroSeconds = 1;
    static constexpr float kBottomHiddenY = -400;

    // Set by the again button; the next reveal of any instance starts without the intro.
    static bool skipIntro();

    void onHide() override;
    engine::ui::Widget* getBackBtn() const { return widgets_->close; }
    // The again button acts once the bottom panel has slid in.
    bool againEnabled() const { return againEnabled_; }
    // The again draw is short of diamonds (the premium pool without tokens).
    bool againShort() const { return short_; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> effectHost;
        WidgetRef<engine::ui::Widget> hero;
        WidgetRef<engine::Node> namePanel;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::ImageView> faction;
        WidgetRef<engine::ui::ImageView> occupation;
        WidgetRef<engine::ui::Widget> info;
        WidgetRef<engine::Node> bottom;
        WidgetRef<engine::Node> priceLine;
        WidgetRef<engine::ui::Text> price;
        WidgetRef<engine::Node> tokenLine;
        WidgetRef<engine::ui::Text> token;
        WidgetRef<engine::Node> discount;
        WidgetRef<engine::Node> notice;
        WidgetRef<engine::ui::Text> noticeText;
        WidgetRef<engine::Node> tip;
        WidgetRef<engine::ui::Widget> close;
    };

    void build() override;
    void teardown() override;
    void onResult(std::int64_t hero, int kind);
    void reveal();
    void onPools();
    void again();
    void hideHero();

    std::optional<Widgets> widgets_;
    engine::Armature::Ptr effect_;
    float bottomY_ = 0;
    std::int64_t hero_id_ = 0;
    int kind_ = 0;
    bool updatePending_ = false;
    bool againEnabled_ = false;
    bool short_ = false;
    bool tapCloses_ = false;
};

class TenResultUI : public GameUI {
  public:
    static constexpr const char* kLayout = "shop_ShopDropInfoTextLayer_10.csb";
    static constexpr const char* kRevealEffect = "effect_zhaomu_xin";
    static constexpr int kRevealSound = 299;
    static constexpr std::size_t kPanels = 12;
    // From the list's arrival to the first reveal.
    static constexpr double kLeadSeconds = 1.5;

    // The board panel (1-based) of a hero's rank on a page of that many heroes: a page of exactly ten leaves
    // panels 4 and 5 empty.
    static std::size_t panelFor(std::size_t rank, std::size_t pageSize);
    // Rare heroes (quality 4 and above) take the first ranks, each group shuffled.
    static std::vector<std::int64_t> rankOrder(const std::vector<std::int64_t>& heroes);

    enum class Stage { Waiting, Revealing, PageEnd, ShowEnd };
    Stage stage() const { return stage_; }
    // The heroes of the page in reveal order and how many of them have been revealed.
    const std::vector<std::int64_t>& page() const { return page_; }
    std::size_t revealed() const { return index_; }

    void onHide() override;
    void heartbeat(double seconds) override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> tip;
    };

    struct Panel {
        WidgetRef<engine::Node> node;
        WidgetRef<engine::Node> effectHost;
        WidgetRef<engine::Node> shadow;
        WidgetRef<engine::ui::Widget> hero;
        WidgetRef<engine::ui::Text> name;
        engine::Armature::Ptr effect;
    };

    void build() override;
    void teardown() override;
    void onResult(const std::vector<std::uint32_t>& heroes);
    void startPage(std::vector<std::int64_t> heroes);
    void revealNext();
    void landed(std::size_t panel, std::int64_t hero);
    void advance();
    void waitForTap(Stage stage);
    void tapped();

    std::vector<Panel> panels_;
    std::optional<Widgets> widgets_;
    std::vector<std::int64_t> page_;
    std::vector<std::int64_t> secondPage_;
    std::size_t index_ = 0;
    std::size_t counter_ = 0;
    bool proceed_ = false;
    // Counts reveals, so a stale effect completion does not land a later hero.
    std::uint64_t revealId_ = 0;
    Stage stage_ = Stage::Waiting;
};
