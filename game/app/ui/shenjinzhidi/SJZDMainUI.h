#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/wanfa/Wanfa.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The old forbidden-land tower (`UI_SJZDMain`): the current floor group with its three monsters, the run's
// stars and bonuses, the resets left, and the entries to the rest of the old tower. Opened and raised by the
// open-tower and floor-result replies; it reads only the tower record and SJZDData.
class SJZDMainUI : public GameUI {
  public:
    static constexpr const char* kLayout = "wush_MainLayer.csb";
    static constexpr std::int64_t kOneKeyFunction = 39;
    static constexpr std::int64_t kSweepFunction = 61;
    static constexpr std::int64_t kTextFloor = 110056;
    static constexpr std::int64_t kTextFreeResets = 110058;
    static constexpr std::int64_t kTextFloorsCleared = 110059;
    static constexpr std::int64_t kTextTooWeak = 110113;
    static constexpr std::int64_t kTextResetDuringRun = 110157;
    static constexpr std::int64_t kTextAllCleared = 110207;
    static constexpr const char* kSweepTooHigh = "已超过历史最高三星关卡，不可扫荡！";
    static constexpr const char* kSweepConfirm = "当前可自动扫荡至第%d关（系统自动选择加成BUFF），确定扫荡？";
    static constexpr const char* kStarLit = "xingxing.png";
    static constexpr const char* kStarGrey = "xingxing1_hui.png";
    static constexpr const char* kTombstone = "wush/siwang.png";
    static constexpr const char* kPortrait = "13001.png";
    static constexpr const char* kTargetEffect = "effect_battle_target";
    static constexpr const char* kGlowEffect = "effect_arround_icon";
    static constexpr const char* kAppearEffect = "effect_monster_appear";

    // How a floor slot is drawn: cleared in this group, the floor to fight, or ahead.
    enum class SlotState { Cleared, Current, Ahead };
    static SlotState slotState(int slot, std::uint32_t currlevel);

    struct WinTypeStr {
        std::string title;
        std::string subtitle;
    };
    // The win condition of floor f's group (the floor preview shows both texts).
    static WinTypeStr getWinTypeStr(std::uint32_t floor);
    // Rows of `sjzdmonster`: the last floor lookups use. Read when the window's module loads (counted on
    // first use without it).
    static std::uint32_t floorCount();
    static void loadFloorCount();
    static constexpr const char* kModule = "app/ui/shenjinzhidi/shenjinzhidiUI";

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void onHide() override;

    void refreshUI();
    void hideMonster(bool visible);
    // For the guide engine: floor slot 1-3 (null otherwise) and the shop button.
    engine::ui::Widget* getObject(int index) const;
    engine::ui::Widget* getShopBtn() const { return widgets_->shop; }

    void onReset();
    void onOneKey();
    void onSweep();

  private:
    struct Slot {
        WidgetRef<engine::ui::Widget> panel;
        WidgetRef<engine::ui::ImageView> figure;
        WidgetRef<engine::ui::Text> floor;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::Node> stars;
        std::array<WidgetRef<engine::ui::ImageView>, 3> star;
        std::array<WidgetRef<engine::Node>, 2> bubble;
        // The current floor's effect, made when the floor first shows as current.
        MadeWidget<engine::Node> target = nullptr;
        std::int64_t monsterId = 0;
    };
    struct Widgets {
        std::array<Slot, 3> slots;
        WidgetRef<engine::Node> tower;
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Text> winType;
        WidgetRef<engine::Node> doubleMark;
        WidgetRef<engine::ui::Text> curStar;
        WidgetRef<engine::ui::Text> bestStar;
        WidgetRef<engine::ui::Widget> offer;
        WidgetRef<engine::ui::ImageView> offerBg;
        WidgetRef<engine::ui::ImageView> offerIcon;
        WidgetRef<engine::ui::ImageView> offerFrame;
        WidgetRef<engine::ui::Text> offerName;
        WidgetRef<engine::Node> offerGlow;
        WidgetRef<engine::ui::Text> freeResets;
        WidgetRef<engine::Node> resetPrice;
        WidgetRef<engine::ui::Text> resetPriceLabel;
        WidgetRef<engine::ui::Text> noResets;
        WidgetRef<engine::ui::Button> reset;
        WidgetRef<engine::ui::Button> oneKey;
        WidgetRef<engine::ui::Button> sweep;
        WidgetRef<engine::ui::Widget> shop;
        WidgetRef<engine::Node> shopMark;
        WidgetRef<engine::ui::Text> renown;
        WidgetRef<engine::ui::Text> leftStar;
        std::array<WidgetRef<engine::ui::Text>, 2> bonus;
        WidgetRef<engine::ui::Text> moreBonus;
        WidgetRef<engine::ui::Text> noBonus;
        WidgetRef<engine::Node> jxtzMark;
        WidgetRef<engine::Node> endPanel;
        WidgetRef<engine::ui::Text> talk;
        WidgetRef<engine::ui::ImageView> portrait;
    };

    void build() override;
    void teardown() override;
    void drawSlots();
    void drawEndPanel();
    void drawOffer();
    void drawResets();
    void drawBonuses();
    void drawShopMark();
    void drawRenown();
    void onBattleOver(const std::optional<std::int64_t>& fightType);
    void openChild(WindowId id);

    SjzdRecord data_;
    std::optional<Widgets> widgets_;
    bool awaitingBattle_ = false;
};
