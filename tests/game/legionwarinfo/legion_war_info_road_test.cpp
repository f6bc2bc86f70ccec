// The guild war's side windows over the devserver: the player founds a guild with recruits, the war state
// is pushed, and the defence editor and view, the war information and its details, the message board, the
// rankings and the attack-goal awards are driven as a player would.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServerLegion.h"

#include "app/public/LegionPacket.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionBattleAward.h"
#include "app/ui/legion/LegionBattleCityDef.h"
#include "app/ui/legion/LegionBattleDetailInfo.h"
#include "app/ui/legion/LegionBattleDisHero.h"
#include "app/ui/legion/LegionBattleInfo.h"
#include "app/ui/legion/LegionBattleMember.h"
#include "app/ui/legion/LegionBattleMessage.h"
#include "app/ui/legion/LegionBattleMsg.h"
#include "app/ui/legion/LegionBattleRank.h"
#include "app/ui/legion/LegionBattleWriteMsg.h"
#include "app/ui/legion/LegionMsg.h"

#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/legion/LegionWindowIds.h"

#include "engine/base/Clock.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchInput.h"

#include <gtest/gtest.h>

namespace {

// Friday 15 January 2027, 16:00 in the server's zone: a war day, outside the match hour.
constexpr std::int64_t kNow = 1'800'000'000;
// Shared by the player and the recruits, so that all seven count as war members when the picker
// lists them.
constexpr std::uint32_t kLevel = 60;

// Returns a marked text in place of a null, so a failed comparison prints the path that was not
// found. It also keeps a label that is not there apart from one that is empty, which the detail
// window's check relies on.
std::string textUnder(const engine::Node* root, std::string_view path) {
    const auto* label = dynamic_cast<const engine::ui::Text*>(engine::ui::findByName(root, path));
    return label != nullptr ? label->getString() : "<missing " + std::string(path) + ">";
}

// False for a hidden node and for one that does not exist, so a negative check here says just that
// the player does not see it.
bool shownUnder(const engine::Node* root, std::string_view path) {
    const engine::Node* node = engine::ui::findByName(root, path);
    return node != nullptr && node->isVisible();
}

// Null when the path finds nothing or a node of another type.
engine::ui::ListView* listOf(GameUI& window, std::string_view path) {
    return dynamic_cast<engine::ui::ListView*>(engine::ui::findByName(window.frameNode.get(), path));
}

// Rows count from 0 here, while the windows' own `tapRow` and `pick` and the actor's `getMsgId`
// count from 1. A row past the end gives a marked text, not an access outside the list.
std::string rowText(GameUI& window, std::string_view list, std::size_t row, std::string_view path) {
    engine::ui::ListView* view = listOf(window, list);
    if (view == nullptr || row >= view->getItemCount()) {
        return "<no row " + std::to_string(row) + ">";
    }
    return textUnder(view->getItem(row), path);
}

// Plays a real client against the devserver in one process. Cases prepare the server's guild
// directly, let the client ask for it, and wait for each answer before they check.
class LegionWarInfoRoadTest : public LoginRoadFixture {
  protected:
    // With a fixed time the war day and the times of the messages do not depend on when the test
    // runs. The clock is shared by the process, so TearDown has to give it back.
    void SetUp() override { engine::Clock::setFixed(static_cast<double>(kNow)); }
    void TearDown() override { engine::Clock::useSystemClock(); }

    // Logs in, reaches the war's level, founds a guild with six recruits and loads it on the client.
    void enterGuild() {
        storeAccount("hero001", "246810");
        openLogin();
        ASSERT_TRUE(accountQueried());
        ASSERT_TRUE(client.tap("//Button_login"));
        ASSERT_TRUE(inMainScene());
        // The login's own requests have to be finished before the level is pushed and the guild is
        // founded.
        ASSERT_TRUE(waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); }));
        ASSERT_TRUE(server.pushLevelUp(kLevel));
        devserver::Session* session = server.latestSession(devserver::Side::Game);
        ASSERT_NE(session, nullptr);
        role_ = server.roleOf(*session);
        ASSERT_NE(role_, nullptr);
        devserver::LegionGuild& guild = devserver::legion::found(server, *role_, "铁血盟", 101);
        devserver::legion::addRecruits(server, guild, 6, kLevel);
        // Set on the server directly, which spares the case the sign-up window and its hours.
        guild.signedUp = true;
        // The id is kept and not the reference; `guild()` looks the guild up again at each use.
        facid_ = guild.base.facid;
        // The guild was founded behind the client's back, so the client has to ask for both the
        // guild and its members. Seven members are the founder and the six recruits.
        LegionMsg::getLegionBaseInfo();
        LegionMsg::getMemberList();
        ASSERT_TRUE(waitFor(
            [] { return g_getLegionActor().isHaveLegion() && g_getLegionActor().getMemberCnt() == 7; }));
        ASSERT_TRUE(g_getLegionActor().isOwner());
    }
    // Dereferences the lookup unchecked, so it may be called only after `enterGuild` has stored
    // the id.
    devserver::LegionGuild& guild() { return *devserver::legion::guildById(server, facid_); }
    // Returns once the client's actor holds the new state. The windows opened next read it from
    // there, so a push without the wait could meet the old state.
    bool warState(int state) {
        return devserver::legion::pushWarState(server, static_cast<std::uint8_t>(state)) &&
               waitFor([state] { return g_getLegionActor().getBatState() == state; });
    }
    template <class T>
    std::shared_ptr<T> waitWindow(WindowId id) {
        // The result of the wait is not looked at; callers assert the returned pointer instead,
        // which fails at the place where the window was expected.
        waitFor([this, id] { return client.isOpen(id); });
        return client.window<T>(id);
    }
    // Waits until the waiting layer has gone, which means that no answer is being waited for.
    bool idle() {
        return waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); });
    }
    std::string text(std::int64_t id) { return gamedata::getConsStr(id); }

    devserver::Character* role_ = nullptr;
    std::uint32_t facid_ = 0;
};

TEST_F(LegionWarInfoRoadTest, TheLeaderEditsATowerByPlaceAndAMemberSeesItsDefendersOnly) {
    enterGuild();
    ASSERT_TRUE(warState(LEGION_BATTLE_STATE::JOIN));
    // The same call serves both roles: it brings up the editor here and the read-only view once
    // the player has been demoted.
    LegionBattleMsg::getCityDef(1);
    auto editor = waitWindow<LegionBattleDisHero>(eUI::UI_LegionBattleDisHero);
    ASSERT_TRUE(editor) << "the leader gets the editor";
    // "0" marks an empty place, so a tower without defenders still has four entries.
    EXPECT_EQ(editor->slots(), std::vector<std::string>(4, "0"));
    EXPECT_EQ(textUnder(editor->frameNode.get(), "//Text_count"), "0/4");

    // Slot 1 from an empty place offers every war member; the strongest comes first.
    editor->tapSlot(1);
    auto picker = waitWindow<LegionBattleMember>(eUI::UI_LegionBattleMember);
    ASSERT_TRUE(picker);
    ASSERT_EQ(picker->rowCount(), 7u) << "the leader and six recruits";
    // Remembered before the pick, because the actor's list is built anew the next time the picker
    // opens. Row 1 of the picker is entry 1 of that list.
    const std::string first = g_getLegionActor().getBattleMebInfo(1)->record.memid;
    picker->pick(1);
    ASSERT_TRUE(waitFor([this] { return !client.isOpen(eUI::UI_LegionBattleMember); })) << "closes on a pick";
    EXPECT_EQ(editor->slots()[0], first);
    EXPECT_EQ(textUnder(editor->frameNode.get(), "//Text_count"), "(1/4)");

    // Slot 3 takes the member of slot 1, which empties; the count stays.
    editor->tapSlot(3);
    picker = waitWindow<LegionBattleMember>(eUI::UI_LegionBattleMember);
    ASSERT_TRUE(picker);
    // Rows start at 1, so 0 is free to mean that the member was not found.
    std::size_t row = 0;
    for (std::size_t i = 1; i <= picker->rowCount(); ++i) {
        if (g_getLegionActor().getBattleMebInfo(i)->record.memid == first) {
            row = i;
        }
    }
    ASSERT_NE(row, 0u) << "a member of another slot is still offered";
    picker->pick(row);
    ASSERT_TRUE(waitFor([this] { return !client.isOpen(eUI::UI_LegionBattleMember); }));
    // A member can hold one place at a time. Picking him for slot 3 moves him there and leaves "0"
    // behind in slot 1, so the count still reads one.
    EXPECT_EQ(editor->slots(), (std::vector<std::string>{"0", "0", first, "0"}));
    EXPECT_EQ(textUnder(editor->frameNode.get(), "//Text_count"), "(1/4)");

    // An occupied slot does not offer its own occupant.
    editor->tapSlot(3);
    picker = waitWindow<LegionBattleMember>(eUI::UI_LegionBattleMember);
    ASSERT_TRUE(picker);
    // Seven war members less the one who stands in this slot.
    EXPECT_EQ(picker->rowCount(), 6u);
    picker->pick(1);
    ASSERT_TRUE(waitFor([this] { return !client.isOpen(eUI::UI_LegionBattleMember); }));
    const std::string second = editor->slots()[2];
    EXPECT_NE(second, first) << "the pick replaces the occupant";

    editor->pressSave();
    // Slot 3 is index 2 in the server's list. Waiting for this value shows that the save has
    // arrived.
    ASSERT_TRUE(waitFor([this, &second] { return guild().towers[1].defenders[2] == second; }))
        << "saved by place";
    // The empty places are sent along with the defender. Dropping them would move him to the first
    // place.
    EXPECT_EQ(guild().towers[1].defenders, (std::vector<std::string>{"0", "0", second, "0"}));

    // As a plain member the same tower opens the view, without the empty places.
    waitFor([this] { return !client.isOpen(eUI::UI_LegionBattleDisHero); });
    // The position changes in the server's own record as well as on the client through the push,
    // so that both sides treat the player as a plain member from here on.
    devserver::legion::memberOf(guild(), role_->guid)->memposition = 3;
    ASSERT_TRUE(devserver::legion::pushMemberPosition(server, role_->guid, 3));
    ASSERT_TRUE(waitFor([] { return !g_getLegionActor().isOwnerOrDeputy(); }));
    LegionBattleMsg::getCityDef(1);
    auto view = waitWindow<LegionBattleCityDef>(eUI::UI_LegionBattleCityDef);
    ASSERT_TRUE(view) << "a member gets the view";
    // One row for the one defender; the three "0" places get none.
    EXPECT_EQ(listOf(*view, "//ListView_tab1")->getItemCount(), 1u);
    EXPECT_FALSE(shownUnder(view->frameNode.get(), "//Text_empty"));
    // The view opened with tower 1 alone. Tower 2 is asked for when its tab is first chosen, so
    // the list may be checked only after it is cached.
    view->selectTower(2);
    ASSERT_TRUE(waitFor([&view] { return view->cached(2); })) << "the tab asks for its tower";
    EXPECT_EQ(listOf(*view, "//ListView_tab2")->getItemCount(), 0u);
    EXPECT_TRUE(shownUnder(view->frameNode.get(), "//Text_empty")) << "no defenders in tower 2";
}

TEST_F(LegionWarInfoRoadTest, TheInfoTabsLoadOnceAndARowOpensItsGuildsTowers) {
    enterGuild();
    devserver::LegionGuild* enemy = devserver::legion::guildById(server, 12);
    ASSERT_NE(enemy, nullptr);
    // The enemy's tower 1 has fallen, tower 2 stands at 12000, and towers 3 and 4 are taken out so
    // that the replies do not list them.
    enemy->towers[1] = {0, 1, {"0", "0", "0", "0"}};
    enemy->towers[2] = {12000, 0, {"0", "0", "0", "0"}};
    enemy->towers.erase(3);
    enemy->towers.erase(4);
    // The own guild is among the matched ones. The attack tab leaves it out and the defence tab
    // shows it, hence one row and two.
    devserver::legion::state(server).matched = {facid_, 12};
    // The last two numbers are the ones the window shows: 40 on the first tab and 90 as the own
    // total on the third.
    devserver::legion::state(server).roleWar[role_->guid] = {5, 0, 40, 90};
    ASSERT_TRUE(warState(LEGION_BATTLE_STATE::BATTLE));

    LegionBattleMsg::getAtkInfo();
    auto info = waitWindow<LegionBattleInfo>(eUI::UI_LegionBattleInfo);
    ASSERT_TRUE(info);
    ASSERT_EQ(listOf(*info, "//ListView_tab1")->getItemCount(), 1u) << "the enemy only";
    // What is left is 0 + 12000. The full value covers all four towers, 17500 + 24000 + 31500 +
    // 65000 = 138000, although two of them are not in the data.
    EXPECT_EQ(rowText(*info, "//ListView_tab1", 0, "//Text_def"), "12000/138000");
    EXPECT_EQ(textUnder(info->frameNode.get(), "//Text_score"), "40");

    info->selectTab(2);
    ASSERT_TRUE(waitFor([&info] { return info->cached(2); }));
    EXPECT_EQ(listOf(*info, "//ListView_tab2")->getItemCount(), 2u) << "own guild and the enemy";
    info->selectTab(3);
    ASSERT_TRUE(waitFor([&info] { return info->cached(3); }));
    EXPECT_EQ(listOf(*info, "//ListView_tab3")->getItemCount(), 7u);
    EXPECT_EQ(textUnder(info->frameNode.get(), "//Text_myTotal"), "90");
    // The score label belongs to the first tab and is hidden on the member tab.
    EXPECT_FALSE(shownUnder(info->frameNode.get(), "//Text_score"));
    // A request still under way would raise the counts after they are taken below.
    ASSERT_TRUE(idle());

    const int attacks = server.countReceived(packetId(PktType::CS_FactionPvp_GetBattleAttackInfo));
    const int defences = server.countReceived(packetId(PktType::CS_FactionPvp_GetBattleDefenseInfo));
    // Going back to loaded tabs has to draw them from what is held. The half second gives a
    // request sent by mistake the time to reach the server and be counted.
    info->selectTab(1);
    info->selectTab(2);
    client.runFor(0.5);
    EXPECT_EQ(server.countReceived(packetId(PktType::CS_FactionPvp_GetBattleAttackInfo)), attacks);
    EXPECT_EQ(server.countReceived(packetId(PktType::CS_FactionPvp_GetBattleDefenseInfo)), defences);
    EXPECT_EQ(listOf(*info, "//ListView_tab2")->getItemCount(), 2u);

    // The detail reply lists only the enemy's two towers: only their places are filled.
    LegionBattleMsg::getAtkDetailInfo(1);
    auto detail = waitWindow<LegionBattleDetailInfo>(eUI::UI_LegionBattleDetailInfo);
    ASSERT_TRUE(detail);
    EXPECT_EQ(textUnder(detail->frameNode.get(), "//Text_def1"), "0/17500");
    EXPECT_EQ(textUnder(detail->frameNode.get(), "//Text_def2"), "12000/24000");
    EXPECT_EQ(textUnder(detail->frameNode.get(), "//Text_def3"), "") << "not in the reply";
}

TEST_F(LegionWarInfoRoadTest, TheBoardRedrawsFromTheStoredBoardAfterWritesPinsAndUnpins) {
    enterGuild();
    LegionBattleMsg::openMessageBoard();
    auto board = waitWindow<LegionBattleMessage>(eUI::UI_LegionBattleMessage);
    ASSERT_TRUE(board);

    client.open(eUI::UI_LegionBattleWriteMsg);
    auto write = waitWindow<LegionBattleWriteMsg>(eUI::UI_LegionBattleWriteMsg);
    ASSERT_TRUE(write);
    // Nothing has been typed yet, so the save gives tip 154002 and the window stays open for the
    // text.
    write->pressSave();
    EXPECT_TRUE(client.isOpen(eUI::UI_LegionBattleWriteMsg)) << "an empty text stays";
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back(), text(154002));
    ASSERT_TRUE(engine::ui::typeText(*write->input(), "第一条留言"));
    EXPECT_EQ(write->typed(), "第一条留言");
    write->pressSave();
    ASSERT_TRUE(waitFor([] { return g_getLegionActor().getMessageData().size() == 1; }));

    for (const char* message : {"second", "third"}) {
        // The clock stands still unless it is moved. A minute between messages gets past the limit
        // that refuses "again" below, and gives each message its own time for the newest-first
        // order.
        engine::Clock::setFixed(engine::Clock::nowSeconds() + 60);
        LegionBattleMsg::addMessage(message);
        // Waits for the answer, so that the second message is not sent while the first is under
        // way.
        ASSERT_TRUE(idle());
    }
    ASSERT_TRUE(waitFor([] { return g_getLegionActor().getMessageData().size() == 3; }));
    EXPECT_EQ(rowText(*board, "//ListView_msg", 0, "//Text_msg"), "third") << "newest first";

    // Pin the oldest (row 3): it moves to the top and the rows name the re-sorted board.
    board->tapRow(3);
    EXPECT_EQ(board->openRow(), 3u);
    board->pressPin();
    // The pin counts once the actor holds its id; the board must have been redrawn from the actor
    // by then.
    ASSERT_TRUE(waitFor([] { return g_getLegionActor().getTopMsgId().has_value(); }));
    EXPECT_EQ(rowText(*board, "//ListView_msg", 0, "//Text_msg"), "第一条留言");
    EXPECT_EQ(rowText(*board, "//ListView_msg", 1, "//Text_msg"), "third");
    // Row numbers are turned into message ids through the actor. If that order did not follow the
    // redrawn rows, the next tap would act on another message.
    EXPECT_EQ(g_getLegionActor().getMsgId(1), *g_getLegionActor().getTopMsgId());
    EXPECT_TRUE(shownUnder(listOf(*board, "//ListView_msg")->getItem(0), "//Text_top"));

    // The pinned top row offers only unpin; another row offers pin and close.
    board->tapRow(1);
    EXPECT_TRUE(shownUnder(board->frameNode.get(), "//Button_untop"));
    EXPECT_FALSE(shownUnder(board->frameNode.get(), "//Button_top"));
    board->pressUnpin();
    ASSERT_TRUE(waitFor([] { return !g_getLegionActor().getTopMsgId().has_value(); }));
    EXPECT_EQ(rowText(*board, "//ListView_msg", 0, "//Text_msg"), "third");
    // Without the pin the order is by time alone, so the oldest message goes back to the last row.
    EXPECT_EQ(rowText(*board, "//ListView_msg", 2, "//Text_msg"), "第一条留言");
    // The server keeps its board in the order of arrival, so its front is the message that the
    // client shows in row 3.
    EXPECT_EQ(g_getLegionActor().getMsgId(3), guild().board.front().msgid);

    // Refusals: too long, then too soon.
    const struct {
        // Both texts come at the same fixed second as the last message. The 41 letters are refused
        // for their length even so, which shows that the length is checked before the waiting
        // time.
        std::string content;
        std::int64_t tip;
    } refused[] = {{std::string(41, 'a'), 110955}, {"again", 151055}};
    for (const auto& c : refused) {
        // The wait below ends at the first tip, so tips from before must be gone.
        tips.clear();
        LegionBattleMsg::addMessage(c.content);
        ASSERT_TRUE(waitFor([this] { return !tips.empty(); })) << c.content;
        EXPECT_EQ(tips.back(), text(c.tip));
    }
    // Neither refused text was added.
    EXPECT_EQ(g_getLegionActor().getMessageData().size(), 3u);

    // A plain member gets no operation panel.
    devserver::legion::memberOf(guild(), role_->guid)->memposition = 3;
    ASSERT_TRUE(devserver::legion::pushMemberPosition(server, role_->guid, 3));
    ASSERT_TRUE(waitFor([] { return !g_getLegionActor().isOwnerOrDeputy(); }));
    board->tapRow(2);
    EXPECT_FALSE(board->openRow().has_value());
}

// Bytes that continue a character add nothing: twenty Chinese characters take 60 bytes and count
// 20, and a four-byte character followed by "x" counts 2. A sequence cut short still counts once
// through its first byte.
TEST(LegionBattleMessageTest, CharactersAreCountedByTheirLeadByte) {
    const struct {
        std::string text;
        std::size_t characters;
    } cases[] = {{"", 0},
                 {std::string(19, 'a'), 19},
                 {"一二三四五六七八九十一二三四五六七八九十", 20},
                 {"ab\xE4\xB8", 3},  // a cut-short sequence counts once
                 {"\xF0\x9F\x98\x80x", 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(LegionBattleMessage::characterCount(c.text), c.characters) << c.text;
    }
}

TEST_F(LegionWarInfoRoadTest, RankTabsShowBracketsAndTheOwnRankAndAGoalClaimShowsItsAwards) {
    enterGuild();
    // Set on the server before the ranking is asked for. It puts the own guild first, so its row
    // is row 0 and its own rank is 1.
    guild().warScore = 1000000;
    LegionBattleMsg::getLegionRank(LegionRankKind::LEGION_ALL);
    auto rank = waitWindow<LegionBattleRank>(eUI::UI_LegionBattleRank);
    ASSERT_TRUE(rank);
    ASSERT_GE(listOf(*rank, "//ListView_tab1")->getItemCount(), 1u);
    EXPECT_EQ(rowText(*rank, "//ListView_tab1", 0, "//Text_name"), "铁血盟");
    // The first place is marked by a picture, so its number is hidden.
    EXPECT_FALSE(shownUnder(listOf(*rank, "//ListView_tab1")->getItem(0), "//Text_rank")) << "a crown";
    EXPECT_EQ(textUnder(rank->frameNode.get(), "//Text_myRank"), "1");

    rank->selectTab(3);
    // Checked without a wait: this award tab needs the guild ranking, and the first tab has
    // already loaded it.
    ASSERT_EQ(listOf(*rank, "//ListView_tab3")->getItemCount(), 9u) << "at once: the guild ranking is held";
    // The first bracket is a single rank and has its own text with one number; the last one is a
    // range, from 71 to 100.
    EXPECT_EQ(rowText(*rank, "//ListView_tab3", 0, "//Text_bracket"), gamedata::getConsStr(150237, {1}));
    EXPECT_EQ(rowText(*rank, "//ListView_tab3", 8, "//Text_bracket"),
              gamedata::getConsStr(150234, {71, 100}));
    // The number of award pictures follows the bracket: the first has a fourth, the last does not.
    EXPECT_TRUE(shownUnder(listOf(*rank, "//ListView_tab3")->getItem(0), "//Image_award4"));
    EXPECT_FALSE(shownUnder(listOf(*rank, "//ListView_tab3")->getItem(8), "//Image_award4"))
        << "three awards";

    // The personal award tab waits for the personal ranking; nobody has a score, so the own rank is 0.
    rank->selectTab(4);
    ASSERT_TRUE(waitFor([&rank] { return listOf(*rank, "//ListView_tab4")->getItemCount() == 9; }));
    // A rank of 0 means unranked and is shown as a text in place of the number.
    EXPECT_EQ(textUnder(rank->frameNode.get(), "//Text_myRank"), text(140208));
    // Uses the same personal ranking, which has no rows, so the empty notice appears.
    rank->selectTab(2);
    EXPECT_TRUE(shownUnder(rank->frameNode.get(), "//Text_empty"));

    // Goal 1 met with three left towers destroyed: "3/1"; claiming it shows its three awards.
    guild().goals = {{1, 1}, {2, 0}};
    guild().destroyed = {{1, 3}};
    client.open(eUI::UI_LegionBattleAward);
    auto awards = waitWindow<LegionBattleAward>(eUI::UI_LegionBattleAward);
    ASSERT_TRUE(awards);
    ASSERT_TRUE(waitFor([&awards] { return listOf(*awards, "//ListView_award")->getItemCount() == 2; }));
    // The progress is not cut off at the target: three destroyed where one is needed reads "3/1".
    EXPECT_EQ(rowText(*awards, "//ListView_award", 0, "//Text_progress"), "3/1");
    EXPECT_TRUE(shownUnder(listOf(*awards, "//ListView_award")->getItem(0), "//Button_get"));
    EXPECT_TRUE(shownUnder(listOf(*awards, "//ListView_award")->getItem(1), "//Image_undone"));
    // Lit because goal 1 is waiting to be claimed.
    EXPECT_TRUE(g_getLegionActor().checkAwardRedPoint());
    LegionBattleMsg::getAward(1);
    ASSERT_TRUE(waitWindow<CommonAwardTips>(eUI::UI_CommonAwardTips)) << "the claimed goal's awards";
    EXPECT_EQ(guild().goals[0].state, 2);
    // Goal 2 is still not reached, so after the claim no goal is left in state 1.
    EXPECT_FALSE(g_getLegionActor().checkAwardRedPoint()) << "the award tip follows";
    // The claim sorts the open list again: goal 1, now claimed, moves from the first row to the
    // second, behind the unreached goal 2.
    EXPECT_TRUE(shownUnder(listOf(*awards, "//ListView_award")->getItem(1), "//Image_done"))
        << "claimed last";
}

}  // namespace
