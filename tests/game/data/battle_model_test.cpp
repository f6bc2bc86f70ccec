/*
 * Checks how model and effect rows turn into image paths, flights, positions and log messages for
 * a battle. The fixture writes one model and five effects, each effect shaped for certain rules:
 * the first is mirrored and moves, the second is turned and loops, and the last three vary type
 * and host for the checks. Positions are computed from a row, a base point, the caster's side and
 * the host, so the expected values are written as sums that show each term's sign.
 */
#include "DataFixture.h"

#include "app/public/config/BattleModelTables.h"

namespace gamedata::testing {
namespace {

class BattleModelTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        table("modal", R"({"21001": {"defineid": 21001, "resName": "21001.png", "scale": 94}})");
        table("effect", R"({
          "1": {"defineid": 1, "effectType": "skill", "effectRes": "jianqi", "needTexture": 1, "parent": "battlelayer",
                "positionX": -320, "positionY": 300, "offsetX": 5, "offsetY": 7, "flipType": 1, "needmove": 1,
                "targetX": 640, "targetY": 300, "speed": 1000},
          "2": {"defineid": 2, "effectType": "skill", "effectRes": "huohai", "needTexture": 0, "parent": "effectlayer",
                "positionX": 10, "positionY": 20, "offsetX": 3, "offsetY": 4, "flipType": 2, "IsLoop": 1, "duration": 3000},
          "3": {"defineid": 3, "effectType": "hited", "effectRes": "dao", "parent": "hero", "positionX": 10, "positionY": 20},
          "4": {"defineid": 4, "effectType": "hited", "effectRes": "x", "parent": "ground", "positionX": 0, "offsetX": 2},
          "5": {"defineid": 5, "effectType": "skill", "effectRes": "y", "parent": "nowhere"}
        })");
    }
};

TEST_F(BattleModelTest, ModelScaleAndImages) {
    const ModalRow* model = loader().row<ModalRow>(21001);
    EXPECT_DOUBLE_EQ(model->scaleFactor(), 0.94);
    // The callback decides whether the image exists, so the case needs no picture files. When it
    // says no, the shared fallback path is returned.
    EXPECT_EQ(modelImagePath(*model, [](const std::string&) { return true; }), "battle/hero/21001.png");
    EXPECT_EQ(modelImagePath(*model, [](const std::string&) { return false; }), kMissingModelImage);
    // resName is used whole, so its ".png" stays in both the folder and the file name.
    EXPECT_EQ(bossAnimationPath(*model), "battle/animation/21001.png/21001.png.ExportJson");
}

TEST_F(BattleModelTest, FlightAndLife) {
    const EffectRow* arrow = loader().row<EffectRow>(1);
    const auto flight = effectFlight(*arrow, false);
    ASSERT_TRUE(flight.has_value());
    // The flight runs from positionX -320 to targetX 640, a distance of 960, and at speed 1000 it
    // takes 0.96 seconds.
    EXPECT_DOUBLE_EQ(flight->seconds, 0.96);
    EXPECT_DOUBLE_EQ(flight->delta.x, 960);
    EXPECT_DOUBLE_EQ(effectFlight(*arrow, true)->delta.x, -960) << "cast by the enemy it flies the other way";
    EXPECT_FALSE(effectLifeSeconds(*arrow).has_value()) << "it ends with its animation";
    // Duration is in milliseconds: 3000 becomes 3 seconds. Row 1 has no duration, hence no life of
    // its own.
    EXPECT_DOUBLE_EQ(*effectLifeSeconds(*loader().row<EffectRow>(2)), 3.0);
    EXPECT_FALSE(effectFlight(*loader().row<EffectRow>(2), false).has_value());
    EXPECT_EQ(effectAnimationPath(*arrow, false), "battle/effect/jianqi/jianqi.ExportJson");
    // Row 2 has needTexture 0 and gets the plain JSON path, but passing true as the second
    // argument selects the ExportJson form regardless.
    EXPECT_EQ(effectAnimationPath(*loader().row<EffectRow>(2), false),
              "battle/effect/ani_effect/huohai.json");
    EXPECT_EQ(effectAnimationPath(*loader().row<EffectRow>(2), true),
              "battle/effect/huohai/huohai.ExportJson");
    EXPECT_EQ(effectMovement(*arrow, 2, "", true), "jianqi_d");
    EXPECT_EQ(effectMovement(*arrow, 1, "only", true), "only");
}

TEST_F(BattleModelTest, SideAndOffsetRules) {
    const EffectRow* mirrored = loader().row<EffectRow>(1);
    const EffectRow* turned = loader().row<EffectRow>(2);
    const Point base{100, 100};
    const auto friendSide = placeSkillEffect(*mirrored, base, false, EffectHost::BattleLayer);
    // On the friendly side the position is added and the offset subtracted: 100 - 320 - 5 = -225.
    // For the enemy only the position changes sign, giving 415.
    EXPECT_DOUBLE_EQ(friendSide.position.x, 100 - 320 - 5);
    EXPECT_EQ(friendSide.flip, EffectFlip::None);
    const auto enemyMirrored = placeSkillEffect(*mirrored, base, true, EffectHost::BattleLayer);
    EXPECT_DOUBLE_EQ(enemyMirrored.position.x, 100 + 320 - 5)
        << "a mirrored enemy effect subtracts its offset";
    EXPECT_EQ(enemyMirrored.flip, EffectFlip::MirrorX);
    const auto enemyTurned = placeSkillEffect(*turned, base, true, EffectHost::EffectLayer);
    // With flipType 2 the offset changes sign along with the position, so x is 93 and y is 84.
    EXPECT_DOUBLE_EQ(enemyTurned.position.x, 100 - 10 + 3) << "a turned enemy effect adds its offset";
    EXPECT_DOUBLE_EQ(enemyTurned.position.y, 100 - 20 + 4);
    const auto onBone = placeSkillEffect(*turned, {0, 0}, false, EffectHost::Hero);
    // x is built from positionY and offsetY (16) and y from positionX and offsetX (7). The row's
    // values all differ, so a missed exchange would show.
    EXPECT_DOUBLE_EQ(onBone.position.x, 20 - 4) << "on a hero bone x and y are exchanged";
    EXPECT_DOUBLE_EQ(onBone.position.y, 10 - 3);
    const Point hit = placeHitEffect(*loader().row<EffectRow>(4));
    EXPECT_DOUBLE_EQ(hit.x, -2);
}

TEST_F(BattleModelTest, SlotsOfRowsAndFormations) {
    // Each pair is a slot and the centre expected for it. Slots 1 to 3 share 2, 4 to 6 share 5, 8
    // to 10 share 9 and 11 to 13 share 12, while 7 and 14 belong to no row and give 0.
    const int centres[][2] = {{1, 2},  {3, 2},   {4, 5},   {6, 5}, {8, 9},
                              {10, 9}, {11, 12}, {13, 12}, {7, 0}, {14, 0}};
    for (const auto& c : centres) {
        EXPECT_EQ(rowCentreSlot(c[0]), c[1]) << c[0];
    }
    EXPECT_EQ(opposingFormationSlots(true), (std::pair<int, int>{9, 12}));
    EXPECT_EQ(opposingFormationSlots(false), (std::pair<int, int>{2, 5}));
}

// The two checks differ in strictness. A skill effect of the wrong type is logged but accepted and
// only an unknown host refuses it, whereas a hit effect is refused for a wrong type as well as for
// a wrong host.
TEST_F(BattleModelTest, BadHostsAreLoggedWithTheSystemsTexts) {
    EXPECT_TRUE(checkSkillEffect(*loader().row<EffectRow>(1)));
    EXPECT_TRUE(checkSkillEffect(*loader().row<EffectRow>(3))) << "a wrong type still plays";
    EXPECT_TRUE(log_.containsError(" 效果 effectId: 3 宿主应该为 skill"));
    EXPECT_FALSE(checkSkillEffect(*loader().row<EffectRow>(5)));
    EXPECT_TRUE(log_.containsError("配置有误，不存在宿主类型: nowhere"));
    EXPECT_TRUE(checkHitEffect(*loader().row<EffectRow>(3)));
    EXPECT_FALSE(checkHitEffect(*loader().row<EffectRow>(4)));
    EXPECT_TRUE(log_.containsError("错误的挂载宿主配置, effectid：4"));
    EXPECT_FALSE(checkHitEffect(*loader().row<EffectRow>(1)));
    EXPECT_TRUE(log_.containsError("the effect:1 type should be \"hited\""));
}

}  // namespace
}  // namespace gamedata::testing
