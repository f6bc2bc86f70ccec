// The avatar and frame chooser: its two tabs, the rows by state, what confirm sends and how answers end it.

#include "TopBarFixture.h"

#include "app/global/EVT.h"
#include "app/public/AvatarPacket.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/CommonPacketRecharge.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/MainMsg.h"
#include "app/ui/MainModule/AvatarChooserUI.h"
#include "app/ui/MainModule/AvatarFrames.h"

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

namespace topbartest {
namespace {

// Drives the head and frame chooser as a player would: each window case seeds PlayerData, opens
// the chooser through the client, pushes server packets and reads back rows, sent packets and
// tips. Head rows are read after an avatar list has been pushed, while the frame rows already
// stand when the window opens and depend on the player's VIP level. Taps change only a selection
// inside the chooser; the confirm button turns it into a packet, and PlayerData changes when the
// answer arrives. The last case therefore pushes answers straight at an open chooser, with no tap
// before them.
class AvatarChooserTest : public TopBarTest {
  protected:
    void SetUp() override {
        TopBarTest::SetUp();
        recordingRow(eUI::UI_CHARGE);
        giveMainHero(1);
    }

    // The caller shares ownership, so a pointer kept across a close still names the old window.
    // After a reopening the result must be assigned again, as the worn-frame test does.
    std::shared_ptr<SelectHeadTipsUI> openChooser() {
        client_.open(eUI::UI_SELECT_HEAD_TIP);
        return client_.window<SelectHeadTipsUI>(eUI::UI_SELECT_HEAD_TIP);
    }
    // A widget that the row lacks counts as hidden, so an EXPECT_FALSE on this also passes when
    // the name is not found.
    static bool shown(engine::Node* row, std::string_view name) {
        engine::Node* node = engine::ui::findByName(row, "//" + std::string(name));
        return node != nullptr && node->isVisible();
    }
    static std::string text(engine::Node* row, std::string_view name) {
        auto* label = dynamic_cast<engine::ui::Text*>(engine::ui::findByName(row, "//" + std::string(name)));
        return label == nullptr ? "<none>" : label->getString();
    }
    // ASSERT_NE leaves only this helper, so after a failed press the calling test still runs its
    // next lines.
    static void press(engine::Node* row, std::string_view name) {
        engine::Node* node = engine::ui::findByName(row, "//" + std::string(name));
        ASSERT_NE(node, nullptr) << name;
        EXPECT_TRUE(engine::ui::tap(*node)) << name << " took no tap";
    }
    // An entry is avatar id, state and a third number. As the cases below use them, state 1 is the
    // avatar in use, 2 one that waits for activation, and 0 with 7 reads as seven days left. An
    // empty list is still an answer.
    void avatarList(std::vector<pkt::oneavatar> list) {
        pkt::SC_AvatarListRet msg;
        msg.list = std::move(list);
        client_.push(PktType::SC_AvatarListRet, msg);
    }
    // An empty result means that no tip window is open, which is what the unknown answer codes
    // expect. A tip left over from an earlier step would be read here as the new one.
    std::string lastTip() { return client_.isOpen(eUI::UI_CommonUIShowTips) ? client_.text("//Text_1") : ""; }
};

// Digits after the first run are ignored, so "VIP>=5 and 7" gives 5. The fourteen nines would fit
// an int64 and still give no number: the accepted range is narrower than the return type.
TEST_F(AvatarChooserTest, AFrameNumberIsTheFirstRunOfDigits) {
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {{"VIP >= 12", 12},
                                                                         {"VIP>=5 and 7", 5},
                                                                         {"true", std::nullopt},
                                                                         {"", std::nullopt},
                                                                         {"99999999999999", std::nullopt}};
    for (const auto& [condition, number] : cases) {
        EXPECT_EQ(AvatarFrames::frameNumber(condition), number) << condition;
    }
}

TEST_F(AvatarChooserTest, AtVipSevenTheLowFramesAreSelectableAndTheRestLeadToRecharge) {
    // Level 7 falls between the frames for 5 and 8, so the five rows split into two selectable
    // ones (1 and 5) and three that lead to recharge (8, 10 and 12).
    PlayerData::get().vip = VipRecord{7};
    auto chooser = openChooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(client_.sentCount(PktType::CS_AvatarList), 1u)
        << "the chooser asks for the avatar list when made";
    ASSERT_EQ(chooser->frameRowCount(), 5u) << "the default row (group 0) is not a choice";
    const struct {
        const char* name;
        bool selectable;
    } rows[] = {{"vip1头像框", true},
                {"vip5头像框", true},
                {"vip8头像框", false},
                {"vip10头像框", false},
                {"vip12头像框", false}};
    for (std::size_t i = 0; i < 5; ++i) {
        engine::Node* row = chooser->frameRow(i);
        EXPECT_EQ(text(row, "Text_vipNum"), rows[i].name);
        EXPECT_EQ(shown(row, "Button_Select"), rows[i].selectable) << rows[i].name;
        EXPECT_EQ(shown(row, "Button_gopay"), !rows[i].selectable) << rows[i].name;
        const auto colour =
            dynamic_cast<engine::ui::Text*>(engine::ui::findByName(row, "//Text_content"))->getTextColor();
        EXPECT_EQ(colour,
                  rows[i].selectable ? (engine::Color4B{14, 125, 0, 255}) : (engine::Color4B{235, 0, 0, 255}))
            << rows[i].name;
        EXPECT_FALSE(shown(row, "Button_jihuo"));
    }
    // The rows could be read without this tap; it brings the frames tab to the front before a
    // button in it is pressed.
    ASSERT_TRUE(client_.tap("//Button_Vip"));
    // Row 3 is the VIP 10 frame, out of reach at level 7, so its button opens the recharge window
    // and closes the chooser.
    press(chooser->frameRow(3), "Button_gopay");
    EXPECT_TRUE(client_.isOpen(eUI::UI_CHARGE));
    EXPECT_FALSE(client_.isOpen(eUI::UI_SELECT_HEAD_TIP));
}

TEST_F(AvatarChooserTest, TheWornFrameStartsTickedAndTouchingItTurnsItOff) {
    PlayerData::get().vip = VipRecord{7};
    // The worn frame is matched by its number, not by its row: frame 5 sits in row 1, after the
    // frame for VIP 1.
    PlayerData::get().avatarbox = 5;
    auto chooser = openChooser();
    // The waiting layer stands over the chooser until the server lists the heads.
    avatarList({});
    client_.step();
    ASSERT_TRUE(client_.tap("//Button_Vip"));
    EXPECT_EQ(chooser->tab(), SelectHeadTipsUI::kFramesTab);
    EXPECT_TRUE(client_.find("//ListView_Item")->isVisible());
    EXPECT_FALSE(client_.find("//ListView_head")->isVisible());
    auto* tab = dynamic_cast<engine::ui::Button*>(client_.find("//Button_Vip"));
    // The button of the tab in front takes no touch and is drawn dimmed, so it cannot be chosen
    // twice.
    EXPECT_FALSE(tab->isTouchEnabled());
    EXPECT_FALSE(tab->isBright());
    EXPECT_TRUE(shown(chooser->frameRow(1), "Image_icon"));
    EXPECT_EQ(chooser->selectedFrame(), 5);

    press(chooser->frameRow(1), "Button_Select");
    EXPECT_FALSE(shown(chooser->frameRow(1), "Image_icon"));
    // 0 stands for no frame. Confirming sends this 0 instead of skipping the packet, otherwise a
    // worn frame could not be taken off.
    EXPECT_EQ(chooser->selectedFrame(), 0);
    ASSERT_TRUE(client_.tap("//Button_sure"));
    auto sent = client_.lastSent<pkt::C2S_ChangeAvatarBox>(PktType::C2S_ChangeAvatarBox);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->ID, 0u) << "a frame turned off takes the frame off";
    // The answer closes the chooser (the waiting layer stood over it till then); the next choice opens it
    // anew.
    client_.push(PktType::S2C_ChangeAvatarBox, pkt::S2C_ChangeAvatarBox{0, 0});
    EXPECT_FALSE(client_.isOpen(eUI::UI_SELECT_HEAD_TIP));
    chooser = openChooser();
    avatarList({});
    client_.step();
    ASSERT_TRUE(client_.tap("//Button_Vip"));

    // Frame 5 is ticked first and frame 1 after it. The second tick must clear the first, since
    // the packet carries a single ID, here 1.
    press(chooser->frameRow(1), "Button_Select");
    press(chooser->frameRow(0), "Button_Select");
    EXPECT_TRUE(shown(chooser->frameRow(0), "Image_icon"));
    EXPECT_FALSE(shown(chooser->frameRow(1), "Image_icon")) << "two frames ticked";
    ASSERT_TRUE(client_.tap("//Button_sure"));
    EXPECT_EQ(client_.lastSent<pkt::C2S_ChangeAvatarBox>(PktType::C2S_ChangeAvatarBox)->ID, 1u);
}

TEST_F(AvatarChooserTest, HeadRowsListTheServersAvatarsFirstEachByState) {
    auto chooser = openChooser();
    avatarList({{3001, 2, 0}, {2002, 1, 5}});
    // Two avatars are listed, yet there are twenty rows: avatars the server did not list get a row
    // as well, with a hint or button on how to obtain them.
    ASSERT_EQ(chooser->headRowCount(), 20u);
    // The server sent 3001 before 2002, but 2002 leads. Behind these two, the unlisted ids follow
    // in rising order, with 2002 and 3001 left out of their usual places.
    const std::int64_t order[] = {2002, 3001, 2001, 2003, 2004, 2005, 2006, 2007, 2008, 3002};
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(chooser->headRowAvatar(i), order[i]) << "row " << i;
    }
    EXPECT_EQ(chooser->selectedHead(), 2002) << "the avatar in use starts selected";
    EXPECT_TRUE(shown(chooser->headRow(0), "Image_icon"));
    EXPECT_EQ(text(chooser->headRow(0), "Text_content"), "当VIP等级达到4级时可以使用");
    EXPECT_TRUE(shown(chooser->headRow(1), "Button_jihuo"));
    EXPECT_FALSE(shown(chooser->headRow(1), "Button_Select"));
    EXPECT_TRUE(shown(chooser->headRow(2), "Button_gopay")) << "an unlisted VIP avatar leads to recharge";
    EXPECT_EQ(text(chooser->headRow(9), "Text_content"), "在特定活动中可获得");
    EXPECT_TRUE(shown(chooser->headRow(9), "Image_tips_not"));
    EXPECT_FALSE(shown(chooser->headRow(9), "Button_gopay"));

    press(chooser->headRow(1), "Button_jihuo");
    auto sent = client_.lastSent<pkt::CS_ChangeAvatar>(PktType::CS_ChangeAvatar);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->id, 3001u);
    EXPECT_EQ(sent->state, 2u) << "the activation passes the avatar's state";

    // The activation answer keeps the chooser open; the next list redraws the rows.
    client_.push(PktType::SC_ChangeAvatarRet, pkt::SC_ChangeAvatarRet{3001, 3});
    EXPECT_TRUE(client_.isOpen(eUI::UI_SELECT_HEAD_TIP));
    EXPECT_EQ(lastTip(), "头像激活成功！");
    // Avatar 2002 is gone from this list and 3001 has state 0, so no avatar is in use any more and
    // the earlier selection of 2002 must not survive the redraw.
    avatarList({{3001, 0, 7}});
    ASSERT_EQ(chooser->headRowCount(), 20u) << "a second list added rows instead of replacing them";
    EXPECT_EQ(chooser->headRowAvatar(0), 3001);
    EXPECT_EQ(text(chooser->headRow(0), "Text_content"), "剩余使用时间：7天");
    EXPECT_FALSE(chooser->selectedHead());
}

TEST_F(AvatarChooserTest, ConfirmingWithoutAHeadGoesBackToTheOwnFace) {
    PlayerData::get().specialavatar = 2002;
    auto chooser = openChooser();
    avatarList({{2002, 1, 0}});
    press(chooser->headRow(0), "Button_Select");
    EXPECT_FALSE(chooser->selectedHead()) << "touching the selected head did not clear it";
    // Created after the chooser was opened, the recorder holds only what confirming and its answer
    // send; the count of one below rests on that.
    EventRecorder barrage({EVT::BRRRAGE_CONTROL});
    ASSERT_TRUE(client_.tap("//Button_sure"));
    auto sent = client_.lastSent<pkt::CS_ChangeAvatar>(PktType::CS_ChangeAvatar);
    ASSERT_TRUE(sent);
    // An empty selection still sends a packet: it asks for the hero's face with state 0, which is
    // how a special avatar is taken off.
    EXPECT_EQ(sent->id, 20001u) << "the main hero's own face";
    EXPECT_EQ(sent->state, 0u);

    client_.push(PktType::SC_ChangeAvatarRet, pkt::SC_ChangeAvatarRet{20001, 1});
    EXPECT_EQ(PlayerData::get().specialavatar, 0) << "a face id above 10000 clears the special avatar";
    EXPECT_EQ(lastTip(), "头像使用成功！");
    EXPECT_FALSE(client_.isOpen(eUI::UI_SELECT_HEAD_TIP));
    ASSERT_EQ(barrage.of(EVT::BRRRAGE_CONTROL).size(), 1u);
    EXPECT_TRUE(barrage.of(EVT::BRRRAGE_CONTROL).front().get<bool>(0));
}

// The two answers number their results differently. A frame is stored on 0, a head on 1, while
// head code 0 shows a tip and leaves the player as he was. Each frame answer closes the chooser,
// even the unknown 9; head answers close it only for 0, 1 and 2.
TEST_F(AvatarChooserTest, AnswersShowTheirTipAndOnlySuccessChangesThePlayer) {
    const struct {
        bool frame;
        std::uint32_t ret;
        const char* tip;
        bool closes;
    } cases[] = {
        {true, 0, "VIP头像框已使用！", true},
        {true, 1, "没有对应的VIP头框像ID配置！", true},
        {true, 2, "你现在还不能使用这个头像框！", true},
        {true, 3, "头像框使用中！", true},
        {true, 9, "", true},
        {false, 0, "头像已使用！", true},
        {false, 1, "头像使用成功！", true},
        {false, 2, "使用中！", true},
        {false, 3, "头像激活成功！", false},
        {false, 4, "没有头像可激活！", false},
        {false, 7, "", false},
    };
    for (const auto& c : cases) {
        // Both values are set anew for each case and differ from the pushed 5 and 2003, so a
        // change made by one answer cannot pass for the result of the next.
        PlayerData::get().avatarbox = 1;
        PlayerData::get().specialavatar = 2001;
        openChooser();
        if (c.frame) {
            client_.push(PktType::S2C_ChangeAvatarBox, pkt::S2C_ChangeAvatarBox{5, c.ret});
            EXPECT_EQ(PlayerData::get().avatarbox, c.ret == 0 ? 5 : 1) << "frame answer " << c.ret;
        } else {
            client_.push(PktType::SC_ChangeAvatarRet, pkt::SC_ChangeAvatarRet{2003, c.ret});
            EXPECT_EQ(PlayerData::get().specialavatar, c.ret == 1 ? 2003 : 2001) << "head answer " << c.ret;
        }
        EXPECT_EQ(lastTip(), c.tip) << (c.frame ? "frame " : "head ") << c.ret;
        EXPECT_EQ(!client_.isOpen(eUI::UI_SELECT_HEAD_TIP), c.closes)
            << (c.frame ? "frame " : "head ") << c.ret;
        client_.close(eUI::UI_SELECT_HEAD_TIP);
        // More than one tip may be open, hence the loop; one left behind would become the
        // lastTip() of the next case.
        while (client_.isOpen(eUI::UI_CommonUIShowTips)) {
            client_.close(eUI::UI_CommonUIShowTips);
        }
        client_.step();
    }
}

}  // namespace
}  // namespace topbartest
