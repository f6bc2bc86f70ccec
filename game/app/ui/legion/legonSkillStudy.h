#pragma once

// The guild skills window `legonSkillStudy` (`UI_LegionSkillStudy`): the study tab, where a member learns
// the next level of a skill up to the guild's research level for contribution, and, for the managers, the
// research tab, where the guild researches and raises skills with its experience. It is made from the
// skill list reply the hub's fetch asked it for; each skill reply while open redraws the rows.

#include "app/public/LegionPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/legion/LegionSkillTables.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class legonSkillStudy : public GameUI {
  public:
    static constexpr const char* kLayout = "legion_LegionSkillStudy.csb";
    static constexpr int kStudyTab = 1;
    static constexpr int kResearchTab = 2;
    static constexpr std::int64_t kHelpRow = 32;
    using Args = pkt::SC_FactionGetSkillInfoRet;

    // The levels of one skill: the guild's research level f and the player's learnt level p.
    struct Levels {
        std::int64_t f = -1;
        std::int64_t p = -1;
    };
    using Entry = const gamedata::FactionStudyLevel*;
    // Entry n (from 1) of the row; null outside.
    static Entry entry(const gamedata::FactionStudyClientRow& row, std::int64_t n);
    static Entry shownStudy(const gamedata::FactionStudyClientRow& row, const Levels& levels);
    static Entry nextStudy(const gamedata::FactionStudyClientRow& row, const Levels& levels);
    static Entry shownResearch(const gamedata::FactionStudyClientRow& row, const Levels& levels);
    static Entry nextResearch(const gamedata::FactionStudyClientRow& row, const Levels& levels);
    static bool canLearn(const gamedata::FactionStudyClientRow& row, const Levels& levels,
                         double contribution);
    static bool canResearch(const gamedata::FactionStudyClientRow& row, const Levels& levels,
                            std::int64_t guildExp, std::int64_t guildLevel);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void selectTab(int tab);
    int tab() const { return tab_; }
    engine::ui::ListView* list(int tab) const {
        return tab == kStudyTab ? widgets_->study : widgets_->research;
    }
    // The skill ids of a tab's rows, in order.
    const std::vector<std::int64_t>& skills(int tab) const {
        return tab == kStudyTab ? studySkills_ : allSkills_;
    }
    Levels levelsOf(std::int64_t skillId) const;
    void pressLearn(std::int64_t skillId);
    void pressResearch(std::int64_t skillId);

  private:
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::ListView> study;
        WidgetRef<engine::ui::ListView> research;
        WidgetRef<engine::ui::Text> exp;
        WidgetRef<engine::Node> researchButton;
        std::array<WidgetRef<engine::ui::Text>, 2> contribution;
        std::array<WidgetRef<engine::Node>, 2> pages;
    };

    void build() override;
    void updateHeader();
    void reloadTab();
    void drawStudyRow(engine::Node& row, const gamedata::FactionStudyClientRow& skill);
    void drawResearchRow(engine::Node& row, const gamedata::FactionStudyClientRow& skill);
    void onSkill(const pkt::ItemSkill& skill);

    Args reply_;
    std::map<std::int64_t, Levels> levels_;
    std::vector<std::int64_t> studySkills_;
    std::vector<std::int64_t> allSkills_;
    std::optional<Widgets> widgets_;
    int tab_ = kStudyTab;
};
