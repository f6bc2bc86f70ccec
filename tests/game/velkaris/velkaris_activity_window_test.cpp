// The season announcement: activating asks for main data (opening the pass), tasks and shop, in that order,
// and the box closes with its animation; the pass then opens on the main-data reply and counts as active.

#include "game/velkaris/VelkarisFixture.h"

#include "app/public/VelkarPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/velkaris/VelkarisRewardPreviewUI.h"

namespace velkaristest {
namespace {

using Announcement = VelkarisTest;

// The probe takes the place of the pass's main window, so this test checks only that the window
// opens, not what it shows.
TEST_F(Announcement, ActivatingAsksForThePassInOrderAndTheReplyOpensIt) {
    probeWindow(eUI::UI_VELKARIS_MAINUI);
    // The open time is a day past but isopen is 0, so the entry shows the announcement instead of
    // asking for data.
    push(PktType::SC_VelkarOpen, openRecord(0));
    ASSERT_TRUE(pool().clickMainUIBtn());
    client_->step();
    ASSERT_TRUE(client_->isShown(eUI::UI_VELKARIS_ACTIVITYUI));
    clearCover();
    // The mark is an index into the ids sent so far. The comparison below also covers
    // CS_VelkarOpen, so a repeated open request would fail it.
    const std::size_t mark = client_->sentIds().size();
    ASSERT_TRUE(client_->tap("//Button_JiHuo"));
    EXPECT_EQ(passRequestsSince(mark), (std::vector<PacketId>{PktType::CS_VelkarMain, PktType::CS_VelkarTask,
                                                              PktType::CS_VelkarShop}));
    EXPECT_TRUE(client_->isOpen(eUI::UI_VELKARIS_ACTIVITYUI)) << "the closing animation runs first";
    client_->runFor(1);
    EXPECT_FALSE(client_->isOpen(eUI::UI_VELKARIS_ACTIVITYUI));
    // No record with isopen 1 has arrived, yet the pass counts as active once this reply is in.
    push(PktType::SC_VelkarMain, mainData(0, 0));
    EXPECT_TRUE(client_->isOpen(eUI::UI_VELKARIS_MAINUI));
    EXPECT_TRUE(pool().getActivityIsOpen());
}

TEST_F(Announcement, TheCloseButtonOnlyCloses) {
    push(PktType::SC_VelkarOpen, openRecord(0));
    client_->open(eUI::UI_VELKARIS_ACTIVITYUI);
    client_->step();
    clearCover();
    const std::size_t mark = client_->sentIds().size();
    ASSERT_TRUE(client_->tap("//Button_Close"));
    client_->runFor(1);
    EXPECT_FALSE(client_->isOpen(eUI::UI_VELKARIS_ACTIVITYUI));
    EXPECT_TRUE(passRequestsSince(mark).empty());
}

TEST_F(Announcement, APreviewOpenedWithoutTheConfirmFlagShowsItsConfirmButton) {
    // The confirm callback holds a reference to this counter, so it must outlive the taps on the
    // preview.
    int confirmed = 0;
    client_->open(
        eUI::UI_VELKARIS_REWARDPREVIEWUI,
        VelkarisRewardPreviewUI::Args{.rewards = {{4, 40100, 1}}, .confirm = [&confirmed] { ++confirmed; }});
    client_->step();
    clearCover();
    EXPECT_TRUE(client_->find("//Button_ok")->isVisible());
    // 196 is the cancel button's place beside a visible confirm button; with showConfirm false it
    // stands at 316.
    EXPECT_FLOAT_EQ(client_->find("//Button_cancel")->getPosition().x, 196);
    ASSERT_TRUE(client_->tap("//Button_ok"));
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(client_->isOpen(eUI::UI_VELKARIS_REWARDPREVIEWUI)) << "the preview stays for the reply";
    ASSERT_TRUE(client_->tap("//Button_cancel"));
    client_->runFor(1);
    EXPECT_FALSE(client_->isOpen(eUI::UI_VELKARIS_REWARDPREVIEWUI));
}

}  // namespace
}  // namespace velkaristest
