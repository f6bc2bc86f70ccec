#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/dress/DressTypes.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The outfit info window `UI_DressInfo`: one outfit in full, from its look to its set's bonus rows. Its two
// jump buttons (for an owned outfit) ask the outfit hub for the strengthen or breakthrough tab and close.
class DressInfoUI : public GameUI {
  public:
    static constexpr const char* kLayout = "dress_DressInfo";
    static constexpr std::int64_t kTextAptitude = 110262;
    static constexpr std::int64_t kTextInactive = 110626;

    struct Args {
        std::int64_t dressid = 0;
    };
    // A bonus row of the set: its attributes in display order (name, text) and whether its star is lit.
    struct BonusRow {
        std::vector<std::pair<std::string, std::string>> attrs;
        bool wide = false;
        bool lit = false;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    bool jumpsEnabled() const;
    std::size_t skillCount() const { return drawn_.skillTexts.size(); }
    bool skillHighlighted(std::size_t index) const;
    const std::string& skillText(std::size_t index) const { return drawn_.skillTexts.at(index)->getString(); }
    std::size_t talentCount() const { return drawn_.talentTexts.size(); }
    bool talentHighlighted(std::size_t index) const;
    const std::vector<BonusRow>& bonusRows() const { return bonus_; }
    bool breakthroughShown() const { return widgets_->tupoSection->getParent() != nullptr; }
    std::int64_t setBreakthroughLevel() const;
    void jump(int page);

  private:
    struct Widgets {
        WidgetRef<engine::ui::Widget> streng;
        WidgetRef<engine::ui::Widget> tupo;
        WidgetRef<engine::Node> tupoSection;
        WidgetRef<engine::Node> skillModel;
        WidgetRef<engine::Node> talentModel;
        WidgetRef<engine::Node> rowModel1;
        WidgetRef<engine::Node> rowModel2;
    };
    // What a showing cloned from the models, and the texts of its skill and talent lines.
    struct DrawnRows {
        std::vector<engine::Node::Ptr> lines;
        std::vector<WidgetRef<engine::ui::Text>> skillTexts;
        std::vector<WidgetRef<engine::ui::Text>> talentTexts;
    };
    void build() override;
    void draw();
    void drawSkills(const dress::DressRecord& record);
    void drawTalents(const dress::DressRecord& record);
    void drawSet(const dress::DressRecord& record);
    engine::Node::Ptr addLine(engine::Node& model, std::size_t index);

    Args args_;
    std::optional<WidgetBinder> binder_;
    engine::Color4B highlight_{};
    std::optional<Widgets> widgets_;
    DrawnRows drawn_;
    std::vector<BonusRow> bonus_;
};

HG_WINDOW_ARGS(UI_DressInfo, DressInfoUI::Args);
