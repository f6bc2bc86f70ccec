// The privileged sweep's run in the pool: which queued checkpoint a sweep attempt sends, why it finds none,
// and when the run (and with it the held-back demon popup) ends.

#include "TeQuanFixture.h"

#include "app/global/EventManager.h"
#include "app/public/enum/RewardEnums.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"

namespace tequantest {
namespace {

// The pool's sweep run is tested here without the plan window. A test loads flags, count and queue
// with run(), calls saoDang() to make an attempt, and reads the queue, the running state and the
// reason for a failure. An attempt passes over checkpoints that cannot be swept and sends the
// rest; the server's reply, a removed queue or leaving the main scene ends the run. The pool keeps
// its state between attempts, so the cases reload or reset it.
class TeQuanRunTest : public TeQuanTest {
  public:
    // Chapter 95001 with the foot's attempts used up; the slope and the top untouched.
    void mainLine(std::uint32_t footUsed = 5, std::uint32_t footBought = 0) {
        chapters(1, {kChapter, kNextChapter});
        checkpoints(1, kChapter,
                    {record(kFoot, 3, footUsed, footBought), record(kSlope, 3), record(kTop, 3)});
    }
    // The count of 3 is what the requests are expected to carry as times. The queue is set last,
    // after the settings it will be swept with.
    void run(std::vector<std::uint32_t> queue, TeQuanFlags flags, std::int64_t count = 3) {
        pool().setAutoFlay(flags);
        pool().setDupType(1);
        pool().setMaxSaoDang(count);
        pool().setTeqanCleanList(std::move(queue));
    }
};

// Checkpoints are tried from the front, and those that fail leave the queue until one passes. With
// 9 stamina the slope, which needs 10, goes first and the foot, without attempts, second, so
// nothing is sent and the reason is Attempts, from the last one tried. An attempt costs 20000
// diamonds, hence the pair 20000 and 19999. The lost column is compared just for the cases that
// send nothing.
TEST_F(TeQuanRunTest, AnAttemptSendsTheQueueFromTheFirstCheckpointThatCanBeSwept) {
    struct Case {
        const char* name;
        std::vector<std::uint32_t> queue;
        TeQuanFlags flags;
        std::int64_t stamina;
        std::uint32_t staminaItems;
        double diamonds;
        std::vector<std::uint32_t> sent;  // empty: nothing went out
        int lost;
    };
    const TeQuanFlags plain{};
    const TeQuanFlags buying{false, false, false, true};
    const TeQuanFlags eating{true, false, false, false};
    const Case cases[] = {
        {"the first has no attempts",
         {kFoot, kSlope, kTop},
         plain,
         100,
         0,
         0,
         {kSlope, kTop},
         TeQuanLost::Attempts},
        {"bought attempts", {kFoot, kSlope}, buying, 100, 0, 20000, {kFoot, kSlope}, TeQuanLost::Stamina},
        {"an attempt it cannot pay", {kFoot, kSlope}, buying, 100, 0, 19999, {kSlope}, TeQuanLost::Attempts},
        {"stamina short", {kSlope, kFoot}, plain, 9, 0, 0, {}, TeQuanLost::Attempts},
        {"stamina short, items eaten", {kSlope}, eating, 0, 1, 0, {kSlope}, TeQuanLost::Stamina},
        {"stamina short, items wanted but none", {kSlope}, eating, 0, 0, 0, {}, TeQuanLost::Stamina},
        {"exactly the stamina", {kSlope}, plain, 10, 0, 0, {kSlope}, TeQuanLost::Stamina},
        {"a chapter not yet received", {kValley, kTop}, plain, 100, 0, 0, {kTop}, TeQuanLost::Stamina},
        {"a checkpoint without a row", {9999, kTop}, plain, 100, 0, 0, {kTop}, TeQuanLost::Stamina},
        {"nothing queued", {}, plain, 100, 0, 0, {}, TeQuanLost::Stamina},
    };
    mainLine();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends the run of the case before and clears its reason; the chapter data from mainLine()
        // is kept elsewhere and stays.
        pool().reset();
        // Stamina, items and diamonds are set in every case, even to 0, because they would
        // otherwise carry over.
        setStamina(c.stamina);
        holdItems(ITEM_ID_TLD, c.staminaItems);
        PlayerData::get().MoneyBag[MoneyType::unbind] = c.diamonds;
        run(c.queue, c.flags);
        const std::size_t before = sweeps();
        const bool sent = pool().saoDang();
        EXPECT_EQ(sent, !c.sent.empty());
        EXPECT_EQ(sweeps() - before, c.sent.empty() ? 0u : 1u);
        EXPECT_EQ(pool().getTeqanCleanAll(), c.sent) << "what was passed over leaves the queue";
        EXPECT_EQ(pool().isRunning(), sent);
        if (sent) {
            const auto request = lastSweep();
            ASSERT_TRUE(request);
            EXPECT_EQ(request->checkpointId, c.sent);
            EXPECT_EQ(request->dupType, 1u);
            EXPECT_EQ(request->times, 3u);
            EXPECT_EQ(request->autoAddTili, c.flags.autoAddTili);
            EXPECT_EQ(request->autoBuyTime, c.flags.autoBuyTime);
        } else {
            EXPECT_EQ(pool().getLostType(), c.lost) << "the reason of the last checkpoint tried";
        }
    }
    EXPECT_TRUE(client().log().contains("checkpoint 9999 has no dup_check_point row"));
}

// The slope drops a hero and the top equipment, and a limit of 0 makes that bag full. The first
// queued checkpoint decides: with the equipment bag full, slope then top still goes out, but top
// then slope stops.
TEST_F(TeQuanRunTest, AFullBagStopsTheRunWithItsWindowAndKeepsTheQueue) {
    struct Case {
        const char* name;
        int heroes;
        int equipment;
        std::vector<std::uint32_t> queue;
        bool sent;
    };
    const Case cases[] = {
        {"hero bag full, a hero drop", 0, 100, {kSlope, kTop}, false},
        {"equipment bag full, a hero drop first", 100, 0, {kSlope, kTop}, true},
        {"equipment bag full, an equipment drop", 100, 0, {kTop, kSlope}, false},
    };
    mainLine();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bagLimits(c.heroes, c.equipment, 100);
        InventoryData::get().initData();
        run(c.queue, {});
        EXPECT_EQ(pool().saoDang(), c.sent);
        EXPECT_EQ(pool().getTeqanCleanAll(), c.queue) << "a full bag is no reason to pass a checkpoint over";
        EXPECT_EQ(client().isOpen(eUI::UI_BagFull), !c.sent);
        if (!c.sent) {
            EXPECT_EQ(pool().getLostType(), TeQuanLost::BagFull);
            // The last case follows a sweep that got no reply, so being stopped must also leave no
            // earlier run standing.
            EXPECT_FALSE(pool().isRunning());
        }
        client().close(eUI::UI_BagFull);
        client().step();
    }
}

// isCueMoShen() is true when the popup may show. It turns false just for a run with autoKill set,
// and has to turn true again however that run ends, or the popup would stay held back.
TEST_F(TeQuanRunTest, TheDemonPopupIsHeldBackOnlyWhileARunWithAutomaticFightsIsUnderWay) {
    mainLine();
    run({kSlope, kTop}, {false, false, false, false});
    ASSERT_TRUE(pool().saoDang());
    EXPECT_TRUE(pool().isCueMoShen()) << "without automatic fights a run holds nothing back";

    struct Case {
        const char* name;
        std::vector<pkt::S2C_CleanUp> answer;
        bool stillRunning;
    };
    // A single demon fight with nothing else is the one answer here that keeps the run going. A
    // missing checkpoint does not: two were queued, one came back, and the run is over.
    const Case cases[] = {
        {"every checkpoint swept", {swept(kSlope, 3), swept(kTop, 3)}, false},
        {"one swept, one the server could not", {swept(kSlope, 3)}, false},
        {"a demon fight alone, the sweep goes on", {demon("role-1")}, true},
        {"two demon fights and nothing else", {demon("role-1"), demon("role-2")}, false},
        {"an empty reply", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run({kSlope, kTop}, {false, false, true, false});
        ASSERT_TRUE(pool().saoDang());
        EXPECT_FALSE(pool().isCueMoShen());
        reply(c.answer);
        EXPECT_EQ(pool().isRunning(), c.stillRunning);
        EXPECT_EQ(pool().isCueMoShen(), !c.stillRunning);
    }

    run({kSlope}, {false, false, true, false});
    ASSERT_TRUE(pool().saoDang());
    // Emptying the queue ends the hold as well, with no reply from the server.
    pool().removeAllClean();
    EXPECT_TRUE(pool().isCueMoShen()) << "the player went to fight the demon";
}

// Leaving the scene clears the run and its queue but not the privileges, which take
// accountChanged() to drop.
TEST_F(TeQuanRunTest, LeavingTheMainSceneEndsTheRunAndKeepsThePrivileges) {
    mainLine();
    privileges({bought(4001, 600)});
    run({kSlope}, {false, false, true, false});
    ASSERT_TRUE(pool().saoDang());
    MainSceneExit::run(client().scene());
    EXPECT_FALSE(pool().isRunning());
    EXPECT_TRUE(pool().getTeqanCleanAll().empty());
    EXPECT_TRUE(pool().getDupTeQuanCleanFlay().first) << "kept for a reconnect of the same account";
    MainSceneExit::accountChanged();
    EXPECT_FALSE(pool().getDupTeQuanCleanFlay().first) << "another account starts empty";
}

// The pool limits the count itself, apart from the window's own limits, so 0 and -5 become 1 and
// 31 becomes 30 whoever sets them.
TEST_F(TeQuanRunTest, TheSweepCountStaysWithinOneToThirty) {
    for (const auto& [asked, kept] : {std::pair{0, 1}, {1, 1}, {30, 30}, {31, 30}, {-5, 1}}) {
        pool().setMaxSaoDang(asked);
        EXPECT_EQ(pool().getMaxSaoDang(), kept) << asked;
    }
}

}  // namespace
}  // namespace tequantest
