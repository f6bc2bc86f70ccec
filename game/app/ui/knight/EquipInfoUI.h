#pragma once

// The equipment info window `EquipmentInfo` (`UI_EquipmentInfo`, uuid and the button-bar flag): one owned
// equipment piece in full: strengthen and refine attributes, refine skills, set and set bonuses, description
// and, where the piece has them, star-up, jewel temper and forging. Each growth section leads to its tab of
// the equipment development window; the button bar takes a worn piece off or changes it.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/knight/Knight.h"
#include "engine/armature/Armature.h"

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
    static constexpr std::array<std::int64_t, 5> EQUIPMENT_SKILL_LEVELSTAGE = knight::kEquipSkillLevelStages;
    // The highest refine level (`jinglian` of `EquipGrowLevelLimit`).
    static constexpr std::int64_t kMaxRefineLevel = knight::kMaxRefineLevel;
    static constexpr int kJumpEquipmentDevelop = 33;

    using Args = knight::EquipInfoArgs;

    // The star value of a piece: the rows of stars 1 to the star level, and the experience share of the next.
    static double starValue(std::int64_t defineid, std::int64_t starLevel, double starExp);
    // Bonus rows drawn active at a wearing position: 1 to the set's count there.
    static std::int64_t activeSetRows(const std::optional<int>& position, std::int64_t setId);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    engine::ui::Button* getBtn() const { return widgets_ ? widgets_->strengthen.get() : nullptr; }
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

    struct SetIcon {
        WidgetRef<engine::ui::Layout> panel;
        WidgetRef<engine::ui::ImageView> back;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::Text> name;
    };
    struct Widgets {
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Layout> buttons;
        WidgetRef<engine::ui::ImageView> changeTip;
        WidgetRef<engine::ui::Button> strengthen;
        WidgetRef<engine::ui::Button> refine;
        WidgetRef<engine::ui::Button> star;
        WidgetRef<engine::ui::Button> temper;
        WidgetRef<engine::ui::Button> forging;
        std::array<WidgetRef<engine::ui::Text>, 3> strengthenRows;
        std::array<WidgetRef<engine::ui::Text>, 3> refineRows;
        WidgetRef<engine::ui::Layout> skillPanel;
        WidgetRef<engine::ui::Text> skillHeader;
        WidgetRef<engine::ui::Text> setName;
        std::array<SetIcon, 4> setIcons;
        std::array<std::array<WidgetRef<engine::ui::Text>, 2>, 3> setBonus;
        WidgetRef<engine::ui::Text> desc;
        WidgetRef<engine::ui::ImageView> picture;
        WidgetRef<engine::ui::Text> typeName;
        WidgetRef<engine::ui::ImageView> quality;
        WidgetRef<engine::ui::Text> aptitude;
    };
    // What a set icon shows beyond its widgets: the piece it opens and the glow this window added.
    struct SetIconState {
        std::int64_t defineid = 0;
        engine::Armature::Ptr glow;
    };

    std::optional<Widgets> widgets_;
    engine::Node::Ptr skillLine_;
    std::vector<engine::Node::Ptr> skillLabels_;
    std::array<SetIconState, 4> setIconStates_{};
};
