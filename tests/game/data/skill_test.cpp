/*
 * Checks how skill texts and combined skills are chosen from four small tables that the fixture
 * writes before each test. A combined skill starts from its hero's row, which names the group, the
 * initiator and the skill id of each form; the level then picks the description and the partner
 * names are filled into a shared text. The tests follow that path from single lookups to the hero
 * info view.
 */
#include "DataFixture.h"

#include "app/public/config/SkillTables.h"
#include "app/public/config/TextTable.h"

namespace gamedata::testing {
namespace {

class SkillTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        // Keyed by skill and then by level. Skill 13001 stops at level 2 and 13101 is absent,
        // which gives the later tests their missing descriptions.
        table(
            "growSkillDesc",
            R"({"13001": {"1": {"skillID": 13001, "skillLevel": 1, "skillDesc": "合击1级"}, "2": {"skillDesc": "合击2级"}},
                                   "13002": {"1": {"skillDesc": "超合击"}}, "12001": {"0": {"skillDesc": "普攻"}}})");
        // Each hero of a group has a row repeating the whole group, and one of them is marked as
        // initiator. The second row lacks qicaiskill and the trio has nothing but its base skill,
        // so the fallbacks can be tested.
        table("hejiskill", R"({
          "21001": {"defineid": [21001, 21002], "initiative": true, "skill": 13001, "upskill": 13011, "maxskill": 13002, "goldskill": 13003, "qicaiskill": 13004},
          "21002": {"defineid": [21001, 21002], "initiative": false, "skill": 13001, "upskill": 13011, "maxskill": 13002, "goldskill": 13003},
          "21003": {"defineid": [21003, 21004, 21005], "initiative": true, "skill": 13101},
          "21004": {"defineid": [21003, 21004, 21005], "initiative": false, "skill": 13101},
          "21005": {"defineid": [21003, 21004, 21005], "initiative": false, "skill": 13101}
        })");
        table("partnerbase",
              R"({"21001": {"name": "剑客"}, "21002": {"name": "仙子"}, "21003": {"name": "巨灵"},
                                 "21004": {"name": "医仙"}, "21005": {"name": "灵童"}})");
        table("String", R"({"110607": {"CH": "【与%s共同出战可触发】"}})");
    }
};

TEST_F(SkillTest, DescriptionsByLevel) {
    EXPECT_EQ(*skillDescription(13001, 2), "合击2级");
    EXPECT_EQ(skillDescription(13001, 3), nullptr);
    EXPECT_EQ(skillDescription(999, 1), nullptr);
    EXPECT_EQ(skillTextLevel(SkillTextReader::HeroInfo, true, 7), 0)
        << "a normal attack always shows level 0";
    EXPECT_EQ(skillTextLevel(SkillTextReader::HeroInfo, false, 7), 7);
    EXPECT_EQ(skillTextLevel(SkillTextReader::Handbook, false, 7), 1);
    EXPECT_EQ(skillTextLevel(SkillTextReader::OutfitSkill, false, 7, false), 0);
    EXPECT_EQ(skillTextLevel(SkillTextReader::HiddenWeapon, false, 7), 0);
}

TEST_F(SkillTest, FormsFallBackToTheBaseSkill) {
    const HejiSkillRow* partner = loader().row<HejiSkillRow>(21002);
    const HejiSkillRow* trio = loader().row<HejiSkillRow>(21003);
    // The second argument picks the form: 8 reads qicaiskill, 7 reads goldskill and 0 the base
    // skill. A large value such as 55555 is taken as a skill id and returned as it is.
    EXPECT_EQ(hejiSkillId(*partner, 8), 13001) << "no multicolour form";
    EXPECT_EQ(hejiSkillId(*trio, 7), 13101) << "no gold form";
    EXPECT_EQ(hejiSkillId(*partner, 7), 13003);
    EXPECT_EQ(hejiSkillId(*partner, 0), 13001);
    EXPECT_EQ(hejiSkillId(*partner, 55555), 55555);
}

TEST_F(SkillTest, CombinationsNeedEveryHero) {
    // The list has six places and 0 marks an empty one. In the next call 21001 stands without
    // 21002, so the trio's skill is the sole result.
    EXPECT_TRUE(activeCombinedSkills({21003, 21004, 0, 0, 0, 0}, nullptr, false).skills.empty())
        << "two of three";
    EXPECT_EQ(activeCombinedSkills({21003, 21004, 21005, 21001, 0, 0}, nullptr, false).skills,
              (std::vector<std::int64_t>{13101}));
    const OutfitCombo outfit{21002, 7};
    // The outfit supplies 21002, the partner missing from the lineup, and so completes the pair.
    // The last argument decides whether the outfit's 7 selects the form: false gives the base
    // 13001, true the gold 13003.
    const ActiveCombos withOutfit = activeCombinedSkills({21001, 0, 0, 0, 0, 0}, &outfit, false);
    EXPECT_EQ(withOutfit.skills, (std::vector<std::int64_t>{13001}));
    EXPECT_TRUE(withOutfit.outfitHeroAdded);
    EXPECT_EQ(activeCombinedSkills({21001, 0, 0, 0, 0, 0}, &outfit, true).skills,
              (std::vector<std::int64_t>{13003}));
    // With 21002 already in the lineup the outfit has no hero to add.
    EXPECT_FALSE(activeCombinedSkills({21001, 21002, 0, 0, 0, 0}, &outfit, false).outfitHeroAdded);
}

TEST_F(SkillTest, CombinedSkillTexts) {
    const auto caster = getHeJiSkillCfg(21001, 2);
    ASSERT_TRUE(caster.has_value());
    EXPECT_EQ(caster->skillId, 13001);
    // The description comes first, followed by text 110607 with the partner's name in place of %s.
    // For a hero that is not the initiator the text also says who starts the skill.
    EXPECT_EQ(*caster->text, "合击2级【与仙子共同出战可触发】");
    EXPECT_EQ(*getHeJiSkillCfg(21002)->text, "合击1级【与剑客共同出战可触发，由剑客发动】");
    EXPECT_EQ(*getHeJiSkillCfg(21004, 5)->text, "【与巨灵、灵童共同出战可触发，由巨灵发动】")
        << "a missing level shows no text";
    EXPECT_FALSE(getHeJiSkillCfg(29999).has_value());
    EXPECT_EQ(*getChaoHeJiSkillCfg(21001, 13002)->text, "超合击【与仙子共同出战可触发】");
    EXPECT_FALSE(getChaoHeJiSkillCfg(21002, 13002)->text.has_value()) << "only the caster's text is written";
}

TEST_F(SkillTest, HeroInfoFormFollowsTheInitiator) {
    // The initiator's state decides the partner's form and level. With 5 as second value, 24 as
    // third gives maxskill 13002 and 12 gives upskill 13011, while a second value of 6 reaches
    // 13002 at 12 already. A true flag gives goldskill before either is considered. An initiator
    // at level 0 is shown as level 1.
    const HeroComboState orangeCaster{21001, 5, 24, false, 6};
    const HeroComboState orangePartner{21002, 5, 5, false, 3};
    const auto alone = heroInfoCombinedSkill(orangePartner, nullptr);
    EXPECT_EQ(alone->skillId, 13001);
    EXPECT_EQ(alone->level, 3) << "without its initiator a partner shows its own level and form";
    const auto withCaster = heroInfoCombinedSkill(orangePartner, &orangeCaster);
    EXPECT_EQ(withCaster->skillId, 13002);
    EXPECT_EQ(withCaster->level, 6);
    const HeroComboState rookieCaster{21001, 5, 12, false, 0};
    EXPECT_EQ(heroInfoCombinedSkill(orangePartner, &rookieCaster)->skillId, 13011);
    EXPECT_EQ(heroInfoCombinedSkill(orangePartner, &rookieCaster)->level, 1);
    const HeroComboState goldCaster{21001, 6, 0, true, 2};
    EXPECT_EQ(heroInfoCombinedSkill(orangePartner, &goldCaster)->skillId, 13003);
    EXPECT_EQ(heroInfoCombinedSkill(HeroComboState{21001, 6, 12, false, 4}, nullptr)->skillId, 13002);
    EXPECT_EQ(heroInfoCombinedSkill(HeroComboState{21001, 5, 12, true, 4}, nullptr)->skillId, 13003)
        << "gold wins";
}

}  // namespace
}  // namespace gamedata::testing
