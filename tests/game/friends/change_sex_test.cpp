// The sex change over the devserver: the choice window shows the other sex, a success opens the result and
// closes the choice, a refusal leaves the choice open with nothing else shown.

#include "game/friends/SocialFixture.h"

#include "app/public/KnightPacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/changeRoleSex/ChangeRoleSexUI.h"
#include "app/ui/changeRoleSex/ChangeRoleSexWindowIds.h"
#include "app/ui/knight/FormationStore.h"

namespace {

class ChangeSexTest : public socialtest::SocialTest {
  protected:
    std::shared_ptr<ChangeRoleSexUI> openChoice() {
        client.open(eUI::UI_ChangeRoleSexUI);
        client.step();
        return client.window<ChangeRoleSexUI>(eUI::UI_ChangeRoleSexUI);
    }
};

TEST_F(ChangeSexTest, TheChoiceShowsTheSexThePlayerWillBecome) {
    for (const int job : {0, 1}) {
        PlayerData::get().job = job;
        auto choice = openChoice();
        ASSERT_TRUE(choice);
        const bool becomeMale = job == 0;
        EXPECT_EQ(visible("//Panel_male"), becomeMale) << job;
        EXPECT_EQ(visible("//Image_male"), becomeMale) << job;
        EXPECT_EQ(visible("//Panel_female"), !becomeMale) << job;
        EXPECT_EQ(visible("//Image_female"), !becomeMale) << job;
        client.tap("//Button_return");
        client.step();
        EXPECT_FALSE(client.isOpen(eUI::UI_ChangeRoleSexUI));
    }
}

TEST_F(ChangeSexTest, ASuccessOpensTheResultAndATouchThereClosesIt) {
    ASSERT_TRUE(waitFor([] { return getMainPartner() != nullptr; })) << "the burst's lineup";
    const std::uint32_t before = role_->job;
    auto choice = openChoice();
    ASSERT_TRUE(choice);
    ASSERT_TRUE(client.tap("//Button_change"));
    ASSERT_TRUE(idle());
    client.step();
    EXPECT_EQ(received(PktType::CS_ChangeSex), 1);
    EXPECT_NE(role_->job, before);
    EXPECT_FALSE(client.isOpen(eUI::UI_ChangeRoleSexUI));
    auto result = client.window<ChangeRoleSexOkUI>(eUI::UI_ChangeRoleSexOkUI);
    ASSERT_TRUE(result);
    // No outfit is worn: the main hero's model, its base one at breakthrough level 0.
    const bag::HeroPtr hero = getMainPartner();
    ASSERT_TRUE(hero && hero->row != nullptr);
    ASSERT_EQ(getCurDressID(), 0);
    ASSERT_EQ(hero->data.tplevel, 0);
    EXPECT_NE(result->shownModel(), 0);
    EXPECT_EQ(result->shownModel(), hero->row->modelID);
    // Before the title has finished its entrance.
    result->touchEnded();
    client.step();
    EXPECT_FALSE(client.isOpen(eUI::UI_ChangeRoleSexOkUI));
}

// The login data does not come again: the client must carry the new sex itself, or the next change offers
// the sex the player already has while the server turns it back.
TEST_F(ChangeSexTest, ASuccessTurnsThePlayersSexForTheRestOfTheRun) {
    ASSERT_TRUE(waitFor([] { return getMainPartner() != nullptr; })) << "the burst's lineup";
    const int before = PlayerData::get().getJob();
    ASSERT_EQ(static_cast<std::uint32_t>(before), role_->job);
    auto choice = openChoice();
    ASSERT_TRUE(choice);
    choice->pressChange();
    ASSERT_TRUE(idle());
    client.step();
    ASSERT_NE(role_->job, static_cast<std::uint32_t>(before));
    EXPECT_EQ(static_cast<std::uint32_t>(PlayerData::get().getJob()), role_->job);
    auto result = client.window<ChangeRoleSexOkUI>(eUI::UI_ChangeRoleSexOkUI);
    ASSERT_TRUE(result);
    result->touchEnded();
    client.step();

    // The second change offers the sex the player started with.
    choice = openChoice();
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->job(), static_cast<int>(role_->job));
    EXPECT_EQ(visible("//Panel_male"), role_->job == 0);
    EXPECT_EQ(visible("//Panel_female"), role_->job == 1);
    choice->pressChange();
    ASSERT_TRUE(idle());
    client.step();
    EXPECT_EQ(role_->job, static_cast<std::uint32_t>(before));
    EXPECT_EQ(PlayerData::get().getJob(), before);
}

TEST_F(ChangeSexTest, ARefusalLeavesTheChoiceOpenAndShowsNothing) {
    devserver::friends::state(server).changeSexError = 3;
    const std::uint32_t before = role_->job;
    auto choice = openChoice();
    ASSERT_TRUE(choice);
    choice->pressChange();
    ASSERT_TRUE(idle());
    client.step();
    EXPECT_EQ(role_->job, before);
    EXPECT_EQ(static_cast<std::uint32_t>(PlayerData::get().getJob()), before);
    EXPECT_TRUE(client.isShown(eUI::UI_ChangeRoleSexUI));
    EXPECT_FALSE(client.isOpen(eUI::UI_ChangeRoleSexOkUI));
}

}  // namespace
