// The three challenge-dungeon rankings over the devserver: each request is answered through the one ranking
// router and opens its window, which finds the player by id and shows names as plain text.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServerChallengeRanks.h"

#include "app/ui/GameUI/eUI.h"
#include "app/ui/GroupDup/GroupDupMsg.h"
#include "app/ui/GroupDup/GroupDupRankUI.h"
#include "app/ui/Shen_JZDnew/Shen_JZDProtocol.h"
#include "app/ui/Shen_JZDnew/SjzdRoleRankUI.h"
#include "app/ui/ancientRuins/AncientRuinsDataPool.h"
#include "app/ui/ancientRuins/AncientRuinsMsg.h"
#include "app/ui/ancientRuins/AncientRuinsRankUI.h"
#include "app/ui/ancientRuins/AncientRuinsWindowIds.h"
#include "app/ui/wanfa/WanFaMsg.h"
#include "app/ui/wanfa/Wanfa.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tests follow one path: the devserver is given a ranking list, the client requests it, and
// the answer opens the window, whose controls are then read by path. The player's own row is found
// by comparing ids with the guid of the logged-in character.
class ChallengeRanksRoadTest : public LoginRoadFixture {
  protected:
    void SetUp() override {
        role_ = logInToMainCity();
        ASSERT_NE(role_, nullptr);
    }
    // Rivals around the player, who stands at `place` (0: absent); the first rival's name is markup.
    std::vector<pkt::SortData> listWithMeAt(int size, int place) {
        // The values fall by 100 from row to row, so the list is already in ranking order: with
        // size 9 they run from 900 down to 100. A place of 0 matches no row, as the rows count
        // from 1.
        std::vector<pkt::SortData> list;
        for (int i = 1; i <= size; ++i) {
            pkt::SortData entry;
            entry.playerid = i == place ? role_->guid : "rival-" + std::to_string(i);
            entry.name = i == 1 ? "<color=#ff0000>红</color>" : "名" + std::to_string(i);
            entry.value = 100.0 * (size + 1 - i);
            entry.color = 2;
            entry.paramnum1 = 3;
            entry.paramnum2 = 7;
            list.push_back(entry);
        }
        return list;
    }
    // The window opens on the server's answer, not on the request, so its appearance has to be
    // waited for.
    bool opened(WindowId id) {
        return waitFor([this, id] { return client.isShown(id); });
    }
    // A control that does not exist counts as not visible, so a false result does not tell a
    // hidden control from a missing one.
    bool visible(std::string_view path) {
        engine::Node* node = client.find(path);
        return node != nullptr && node->isVisible();
    }

    devserver::Character* role_ = nullptr;
};

TEST_F(ChallengeRanksRoadTest, TheTeamDungeonRankingOpensWithThePlayersPlace) {
    // The player is in seventh place of nine, which the window must work out from the id, since
    // the entries carry no place number.
    devserver::ranks::setList(server, SortType::TeamDupScore, listWithMeAt(9, 7));
    reqGroupDupBuySortData();
    ASSERT_TRUE(idle());
    ASSERT_TRUE(opened(eUI::UI_GROUPDUP_RANKUI));
    auto window = client.window<GroupDupRankUI>(eUI::UI_GROUPDUP_RANKUI);
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->myRankInfo());
    EXPECT_EQ(window->myRankInfo()->sort, 7);
    EXPECT_EQ(client.text("//Panel_reward//Text_myRank"), "7");
    EXPECT_EQ(client.text("//Image_myReward1//Text_count"), "x2");
    // The list is read after changing to the third tab, and the step gives the client a frame to
    // act on the tap.
    ASSERT_TRUE(client.tap("//Button_tab3"));
    client.step();
    auto* list = dynamic_cast<engine::ui::ListView*>(client.find("//ListView_rank"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItemCount(), 9u);
    // The text still contains the tags letter for letter. Had the name been treated as markup,
    // they would have been taken out and the name coloured.
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(list->getItem(0)->getChildByName("Text_name"))->getString(),
              "<color=#ff0000>红</color>");
    ASSERT_TRUE(client.tap("//Button_close1"));
    client.step();
    EXPECT_FALSE(client.isOpen(eUI::UI_GROUPDUP_RANKUI));
}

TEST_F(ChallengeRanksRoadTest, TheTowerRankingMarksThePlaceByCrownOrBadgeAndTheFirstEntryCounts) {
    struct Case {
        int place;
        bool crown;
    };
    // The three cases are a place with a crown, a place with a numbered badge, and a player who is
    // not in the list.
    for (const Case& c : std::vector<Case>{{2, true}, {7, false}, {0, false}}) {
        std::vector<pkt::SortData> list = listWithMeAt(8, c.place);
        // Places count from 1 and the vector from 0. Without this check, place 0 would turn into a
        // huge unsigned index.
        if (c.place != 0) {
            // The player a second time, lower down: the first place counts.
            pkt::SortData again = list[static_cast<std::size_t>(c.place) - 1];
            // The copy has the same player id but another name, so the name check further down
            // tells which of the two entries was used.
            again.name = "后一条";
            list.push_back(again);
        }
        devserver::ranks::setList(server, SortType::SJZD, list);
        // The window is closed between rounds so that waiting for it to open cannot be satisfied
        // by the one from the round before.
        client.close(eUI::UI_SJZDNEW_ROLERANKUI);
        client.step();
        Rankings::requestSortData(SortType::SJZD, false);
        ASSERT_TRUE(opened(eUI::UI_SJZDNEW_ROLERANKUI));
        // A shown window may not have its rows yet, so the row count is waited for separately. It
        // is 9 with the appended copy and 8 when the player is absent.
        ASSERT_TRUE(waitFor([this, &list] {
            auto* rows = dynamic_cast<engine::ui::ListView*>(client.find("//ListView_list"));
            return rows != nullptr && rows->getItemCount() == list.size();
        })) << c.place;
        auto window = client.window<SjzdRoleRankUI>(eUI::UI_SJZDNEW_ROLERANKUI);
        ASSERT_TRUE(window);
        // Requires that the window found the controls it binds to; the printed list names those it
        // missed.
        EXPECT_TRUE(window->bindMisses().empty()) << ::testing::PrintToString(window->bindMisses());
        EXPECT_EQ(visible("//Panel_own//Text_notRanked"), c.place == 0) << c.place;
        EXPECT_EQ(visible("//Panel_own//Panel_mark"), c.place != 0) << c.place;
        if (c.place != 0) {
            EXPECT_EQ(visible("//Panel_own//Image_crown"), c.crown) << c.place;
            EXPECT_EQ(visible("//Panel_own//Text_rank"), !c.crown) << c.place;
            if (!c.crown) {
                EXPECT_EQ(client.text("//Panel_own//Text_rank"), std::to_string(c.place));
            }
            // Had the appended entry been used, this would read the copy's name. The first match
            // gives, for example, 名7.
            EXPECT_EQ(client.text("//Panel_own//Text_name"), "名" + std::to_string(c.place));
        }
        // Without the tower's record (opened from the old tower) the progress reads 0.
        EXPECT_EQ(client.text("//Panel_own//Text_progress"), "0重塔0关");
        auto* rows = dynamic_cast<engine::ui::ListView*>(client.find("//ListView_list"));
        // Finds a part of a row's place mark by name. It returns the plain node, so reading text
        // needs a cast.
        const auto part = [rows](std::size_t row, const char* name) {
            return rows->getItem(row)->getChildByName("Panel_mark")->getChildByName(name);
        };
        // Rows count from 0, so this is where the crowns end: row 2 is third place and has one,
        // row 3 is fourth and shows its number instead.
        EXPECT_TRUE(part(2, "Image_crown")->isVisible());
        EXPECT_FALSE(part(3, "Image_crown")->isVisible());
        EXPECT_EQ(dynamic_cast<engine::ui::Text*>(part(3, "Text_rank"))->getString(), "4");
        // The text is built from the entry's two parameters, 3 and 7 in each row of the test list.
        EXPECT_EQ(
            dynamic_cast<engine::ui::Text*>(rows->getItem(0)->getChildByName("Text_position"))->getString(),
            "3层塔第7关");
        EXPECT_EQ(dynamic_cast<engine::ui::Text*>(rows->getItem(0)->getChildByName("Text_name"))->getString(),
                  "<color=#ff0000>红</color>");
    }
}

TEST_F(ChallengeRanksRoadTest, TheRuinsRankingCountsTheLastEntryOfThePlayerAndShowsTheRunsScores) {
    std::vector<pkt::SortData> list = listWithMeAt(6, 2);
    // The player now stands at places 2 and 5. This window reports 5, the last match, whereas the
    // tower ranking takes the first, so the two lookups cannot simply be merged.
    list[4].playerid = role_->guid;
    list[4].avatarbox = 3;
    devserver::ranks::setList(server, SortType::VoidBattleField, list);
    AncientRuinsMsg::sendVBFGetRankingListEvent();
    ASSERT_TRUE(idle());
    ASSERT_TRUE(opened(eUI::UI_AncientRuinsRankUI));
    auto window = client.window<AncientRuinsRankUI>(eUI::UI_AncientRuinsRankUI);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->bindMisses().empty()) << ::testing::PrintToString(window->bindMisses());
    EXPECT_EQ(client.text("//Text_myRank"), "5");
    ASSERT_NE(window->table(), nullptr);
    EXPECT_EQ(window->table()->numberOfCells(), 6u);

    // A list set to empty is served as empty and is not replaced by the sample rivals. The window
    // still opens, with the text for an unranked player and no cells.
    devserver::ranks::setList(server, SortType::VoidBattleField, {});
    client.close(eUI::UI_AncientRuinsRankUI);
    AncientRuinsMsg::sendVBFGetRankingListEvent();
    ASSERT_TRUE(idle());
    ASSERT_TRUE(opened(eUI::UI_AncientRuinsRankUI));
    EXPECT_EQ(client.text("//Text_myRank"), "未上榜");
    EXPECT_EQ(client.window<AncientRuinsRankUI>(eUI::UI_AncientRuinsRankUI)->table()->numberOfCells(), 0u);
}

TEST_F(ChallengeRanksRoadTest, WithoutASetListTheServerAnswersItsSampleRivals) {
    Rankings::requestSortData(SortType::SJZD, false);
    ASSERT_TRUE(opened(eUI::UI_SJZDNEW_ROLERANKUI));
    ASSERT_TRUE(waitFor([this] {
        auto* rows = dynamic_cast<engine::ui::ListView*>(client.find("//ListView_list"));
        // The expected count comes from the server's own sample list, so the test holds if that
        // list changes its length.
        return rows != nullptr && rows->getItemCount() == devserver::ranks::sampleList(SortType::SJZD).size();
    }));
    // The sample holds only rivals, so the player is shown as not ranked.
    EXPECT_TRUE(visible("//Panel_own//Text_notRanked"));
}

}  // namespace
