/*
 * Checks how pictures reach the screen nodes: frames from shared sprite sheets, single pictures
 * sized from a table, and animations that step through frames. A sheet is loaded into a cache that
 * counts its users, sprites and animations look frames up there by name, and a running Animate
 * swaps the sprite's frame as the Director's clock advances. The caches are reached through get(),
 * so a sheet has to be added before a frame of it can be found.
 */
#include "engine/ui/Sprite.h"
#include "UiTestFixture.h"
#include "engine/ui/Animate.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextureSizes.h"

#include <vector>

namespace {

using engine::Director;
using engine::Size;
using namespace engine::ui;

using SpriteTest = UiTest;

// A release gives back one use and returns true only when it was the last, which is when the
// frames go; removing drops them at once.
TEST_F(SpriteTest, SheetsLoadFromTheirJsonStandInsAndCountTheirUsers) {
    SpriteFrameCache& cache = SpriteFrameCache::get();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheet_common.plist"));
    EXPECT_TRUE(cache.addSpriteFramesWithFile("sheet_common.plist"));
    // The second load raises the use count but adds no frames, so the sheet's three are still
    // three.
    EXPECT_EQ(cache.fileUseCount("sheet_common.plist"), 2);
    EXPECT_EQ(cache.frameCount(), 3u);

    const SpriteFramePtr first = cache.getSpriteFrameByName("hero_01.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->texture, "ui/sheet_common.png");
    EXPECT_EQ(first->originalSize, Size(96, 128));
    EXPECT_EQ(cache.getSpriteFrameByName("hero_02.png")->originalSize, Size(90, 120));

    auto sprite = Sprite::createWithSpriteFrameName("hero_01.png");
    EXPECT_EQ(sprite->getContentSize(), Size(96, 128));
    EXPECT_EQ(sprite->getSpriteFrameName(), "hero_01.png");

    EXPECT_FALSE(cache.releaseSpriteFramesFromFile("sheet_common.plist")) << "one window still uses it";
    EXPECT_NE(cache.getSpriteFrameByName("hero_01.png"), nullptr);
    EXPECT_TRUE(cache.releaseSpriteFramesFromFile("sheet_common.plist"));
    EXPECT_EQ(cache.getSpriteFrameByName("hero_01.png"), nullptr);
    EXPECT_EQ(sprite->getSpriteFrameName(), "hero_01.png") << "a sprite keeps the frame it shows";

    cache.addSpriteFramesWithFile("sheet_common.plist");
    cache.addSpriteFramesWithFile("sheet_common.plist");
    cache.removeSpriteFramesFromFile("sheet_common.plist");
    EXPECT_EQ(cache.frameCount(), 0u) << "removing drops the frames whatever the count";

    // Cleared so that the messages found below can only come from the lookups that follow.
    logs.clear();
    EXPECT_FALSE(cache.addSpriteFramesWithFile("ui/no_such_sheet.plist"));
    EXPECT_TRUE(logs.containsError("sprite sheet 'ui/no_such_sheet.plist' not found"));
    // A failed lookup returns false and leaves the sprite on the frame it had.
    EXPECT_FALSE(sprite->setSpriteFrame("hero_09.png"));
    EXPECT_TRUE(logs.containsError("sprite frame 'hero_09.png' not found"));
    EXPECT_EQ(sprite->getSpriteFrameName(), "hero_01.png");
}

TEST_F(SpriteTest, PicturesTakeTheirSizeFromTheTable) {
    EXPECT_EQ(ImageView::create("common/btn_ok.png")->getContentSize(), Size(120, 48));
    EXPECT_EQ(ImageView::create("common/unlisted.png")->getContentSize(), TextureSizes::kDefaultSize);
    auto image = ImageView::create("common/btn_ok.png");
    // Nine-slice is switched on before the size is set and the next picture loaded. The node then
    // keeps 300 by 60, while the picture's own size is still reported separately.
    image->setScale9Enabled(true);
    image->setContentSize({300, 60});
    image->loadTexture("common/bg_big.png");
    EXPECT_EQ(image->getContentSize(), Size(300, 60)) << "a nine-slice picture keeps its size";
    EXPECT_EQ(image->getVirtualRendererSize(), Size(640, 960));

    // The middle picture is left empty; the third is the one shown once the button is no longer
    // bright.
    auto button = Button::create("common/btn_ok.png", "", "common/btn_ok_gray.png");
    EXPECT_EQ(button->getContentSize(), Size(120, 48));
    EXPECT_EQ(button->getDisplayedTexture(), "common/btn_ok.png");
    button->setBright(false);
    EXPECT_EQ(button->getDisplayState(), ButtonState::Disabled);
    EXPECT_EQ(button->getDisplayedTexture(), "common/btn_ok_gray.png");
}

TEST_F(SpriteTest, AnimateShowsEachFrameForItsDelayAndLoops) {
    SpriteFrameCache::get().addSpriteFramesWithFile("sheet_common.plist");
    auto animation = Animation::create();
    for (const char* name : {"hero_01.png", "hero_02.png", "hero_03.png"}) {
        // A missing frame would shorten the animation and shift every later look, so the test
        // stops here if one fails.
        ASSERT_TRUE(animation->addSpriteFrameWithName(name));
    }
    animation->setDelayPerUnit(0.1f);
    animation->setLoops(2);
    animation->setRestoreOriginalFrame(true);
    AnimationCache::get().addAnimation(animation, "hero_walk");
    ASSERT_EQ(AnimationCache::get().getAnimation("hero_walk"), animation);

    auto sprite = Sprite::create("ui/hero_idle.png");
    scene->addChild(sprite);
    auto animate = Animate::create(AnimationCache::get().getAnimation("hero_walk"));
    // Three frames of 0.1 seconds, played twice, make 0.6.
    EXPECT_NEAR(animate->getDuration(), 0.6, 1e-6);
    sprite->runAction(animate);

    // Looked at in the middle of every frame; the end restores the picture the sprite had.
    std::vector<std::string> shown;
    // The first look comes at 0.05 seconds and the next ones 0.1 apart, at 0.15 up to 0.65. That
    // keeps them off the frame borders, where rounding could decide, and puts the seventh just
    // past the end.
    Director::get().mainLoop(0.05);
    shown.push_back(sprite->getSpriteFrameName());
    for (int frame = 0; frame < 6; ++frame) {
        Director::get().mainLoop(0.1);
        shown.push_back(sprite->getSpriteFrameName());
    }
    const std::vector<std::string> expected = {
        "hero_01.png", "hero_02.png", "hero_03.png", "hero_01.png", "hero_02.png", "hero_03.png", ""};
    // The last entry is empty because the restored picture is a plain texture, not a frame from a
    // sheet.
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(sprite->getTexture(), "ui/hero_idle.png");
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);

    logs.clear();
    // An animation run on a plain node has no frame to change, so it must log an error.
    auto notASprite = engine::Node::create();
    scene->addChild(notASprite);
    notASprite->runAction(Animate::create(animation));
    Director::get().runFor(1.0, 0.1);
    EXPECT_TRUE(logs.containsError("is not a sprite"));
}

}  // namespace
