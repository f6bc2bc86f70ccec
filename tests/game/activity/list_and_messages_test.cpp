// The activity list (order, tips, red point, top button 16), the common activities' row orders and claim
// results, and the messages that fill them, routed by their flag.

#include "game/activity/ActivityFixture.h"

#include "app/global/EVT.h"
#include "app/public/ActivityPagePacket.h"
#include "app/public/FestivalPacket.h"
#include "app/public/LuckyDrawPacket.h"
#include "app/public/PacketEnum.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LuckyDrawActivity/LuckyDrawActivityDataPool.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/festivalActivity/FestivalActivityDataPool.h"

namespace activitytest {
namespace {

using S = EncTabShowType;
using T = ActivityType;

class ListTest : public ActivityTest {};

TEST_F(ListTest, EntriesGoByTipThenNewMarkThenTheRankOfTheirKind) {
    // The expected order below rests on this ranking, so a change to the ranks fails here first
    // and not as a puzzling order.
    ASSERT_LT(ActivitySortType(toInt(T::Daily)), ActivitySortType(toInt(T::ExpAdd)));
    pool().addActivityToList(1, toInt(T::ExpAdd), 1);  // a
    pool().addActivityToList(2, toInt(T::ExpAdd));     // b, tipped below
    pool().addActivityToList(3, toInt(T::Daily));      // c
    pool().addActivityToList(4, toInt(T::ExpAdd));     // d
    pool().addActivityToList(2, toInt(T::Daily), 1);   // already listed: kept as it was
    pool().updateTipInfo(2, true);
    pool().sortEvent();

    std::vector<std::int64_t> order;
    for (const ActivityListEntry& entry : pool().getActivityList()) {
        order.push_back(entry.id);
    }
    // Entry 2 leads as the only tipped one. Entry 1 follows for its new mark, although its kind
    // ranks after that of entry 3. Entries 3 and 4 have neither tip nor mark, so the rank of Daily
    // puts 3 before 4.
    EXPECT_EQ(order, (std::vector<std::int64_t>{2, 1, 3, 4}));
    EXPECT_EQ(pool().findEntry(2)->actType, toInt(T::ExpAdd));
    EXPECT_FALSE(pool().getNew(2));
    pool().touchNew(1);
    EXPECT_FALSE(pool().getNew(1));
}

TEST_F(ListTest, RowOrdersOfTheSignInKindAndOfEveryOtherKind) {
    struct Case {
        const char* what;
        T kind;
        std::vector<pkt::ActivityListItem> rows;
        std::vector<std::uint32_t> order;
    };
    // The same state sorts differently by kind: Exchange is a make-up day for the sign-in kind and
    // comes second there, while elsewhere it counts as a purchase whose place depends on what is
    // left. In the third case 4 is claimable and 3 not yet reached; then 1 and 5 go by number, and
    // 2 comes last with 0 left.
    const Case cases[] = {
        {"sign-in: claimable, make-up, not yet, claimed",
         T::Login,
         {row(1, S::Already), row(2, S::GetEnc), row(3, S::Exchange), row(4, S::Jump)},
         {2, 3, 4, 1}},
        {"two exchanges: the one with something left first whatever the numbers",
         T::Exchange,
         {row(1, S::Exchange, 0), row(2, S::Exchange, 3)},
         {2, 1}},
        {"claimable, then not yet, then the rest by number with used-up exchanges last",
         T::Exchange,
         {row(1, S::Already), row(2, S::Exchange, 0), row(3, S::Jump), row(4, S::GetEnc),
          row(5, S::Exchange, 2)},
         {4, 3, 1, 5, 2}},
        {"a reward list", T::LeiChong, {row(3, S::Already), row(1, S::Jump), row(2, S::GetEnc)}, {2, 1, 3}},
    };
    for (const Case& c : cases) {
        // The same id is held again in each round, so a case sees its own rows and kind and not
        // those of the case before.
        hold({activity(501, c.kind, c.rows)});
        EXPECT_EQ(numbers(*pool().getCommonActItemList(501)), c.order) << c.what;
    }
}

TEST_F(ListTest, ClaimResultsChangeTheRowByItsStyle) {
    // The row numbered 7 starts as before, encno and num come from the claim's reply, and state
    // and left are what the row must show afterwards. The last field tells whether
    // ACTIVITY_SETUPDATE has to be sent.
    struct Case {
        const char* what;
        T kind;
        pkt::ActivityListItem before;
        std::int32_t encno;
        std::int32_t num;
        S state;
        std::uint32_t left;
        bool fetchedAgain;
    };
    auto limited = [](pkt::ActivityListItem item) {
        item.limit = 1;
        return item;
    };
    // An encno of -1 empties the row whatever it had left. Otherwise an exchange loses num: 5 - 2
    // leaves 3 and stays open, while 1 - 3 must stop at 0, since left is unsigned and would wrap.
    // A limit of 1 closes the row even with 3 left. Reward and recharge rows are closed too, but
    // keep their left of 10.
    const Case cases[] = {
        {"an exchange with nothing left on the server", T::Exchange, row(7, S::Exchange, 4), -1, 1,
         S::Already, 0, false},
        {"a one-time exchange", T::Exchange, limited(row(7, S::Exchange, 4)), 0, 1, S::Already, 3, false},
        {"two bought of five", T::Exchange, row(7, S::Exchange, 5), 0, 2, S::Exchange, 3, false},
        {"more bought than were left", T::Exchange, row(7, S::Exchange, 1), 0, 3, S::Already, 0, false},
        {"a reward row", T::LeiChong, row(7, S::GetEnc, 10), 0, 1, S::Already, 10, false},
        {"a single recharge, fetched again", T::DanChong, row(7, S::GetEnc, 10), 0, 1, S::Already, 10, true},
        {"a recharge tier", T::ContinueChong, row(7, S::GetEnc, 10), 0, 1, S::Already, 10, true},
    };
    for (const Case& c : cases) {
        // Row 1 stands before the claimed row, so an update by position instead of by row number
        // would be caught.
        hold({activity(501, c.kind, {row(1, S::Jump), c.before})});
        auto fetches = record<evt::ACTIVITY_SETUPDATE>();
        pool().resultGetEvent({501, 7, c.encno, c.num, 1});
        const pkt::ActivityListItem* after = pool().getCommonActItem(501, 7);
        ASSERT_NE(after, nullptr) << c.what;
        EXPECT_EQ(after->show, toInt(c.state)) << c.what;
        EXPECT_EQ(after->left, c.left) << c.what;
        EXPECT_EQ(fetches->size(), c.fetchedAgain ? 1u : 0u) << c.what;
        EXPECT_EQ(pool().getCommonActItem(501, 1)->show, toInt(S::Jump))
            << c.what << ": other rows unchanged";
        // Takes this round's recorder off before the next round registers its own for the same
        // event.
        EventManager::removeObjectAllFunc(EVT::ACTIVITY_SETUPDATE, this);
    }
}

TEST_F(ListTest, ASignInClaimResortsAndReloadsAndTheFirstRechargeMarksOnlyItsFirstRow) {
    hold({activity(501, T::Login, {row(1, S::GetEnc), row(2, S::GetEnc)}),
          activity(502, T::ZRKFirstCharge, {row(5, S::GetEnc), row(6, S::GetEnc)})});
    auto reloads = record<evt::ACTIVITY_UPDATEONEINFO>();
    // The claimed row 1 turns to Already and sinks below row 2, which is still claimable, so the
    // order becomes 2, 1.
    pool().resultGetEvent({501, 1, 0, 1, 1});
    EXPECT_EQ(numbers(*pool().getCommonActItemList(501)), (std::vector<std::uint32_t>{2, 1}));
    EXPECT_EQ(reloads->size(), 1u);

    // The reply names the second row of the first-recharge activity, and nothing may change; the
    // next reply names row 5, the first one, and does close it.
    pool().resultGetEvent({502, 6, 0, 1, 1});
    EXPECT_EQ(pool().getCommonActItem(502, 6)->show, toInt(S::GetEnc)) << "only the first row counts";
    pool().resultGetEvent({502, 5, 0, 1, 1});
    EXPECT_EQ(pool().getCommonActItem(502, 5)->show, toInt(S::Already));
    pool().resultGetEvent({999, 1, 0, 1, 1});  // not held: dropped
}

TEST_F(ListTest, TipsLightTheRedPointAndTheFirstRechargeKindShowsTopButton16) {
    auto shown = record<evt::ACTIVITY_SHOWTIP>();
    auto opened = record<evt::UI_RED_POINT_OPEN>();
    auto closed = record<evt::UI_RED_POINT_CLOSE>();
    auto buttons = record<evt::UPDATE_MAIN_TOPBTN>();

    pool().updateTipInfo(42, true);
    EXPECT_TRUE(shown->empty()) << "no entry, no tip mark";
    ASSERT_EQ(closed->size(), 1u) << "the red point is still recomputed";
    EXPECT_EQ(closed->back().key, evt::RedPointKey(eUI::UI_ActivityMain));

    // Rows 502 and 503 have the same Exchange state with nothing left, so only their kinds can
    // explain why one gets a tip and the other does not.
    hold({activity(501, T::ZRKFirstCharge, {row(1, S::GetEnc)}),
          activity(502, T::Login, {row(1, S::Exchange)}), activity(503, T::LeiChong, {row(1, S::Exchange)})});
    // Works out the tips from the rows held: the claimable row lights 501, and lighting a tip in
    // turn sends the red point and top button events.
    pool().checkCommenActTip();
    EXPECT_TRUE(pool().findEntry(501)->tip);
    EXPECT_TRUE(pool().findEntry(502)->tip) << "a make-up day counts for the sign-in kind";
    EXPECT_FALSE(pool().findEntry(503)->tip);
    EXPECT_FALSE(opened->empty());
    ASSERT_FALSE(buttons->empty());
    EXPECT_EQ(buttons->back().index, 16);
    EXPECT_TRUE(buttons->back().visible);

    // With 501 gone, the tip of 502 is the last one lit. Clearing it leaves no tip for the red
    // point and no first-recharge entry for the button, so this single update sends both events.
    pool().delActivityToList(501);
    pool().updateTipInfo(502, false);
    EXPECT_EQ(closed->back().key, evt::RedPointKey(eUI::UI_ActivityMain));
    EXPECT_FALSE(buttons->back().visible) << "the first red-point update after it left hides the button";
}

TEST_F(ListTest, AReplacedActivityKeepsItsRecordAndTakesOnlyTheRows) {
    pkt::ActivityOneItem held = activity(501, T::LeiChong, {row(1, S::Jump)});
    held.title = "累计充值";
    held.endtime = 1000;
    held.encendtime = 2000;
    held.jump = 73;
    hold({held});

    pkt::SC_ActivityDataOne reply;
    // The reply differs from the held activity in kind, title and rows, and leaves its times and
    // jump at their defaults, so each field taken over by mistake would show below.
    reply.activity = activity(501, T::Exchange, {row(2, S::GetEnc), row(1, S::Already)});
    reply.activity.title = "别的";
    // The result is true when a held activity was replaced and false when the id was new, as with
    // 502 below.
    EXPECT_TRUE(pool().updateCommonAct(reply));
    const pkt::ActivityOneItem* now = pool().getCommonAct(501);
    EXPECT_EQ(now->title, "累计充值");
    EXPECT_EQ(now->endtime, 1000u);
    EXPECT_EQ(now->encendtime, 2000u);
    EXPECT_EQ(now->jump, 73u);
    EXPECT_EQ(now->avttype, static_cast<std::uint32_t>(toInt(T::LeiChong)));
    EXPECT_EQ(numbers(now->listitem), (std::vector<std::uint32_t>{2, 1}));

    reply.activity.id = 502;
    EXPECT_FALSE(pool().updateCommonAct(reply));
    ASSERT_NE(pool().findEntry(502), nullptr);
    EXPECT_EQ(pool().findEntry(502)->newMark, 0);
    // Row 2 of the new activity is claimable, yet adding it lights no tip; tips come from a
    // separate check or from an update push.
    EXPECT_FALSE(pool().findEntry(502)->tip);
}

TEST_F(ListTest, AServerIdInTheRangeOfPageKindsIsHeldButNotListed) {
    // The client's own pages are listed under the number of their kind. A server activity with
    // such a number would share an entry with a page, so it is kept out of the list and logged as
    // an error; 501 is the one entry left.
    hold({activity(static_cast<std::uint32_t>(toInt(T::Daily)), T::LeiChong), activity(501, T::LeiChong)});
    EXPECT_EQ(pool().getActivityList().size(), 1u);
    EXPECT_TRUE(client_->log().containsError("range of the client's page kinds"));
}

TEST_F(ListTest, TheExchangePurchaseQuotesAndClaimsTheChosenCount) {
    pool().setExchangeInfo(501, 3, 2, 20);
    // The unit price of 20 times the asked count of 3 gives the single total of 60. Asking for a
    // quote does not fix the purchase: the claim sent below carries the 2 passed to exchangeEvent.
    const ActivityExchangeQuote quote = pool().getPrice(3);
    EXPECT_EQ(quote.count, 3);
    EXPECT_EQ(quote.totals, (std::vector<std::int64_t>{60}));
    pool().exchangeEvent(2);
    const auto sent = client_->lastSent<pkt::CS_ActivityGetEnc>(PktType::CS_ActivityGetEnc);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->avtid, 501u);
    EXPECT_EQ(sent->no, 3u);
    EXPECT_EQ(sent->encno, 2u);
    EXPECT_EQ(sent->num, 2);
    EXPECT_EQ(sent->flag, 1);
}

// These tests push packets through the client, so the message handlers run as well as the pool. In
// them flag 1 stands for the activity centre, 2 for the festival family and 3 for the lucky draw.
class MessagesTest : public ActivityTest {
  protected:
    void update(std::uint32_t id, std::uint8_t flag) {
        client_->push(PktType::SC_ActivityUpdate, pkt::SC_ActivityUpdate{id, flag});
    }
    void one(const pkt::ActivityOneItem& item, std::uint8_t flag) {
        pkt::SC_ActivityDataOne reply;
        reply.activity = item;
        reply.flag = flag;
        client_->push(PktType::SC_ActivityDataOne, reply);
    }
};

TEST_F(MessagesTest, AnUpdatePushFetchesTheActivityAndTipsOnlyTheCentresOwn) {
    auto shown = record<evt::ACTIVITY_SHOWTIP>();
    auto replaced = record<evt::ACTIVITY_UPDATEACTIVITY>();
    // Each push must be answered by a request with the same id and flag, so that the server's
    // reply can be routed to the right family.
    for (const std::uint8_t flag : {std::uint8_t{2}, std::uint8_t{3}, std::uint8_t{1}}) {
        update(501, flag);
        const auto fetch = client_->lastSent<pkt::CS_ActivityDataList>(PktType::CS_ActivityDataList);
        ASSERT_TRUE(fetch) << int(flag);
        EXPECT_EQ(fetch->avtid, 501u);
        EXPECT_EQ(fetch->flag, flag);
    }
    EXPECT_TRUE(shown->empty()) << "an activity not in the list gets no tip";

    // The first reply for an id adds it to the list without tip or new mark; the second finds it
    // held, swaps the rows and reports the replacement.
    one(activity(501, T::LeiChong, {row(1, S::GetEnc)}), 1);
    ASSERT_NE(pool().findEntry(501), nullptr);
    EXPECT_FALSE(pool().findEntry(501)->tip);
    EXPECT_EQ(pool().findEntry(501)->newMark, 0);
    EXPECT_TRUE(replaced->empty()) << "a new activity is no replacement";

    one(activity(501, T::LeiChong, {row(1, S::Already)}), 1);
    EXPECT_EQ(replaced->size(), 1u);
    EXPECT_EQ(pool().getCommonActItem(501, 1)->show, toInt(S::Already));

    // The only row is claimed by now, so this tip comes from the push itself and not from the
    // rows. It needs the entry to be listed, which it was not in the loop above.
    update(501, 1);
    EXPECT_TRUE(pool().findEntry(501)->tip);
}

TEST_F(MessagesTest, RepliesOfTheFestivalAndLuckyDrawFamiliesGoToTheirPools) {
    // A festival whose first page holds rows 1 and 2 of activity 601.
    pkt::FestivalItem festivalItem;
    festivalItem.listitem = {
        {2,
         1,
         {{0, static_cast<std::uint32_t>(toInt(T::LeiChong)), 0, 0, 601, row(1, EncTabShowType::Jump)},
          {0, static_cast<std::uint32_t>(toInt(T::LeiChong)), 0, 0, 601, row(2, EncTabShowType::GetEnc)}}}};
    FestivalActivityDataPool::get().setInfoData(pkt::SC_FestivalDataList{{festivalItem}});
    // Reads the row's state from the current page by its number, and gives 0 when the page has no
    // such row.
    const auto festivalState = [](std::uint32_t no) {
        for (const auto& shown : *FestivalActivityDataPool::get().getCurPage()) {
            if (shown.item.avtlistitem.no == no) {
                return shown.item.avtlistitem.show;
            }
        }
        return 0u;
    };
    // A lucky draw whose first page holds row 1 of activity 602.
    pkt::LuckyDrawIcon luckyEvent;
    luckyEvent.listitem = {
        {1,
         1,
         {{0, static_cast<std::uint32_t>(toInt(T::LeiChong)), 0, 0, 602, row(1, EncTabShowType::Jump)}}}};
    LuckyDrawActivityDataPool::get().setInfoData(pkt::SC_LuckyDrawDataList{{luckyEvent}});
    const auto luckyState = [] {
        const auto* page = LuckyDrawActivityDataPool::get().getCurPage();
        return page != nullptr && !page->empty() ? page->front().item.avtlistitem.show : 0u;
    };
    one(activity(601, T::LeiChong, {row(1, EncTabShowType::GetEnc)}), 2);
    one(activity(602, T::LeiChong, {row(1, EncTabShowType::GetEnc)}), 3);
    // This has to be checked before the claim below, which moves the same row on to Already. The
    // festival uses one row for the refresh and another for the claim, so both can wait until the
    // end.
    EXPECT_EQ(luckyState(), toInt(EncTabShowType::GetEnc)) << "the refresh reached the lucky-draw row";
    // Flag 9 belongs to no family, so activity 603 must be dropped; the empty centre list at the
    // end shows that it was.
    one(activity(603, T::LeiChong), 9);
    client_->push(PktType::SC_ActivityGetEncRet, pkt::SC_ActivityGetEncRet{601, 2, 0, 1, 2});
    client_->push(PktType::SC_ActivityGetEncRet, pkt::SC_ActivityGetEncRet{602, 1, 0, 1, 3});
    EXPECT_EQ(festivalState(1), toInt(EncTabShowType::GetEnc)) << "the refresh reached the festival row";
    EXPECT_EQ(festivalState(2), toInt(EncTabShowType::Already)) << "the claim reached the festival row";
    EXPECT_EQ(luckyState(), toInt(EncTabShowType::Already)) << "the claim reached the lucky-draw row";
    EXPECT_TRUE(pool().getCommonActList().empty()) << "no family's activity reaches the centre";
}

TEST_F(MessagesTest, ACentreClaimIsAppliedBeforeTheRendererHearsIt) {
    hold({activity(501, T::LeiChong, {row(1, S::GetEnc)})});
    std::uint32_t stateSeen = 0;
    // The handler runs within the push and reads the pool at that moment. Were the event sent
    // before the claim is applied, it would still see GetEnc; if no event came, stateSeen would
    // stay 0.
    EventManager::registEvent(EventHandler([&](const evt::ACTIVITY_UPDATEINFO& claim) {
                                  EXPECT_EQ(claim.reply.no, 1u);
                                  stateSeen = pool().getCommonActItem(501, 1)->show;
                              }),
                              this);
    client_->push(PktType::SC_ActivityGetEncRet, pkt::SC_ActivityGetEncRet{501, 1, 0, 1, 1});
    EXPECT_EQ(stateSeen, toInt(S::Already));
}

TEST_F(MessagesTest, TheListPushAsksForTheOtherFamiliesEvenWhenEmpty) {
    hold({activity(501, T::LeiChong)});
    // The festival and lucky-draw lists are requested on the arrival of this push, so an empty
    // centre list must not end the handling early.
    client_->push(PktType::SC_ActivityDataList, pkt::SC_ActivityDataList{});
    EXPECT_EQ(client_->sentCount(PktType::CS_FestivalDataList), 1u);
    EXPECT_EQ(client_->sentCount(PktType::CS_LuckyDrawDataList), 1u);
    EXPECT_NE(pool().getCommonAct(501), nullptr) << "an empty list leaves the held activities";

    pkt::SC_ActivityDataList list;
    list.activitylist = {activity(502, T::Login, {row(1, S::Already), row(2, S::GetEnc)})};
    // A list with content replaces the whole set: 501 leaves both the held activities and the
    // entries, and the rows of 502 are sorted on arrival, with claimable row 2 ahead of claimed
    // row 1.
    client_->push(PktType::SC_ActivityDataList, list);
    EXPECT_EQ(pool().getCommonAct(501), nullptr);
    EXPECT_EQ(pool().findEntry(501), nullptr);
    EXPECT_EQ(numbers(*pool().getCommonActItemList(502)), (std::vector<std::uint32_t>{2, 1}));

    // The pool is reached through a global accessor and outlives a session, so going back to login
    // has to empty it.
    EventManager::sendEvent(EVT::GOTO_LOGIN);
    EXPECT_TRUE(pool().getCommonActList().empty());
}

TEST_F(MessagesTest, ARowPushUpdatesInPlaceAndThePreviewIsHandedOn) {
    pkt::ActivityListItem made = row(2, S::Jump);
    made.param = 9;
    hold({activity(501, T::Login, {row(1, S::GetEnc), made})});
    auto reloads = record<evt::ACTIVITY_UPDATEONEINFO>();
    auto previews = record<evt::ACTIVITY_PREVIEW>();

    pkt::ActivityListItem pushed = row(2, S::Exchange);
    pushed.param = 50;
    pushed.discount = 4;
    // The push names a row by activity and number. Its state, param and discount overwrite the
    // held row, param going from 9 to 50, and one reload event tells the page.
    client_->push(PktType::SC_ActivityOneItem,
                  pkt::SC_ActivityOneItem{501, static_cast<std::uint32_t>(toInt(T::Login)), pushed});
    const pkt::ActivityListItem* now = pool().getCommonActItem(501, 2);
    EXPECT_EQ(now->show, toInt(S::Exchange));
    EXPECT_EQ(now->param, 50u);
    EXPECT_EQ(now->discount, 4u);
    EXPECT_EQ(reloads->size(), 1u);

    ActivityMsg::sendLianXuPreview(501, 2);
    EXPECT_TRUE(client_->lastSent<pkt::CS_LianChongYuLan>(PktType::CS_LianChongYuLan));
    pkt::SC_LianChongYuLanResult preview;
    preview.id = 501;
    preview.no = 2;
    preview.rate = 150;
    // The reply is passed on in an event as it came, with the rate of 150 unchanged.
    client_->push(PktType::SC_LianChongGetYuLan, preview);
    ASSERT_EQ(previews->size(), 1u);
    EXPECT_EQ(previews->front().reply.rate, 150u);

    ActivityMsg::sendGetRewardEvent(501, 1, 0, 1);
    EXPECT_EQ(client_->lastSent<pkt::CS_ActivityGetEnc>(PktType::CS_ActivityGetEnc)->flag, 1)
        << "the centre's flag when none is given";
}

}  // namespace
}  // namespace activitytest
