#pragma once

// The faction pool: `ShenYu` (`UI_ShenYu`) with its oracle bar, prayers, rotation countdown and hero
// exchange; `ShenYuResult` (`UI_ShenYuResult`) with the fragments of a ten-prayer; `TimeTurningUI`
// (`UI_TimeTurningUI`) with the duty order of the four factions.

#include "app/public/HeroStorePacket.h"
#include "app/public/ShopPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/knight/Knight.h"

#include "engine/armature/Armature.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class ShenYu : public GameUI {
  public:
    static constexpr const char* kLayout = "shenyu.csb";
    static constexpr std::int64_t kLuckyFull = 1000;
    static constexpr float kBarEmpty = -70;
    static constexpr float kBarRise = 142;

    // Where the bar's top edge sits for a lucky count: -70 empty, 72 full and beyond.
    static float barTop(std::int64_t lucky);
    // What the attribute popup shows of a single prayer: its first entry's item and the oracle value it
    // gained, each in its colour; nothing for a result without a known item.
    static std::optional<knight::AttrTipsPurchase> prayerTips(
        const std::vector<pkt::OneZhenyingGet>& results);
    // What a prayer press does, before anything is sent.
    enum class Press { Send, NoPrayersLeft, TooFewDiamonds };
    static Press check(const pkt::XBBaseInfo& pool, int count, double diamonds);

    void onShow(const UIArgs& args) override;

    bool praying() const { return praying_; }
    // The red heroes of the faction on duty that the oracle value buys.
    const std::vector<std::int64_t>& exchangeHeroes() const { return heroes_; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::ImageView> faction;
        WidgetRef<engine::ui::Text> luckyText;
        WidgetRef<engine::Node> bar;
        WidgetRef<engine::Node> exchangeRed;
        WidgetRef<engine::ui::RichText> hint;
        WidgetRef<engine::Node> freePanel;
        WidgetRef<engine::Node> pricePanel;
        WidgetRef<engine::ui::Text> price1;
        WidgetRef<engine::ui::Text> price10;
        WidgetRef<engine::ui::Text> left;
        WidgetRef<engine::ui::Text> countdown;
        WidgetRef<engine::ui::ImageView> hero;
    };

    void build() override;
    void teardown() override;
    void onUpdate(const std::optional<std::vector<pkt::OneZhenyingGet>>& results);
    void redraw();
    void drawHero();
    void pray(int count);
    void endPrayer();
    void releaseUnanswered();
    void onChoice(int chosen);

    std::optional<Widgets> widgets_;
    std::array<MadeWidget<engine::Armature>, 2> prayerEffects_{};
    bool praying_ = false;
    int kind_ = 1;
    std::optional<std::vector<pkt::OneZhenyingGet>> result_;
    double secondsLeft_ = 0;
    std::vector<std::int64_t> heroes_;
    std::size_t shownHero_ = 0;
};

class ShenYuResult : public GameUI {
  public:
    static constexpr const char* kLayout = "shenyuResult.csb";
    static constexpr std::size_t kCells = 10;

    struct Args {
        std::vector<pkt::OneZhenyingGet> results;
    };
    // Entries of one fragment merged into the place of the first, counts summed.
    static std::vector<pkt::OneZhenyingGet> merged(const std::vector<pkt::OneZhenyingGet>& results);

    void init(const UIArgs& args) override;

  private:
    void build() override;

    Args args_;
};

class TimeTurningUI : public GameUI {
  public:
    static constexpr const char* kLayout = "shop_ZhenYingPaiQi.csb";

    void onShow(const UIArgs& args) override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel;
        // Only the faction on duty shows its countdown.
        std::optional<WidgetRef<engine::ui::Text>> time;
    };

    void build() override;

    std::optional<Widgets> widgets_;
    std::int64_t seconds_ = 0;
    double gathered_ = 0;
};

HG_WINDOW_ARGS(UI_ShenYuResult, ShenYuResult::Args);
