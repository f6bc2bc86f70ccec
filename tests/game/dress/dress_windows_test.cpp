// The outfit windows that only read the model: the info window, the strengthen preview, the breakthrough
// result and the atlas; and the main hero's quality-up window.

#include "game/dress/DressFixture.h"

#include "app/public/OutfitPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/XingMing/QualityUp.h"
#include "app/ui/XingMing/XingMingWindowIds.h"
#include "app/ui/dress/AtlasUI.h"
#include "app/ui/dress/DressInfoUI.h"
#include "app/ui/dress/DressMainUI.h"
#include "app/ui/dress/DressQHPreviewUI.h"
#include "app/ui/dress/DressTuPoOkUI.h"
#include "app/ui/dress/DressUI.h"
#include "app/ui/dress/DressWindowIds.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/wujiangchengzhang/WJTuPoUI.h"

namespace {

using namespace dresstest;

// Strengthen level 40 is chosen as a boundary: it opens exactly the first talent, while the second
// needs 80 and the combined skill 160. One window thus shows active and inactive entries side by
// side.
TEST_F(DressTest, TheInfoWindowShowsWhatIsActiveAndJumpsOnlyForAnOwnedOutfit) {
    lineup({outfit(kOrange)}, 0, {40}, {2});
    client.open(eUI::UI_DressInfo, DressInfoUI::Args{.dressid = kOrange});
    auto info = client.window<DressInfoUI>(eUI::UI_DressInfo);
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->jumpsEnabled());
    EXPECT_TRUE(info->breakthroughShown());
    ASSERT_EQ(info->skillCount(), 3u) << "an orange outfit: two own skills and the combined skill";
    EXPECT_TRUE(info->skillHighlighted(0));
    EXPECT_FALSE(info->skillHighlighted(2)) << "below strengthen level 160";
    const std::string limit = GlobalFun::getConsStr(DressInfoUI::kTextInactive, 160);
    const std::string& combined = info->skillText(2);
    // Only the end of the text is compared, because the skill's own description stands in front of
    // the added limit.
    EXPECT_EQ(combined.substr(combined.size() - limit.size()), limit);
    ASSERT_GE(info->talentCount(), 2u);
    EXPECT_TRUE(info->talentHighlighted(0)) << "the stage-40 talent at level 40";
    EXPECT_FALSE(info->talentHighlighted(1));
    // The set's rows stop at the first empty one; the unowned partner outfit keeps the set level at 0.
    ASSERT_EQ(info->bonusRows().size(), 2u);
    // A set's level is the lowest breakthrough among its outfits, and one that is not owned counts
    // as 0. The orange outfit's 2 therefore does not light a row.
    EXPECT_EQ(info->setBreakthroughLevel(), 0);
    EXPECT_FALSE(info->bonusRows()[0].lit);
    EXPECT_FALSE(info->bonusRows()[0].wide);

    // Drawn again on a second showing, not added to.
    client.hide(eUI::UI_DressInfo);
    // The window was hidden and not closed, so the pointer from the first showing still refers to
    // it. Its rows have to be emptied before they are drawn, or the counts would double to 6 and
    // 4.
    client.open(eUI::UI_DressInfo, DressInfoUI::Args{.dressid = kOrange});
    EXPECT_EQ(info->skillCount(), 3u);
    EXPECT_EQ(info->bonusRows().size(), 2u);

    client.close(eUI::UI_DressInfo);
    client.step();
    // Opened over the hub, as the outfit window and the atlas open it.
    client.open(eUI::UI_DressMain);
    auto hub = client.window<DressMainUI>(eUI::UI_DressMain);
    ASSERT_TRUE(hub);
    client.open(eUI::UI_DressInfo, DressInfoUI::Args{.dressid = kOrange});
    info = client.window<DressInfoUI>(eUI::UI_DressInfo);
    ASSERT_TRUE(info);
    info->jump(5);
    EXPECT_EQ(hub->pageIndex(), 5);
    // The page has already changed at this point, but the info window needs a short moment to go
    // away, so the test lets some time run before checking.
    client.runFor(0.2);
    EXPECT_FALSE(client.isOpen(eUI::UI_DressInfo));

    // The gold outfit is not in this lineup. Its window still opens and shows its data; only the
    // jumps to the hub's pages are shut off.
    client.open(eUI::UI_DressInfo, DressInfoUI::Args{.dressid = kGold});
    info = client.window<DressInfoUI>(eUI::UI_DressInfo);
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->jumpsEnabled()) << "not owned";
}

// There is one row for each talent of the record, and a row is lit once its stage is reached. At
// level 40 that is the first row alone, as the second stage is 80.
TEST_F(DressTest, TheStrengthenPreviewLightsTheOpenedTalents) {
    lineup({outfit(kOrange)}, 0, {40});
    client.open(eUI::UI_DressQHPreview, DressQHPreviewUI::Args{.dressid = kOrange});
    auto preview = client.window<DressQHPreviewUI>(eUI::UI_DressQHPreview);
    ASSERT_TRUE(preview);
    const std::size_t rows = preview->talentRows();
    ASSERT_EQ(rows, record(kOrange).tianfu.size());
    EXPECT_TRUE(preview->talentLit(0));
    EXPECT_FALSE(preview->talentLit(1));
    EXPECT_TRUE(preview->talentSeparated(0));
    EXPECT_FALSE(preview->talentSeparated(rows - 1)) << "no line under the last row";
}

// The window gets the record as it is after the reply and works out the old side from the level
// before. Here that is level 0, which has no table row, so the old values have to fall back to 0
// instead of being read from a missing row.
TEST_F(DressTest, TheBreakthroughResultComparesBothLevelsAndAlwaysFreesTheHeroLock) {
    lineup({outfit(kOrange)}, 0, {}, {});
    client.push(PktType::SC_FormationTpDress, pkt::SC_FormationTpDress{0, kOrange, 1});
    ASSERT_EQ(record(kOrange).breakthroughLevel(), 1);
    // The flag is static and outlives any window, so it is set by hand here to show that closing
    // the result clears it. Left set, it would carry over to whatever asks for it next.
    WJTuPoUI::setIsTuPo(true);
    client.open(eUI::UI_DressTuPoOk, DressTuPoOkUI::Args{.record = record(kOrange)});
    auto result = client.window<DressTuPoOkUI>(eUI::UI_DressTuPoOk);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->oldValues(), (std::array<std::string, 4>{"0", "0", "0", "0"})) << "level 0 has no row";
    const auto& attr = record(kOrange).curTuPoLevelCfg->tupoAttr;
    // The expected text comes from the table value cut to a whole number, the form in which the
    // window shows it.
    EXPECT_EQ(result->newValues()[0], std::to_string(static_cast<std::int64_t>(attr.find("atk")->second)));
    client.close(eUI::UI_DressTuPoOk);
    EXPECT_FALSE(WJTuPoUI::isTuPo());
}

TEST_F(DressTest, TheAtlasSumsOnlyCompleteSetsUpToTheSetsBreakthroughLevel) {
    lineup({outfit(kOrange)}, 0);
    client.open(eUI::UI_Atlas);
    auto atlas = client.window<AtlasUI>(eUI::UI_Atlas);
    ASSERT_TRUE(atlas);
    // One owned outfit does not complete the set, so its attributes must not appear even in part.
    EXPECT_TRUE(atlas->bonus().empty());
    EXPECT_TRUE(atlas->noAttrShown());
    EXPECT_FALSE(atlas->moreShown());
    EXPECT_EQ(atlas->cardCount(), 2u) << "one set and the placeholder";
    EXPECT_EQ(atlas->expandedRows(), 0u);
    // The window is closed and given a step to go away before the lineup changes, so that the next
    // opening builds it anew from the new data.
    client.close(eUI::UI_Atlas);
    client.step();

    // Both outfits at breakthrough 3 and 1: the set level is 1, so start1 joins the set's attributes.
    lineup({outfit(kOrange), outfit(kGold)}, 0, {1, 1}, {3, 1});
    // The sum is a static function that needs no open window, so it can be checked before the
    // drawing. Breakthroughs of 3 and 1 give the set the lower one, 1.
    const gamedata::AttrMap bonus = AtlasUI::collectedBonus();
    EXPECT_DOUBLE_EQ(bonus.find("atk")->second, 500);
    EXPECT_DOUBLE_EQ(bonus.find("damaddshan")->second, 0.01);
    EXPECT_EQ(bonus.find("damadde"), bonus.end()) << "start2 waits for set level 2";
    client.open(eUI::UI_Atlas);
    atlas = client.window<AtlasUI>(eUI::UI_Atlas);
    ASSERT_TRUE(atlas);
    EXPECT_FALSE(atlas->noAttrShown());
    EXPECT_TRUE(atlas->moreShown());
    EXPECT_EQ(atlas->expandedRows(), 2u) << "four attributes, two to a row";
    client.close(eUI::UI_Atlas);
    client.step();

    // The hub's fourth tab shows the atlas; its removal closes it.
    client.open(eUI::UI_DressMain);
    // The atlas is a window of its own even when a tab shows it, so the hub has to take it along
    // when it closes; the end of this test checks that.
    EventManager::sendEvent(evt::DRESS_UPDATE_PAGE{4});
    EXPECT_TRUE(client.isShown(eUI::UI_Atlas));
    client.close(eUI::UI_DressMain);
    client.step();
    EXPECT_FALSE(client.isOpen(eUI::UI_Atlas));
}

TEST_F(DressTest, TheQualityUpNamesTheBreakthroughOfEachSide) {
    auto before = std::make_shared<bag::HeroRecord>();
    before->data.uuid = "me-hero";
    before->data.defineid = 20001;
    before->data.level = 30;
    before->row = gamedata::loader().row<gamedata::PartnerBaseRow>(20001);
    // The second record is a copy, not another pointer to the first. Setting the breakthrough on a
    // shared record would change both sides and leave nothing to compare.
    auto after = std::make_shared<bag::HeroRecord>(*before);
    after->data.tplevel = 2;
    PlayerData::get().name = "玩家甲";
    client.open(eUI::UI_QualityUp, QualityUp::Args{.before = before, .after = after});
    auto window = client.window<QualityUp>(eUI::UI_QualityUp);
    ASSERT_TRUE(window);
    // Breakthrough 0 is not written out as +0, so the old name has no plus sign at all, while the
    // new one ends in its level.
    EXPECT_EQ(window->oldName().find('+'), std::string::npos);
    EXPECT_EQ(window->newName().substr(window->newName().size() - 2), "+2");
    EXPECT_NE(window->shownModel(), 0);
}

// The position in the list and the type are different things: two own skills come first, then the
// combined skill at index 2 with type 3, and the super combined one at index 3 with type 4. An
// orange outfit ends after the third.
TEST_F(DressTest, TheCombinedSkillsOfTheSampleOutfitsReachTheirRecords) {
    lineup({outfit(kOrange), outfit(kGold)}, 0);
    const auto& orange = record(kOrange).skill;
    ASSERT_EQ(orange.size(), 3u) << "orange: no super combined skill";
    EXPECT_EQ(orange[2].type, 3);
    EXPECT_FALSE(orange[2].desc.empty());
    const auto& gold = record(kGold).skill;
    ASSERT_EQ(gold.size(), 4u) << "gold: its partner's fourth gold skill";
    EXPECT_EQ(gold[2].type, 3);
    EXPECT_EQ(gold[3].type, 4);
    EXPECT_EQ(gold[3].skillid, 13004);
    EXPECT_NE(gold[3].name.find("双剑合璧·极"), std::string::npos);
}

}  // namespace

namespace {

using namespace dresstest;

// The hub and its outfit window take touches through the real dispatch: the tabs switch the page, the
// outfit window's own controls answer, and the hub's back button closes both.
TEST_F(DressTest, TheHubAndItsOutfitWindowTakeTouchesAndTheBackButtonLeaves) {
    lineup({outfit(kOrange)}, 0);
    client.open(eUI::UI_DressMain);
    // The page is set by event first, so the taps start from a known tab whatever the hub opens
    // with. The step lets the windows settle before they are touched.
    EventManager::sendEvent(evt::DRESS_UPDATE_PAGE{1});
    client.step();
    auto window = client.window<DressUI>(eUI::UI_Dress);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->curPageType(), 1);

    ASSERT_TRUE(client.tap("//CheckBox_2")) << "the strengthen tab";
    EXPECT_EQ(window->curPageType(), 2);
    ASSERT_TRUE(client.tap("//CheckBox_1")) << "back to the wear tab";
    EXPECT_EQ(window->curPageType(), 1);

    ASSERT_TRUE(client.tap("//CheckBox_4")) << "the atlas tab";
    EXPECT_TRUE(client.isShown(eUI::UI_Atlas));
    // The atlas is left through another tab, and the same outfit window answers again with page 3.
    // It is kept while the atlas is in front, not made anew.
    ASSERT_TRUE(client.tap("//CheckBox_3")) << "the revert tab";
    EXPECT_EQ(window->curPageType(), 3);

    ASSERT_TRUE(client.tap("//Button_back")) << "the hub's back button";
    // Closing finishes in the step after the tap. All three windows are checked, since the outfit
    // window and the atlas would otherwise stay behind without their hub.
    client.step();
    EXPECT_FALSE(client.isOpen(eUI::UI_DressMain));
    EXPECT_FALSE(client.isOpen(eUI::UI_Dress));
    EXPECT_FALSE(client.isOpen(eUI::UI_Atlas));
}

}  // namespace
