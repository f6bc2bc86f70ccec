// The race's bet, item and review windows: the amount's steps and the confirm's refusals, the payout table,
// one bet per race, the item's price check, the review's pages by race number, and a race from the bet to
// its end with faces and plain tokens in its chat.

#include "game/timedevents/horse_fixture.h"

#include "app/public/HorseRacePacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/chat/ChatDataPool.h"
#include "app/ui/horse/HorseDataPool.h"
#include "app/ui/horse/HorseMainUI.h"
#include "app/ui/horse/HorsePourUI.h"
#include "app/ui/horse/HorseSeeUI.h"
#include "app/ui/horse/HorseWindowIds.h"

#include "engine/armature/Armature.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"

#include <string>

namespace timedevents {
namespace {

// Works on the real bet, item and review windows, fed by pushed records. The server side is only
// what a test pushes, so a bet or an item counts as sent when its packet is found in the client's
// sent list, and nothing answers it unless the test pushes the reply.
class HorseSideWindowsTest : public HorseTest {
  protected:
    // A node that is not found counts as not shown, so a false result does not tell a hidden node
    // from an absent one or a mistyped path.
    bool shown(const std::string& path) {
        engine::Node* node = client_->find(path);
        return node != nullptr && node->isVisible();
    }
    // The record goes in before the window opens, because the ceiling and the start countdown that
    // the confirm checks come from it. Horse 102 is the one bet on, and a `ready` of 0 makes the
    // race a running one.
    std::shared_ptr<HorsePourGoldUI> openAmount(std::uint32_t ceiling, std::uint32_t ready = 100) {
        push(PktType::SC_RacingMainRet, race(ready, 900, {0, 0, 0, 0}, 0, ceiling));
        client_->open(eUI::UI_HORSE_POURGOLD_UI, std::uint16_t{102});
        client_->step();
        return client_->window<HorsePourGoldUI>(eUI::UI_HORSE_POURGOLD_UI);
    }
    // The speaker id is made from the name and is not empty, which keeps the line a player's; an
    // empty id would make it a broadcast.
    static pkt::S2C_ChatRespone line(const std::string& speaker, const std::string& text) {
        pkt::S2C_ChatRespone said{};
        said.channeltype = CT_Horse;
        said.speakerid = "id-" + speaker;
        said.speaker = speaker;
        said.chatstring = text;
        return said;
    }
};

// The step is added first and the result then limited. From 10, four steps of 100 reach 410, and
// the fifth would be 510 and is cut to 500. Going down, 10 - 10 = 0 is lifted back to 10. The
// ceiling wins over the minimum of 10: with a ceiling of 5 the result is 5, and with 0 it is 0.
TEST(HorseAmount, StepsStayFromTenToTheCeilingAndAboveItTakeTheCeiling) {
    std::int64_t amount = 10;
    std::vector<std::int64_t> seen;
    for (int i = 0; i < 5; ++i) {
        amount = HorsePourGoldUI::addGold(amount, 100, 500);
        seen.push_back(amount);
    }
    EXPECT_EQ(seen, (std::vector<std::int64_t>{110, 210, 310, 410, 500}));
    EXPECT_EQ(HorsePourGoldUI::addGold(10, -10, 500), 10);
    EXPECT_EQ(HorsePourGoldUI::addGold(10, 10, 5), 5);
    EXPECT_EQ(HorsePourGoldUI::addGold(10, 10, 0), 0);
}

TEST_F(HorseSideWindowsTest, TheConfirmRefusesWhatTheServerWouldAndSendsTheRest) {
    PlayerData::get().MoneyBag[RewardType::unbind] = 1000;
    // Each row trips one refusal. The window starts at 10 whatever the ceiling, so with a ceiling
    // of 5 and no press the amount is already too high. With a ceiling of 0, one press runs the
    // amount through the limit and leaves 0. In the last row 10 is a valid amount, but a start
    // countdown of 0 means the race has begun.
    const struct {
        std::uint32_t ceiling;
        std::uint32_t ready;
        int pressesOf10;
        const char* tip;
    } cases[] = {
        {5, 100, 0, HorsePourGoldUI::kAboveCeiling},
        {0, 100, 1, HorsePourGoldUI::kZero},
        {500, 0, 0, HorsePourGoldUI::kStarted},
    };
    for (const auto& c : cases) {
        // The whole tip list is compared below, so tips of the previous row must be gone.
        tips_.clear();
        ASSERT_TRUE(openAmount(c.ceiling, c.ready)) << c.tip;
        for (int i = 0; i < c.pressesOf10; ++i) {
            client_->tap("//Button_add10");
        }
        client_->tap("//Button_ok");
        EXPECT_EQ(tips_, std::vector<std::string>{c.tip});
        EXPECT_EQ(client_->sentCount(PktType::CS_BottomPour), 0u);
        EXPECT_TRUE(client_->isOpen(eUI::UI_HORSE_POURGOLD_UI));
        // A refusal leaves the window open, so it is closed here and the next row starts again
        // from the initial amount.
        client_->close(eUI::UI_HORSE_POURGOLD_UI);
        clearCover();
    }

    // The amount is now within the ceiling, so only the held coupons can stop it: 10 + 100 = 110
    // against 30.
    PlayerData::get().MoneyBag[RewardType::unbind] = 30;
    ASSERT_TRUE(openAmount(500));
    client_->tap("//Button_add100");
    EXPECT_EQ(client_->text("//Label_count"), "110");
    client_->tap("//Button_ok");
    EXPECT_TRUE(client_->isOpen(eUI::UI_ShopGoldNotEnough)) << "110 coupons, 30 held";
    EXPECT_EQ(client_->sentCount(PktType::CS_BottomPour), 0u);
    client_->close(eUI::UI_ShopGoldNotEnough);
    client_->step();
    // Eight steps down take 110 to 30, exactly what is held. A bet equal to the balance must go
    // out, so the check refuses only amounts above it.
    client_->tap("//Button_subtract10");
    client_->tap("//Button_subtract10");
    client_->tap("//Button_subtract10");
    client_->tap("//Button_subtract10");
    client_->tap("//Button_subtract10");
    client_->tap("//Button_subtract10");
    client_->tap("//Button_subtract10");
    client_->tap("//Button_subtract10");
    client_->tap("//Button_ok");
    const auto bet = client_->lastSent<pkt::CS_BottomPour>(PktType::CS_BottomPour);
    ASSERT_TRUE(bet);
    EXPECT_EQ(bet->Horse_Id, 102);
    EXPECT_EQ(bet->Money, 30u);
}

// The rates are written as they are, the jifen values as hundredths: 100 gives 1, 80 gives 0.8 and
// 125 gives 1.25. Whole numbers carry no decimal point, so a rate of 2.0 must not appear as "2.0".
TEST_F(HorseSideWindowsTest, ThePayoutTableWritesNumbersInTheirShortestForm) {
    pkt::SC_RacingMainRet record = race(100, 900);
    record.Rate1 = 2;
    record.Rate2 = 1.2;
    record.jifen = {100, 80, 125, 0};
    push(PktType::SC_RacingMainRet, record);
    client_->open(eUI::UI_HORSE_POURGOLD_UI, std::uint16_t{101});
    client_->step();
    EXPECT_EQ(client_->text("//Panel_rank_1/rank_title"), "第一名");
    EXPECT_EQ(client_->text("//Panel_rank_4/rank_title"), "第四名");
    EXPECT_EQ(client_->text("//Panel_rank_1/rank_gold"), "助威金额X2倍 ");
    EXPECT_EQ(client_->text("//Panel_rank_2/rank_gold"), "助威金额X1.2倍 ");
    EXPECT_EQ(client_->text("//Panel_rank_1/rank_juan"), "助威金额X1倍 ");
    EXPECT_EQ(client_->text("//Panel_rank_2/rank_juan"), "助威金额X0.8倍 ");
    EXPECT_EQ(client_->text("//Panel_rank_3/rank_juan"), "助威金额X1.25倍 ");
    // The fixture's default ceiling, taken from the record's Uplimit.
    EXPECT_EQ(client_->text("//Label_maxGold"), "500");
}

// Two marks are kept apart here: Image_zhuwei stands on the backed horse, 103 in lane 3, and
// Image_liang on the selected lane. The window is opened with lane 2 selected, and a tap moves the
// selection without touching the bet.
TEST_F(HorseSideWindowsTest, AfterABetTheChoiceShowsTheMarkerAndNoBetButton) {
    push(PktType::SC_RacingMainRet, race(100, 900, {0, 0, 0, 0}, 103));
    client_->open(eUI::UI_HORSE_POURINTO_UI, 2);
    client_->step();
    EXPECT_FALSE(shown("//Button_pourInto"));
    EXPECT_TRUE(shown("//horse_3/Image_zhuwei"));
    EXPECT_FALSE(shown("//horse_2/Image_zhuwei"));
    EXPECT_TRUE(shown("//horse_2/Image_liang"));
    EXPECT_EQ(client_->text("//horse_1/horse_name"), "1号：黑锋");
    client_->tap("//horse_4");
    EXPECT_TRUE(shown("//horse_4/Image_liang"));
    EXPECT_FALSE(shown("//horse_2/Image_liang"));
    EXPECT_EQ(client_->window<HorsePourIntoUI>(eUI::UI_HORSE_POURINTO_UI)->selected(), 4);
}

// The item window sends as soon as a horse is tapped, with no confirm in between, so the price
// check has to happen on that tap. The carrot costs 20: 19 held opens the shortage window and
// keeps the item window for another try, while exactly 20 is enough.
TEST_F(HorseSideWindowsTest, AnItemGoesOutOnlyWhenItsPriceIsHeldAndTheWindowThenCloses) {
    // A start countdown of 0 puts the race in its running phase, the one in which items are used.
    push(PktType::SC_RacingMainRet, race(0, 900));
    const HorseEventRow* carrot = gamedata::loader().row<HorseEventRow>(4);
    ASSERT_NE(carrot, nullptr);
    PlayerData::get().MoneyBag[RewardType::unbind] = 19;
    client_->open(eUI::UI_HORSE_EVENT_UI, *carrot);
    client_->step();
    EXPECT_FALSE(shown("//Button_pourInto"));
    EXPECT_EQ(client_->text("//txt_dec"), "喂它一根胡萝卜，需要20点券");
    client_->tap("//horse_2");
    EXPECT_TRUE(client_->isOpen(eUI::UI_ShopGoldNotEnough));
    EXPECT_TRUE(client_->isOpen(eUI::UI_HORSE_EVENT_UI));
    EXPECT_EQ(client_->sentCount(PktType::CS_HorseCheer), 0u);
    client_->close(eUI::UI_ShopGoldNotEnough);
    client_->step();
    PlayerData::get().MoneyBag[RewardType::unbind] = 20;
    client_->tap("//horse_2");
    const auto cheer = client_->lastSent<pkt::CS_HorseCheer>(PktType::CS_HorseCheer);
    ASSERT_TRUE(cheer);
    EXPECT_EQ(cheer->Horse_Id, 102);
    EXPECT_EQ(cheer->defineid, 4);
    // The close is looked at after a frame has passed.
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_HORSE_EVENT_UI));
}

TEST_F(HorseSideWindowsTest, TheReviewHasOnePagePerRaceInAscendingOrder) {
    // Builds four places for each race number, horses 101 to 104 in places 1 to 4, in the order
    // the numbers are given, so an unsorted list reaches the window unsorted.
    const auto review = [](std::vector<std::uint16_t> races) {
        pkt::SC_HorseInfoRet record;
        for (const std::uint16_t number : races) {
            for (std::uint16_t place = 1; place <= 4; ++place) {
                record.Horse_Team.push_back({static_cast<std::uint16_t>(100 + place), place, number});
            }
        }
        // An extra entry with place 9, outside the four places, must not add a page. For an empty
        // list front() may not be called, so a stand-by number is used and the entry is cleared
        // again just below.
        record.Horse_Team.push_back({101, 9, races.empty() ? std::uint16_t{1} : races.front()});
        if (races.empty()) {
            record.Horse_Team.clear();
        }
        return record;
    };
    // Reads the titles in page order, so the comparison covers both the number of pages and their
    // sorting. A page without a Text_title is left out and would show up as a missing entry.
    const auto titles = [this] {
        std::vector<std::string> seen;
        auto window = client_->window<HorseSeeUI>(eUI::UI_HORSE_SEE_UI);
        for (const auto& page : window->pages()->getPages()) {
            if (auto* title = dynamic_cast<engine::ui::Text*>(page->getChildByName("Text_title"))) {
                seen.push_back(title->getString());
            }
        }
        return seen;
    };
    // Races 9, 7, 8 come out as 7, 8, 9. With 9 and 7 the gap stays a gap, no page for 8. Without
    // races there are no pages and Text_no is shown instead.
    for (const auto& [races, expected] :
         std::vector<std::pair<std::vector<std::uint16_t>, std::vector<std::string>>>{
             {{9, 7, 8}, {"第7期", "第8期", "第9期"}}, {{9, 7}, {"第7期", "第9期"}}, {{}, {}}}) {
        client_->open(eUI::UI_HORSE_SEE_UI);
        client_->step();
        push(PktType::SC_HorseInfoRet, review(races));
        EXPECT_EQ(titles(), expected);
        EXPECT_EQ(shown("//Text_no"), races.empty());
        client_->close(eUI::UI_HORSE_SEE_UI);
        client_->step();
    }
}

// Follows one race through the real windows: lane, choice, amount, reply, chat, start and end. The
// short countdowns of 3 and 6 let the clock reach both edges within the test.
TEST_F(HorseSideWindowsTest, ARaceFromTheBetToItsEnd) {
    PlayerData::get().MoneyBag[RewardType::unbind] = 500;
    client_->open(eUI::UI_HORSE_MIANUI);
    client_->step();
    push(PktType::SC_RacingMainRet, race(3, 6));
    ASSERT_TRUE(client_->tap("//horseItem_2"));
    ASSERT_TRUE(client_->isOpen(eUI::UI_HORSE_POURINTO_UI));
    ASSERT_TRUE(client_->tap("//Button_pourInto"));
    ASSERT_TRUE(client_->isOpen(eUI::UI_HORSE_POURGOLD_UI));
    client_->tap("//Button_add100");
    client_->tap("//Button_ok");
    const auto bet = client_->lastSent<pkt::CS_BottomPour>(PktType::CS_BottomPour);
    ASSERT_TRUE(bet);
    EXPECT_EQ(bet->Horse_Id, 102);
    EXPECT_EQ(bet->Money, 110u);
    clearCover();
    // The reply and the new record are pushed separately, as the reply only says that the bet was
    // taken; the mark on lane 2 needs the record that names 102 as backed.
    push(PktType::SC_BottomPouRet, pkt::SC_BottomPouRet{1});
    push(PktType::SC_RacingMainRet, race(3, 6, {0, 0, 0, 0}, 102));
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_HORSE_POURGOLD_UI));
    EXPECT_FALSE(client_->isOpen(eUI::UI_HORSE_POURINTO_UI));
    // Both bet windows were open when the reply came, and the tip is in the list twice.
    EXPECT_EQ(tips_, (std::vector<std::string>{HorsePourGoldUI::kBetTaken, HorsePourGoldUI::kBetTaken}));
    EXPECT_TRUE(shown("//horseItem_2/Image_zhu"));

    push(PktType::S2C_ChatRespone, line("路人", "冲[3]"));
    push(PktType::S2C_ChatRespone, line("路人", "[../x]"));
    auto* chat = dynamic_cast<engine::ui::ListView*>(client_->find("//ListView_chat"));
    ASSERT_NE(chat, nullptr);
    ASSERT_EQ(chat->getItemCount(), 2u);
    // Digs through the nested panels of one chat row to its rich text. A row without one gives an
    // empty list, which the size checks then report.
    const auto elements = [&](std::size_t item) {
        auto* rich = dynamic_cast<engine::ui::RichText*>(chat->getItems()[item]
                                                             ->getChildByName("Panel_textbg")
                                                             ->getChildByName("Panel_richbg")
                                                             ->getChildByName("RichText_chat"));
        return rich != nullptr ? rich->getElements() : std::vector<engine::ui::RichElement>{};
    };
    ASSERT_EQ(elements(0).size(), 2u);
    const auto* face = dynamic_cast<const engine::Armature*>(elements(0)[1].customNode.get());
    ASSERT_NE(face, nullptr);
    // Movements count from 0 and faces from 1, so face 3 plays movement 2.
    EXPECT_EQ(face->getAnimation().getCurrentMovementIndex(), 2);
    EXPECT_EQ(face->getBoundingBox(), engine::Rect(22, 0, 40, 40)) << "after one character of size 22";
    ASSERT_EQ(elements(1).size(), 1u);
    EXPECT_EQ(elements(1)[0].text, "[../x]");

    // The extra 0.05 carries the clock safely past the third one-second tick without coming near
    // the fourth.
    client_->runFor(3.05);
    EXPECT_EQ(HorseDataPool::get().horseType, 1);
    // The countdown restarts from this record's arrival, so its end value of 3 means three more
    // seconds from here.
    push(PktType::SC_RacingMainRet, race(0, 3, {40, 60, 20, 10}, 102));
    EXPECT_TRUE(shown("//Panel_daoju"));
    client_->runFor(3.05);
    EXPECT_FALSE(client_->isOpen(eUI::UI_HORSE_MIANUI));
    EXPECT_EQ(tips_.back(), HorseMainUI::kEnded);
    EXPECT_EQ(topButton(34), false);
}

}  // namespace
}  // namespace timedevents
