#pragma once

#include "app/public/WanFaPackets.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/jindixiulian/JinDiData.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <array>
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
        engine::Node* panel = nullptr;
        engine::ui::Text* cityName = nullptr;
        engine::ui::Widget* head = nullptr;
        engine::ui::ImageView* headBg = nullptr;
        engine::ui::ImageView* headIcon = nullptr;
        engine::ui::ImageView* headBorder = nullptr;
        engine::Node* headAdd = nullptr;
        engine::ui::Text* name = nullptr;
        engine::ui::Button* change = nullptr;
        engine::Node* lock = nullptr;
        engine::Node* select = nullptr;
        engine::ui::Button* styleButton = nullptr;
        engine::ui::Text* styleText = nullptr;
        engine::ui::Button* timeButton = nullptr;
        engine::ui::Text* timeText = nullptr;
        engine::Node* working = nullptr;
        engine::ui::Text* countdown = nullptr;
        engine::ui::Text* workingText = nullptr;
        engine::Node* workingText0 = nullptr;
        engine::ui::Button* extra = nullptr;
        engine::Node* extraTaken = nullptr;
        engine::ui::Text* bonusOn = nullptr;
        engine::ui::Text* bonusOff = nullptr;
        engine::ui::Text* bonusLeft = nullptr;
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

    std::array<Row, JinDiData::kLandCount> rows_{};
    std::array<Plan, JinDiData::kLandCount> plans_{};
    engine::ui::Text* needEnergy_ = nullptr;
    engine::ui::Text* needCoupons_ = nullptr;
    engine::ui::Text* extraLine_ = nullptr;
};
