#pragma once

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>

// The old tower's automatic three-star clearing (`UI_SJZDSanXing`): one-key three stars (opened with true)
// clears the rest of the floor group, the sweep (opened without) clears up to `MaxStarLevel`. Each floor
// result is listed 0.4 s after it comes and then the next floor is asked for; the waiting layer keeps touches
// away until the run ends, and its time-out, with no floor come, ends the run where it stands.
class sjzdsanxingUI : public GameUI {
  public:
    static constexpr const char* kLayout = "wush_yijiansanxing.csb";
    static constexpr const char* kSweepTitle = "wush/sanxing.png";
    static constexpr std::int64_t kTextFloor = 110056;
    static constexpr std::int64_t kTextGroup = 110110;
    static constexpr std::int64_t kTextCount = 110229;
    static constexpr double kListDelay = 0.4;

    // True for one-key three stars.
    using Args = bool;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    bool oneKey() const { return isyijiansanxing_; }
    // Both the finish and the close button.
    void finish();
    // Whether the run ends after floor f.
    static bool runEnds(std::uint32_t floor);

  private:
    void build() override;
    void teardown() override;
    void onFloor();
    void stopRun();
    void listFloor(std::uint32_t floor);
    void addFloorItem(std::uint32_t floor);
    void addGroupItem(std::uint32_t floor);
    void addPropItem(std::uint32_t floor);
    WidgetBinder append(engine::Node& templ);

    bool isyijiansanxing_ = false;
    bool ended_ = false;
    std::uint32_t floorCount_ = 0;
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::Node> floorItem;
        WidgetRef<engine::Node> groupItem;
        WidgetRef<engine::Node> propItem;
        WidgetRef<engine::Node> sweeping;
        WidgetRef<engine::ui::Widget> finishButton;
    };
    std::optional<Widgets> widgets_;
};
