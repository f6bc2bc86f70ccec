#pragma once

// The guild skills window `legonSkillStudy` (`UI_LegionSkillStudy`): the study tab, where a member learns
// the next level of a skill up to the guild's research level for contribution, and, for the managers, the
// research tab, where the guild researches and raises skills with its experience. It is made from the
// skill list reply the hub's fetch asked it for; each skill reply while open redraws the rows.

#include "app/public/FactionPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/legion/LegionSkillTables.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <map>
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
    engine::ui::ListView* list(int tab) const { return tab == kStudyTab ? study_ : research_; }
    // The skill ids of a tab's rows, in order.
    const std::vector<std::int64_t>& skills(int tab) const {
        return tab == kStudyTab ? studySkills_ : allSkills_;
    }
    Levels levelsOf(std::int64_t skillId) const;
    void pressLearn(std::int64_t skillId);
    void pressResearch(std::int64_t skillId);

  private:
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
    engine::Node* topBar_ = nullptr;
    engine::Node* researchButton_ = nullptr;
    engine::ui::ListView* study_ = nullptr;
    engine::ui::ListView* research_ = nullptr;
    engine::ui::Text* contribution_[2] = {nullptr, nullptr};
    engine::ui::Text* exp_ = nullptr;
    engine::Node* pages_[2] = {nullptr, nullptr};
    int tab_ = kStudyTab;
};
