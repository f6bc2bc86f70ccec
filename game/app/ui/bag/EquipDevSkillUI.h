#pragma once

// The two skill list windows of a developed piece: the refine skills (`EquipmentSBSkillUI`,
// `UI_EquipmentSBSkill`) and the forging skills (`EquipmentDJSkillUI`, `UI_EquipmentDJSkill`). Both list
// each skill with its unlock condition, the unlocked ones in the layout's highlight colour, share the layout
// "equipment_shenbing_skill.csb" and close at a tap anywhere.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/bag/EquipDevRules.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class EquipSkillListUI : public GameUI {
  public:
    static constexpr const char* kLayout = "equipment_shenbing_skill.csb";

    using Args = EquipSkillListArgs;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    const std::vector<equipdev::SkillLine>& lines() const { return lines_; }
    std::size_t shownLines() const;
    // The colour of line i's text (the highlight colour when its skill is unlocked).
    engine::Color4B lineColour(std::size_t index) const;
    std::string headerText() const { return widgets_->header->getString(); }

  protected:
    virtual std::vector<equipdev::SkillLine> collect() const = 0;
    virtual void drawHeader() = 0;
    virtual bool blinksHint() const = 0;

    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::Text> headerTitle;
        WidgetRef<engine::ui::Text> header;
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::Node> hint;
        std::vector<WidgetRef<engine::ui::Text>> rows;
    };

    Args args_;
    std::optional<Widgets> widgets_;

  private:
    void build() override;

    std::vector<equipdev::SkillLine> lines_;
    engine::Color4B normal_{255, 255, 255, 255};
    engine::Color4B highlight_{255, 255, 0, 255};
};

class EquipmentSBSkillUI : public EquipSkillListUI {
  protected:
    std::vector<equipdev::SkillLine> collect() const override;
    void drawHeader() override;
    bool blinksHint() const override { return true; }
};

class EquipmentDJSkillUI : public EquipSkillListUI {
  protected:
    std::vector<equipdev::SkillLine> collect() const override;
    void drawHeader() override;
    bool blinksHint() const override { return false; }
};
