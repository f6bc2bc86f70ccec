#pragma once

// The deification tab `UI_WJFengShen` (hero record as its argument): the share of the current and the next
// deification level, the costs of the next one, the twelve steps of the hero's ladder, the deify and reset
// buttons. The deify button refuses touches from the request until the success animation ends, or until
// the wait ends without a success (a refusal, the waiting layer's time-out).

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/common/PageViewEx.h"
#include "app/ui/wujiangchengzhang/WJJingShengResetUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class WJFengShenUI : public GameUI {
  public:
    static constexpr const char* kLayout = "HeroFengShen_Main.csb";
    static constexpr int kSteps = 12;
    static constexpr float kRingMargin = 5;
    static constexpr float kRingMinScale = 0.8f;
    static constexpr float kRingMinOpacity = 127;
    static constexpr std::int64_t kResetPrice = 1000;
    static constexpr double kSequenceDelay = 1.5;
    static constexpr double kLightDelay = 1.0;
    static constexpr double kResultDelay = 1.3;
    // The gain texts' roll, after which the tab redraws.
    static constexpr double kGainSeconds = 1.0;

    // 24 for an orange hero, 12 for a red one, 0 for any other quality.
    static std::int64_t maxLevel(std::int64_t color);
    // "橙色1阶1级"; with `stageOnly` it stops after "阶".
    static std::string levelLabel(std::int64_t color, std::int64_t fslevel, bool stageOnly = false);
    // The first step the ladder shows: 13 for an orange hero from level 12, else 1.
    static std::int64_t firstStep(std::int64_t color, std::int64_t fslevel);
    // The label of ladder item i (1 to 12).
    static std::string itemLabel(std::int64_t color, std::int64_t fslevel, int item);
    static int currentIndex(std::int64_t color, std::int64_t fslevel);
    // What a reset returns (stones, then the hero's fragments) for 1000 coupons.
    static WJJingShengResetUI::Args resetData(const bag::HeroRecord& hero);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    bool deifyTakesTouches() const;
    bool busy() const { return busy_; }
    // The ladder's ring: its current item, and a tap on item i (from 1) as the player makes it.
    int carouselIndex() const { return ring_ ? ring_->getCurPageIndex() : 0; }
    void tapItem(int item);

  private:
    struct Item {
        WidgetRef<engine::Node> node;
        WidgetRef<engine::ui::ImageView> pillar;
        WidgetRef<engine::ui::Text> label;
    };
    struct Widgets {
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> curLevel;
        std::array<WidgetRef<engine::ui::Text>, 4> current;
        WidgetRef<engine::Node> next;
        WidgetRef<engine::ui::Text> nextLevel;
        std::array<WidgetRef<engine::ui::Text>, 4> nextValues;
        std::array<WidgetRef<engine::Node>, 4> arrows;
        WidgetRef<engine::Node> maxPanel;
        WidgetRef<engine::Node> cost;
        WidgetRef<engine::ui::Text> bind;
        WidgetRef<engine::ui::ImageView> stone;
        WidgetRef<engine::ui::Text> stoneCount;
        WidgetRef<engine::ui::ImageView> fragment;
        WidgetRef<engine::ui::Text> fragmentName;
        WidgetRef<engine::ui::Text> fragmentCount;
        WidgetRef<engine::ui::Button> deify;
        WidgetRef<engine::ui::Button> reset;
        WidgetRef<engine::ui::Layout> carousel;
    };

    void build() override;
    void redraw();
    void buildCarousel();
    void onDeify();
    void onSuccess(const evt::KNIGHT_FENGSHEN_SUCCESS& success);
    void onReset();
    void endSuccess();
    void releaseUnlessSucceeding();
    std::int64_t color() const;
    std::int64_t fragmentId() const;
    std::int64_t fragmentsHeld() const;

    bag::HeroPtr hero_;
    std::optional<Widgets> widgets_;
    engine::Node::Ptr itemTemplate_;
    std::shared_ptr<PageViewEx> ring_;
    std::vector<Item> items_;
    int index_ = 1;
    bool busy_ = false;
    bool awaiting_ = false;
    bool succeeding_ = false;
};
