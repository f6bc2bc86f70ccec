// The battle cartoon opened as the battle opens it, through openBattleCartoon: its comic sets, its timing
// after the frame animation, and the end callback the battle waits for.

#include "GuideFixture.h"

#include "app/ui/GameUI/eUI.h"
#include "app/ui/guide/BattleCartoonUI.h"
#include "app/ui/helper/GlobalFunSound.h"

#include "engine/armature/ArmatureData.h"
#include "engine/ui/LayoutLoader.h"

namespace guidetest {
namespace {

// The cases open the comic by skill id and follow it through the window pointer and a callback
// that counts its calls and notes whether the window was still open. A skill selects a comic set,
// which decides the pictures and where balloons and lettering stand. The comic runs in two stages,
// first the frame animation and then the panels on their own timetable, and the callback comes
// after the window has closed. A skill without a comic goes straight to the callback.
constexpr const char* kSet2Effect = "uieffect/effect_manhua/effect_manhua2/effect_manhua2.ExportJson";

class BattleCartoonTest : public GuideTest {
  protected:
    void SetUp() override {
        GuideTest::SetUp();
        enterMain();
    }

    // The window is looked up after the call returns. For a skill without a comic the callback has
    // already run by then.
    void open(int skillId) {
        GlobalFun::openBattleCartoon(skillId, [this] {
            // The battle goes on only here; the comic must be gone by then.
            closedWhenEnded_ = !client_.isOpen(eUI::UI_BATTLE_CARTOON);
            ++ends_;
        });
        comic_ = client_.window<BattleCartoonUI>(eUI::UI_BATTLE_CARTOON);
    }

    engine::Node* node(const std::string& name) { return client_.find("//" + name); }

    std::shared_ptr<BattleCartoonUI> comic_;
    int ends_ = 0;
    bool closedWhenEnded_ = false;
};

TEST_F(BattleCartoonTest, EachComicSetPlacesItsBalloonsAndLettering) {
    const engine::Node::Ptr layout = engine::ui::LayoutLoader::load(BattleCartoonUI::kLayout);
    ASSERT_TRUE(layout);
    struct Case {
        int skill;
        int set;
        // Empty means that the set leaves the widget where the layout file puts it; the expected
        // position is then read from the separately loaded layout, which no comic has touched.
        std::optional<engine::Vec2> firstBalloon;
        std::optional<engine::Vec2> lettering;
    };
    for (const Case& c : {Case{7002, 1, std::nullopt, std::nullopt},
                          Case{7010, 2, engine::Vec2{165, 398}, engine::Vec2{387, 224}},
                          Case{3017, 3, engine::Vec2{200, 594}, engine::Vec2{393, 505}},
                          Case{3036, 4, engine::Vec2{192, 359}, engine::Vec2{379, 277}}}) {
        open(c.skill);
        ASSERT_TRUE(comic_) << c.skill;
        EXPECT_EQ(comic_->playingSet(), c.set) << c.skill;
        const engine::Vec2 expectedBalloon =
            c.firstBalloon.value_or(engine::ui::findByName(layout.get(), "//Image_Duihua_1")->getPosition());
        const engine::Vec2 expectedLettering =
            c.lettering.value_or(engine::ui::findByName(layout.get(), "//Image_Zi")->getPosition());
        EXPECT_EQ(node("Image_Duihua_1")->getPosition(), expectedBalloon) << c.skill;
        EXPECT_EQ(node("Image_Zi")->getPosition(), expectedLettering) << c.skill;
        const auto* paper = dynamic_cast<engine::ui::ImageView*>(node("Image_Paper_3"));
        EXPECT_EQ(paper->getRenderFile(), "battle/" + std::to_string(c.set) + "/paper3.png") << c.skill;
        EXPECT_FALSE(node("Image_Paper_1")->isVisible()) << "pictures wait for the frame animation";
        // Closed and given a moment, so that the next skill starts with a new window.
        client_.close(eUI::UI_BATTLE_CARTOON);
        client_.runFor(0.1);
    }
}

TEST_F(BattleCartoonTest, ThePanelsFollowTheirTimesAfterTheFrameAnimationAndTheBattleGoesOnAfterTheClose) {
    // Each movement has 30 frames at 30 fps, so it lasts 1 s.
    client_.writeResource(kSet2Effect, R"({"armatures": [{"name": "effect_manhua2", "fps": 30, "bones": [],
        "movements": [{"name": "1", "frames": 30, "loop": true}, {"name": "2", "frames": 30, "loop": true},
                      {"name": "3", "frames": 30, "loop": true}]}]})");
    open(7010);
    ASSERT_TRUE(comic_);
    // Shows that the data was registered at all; otherwise the check at the end, that it is gone,
    // would prove nothing.
    ASSERT_TRUE(engine::ArmatureDataManager::get().isFileRegistered(kSet2Effect));
    ASSERT_TRUE(client_.runUntil([this] { return comic_->isFrameAnimationDone(); }, 5));
    engine::Node* picture3 = node("Image_Paper_3");
    engine::Node* balloon3 = node("Image_Duihua_3");
    // The picture is now visible but fully transparent, so from here on its opacity tells when it
    // appears.
    EXPECT_TRUE(picture3->isVisible());
    EXPECT_EQ(picture3->getOpacity(), 0);

    // Time is counted from the end of the frame animation. The runs add up to 7.8 and 8.0 s,
    // either side of 7.875, then to 9.45 and 9.6 s, either side of 9.525.
    client_.runFor(7.8);
    EXPECT_EQ(picture3->getOpacity(), 0) << "the third picture waits until 7.875 s";
    EXPECT_EQ(node("Image_Paper_1")->getOpacity(), 255);
    client_.runFor(0.2);
    EXPECT_GT(picture3->getOpacity(), 0);
    client_.runFor(1.45);  // 9.45 s
    EXPECT_FLOAT_EQ(balloon3->getScale(), 0.01f) << "the third balloon waits until 9.525 s";
    client_.runFor(0.15);
    EXPECT_GT(balloon3->getScale(), 0.01f);

    // Each run may end up to a frame late; these waits leave room for that.
    client_.runFor(14.0 - 9.6);
    EXPECT_EQ(ends_, 0) << "the comic takes 14.25 s after the frame animation";
    EXPECT_TRUE(client_.isOpen(eUI::UI_BATTLE_CARTOON));
    client_.runFor(0.4);
    EXPECT_EQ(ends_, 1);
    EXPECT_TRUE(closedWhenEnded_) << "the window closes before the battle goes on";
    client_.runFor(0.1);
    EXPECT_FALSE(engine::ArmatureDataManager::get().isFileRegistered(kSet2Effect))
        << "leaving drops the comic's animation data";
}

TEST_F(BattleCartoonTest, ASkillWithoutAComicEndsAtOnce) {
    open(1234);
    // No frame has run since the call, so the battle is released at once instead of waiting for a
    // comic that never comes.
    EXPECT_EQ(ends_, 1);
    EXPECT_TRUE(closedWhenEnded_);
    EXPECT_FALSE(client_.isOpen(eUI::UI_BATTLE_CARTOON));
    EXPECT_TRUE(client_.log().containsError("battle cartoon: skill 1234 has no comic"));
}

}  // namespace
}  // namespace guidetest
