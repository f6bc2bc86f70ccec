#pragma once

// The equipment info window `EquipmentInfo` (`UI_EquipmentInfo`, uuid and the button-bar flag): one owned
// equipment piece in full: strengthen and refine attributes, refine skills, set and set bonuses, description
// and, where the piece has them, star-up, jewel temper and forging. Each growth section leads to its tab of
// the equipment development window; the button bar takes a worn piece off or changes it.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class EquipmentInfo : public GameUI {
  public:
    static constexpr const char* kLayout = "equipment_EquipmentInfo.csb";
    // The refine level at which each refine skill of a piece unlocks, in skill order.
    static constexpr std::array<std::int64_t, 5> EQUIPMENT_SKILL_LEVELSTAGE{3, 6, 9, 12, 15};
    // The highest refine level (`jinglian` of `EquipGrowLevelLimit`).
    static constexpr std::int64_t kMaxRefineLevel = 15;
    static constexpr int kJumpEquipmentDevelop = 33;

    struct Args {
        std::string uuid;
        bool isShowDown = false;
        // Passed by the lineup; the window finds the wearing slot itself.
        int position = 0;
        int slot = 0;
    };

    // The star value of a piece: the rows of stars 1 to the star level, and the experience share of the next.
    static double starValue(std::int64_t defineid, std::int64_t starLevel, double starExp);
    // Bonus rows drawn active at a wearing position: 1 to the set's count there.
    static std::int64_t activeSetRows(const std::optional<int>& position, std::int64_t setId);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    engine::ui::Button* getBtn() const { return strengthen_; }
    // The names of the sections the list holds, in order.
    std::vector<std::string> sectionNames() const;
    std::size_t skillCount() const { return skillCount_; }
    bool buttonBarShown() const;
    std::vector<std::string> setBonusTexts(bool activeOnly) const;
    std::size_t glowingIcons() const { return glows_; }
    void pressForging();
    void pressChange();
    void pressTakeOff();

  private:
    void build() override;
    void teardown() override;
    void removeSections(WidgetBinder& binder);
    void fillStarSection(WidgetBinder& binder);
    void fillJewelSection(WidgetBinder& binder);
    void fillForgingSection(WidgetBinder& binder);
    void draw();
    void drawStrengthen();
    void drawRefine();
    void drawSkills();
    void drawSet();
    void drawTop();
    void drawButtons();
    void jump(int tab);

    Args args_;
    bag::EquipPtr data_;
    std::size_t skillCount_ = 0;
    std::optional<int> partnerPos_;
    std::optional<int> equipPos_;
    bool showRedPoint_ = false;
    engine::Color4B activeColor_{};
    std::size_t glows_ = 0;

    engine::ui::ListView* list_ = nullptr;
    engine::ui::Text* name_ = nullptr;
    engine::ui::Layout* buttons_ = nullptr;
    engine::ui::ImageView* changeTip_ = nullptr;
    engine::ui::Button* strengthen_ = nullptr;
    engine::ui::Button* refine_ = nullptr;
    engine::ui::Button* star_ = nullptr;
    engine::ui::Button* temper_ = nullptr;
    engine::ui::Button* forging_ = nullptr;
    std::array<engine::ui::Text*, 3> strengthenRows_{};
    std::array<engine::ui::Text*, 3> refineRows_{};
    engine::ui::Layout* skillPanel_ = nullptr;
    engine::Node* skillHeader_ = nullptr;
    engine::Node::Ptr skillLine_;
    std::vector<engine::Node::Ptr> skillLabels_;
    engine::ui::Text* setName_ = nullptr;
    struct SetIcon {
        engine::ui::Layout* panel = nullptr;
        engine::ui::ImageView* back = nullptr;
        engine::ui::ImageView* frame = nullptr;
        engine::ui::ImageView* icon = nullptr;
        engine::ui::Text* name = nullptr;
        std::int64_t defineid = 0;
    };
    std::array<SetIcon, 4> setIcons_{};
    std::array<std::array<engine::ui::Text*, 2>, 3> setBonus_{};
    engine::ui::Text* desc_ = nullptr;
    engine::ui::ImageView* picture_ = nullptr;
    engine::ui::Text* typeName_ = nullptr;
    engine::ui::ImageView* quality_ = nullptr;
    engine::ui::Text* aptitude_ = nullptr;
};
