#pragma once

#include "app/public/KFPacket.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>

// The points-match window `JiFenSaiUI` (`UI_JIFEN`): up to three targets of other servers, weakest first,
// with the player's camp rank, points and challenges; target refreshes, challenge purchases and fights; the
// four camps' final standing once the match is over.
class JiFenSaiUI : public GameUI {
  public:
    static constexpr const char* kLayout = "cross_server_jifen.csb";
    static constexpr const char* kAppearEffect = "effect_liumangxing_guang";
    static constexpr int kTopBarStyle = 1;
    static constexpr double kPaidRefreshPrice = 10;
    static constexpr float kFigureScale = 0.68f;
    static constexpr std::size_t kTargetPanels = 3;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void onHide() override;
    void heartbeat(double seconds) override;
    void refreshBaseInfo();
    void refreshTargets(bool animate);
    void showJifenResult();
    void tryBuyTimes();
    void updateRedPoint();
    void touchTarget(std::size_t index);
    void touchRefresh();
    // The coupons of `count` more challenges after `buytimes` bought today.
    static double calcBuyPrice(std::int64_t count);
    static std::int64_t calcZhengbadian(double power);

  private:
    struct TargetPanel {
        WidgetRef<engine::ui::Widget> root;
        WidgetRef<engine::ui::Text> server;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> power;
        WidgetRef<engine::ui::ImageView> camp;
        WidgetRef<engine::ui::ImageView> figure;
        WidgetRef<engine::Node> pedestal;
        WidgetRef<engine::Node> info;
        WidgetRef<engine::Node> beaten;
        WidgetRef<engine::Node> defeat;
        WidgetRef<engine::ui::Text> points;
        WidgetRef<engine::Node> effect;
    };
    struct CampPlate {
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> server;
    };
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::Node> infoPanel;
        WidgetRef<engine::Node> resultPanel;
        WidgetRef<engine::Node> freeRefresh;
        WidgetRef<engine::ui::Text> freeCount;
        WidgetRef<engine::Node> paidRefresh;
        WidgetRef<engine::ui::Button> refresh;
        WidgetRef<engine::ui::Text> battleTimes;
        WidgetRef<engine::ui::Text> rank;
        WidgetRef<engine::ui::Text> zhengbadian;
        WidgetRef<engine::ui::Text> jifen;
        WidgetRef<engine::Node> endCaption;
        WidgetRef<engine::ui::Text> endTime;
        WidgetRef<engine::Node> winRed;
        WidgetRef<engine::ui::Text> resultTip;
        std::array<TargetPanel, kTargetPanels> targets;
        std::array<CampPlate, 4> plates;
    };

    void build() override;
    void teardown() override;
    void initTarget(TargetPanel& panel, const pkt::KFTargetItem& item, bool animate);
    void setRefreshEnabled(bool enabled);
    void onRefresh(bool animate);
    void onBuy(double total, std::int64_t count);

    std::optional<Widgets> widgets_;
    bool redrawOnShow_ = false;
    // The automatic refresh goes once until a live target shows again: a server that keeps answering with
    // no live target would otherwise raise this window and be asked again for ever.
    bool autoRefreshSent_ = false;
};
