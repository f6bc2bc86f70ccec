#pragma once

#include "app/public/WanFaPackets.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/jindixiulian/JinDiData.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The one-key training `JinDiOneKey` (`UI_JinDiOneKey`): a hero, a style and a time per conquered idle land,
// the total cost, the plan saved or started with one request, and the privileged extra reward per training
// land.
class JinDiOneKey : public GameUI {
  public:
    static constexpr const char* kLayout = "city_yijianxunbao.csb";
    static constexpr std::int64_t kSpeedPrivilege = 5001;

    struct Plan {
        std::string uuid;
        std::uint8_t style = 1;
        std::uint8_t timeType = 1;
        std::int64_t energy = 0;
        std::int64_t coupons = 0;
    };
    struct Totals {
        std::int64_t energy = 0;
        std::int64_t coupons = 0;
        bool operator==(const Totals&) const = default;
    };

    // One record per land in land order: the row's hero, style and time, or "", 0, 0 without a hero.
    std::vector<pkt::LandRecord> records() const;
    // The costs of the rows whose land is not training.
    Totals totals() const;
    const Plan& plan(int land) const { return plans_[static_cast<std::size_t>(land) - 1]; }

    void onShow(const UIArgs& args) override;
    void onHide() override;
    void heartbeat(double seconds) override;

  private:
    struct Row {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Text> cityName;
        WidgetRef<engine::ui::Widget> head;
        WidgetRef<engine::ui::ImageView> headBg;
        WidgetRef<engine::ui::ImageView> headIcon;
        WidgetRef<engine::ui::ImageView> headBorder;
        WidgetRef<engine::Node> headAdd;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Button> change;
        WidgetRef<engine::Node> lock;
        WidgetRef<engine::Node> select;
        WidgetRef<engine::ui::Button> styleButton;
        WidgetRef<engine::ui::Text> styleText;
        WidgetRef<engine::ui::Button> timeButton;
        WidgetRef<engine::ui::Text> timeText;
        WidgetRef<engine::Node> working;
        WidgetRef<engine::ui::Text> countdown;
        WidgetRef<engine::ui::Text> workingText;
        WidgetRef<engine::Node> workingText0;
        WidgetRef<engine::ui::Button> extra;
        WidgetRef<engine::Node> extraTaken;
        WidgetRef<engine::ui::Text> bonusOn;
        WidgetRef<engine::ui::Text> bonusOff;
        WidgetRef<engine::ui::Text> bonusLeft;
    };

    void build() override;
    void teardown() override;
    void drawRow(int land);
    void drawTotals();
    void drawPrivilegeLine();
    void drawPrivileges();
    void pickHero(int land);
    void pickStyle(int land, bool styles);
    void start();
    void takeExtra(int land);

    std::array<Plan, JinDiData::kLandCount> plans_{};
    struct Widgets {
        std::vector<Row> rows;
        WidgetRef<engine::ui::Text> needEnergy;
        WidgetRef<engine::ui::Text> needCoupons;
        WidgetRef<engine::ui::Text> extraLine;
    };
    std::optional<Widgets> widgets_;
};
