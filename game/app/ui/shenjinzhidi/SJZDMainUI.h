#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/wanfa/SjzdRecord.h"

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
    engine::ui::Widget* getShopBtn() const { return widgets_.shop; }

    void onReset();
    void onOneKey();
    void onSweep();

  private:
    struct Slot {
        engine::ui::Widget* panel = nullptr;
        engine::ui::ImageView* figure = nullptr;
        engine::ui::Text* floor = nullptr;
        engine::ui::Text* name = nullptr;
        engine::Node* stars = nullptr;
        std::array<engine::ui::ImageView*, 3> star{};
        std::array<engine::Node*, 2> bubble{};
        engine::Node* target = nullptr;
        std::int64_t monsterId = 0;
    };
    struct Widgets {
        std::array<Slot, 3> slots{};
        engine::Node* tower = nullptr;
        engine::Node* topBar = nullptr;
        engine::ui::Text* winType = nullptr;
        engine::Node* doubleMark = nullptr;
        engine::ui::Text* curStar = nullptr;
        engine::ui::Text* bestStar = nullptr;
        engine::ui::Widget* offer = nullptr;
        engine::ui::ImageView* offerBg = nullptr;
        engine::ui::ImageView* offerIcon = nullptr;
        engine::ui::ImageView* offerFrame = nullptr;
        engine::ui::Text* offerName = nullptr;
        engine::Node* offerGlow = nullptr;
        engine::ui::Text* freeResets = nullptr;
        engine::Node* resetPrice = nullptr;
        engine::ui::Text* resetPriceLabel = nullptr;
        engine::ui::Text* noResets = nullptr;
        engine::ui::Button* reset = nullptr;
        engine::ui::Button* oneKey = nullptr;
        engine::ui::Button* sweep = nullptr;
        engine::ui::Widget* shop = nullptr;
        engine::Node* shopMark = nullptr;
        engine::ui::Text* renown = nullptr;
        engine::ui::Text* leftStar = nullptr;
        std::array<engine::ui::Text*, 2> bonus{};
        engine::ui::Text* moreBonus = nullptr;
        engine::ui::Text* noBonus = nullptr;
        engine::Node* jxtzMark = nullptr;
        engine::Node* endPanel = nullptr;
        engine::ui::Text* talk = nullptr;
        engine::ui::ImageView* portrait = nullptr;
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
    void openChild(eUI id);

    SjzdRecord data_;
    Widgets widgets_;
    bool awaitingBattle_ = false;
};
