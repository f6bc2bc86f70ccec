#pragma once

// The training set-up windows: the idle-land window `JinDiXunLuoUI`, the hero picker `selectKnightUI`, the
// set-up window `JinDiXunLuoSelMainUI` and the style or time choice `JinDiXunLuoStyleUI`.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/jindixiulian/JinDiRules.h"

#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// `UI_JinDiXunLuoUI`: what an idle land can yield, and the button that sends a hero.
class JinDiXunLuoUI : public GameUI {
  public:
    static constexpr const char* kLayout = "city_PatrolAddMainLayer.csb";

    void onShow(const UIArgs& args) override;

  private:
    void build() override;
    void fill();

    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::ListView> content;
    };
    std::optional<Widgets> widgets_;
};

// `UI_SelXunLuoKnightUI`: the heroes that may train; a choice goes to the callback, else to the set-up
// window.
class selectKnightUI : public GameUI {
  public:
    static constexpr const char* kLayout = "city_SelectPatrolKnightLayer.csb";
    static constexpr const char* kCellLayout = "city_SelectPatrolKnightItem.csb";
    static constexpr std::int64_t kFragmentsText = 110271;

    struct Args {
        std::function<void(const std::string& uuid)> onPick{};
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    // The uuids listed, in list order.
    const std::vector<std::string>& listed() const { return listed_; }

  private:
    void build() override;
    void pick(const std::string& uuid);

    Args args_;
    struct Widgets {
        WidgetRef<engine::ui::ListView> list;
    };
    std::optional<Widgets> widgets_;
    engine::Node::Ptr cell_;
    std::vector<std::string> listed_;
};

// `UI_XunLuoSelMainUI`: the chosen hero, the style and the time, the price and the start.
class JinDiXunLuoSelMainUI : public GameUI {
  public:
    static constexpr const char* kLayout = "city_PatrolSelectMainLayer.csb";
    static constexpr const char* kEnergyIcon = "basic/5.png";
    static constexpr const char* kCouponIcon = "mainpage/zhuanshi.png";
    static constexpr std::int64_t kBubbleText = 110060;
    static constexpr std::int64_t kHeroText = 110272;
    static constexpr std::int64_t kEnergyBox = 110276;
    static constexpr std::int64_t kCouponBox = 110277;

    void onShow(const UIArgs& args) override;
    std::uint8_t style() const { return style_; }
    std::uint8_t timeType() const { return timeType_; }
    JinDiRules::Price price() const { return JinDiRules::trainingPrice(style_, timeType_); }
    bool started() const { return started_; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::ImageView> cityName;
        WidgetRef<engine::ui::ImageView> picture;
        WidgetRef<engine::Node> namePlate;
        WidgetRef<engine::ui::Text> roleName;
        WidgetRef<engine::Node> bubble;
        WidgetRef<engine::ui::Text> bubbleText;
        WidgetRef<engine::ui::Text> heroText;
        std::array<WidgetRef<engine::ui::CheckBox>, 3> times;
        WidgetRef<engine::ui::Text> styleText;
        WidgetRef<engine::ui::Text> price;
        WidgetRef<engine::ui::ImageView> priceIcon;
        WidgetRef<engine::Node> appear;
        WidgetRef<engine::Node> speed;
    };

    void build() override;
    void teardown() override;
    void chooseTime(std::uint8_t timeType);
    void chooseStyle(std::uint8_t style);
    void drawPrice();
    void startTraining();
    void confirmStart();
    void preview();
    void entrance();
    void departure();

    std::optional<Widgets> w_;
    bag::HeroPtr hero_;
    std::uint8_t style_ = 1;
    std::uint8_t timeType_ = 1;
    bool started_ = false;
    engine::Vec2 picturePlace_{};
};

// `UI_XunLuoStyleUI`: the three styles (gated by VIP) or the three time types.
class JinDiXunLuoStyleUI : public GameUI {
  public:
    static constexpr const char* kLayout = "city_PatrolStyleLayer.csb";

    struct Args {
        JinDiRules::StyleEnum mode = JinDiRules::StyleEnum::TIME_TYPE;
        std::function<void(std::uint8_t)> onChoose{};
    };

    void init(const UIArgs& args) override;

  private:
    void build() override;
    void choose(std::uint8_t value);

    Args args_;
};

HG_WINDOW_ARGS(UI_SelXunLuoKnightUI, selectKnightUI::Args);
HG_WINDOW_ARGS(UI_XunLuoStyleUI, JinDiXunLuoStyleUI::Args);
