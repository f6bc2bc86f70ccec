/*
 * Runs server messages and direct calls through the player-state code and checks the balances,
 * counters, VIP level, identity, windows and log lines that result. Most cases set fields on the
 * shared PlayerData record, push a packet through the fixture's client, then read the getters, the
 * PlayerDataCache or the events recorded by watch(). PlayerData, the cache, the recorded window
 * openings and the loaded tables live outside the test object, so cases clear or overwrite them
 * before relying on them. Order matters inside a case: logs and event lists are taken before the
 * push whose effects they count.
 */
#include "game/login/LoginFixture.h"

#include "game/login/ProbeWindow.h"
#include "support/DataFolder.h"

#include "app/global/EVT.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/CommonPacketRecharge.h"
#include "app/public/LoginPacket.h"
#include "app/public/LoginPlayerPacket.h"
#include "app/public/PlayerPacket.h"
#include "app/public/ShopPacket.h"
#include "app/public/config/CounterTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/LoginModule/LoginEvents.h"
#include "app/ui/LoginModule/LoginModule.h"

#include "app/ModuleRegistry.h"
#include "app/PushManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/TopBarFields.h"
#include "app/network/LoginMgr.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/PlayerData.h"
#include "app/ui/activity/KaiFuJJ.h"
#include "app/ui/common/NoticeLayer.h"
#include "app/ui/common/shop/ShopGoldNotEnoughUI.h"

#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/SourceRoot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// Brings the client to the login scene with a game server connected, so that pushed packets reach
// the player-state handlers. It also fixes the time zone, because some expected texts contain an
// hour and a minute.
class PlayerStateTest : public LoginFixture {
  protected:
    PlayerStateTest() {
        engine::Clock::setUtcOffsetSeconds(0);
        // The list of openings is static and outlives a test, so what an earlier case opened would
        // otherwise be counted in this one.
        LoginTestProbeUI::openings().clear();
        client.enterLoginScene();
        client.connectGameServer();
    }
    // The offset belongs to the process rather than to this object, so it is given back for tests
    // that do not use this fixture.
    ~PlayerStateTest() override { engine::Clock::resetUtcOffset(); }

    // Wraps counter entries in an "updateall" message. The list is taken by value, so a caller can
    // pass a temporary, move a large list in, or keep its own copy for a second push.
    static pkt::SC_PlayerAutoInc counters(std::vector<pkt::AutoIncValue> list) {
        pkt::SC_PlayerAutoInc msg;
        msg.operate = "updateall";
        msg.AutoIncList = std::move(list);
        return msg;
    }
    // Takes the kind in the client's numbering and lets serverCounterKind turn it into the number
    // used on the wire. A kind it does not know still arrives as given: 42 is logged as 42 further
    // down.
    static pkt::AutoIncValue counter(std::uint32_t kind, std::uint32_t count, std::uint32_t recovertime,
                                     std::uint32_t recoverutc) {
        pkt::AutoIncValue value;
        value.oritype = serverCounterKind(kind);
        value.curcount = count;
        value.recovertime = recovertime;
        value.recoverutc = recoverutc;
        return value;
    }

    // Bound before the constructor's body runs, as member initialisers are. The case that leaves
    // the main scene, where the state is rebuilt, asks PlayerData::get() again instead of reading
    // through this reference.
    PlayerData& player = PlayerData::get();
};

TEST_F(PlayerStateTest, FullMoneyListReplacesTheListedBalancesAndCachesTheThreeShownOnes) {
    player.MoneyBag[MoneyType::bind] = 10;
    player.MoneyBag[MoneyType::liquan] = 20;
    player.MoneyBag[MoneyType::jh] = 7;
    auto& updates = watch(EVT::UPDATE_PRO);
    pkt::SC_PlayerMoney list;
    list.list = {{static_cast<std::uint32_t>(MoneyType::bind), 500},
                 {static_cast<std::uint32_t>(MoneyType::liquan), 90}};
    client.push(PktType::S2C_PlayerMoney, list);

    EXPECT_EQ(player.getBind(), 500);
    EXPECT_EQ(player.getNewUnBind(), 90);
    EXPECT_EQ(player.getJH(), 7) << "a currency the list leaves out keeps its balance";
    // The cache receives the balances as they stood before the list: 10 and 20, not 500 and 90.
    // Unbind had no balance and reads 0.
    EXPECT_EQ(PlayerDataCache::get().getBind(), 10);
    EXPECT_EQ(PlayerDataCache::get().getNewUnBind(), 20);
    EXPECT_EQ(PlayerDataCache::get().getUnbind(), 0);
    // One event covers the whole list and carries the top-bar fields of the two listed currencies
    // in one vector. The currency that was left out is not named.
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].get<std::vector<int>>(0),
              (std::vector<int>{TopBarField::BIND, TopBarField::liquan}));
}

TEST_F(PlayerStateTest, MoneyChangesAddToTheBalanceAndNameTheirTopBarField) {
    // An absent `before` means the bag has no entry for the currency, which then counts from 0.
    // Absent `fields` means the event must arrive without arguments.
    struct Case {
        std::int64_t type;
        std::optional<double> before;
        double change;
        double after;
        std::optional<std::vector<int>> fields;
    };
    const Case cases[] = {
        {MoneyType::liquan, 80, -50, 30, std::vector<int>{TopBarField::liquan}},
        {MoneyType::bind, 100, 0.5, 100.5, std::vector<int>{TopBarField::BIND}},
        {MoneyType::jingji, std::nullopt, 12, 12, std::nullopt},
    };
    auto& updates = watch(EVT::UPDATE_PRO);
    for (const Case& c : cases) {
        // Bag and cache start empty for each case, so the balance checked comes from this case's
        // own `before` and change.
        player.MoneyBag.clear();
        PlayerDataCache::get().reset();
        if (c.before) {
            player.MoneyBag[c.type] = *c.before;
        }
        // The same list gathers the events of every case. Emptied just before the push, its size
        // counts this case's events alone.
        updates.clear();
        pkt::SC_PlayerMoneyModify change;
        change.mtype = static_cast<std::uint32_t>(c.type);
        change.change = c.change;
        client.push(PktType::S2C_PlayerMoneyModify, change);
        SCOPED_TRACE(c.type);
        EXPECT_DOUBLE_EQ(player.getMoney(c.type), c.after);
        ASSERT_EQ(updates.size(), 1u);
        if (c.fields) {
            EXPECT_EQ(updates[0].get<std::vector<int>>(0), *c.fields);
        } else {
            EXPECT_TRUE(updates[0].empty()) << "another currency redraws every window";
        }
    }
    // A fresh bag for the cache check: 80 - 50 leaves 30 in the bag, while the cache must still
    // show 80.
    player.MoneyBag = {{MoneyType::liquan, 80}};
    pkt::SC_PlayerMoneyModify spend;
    spend.mtype = static_cast<std::uint32_t>(MoneyType::liquan);
    spend.change = -50;
    client.push(PktType::S2C_PlayerMoneyModify, spend);
    EXPECT_EQ(PlayerDataCache::get().getNewUnBind(), 80) << "the cache holds the balance before the change";
}

// A server adding 1e300 a thousand times: the balance stays at the bound a count holds, with one line.
TEST_F(PlayerStateTest, AMoneyChangePastWhatABalanceHoldsIsHeldAtTheBoundWithOneLine) {
    // This is 2^53, up to which a double holds every whole number exactly. Beyond it, adding 1 can
    // leave a balance unchanged.
    constexpr double kBound = 9007199254740992.0;
    player.MoneyBag = {{MoneyType::liquan, 80}};
    engine::LogCapture log;
    pkt::SC_PlayerMoneyModify flood;
    flood.mtype = static_cast<std::uint32_t>(MoneyType::liquan);
    flood.change = 1e300;
    for (int i = 0; i < 1000; ++i) {
        client.push(PktType::S2C_PlayerMoneyModify, flood);
    }
    // One frame passes before the lines are counted, so that a count of repeats held back until
    // then is in the log as well.
    engine::Director::get().mainLoop(1.0 / 30);
    EXPECT_DOUBLE_EQ(player.getMoney(MoneyType::liquan), kBound);
    std::size_t lines = 0;
    for (const engine::LogCapture::Line& line : log.lines()) {
        lines += line.text.find("is past the") != std::string::npos ? 1 : 0;
    }
    EXPECT_GE(lines, 1u);
    EXPECT_LE(lines, 2u) << "the first, then their count";
    // The bound holds in both directions: from +2^53, a change of -1e300 ends at -2^53 rather than
    // at a huge negative balance.
    flood.change = -1e300;
    client.push(PktType::S2C_PlayerMoneyModify, flood);
    EXPECT_DOUBLE_EQ(player.getMoney(MoneyType::liquan), -kBound);
    flood.change = -50;
    // The balance is put back to 80 first, because taking 50 from one held at the bound would say
    // nothing about an ordinary change.
    player.MoneyBag = {{MoneyType::liquan, 80}};
    client.push(PktType::S2C_PlayerMoneyModify, flood);
    EXPECT_DOUBLE_EQ(player.getMoney(MoneyType::liquan), 30) << "a change within the bound is taken as sent";
}

// The full list sets whole balances: a NaN one would pass every enough-check, so it is dropped like a NaN
// change; one past what a balance holds is held at the bound.
TEST_F(PlayerStateTest, AFullMoneyListKeepsNoNaNAndNoBalancePastTheBound) {
    constexpr double kBound = 9007199254740992.0;
    player.MoneyBag = {{MoneyType::bind, 40}, {MoneyType::liquan, 80}, {MoneyType::unbind, 5}};
    engine::LogCapture log;
    pkt::SC_PlayerMoney list;
    // Three bad values with different outcomes in one list: NaN is dropped and leaves 40, 1e300 is
    // held at the upper bound, and minus infinity at the lower one. Infinity can be ordered
    // against the bound; NaN cannot.
    list.list = {{static_cast<std::uint32_t>(MoneyType::bind), std::numeric_limits<double>::quiet_NaN()},
                 {static_cast<std::uint32_t>(MoneyType::liquan), 1e300},
                 {static_cast<std::uint32_t>(MoneyType::unbind), -std::numeric_limits<double>::infinity()}};
    client.push(PktType::S2C_PlayerMoney, list);
    EXPECT_EQ(player.getBind(), 40) << "a NaN balance leaves the one before";
    // NaN compares false with every number, so a test of the form "balance less than price" would
    // never find it short. With 40 kept, 1000 is refused.
    EXPECT_FALSE(player.BindEnough(1000)) << "a NaN balance would pay for anything";
    EXPECT_DOUBLE_EQ(player.getNewUnBind(), kBound);
    EXPECT_DOUBLE_EQ(player.getUnbind(), -kBound);
    EXPECT_TRUE(log.contains("is past the"));
}

// An empty vip table loads with a word: every VIP level would be clamped to 0 without one.
TEST_F(PlayerStateTest, AnEmptyVipTableSaysSo) {
    DataFolder data(client.tempDir() / "tables");
    data.table("vip", "[]");
    engine::LogCapture log;
    // Forgetting the module first makes the require run its load again, which is when the vip
    // table is read and checked. Changing the table alone would not repeat that check.
    ModuleRegistry::forget("app/global/GlobaVar");
    ModuleRegistry::require("app/global/GlobaVar");
    EXPECT_TRUE(log.containsError("table vip has no rows"));
    // The sample table again, for the maxima the next cases read.
    std::ifstream sample(std::string(HG_SOURCE_ROOT) + "/data/vip.json", std::ios::binary);
    data.table("vip", std::string(std::istreambuf_iterator<char>(sample), {}));
    ModuleRegistry::forget("app/global/GlobaVar");
    ModuleRegistry::require("app/global/GlobaVar");
    EXPECT_GT(GlobaVar::kGlobalVar_MaxVipLevel(), 0);
}

TEST_F(PlayerStateTest, CounterListKeepsARunningNextPointTimeOrTakesTheServers) {
    const std::int64_t now = engine::Clock::nowSeconds();
    // `clientUtc` is the next-point time the client already holds; absent means there is no record
    // yet, and 0 stands for a counter that was full and not recovering. `count` is what the server
    // sends, and its own time is now + 100 in each case.
    struct Case {
        const char* name;
        std::optional<std::int64_t> clientUtc;
        std::uint32_t count;
        std::int64_t expected;
    };
    const Case cases[] = {
        {"a new record takes the server's", std::nullopt, 50, now + 100},
        {"below the maximum while recovering keeps the client's", now + 30, 50, now + 30},
        {"at the maximum takes the server's", now + 30, 100, now + 100},
        {"one that was full takes the server's", 0, 50, now + 100},
    };
    for (const Case& c : cases) {
        player.AutoIncValue.clear();
        if (c.clientUtc) {
            // The old record holds 60 points and 10 s, which differ from anything the server
            // sends, so a count that failed to update would show in getTiLi.
            player.AutoIncValue[kStamina] = AutoIncRecord{60, 10, *c.clientUtc};
        }
        client.push(PktType::S2C_PlayerAutoInc,
                    counters({counter(kStamina, c.count, 100, static_cast<std::uint32_t>(now + 100))}));
        const AutoIncRecord* record = player.getAutoIncInfo(kStamina);
        ASSERT_NE(record, nullptr) << c.name;
        EXPECT_EQ(record->recoverutc, c.expected) << c.name;
        EXPECT_EQ(player.getTiLi(), c.count) << c.name;
    }
}

TEST_F(PlayerStateTest, CounterFullTimesAndTexts) {
    struct Case {
        std::int64_t count;
        std::int64_t recovertime;
        std::int64_t seconds;
    };
    // Stamina: 100 at most, 360 s a point.
    for (const Case& c : {Case{99, 120, 120}, Case{98, 120, 480}, Case{100, 0, 0}, Case{130, 0, 0}}) {
        // The time until full is the time to the next point plus a whole interval for each further
        // point missing. At 98 that is 120 + 1 * 360 = 480; at 99 only the running 120 remain. At
        // the maximum or above it, as with 130, the result is 0 and not negative.
        player.AutoIncValue[kStamina] = AutoIncRecord{c.count, c.recovertime, 0};
        EXPECT_EQ(player.getAutoIncValueTime(kStamina), c.seconds) << c.count;
    }
    player.AutoIncValue.clear();
    EXPECT_EQ(player.getAutoIncValueTime(kStamina), 0) << "an absent counter";

    // The clock stands at 22:13:20: one point due in 120 s fills today; 20 points fill after midnight.
    player.AutoIncValue[kStamina] = AutoIncRecord{99, 120, 0};
    EXPECT_EQ(player.getAutoIncValueTimeStr(kStamina),
              std::make_pair(false, gamedata::getConsStr(gamedata::kTextFullToday, {22, 15})));
    // Twenty points short: 120 + 19 * 360 = 6960 s, or 1 h 56 min. From 22:13:20 that gives
    // 00:09:20 on the next day, so the text for a later day is used with hour 0 and minute 9.
    player.AutoIncValue[kStamina] = AutoIncRecord{80, 120, 0};
    EXPECT_EQ(player.getAutoIncValueTimeStr(kStamina),
              std::make_pair(false, gamedata::getConsStr(gamedata::kTextFullLater, {0, 9})));
    // The first half of the pair tells whether the counter is full; the text then takes no time.
    player.AutoIncValue[kStamina] = AutoIncRecord{100, 0, 0};
    EXPECT_EQ(player.getAutoIncValueTimeStr(kStamina),
              std::make_pair(true, gamedata::getConsStr(gamedata::kTextCounterFull)));
}

// A VIP level the table does not hold (a hostile 0xFFFFFFFF froze the client: the VIP gifts walk every level
// up to it) is logged and taken as the table's top level, whichever message brings it.
TEST_F(PlayerStateTest, AVipLevelOutsideTheTableIsTakenAsItsTopLevel) {
    // The number of rows is also the highest level allowed. It must be above 3, because 3 serves
    // below as an ordinary level that passes unchanged.
    const auto top = static_cast<std::int64_t>(gamedata::loader().getTable("vip")->size());
    ASSERT_GT(top, 3);
    engine::LogCapture log;
    pkt::SC_VipLevelAnsEnterGame entering;
    // The field is unsigned, so this value has to be seen as 4294967295, far above the top. Read
    // as a signed 32-bit number it would be -1 and end at level 0 instead.
    entering.level = 0xFFFFFFFFu;
    client.push(PktType::SC_VipLevelAnsEnterGame, entering);
    EXPECT_EQ(player.getVipLevel(), top);
    EXPECT_TRUE(log.containsError("VIP level (rows of the vip table) 4294967295 is outside 0 to"));

    // The second way in for a VIP level, called directly. Both ends are tried one step outside the
    // range: top + 1 comes back as top, and -1 as 0.
    PlayerDataHandlers::onRecvVipData(VipRecord{.level = 3});
    EXPECT_EQ(player.getVipLevel(), 3) << "a level of the table is taken as sent";
    PlayerDataHandlers::onRecvVipData(VipRecord{.level = top + 1});
    EXPECT_EQ(player.getVipLevel(), top);
    PlayerDataHandlers::onRecvVipData(VipRecord{.level = -1});
    EXPECT_EQ(player.getVipLevel(), 0);
}

TEST_F(PlayerStateTest, AnUnknownCounterKindFromTheServerIsSkippedAndTheRestApply) {
    // Asked by the client's own code, a kind outside the three is a programming error.
    EXPECT_THROW(player.getAutoIncAtrMaxLimit(42), engine::ScriptError);
    // The kind is checked before the record is looked up. A known kind without a record gives 0
    // seconds, while an unknown one raises.
    EXPECT_THROW(player.getAutoIncValueTime(42), engine::ScriptError) << "raised even without a record";
    engine::LogCapture log;
    // The unknown kind stands between two known ones, so a handler that stopped at it would leave
    // energy without its 9.
    pkt::SC_PlayerAutoInc list =
        counters({counter(kStamina, 10, 0, 0), counter(42, 1, 0, 0), counter(kEnergy, 9, 0, 0)});
    EXPECT_NO_THROW(PlayerDataHandlers::parseAutoIn(list));
    EXPECT_TRUE(log.containsError("counter kind 42 is unknown"));
    EXPECT_EQ(player.getTiLi(), 10);
    EXPECT_EQ(player.getJingLi(), 9) << "entries after the unknown one still apply";
    EXPECT_EQ(player.getAutoIncInfo(42), nullptr) << "nothing is kept for the unknown kind";

    // A flood of unknown kinds is one line and a count, not a line each.
    client.step();
    log.clear();
    std::vector<pkt::AutoIncValue> flood;
    // 100,000 different kinds, from 100 to 100099. The first is written out and the other 99,999
    // are folded into one count, which makes the two lines expected below.
    for (std::uint32_t kind = 100; kind < 100100; ++kind) {
        flood.push_back(counter(kind, 1, 0, 0));
    }
    PlayerDataHandlers::parseAutoIn(counters(std::move(flood)));
    client.step();
    std::size_t lines = 0;
    for (const auto& line : log.lines()) {
        lines += line.text.find("is unknown") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 2u);
    EXPECT_TRUE(log.containsError("counter kind 100 is unknown; skipped (99999 more like it)"));
}

// The server names its counters 5, 8 and 9 (the `oritype` column of `partnerautoinc`); the reward-type
// numbers of the counters are no counter kinds on the wire.
TEST_F(PlayerStateTest, TheCounterListNamesTheCountersByTheServersNumbers) {
    EXPECT_EQ(CounterKind::stamina, gamedata::counterConfig(gamedata::kCounterStamina)->oritype);
    EXPECT_EQ(CounterKind::energy, gamedata::counterConfig(gamedata::kCounterEnergy)->oritype);
    EXPECT_EQ(CounterKind::warTokens, gamedata::counterConfig(gamedata::kCounterWarToken)->oritype);
    engine::LogCapture log;
    // The wire numbers are written out by hand instead of going through counter(), so the mapping
    // in serverCounterKind cannot hide a mismatch with what the handler reads.
    std::vector<pkt::AutoIncValue> list(3);
    list[0].oritype = 5;
    list[0].curcount = 77;
    list[1].oritype = 8;
    list[1].curcount = 21;
    list[2].oritype = 9;
    list[2].curcount = 4;
    client.push(PktType::S2C_PlayerAutoInc, counters(list));
    EXPECT_EQ(player.getTiLi(), 77);
    EXPECT_EQ(player.getJingLi(), 21);
    EXPECT_EQ(player.getZTL(), 4);
    EXPECT_FALSE(log.containsError("is unknown"));

    // One entry is kept and given the reward-type number. If that were accepted as stamina, the 77
    // from the first list would become 3.
    list.resize(1);
    list[0].oritype = static_cast<std::uint32_t>(RewardType::stamina);
    list[0].curcount = 3;
    client.push(PktType::S2C_PlayerAutoInc, counters(list));
    EXPECT_EQ(player.getTiLi(), 77) << "11 is the stamina's reward type, not its counter kind";
    EXPECT_TRUE(log.containsError("counter kind 11 is unknown"));
}

// The notice that a counter is full is due when the counter is: one point short with 120 s to go, at 120 s.
TEST_F(PlayerStateTest, TheCounterFullNoticesAreDueWhenTheCountersFill) {
    client.push(PktType::S2C_PlayerAutoInc,
                counters({counter(kStamina, 99, 120, 0), counter(kEnergy, 28, 600, 0),
                          counter(RewardType::ztl, 10, 0, 0)}));
    // Going to the background is what sets the desktop notices, from the counters as they stand at
    // that moment, so the push has to come first.
    applicationDidEnterBackground();
    const auto& notices = PushManager::desktopNotices();
    // Gives the offset of the notice with this text, or nothing if none was set. An absent notice
    // is thus told apart from one due at once.
    const auto offsetOf = [&](const std::string& text) -> std::optional<std::int64_t> {
        for (const auto& notice : notices) {
            if (notice.text == text) {
                return notice.offset;
            }
        }
        return std::nullopt;
    };
    EXPECT_EQ(offsetOf("体力已经回满，快来继续冒险吧！"), 120);
    // Energy stands at 28 of 30: 600 s to the next point, then one whole interval of 1800 s.
    EXPECT_EQ(offsetOf("精力已经回满，快来挑战吧！"), 1800 + 600) << "two points short";
    EXPECT_EQ(offsetOf("征讨令已经回满，快来出征吧！"), std::nullopt) << "full: no notice";
    applicationWillEnterForeground();
}

TEST_F(PlayerStateTest, EnoughChecksAnswerAndOpenTheAcquisitionWindows) {
    // The check is kept as a callable and run inside the loop, after the openings are cleared.
    // Evaluated while the table is built, it would open its window too early to be counted.
    struct Case {
        const char* name;
        std::function<bool()> check;
        bool expected;
        std::optional<WindowId> opened;
    };
    // Balances are small and uneven so that the amounts asked fall just past them: 1 against 0, 4
    // against 3, 6 against 5. Asking for exactly 5 diamonds must pass.
    player.MoneyBag = {{MoneyType::bind, 0}, {MoneyType::liquan, 5}, {MoneyType::unbind, 3}};
    const Case cases[] = {
        {"zero always passes", [&] { return player.BindEnough(0); }, true, std::nullopt},
        {"a negative amount fails silently", [&] { return player.BindEnough(-1); }, false, std::nullopt},
        {"an absent amount fails silently", [&] { return player.BindEnough(std::nullopt); }, false,
         std::nullopt},
        {"short of soul coins", [&] { return player.BindEnough(1); }, false, eUI::UI_DropinfoAcquire},
        {"short of coupons", [&] { return player.UnbindEnough(4); }, false, eUI::UI_ShopGoldNotEnough},
        {"short of diamonds", [&] { return player.newUnbindEnough(6); }, false, eUI::UI_ShopGoldNotEnough},
        {"diamonds, prompt off", [&] { return player.isGoodsEnough(RewardType::liquan, 10, false); }, false,
         std::nullopt},
        {"diamonds, prompt absent", [&] { return player.isGoodsEnough(RewardType::liquan, 10); }, false,
         eUI::UI_DropinfoAcquire},
        {"coupons, prompt absent", [&] { return player.isGoodsEnough(RewardType::unbind, 10); }, false,
         eUI::UI_ShopGoldNotEnough},
        {"enough diamonds", [&] { return player.isGoodsEnough(RewardType::liquan, 5); }, true, std::nullopt},
    };
    for (const Case& c : cases) {
        LoginTestProbeUI::openings().clear();
        EXPECT_EQ(c.check(), c.expected) << c.name;
        const auto& opened = LoginTestProbeUI::openings();
        if (c.opened) {
            ASSERT_EQ(opened.size(), 1u) << c.name;
            EXPECT_EQ(opened[0].id, *c.opened) << c.name;
        } else {
            EXPECT_TRUE(opened.empty()) << c.name;
        }
    }
    LoginTestProbeUI::openings().clear();
    // Asked once more on its own, to read the title handed to the window; the loop compares window
    // ids alone.
    player.newUnbindEnough(6);
    ASSERT_EQ(LoginTestProbeUI::openings().size(), 1u);
    EXPECT_EQ(LoginTestProbeUI::openings()[0].args.get<ShopGoldNotEnoughUI::Args>(0).title,
              "英雄，当前钻石不足,是否前往充值？");
    // A currency isGoodsEnough has no rule for raises an error; it does not answer "not enough".
    EXPECT_THROW(player.isGoodsEnough(RewardType::zg, 1), engine::ScriptError);
}

TEST_F(PlayerStateTest, InitialDataSetsIdentityAndTheServerClock) {
    // Until the initial data arrives, the server's time is simply the device clock.
    EXPECT_EQ(player.serverTime(), engine::Clock::nowSeconds()) << "before the initial data";
    EXPECT_EQ(player.getXueFen(), 0);
    EXPECT_EQ(player.getVipLevel(), 0);
    pkt::S2C_InitData init;
    init.guid = "role-7";
    init.name = "青锋";
    init.level = 9;
    // Zero is a real value for the job, so it must come through as 0 and not be taken for "not
    // set".
    init.job = 0;
    // The server's clock is put 100 s ahead of the device. The client has to keep that difference,
    // so both readers below give now + 100.
    init.ostime = static_cast<std::uint32_t>(engine::Clock::nowSeconds() + 100);
    client.push(PktType::S2C_InitData, init);
    EXPECT_EQ(player.serverTime(), engine::Clock::nowSeconds() + 100);
    EXPECT_EQ(player.getPalyerId(), "role-7");
    EXPECT_EQ(player.getJob(), 0);
    EXPECT_EQ(CoreHooks::get().serverTime(), engine::Clock::nowSeconds() + 100)
        << "the core reads the same clock";
    EXPECT_EQ(CoreHooks::get().playerInfo().name, "青锋");
}

TEST_F(PlayerStateTest, CommonDataSlotsHoldNumbersBelowAThousandAndTextsFromIt) {
    auto& shieldEnds = watch(EVT::UPDATE_MIANZHANTIME);
    pkt::SC_PlayerComData data;
    // The slot number decides which half of an entry is kept: 999 keeps the number 7 and drops its
    // text, while 1000 keeps the text and drops the 8.
    data.datalist = {{999, "ignored", 7},
                     {1000, "text", 8},
                     {static_cast<std::uint32_t>(COMDATA_ENUM::mz), "", 55},
                     {static_cast<std::uint32_t>(COMDATA_ENUM::hadfund), "", 1}};
    client.push(PktType::SC_PlayerComData, data);
    EXPECT_EQ(player.getComNumber(999), 7);
    EXPECT_EQ(player.getComString(1000), "text");
    EXPECT_EQ(player.getComNumber(1000), std::nullopt);
    // Four entries arrive and one shield event follows, so the other slots must not raise it.
    EXPECT_EQ(shieldEnds.size(), 1u);
    // The opening fund's module is loaded, so the slot reaches its pool rather than the kept values.
    EXPECT_EQ(KaiFuJJData::get().bought, 1);
    EXPECT_EQ(featureValueSinks().openingFundBought.kept(), std::nullopt);
}

TEST_F(PlayerStateTest, AvatarFrameMovesOnlyOnSuccessAndAvatarsFollowTheirRule) {
    struct FrameCase {
        std::uint32_t ret;
        std::int64_t frame;
    };
    player.avatarbox = 3;
    // Ret 0 is the success here. The refusals run first, while the frame is still 3; after a
    // success it would already be 8, and a refusal that wrongly moved it could not be seen.
    for (const FrameCase& c : {FrameCase{1, 3}, FrameCase{2, 3}, FrameCase{3, 3}, FrameCase{0, 8}}) {
        pkt::S2C_ChangeAvatarBox msg;
        msg.ID = 8;
        msg.Ret = c.ret;
        client.push(PktType::S2C_ChangeAvatarBox, msg);
        EXPECT_EQ(player.getAvatarbox(), c.frame) << "Ret " << c.ret;
    }
    struct AvatarCase {
        std::uint32_t id;
        std::uint32_t ret;
        std::optional<std::int64_t> special;
    };
    auto& notices = watch(EVT::SET_HEAD_STATE);
    // For avatars Ret 1 is the success, unlike the frames above. Id 10001 sets the special avatar
    // to 0 and id 3 sets it to 3. The cases share state: the refused id 4 expects the 3 left by
    // the case before it.
    for (const AvatarCase& c : {AvatarCase{10001, 1, 0}, AvatarCase{3, 1, 3}, AvatarCase{4, 3, 3}}) {
        pkt::SC_ChangeAvatarRet msg;
        msg.id = c.id;
        msg.Ret = c.ret;
        client.push(PktType::SC_ChangeAvatarRet, msg);
        EXPECT_EQ(player.specialavatar, c.special) << c.id << "/" << c.ret;
    }
    EXPECT_EQ(notices.size(), 3u) << "every answer notifies";
}

TEST_F(PlayerStateTest, RenameVouchersAndMigrationCodes) {
    player.name = "旧名";
    pkt::S2C_ChangeName rename;
    rename.Sucess = true;
    // This rename reports success too, so the type alone must keep the old name in place.
    rename.ChangeType = 2;
    rename.Name = "新名";
    client.push(PktType::S2C_ChangeName, rename);
    EXPECT_EQ(player.getName(), "旧名") << "only a role rename changes the name";
    rename.ChangeType = 1;
    client.push(PktType::S2C_ChangeName, rename);
    EXPECT_EQ(player.getName(), "新名");

    EXPECT_EQ(GDaiJInQuanData().djqopen, 0) << "empty before the first list";
    pkt::SC_DJQList vouchers;
    vouchers.djqopen = 1;
    vouchers.djqlist.resize(2);
    client.push(PktType::SC_DJQList, vouchers);
    EXPECT_EQ(GDaiJInQuanData().djqlist.size(), 2u);
    // Called directly, without a change of scene, to show that this step empties both the open
    // flag and the list.
    MainMsg::clearOnMainSceneExit();
    EXPECT_EQ(GDaiJInQuanData().djqopen, 0);
    EXPECT_TRUE(GDaiJInQuanData().djqlist.empty());

    auto& codes = watch(EVT::RECV_NEWWORLDSUMMONING_IVAITING);
    pkt::SC_SendCodeAndKey code;
    // In the source "\\n" is a backslash followed by the letter n, two characters as the server
    // sends them. The handler turns each pair into a real line break in both fields, including one
    // at the very end.
    code.msg = "第一行\\n第二行";
    code.encdesc = "a\\nb\\n";
    client.push(PktType::SC_SendCodeAndKey, code);
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0].get<pkt::SC_SendCodeAndKey>(0).msg, "第一行\n第二行");
    EXPECT_EQ(codes[0].get<pkt::SC_SendCodeAndKey>(0).encdesc, "a\nb\n");
}

// The counter settings are read where they are used: a counter table read again (a hot update, a case's own
// table) frees the rows the start read, and a kept pointer would still name them.
TEST_F(PlayerStateTest, ACounterTableReadAgainIsWhatTheCountersUse) {
    // The maximum is read once from the sample table first, so the 77 below can come only from the
    // table written in between. No module is reloaded here, unlike in the vip table case.
    ASSERT_EQ(player.getAutoIncAtrMaxLimit(RewardType::stamina), 100);
    DataFolder data(client.tempDir() / "tables");
    data.table("partnerautoinc", R"([
        {"defineid": 1, "oritype": 11, "maxlimit": 77, "recoverinterval": 360, "overlimit": 140},
        {"defineid": 2, "oritype": 12, "maxlimit": 30, "recoverinterval": 1800, "overlimit": 100},
        {"defineid": 3, "oritype": 13, "maxlimit": 10, "recoverinterval": 3600, "overlimit": 0}])");
    EXPECT_EQ(player.getAutoIncAtrMaxLimit(RewardType::stamina), 77);
    EXPECT_EQ(player.getAutoIncAtrIntevalTime(RewardType::jingli), 1800);
}

TEST_F(PlayerStateTest, LeavingTheMainSceneRebuildsThePlayerStateButKeepsTheCache) {
    player.MoneyBag[MoneyType::bind] = 42;
    player.guid = "role-1";
    // One less than the bag's 42, so a cache refilled from the bag during the scene change would
    // be noticed.
    PlayerDataCache::get().bind = 41;
    // Entering the main scene and going back to login is what triggers the rebuild; the fixture
    // has so far been on the login scene alone.
    client.enterMainScene();
    client.enterLoginScene();
    EXPECT_EQ(PlayerData::get().getBind(), 0);
    EXPECT_TRUE(PlayerData::get().getPalyerId().empty());
    EXPECT_TRUE(PlayerData::get().staminaKind().has_value()) << "the fresh record has its counter settings";
    EXPECT_EQ(PlayerDataCache::get().getBind(), 41);
}

}  // namespace

namespace {

// Adds nothing to the set-up and exists to give the main-scene message cases a suite name of their
// own.
class MainMessagesTest : public PlayerStateTest {};

TEST_F(MainMessagesTest, ThePingGoesFromTheMainSceneAndAZeroAnswerReturnsToLogin) {
    client.enterMainScene();
    LoginMgr::get().isGameServer = true;
    // Runs past the 31 s that have to gather before a ping goes out.
    client.runFor(32);
    // The ping leaves under the id S2C_Ping and its answer is pushed under C2S_Ping, so the
    // prefixes do not tell the direction here.
    const auto ping = client.lastSent<pkt::C2S_Ping>(PktType::S2C_Ping);
    ASSERT_TRUE(ping) << "more than 31 s gathered on the main scene";
    EXPECT_NEAR(ping->Ping, engine::Clock::nowSeconds(), 1) << "the device clock in seconds";

    pkt::C2S_Ping answer;
    // The harmless answer comes first, because the zero one leaves the main scene and nothing
    // could be checked there afterwards.
    answer.Ping = 5;
    client.push(PktType::C2S_Ping, answer);
    client.runFor(0.5);
    EXPECT_TRUE(GameScene::current()->isMainScene) << "any other value changes nothing";
    answer.Ping = 0;
    client.push(PktType::C2S_Ping, answer);
    client.runFor(0.5);
    EXPECT_FALSE(GameScene::current()->isMainScene) << "a zero answer returns to login";
}

TEST_F(MainMessagesTest, ServerTextsShowByChannelOnlyOnTheMainScene) {
    // `noticeKind` is the kind handed to the notice window, or absent when the text must not show.
    // A broadcast with `from` 1 shows without the main city, one with `from` 0 needs it open, and
    // a system message shows even with it closed.
    struct Case {
        std::uint8_t channel;
        std::uint8_t from;
        bool mainCityShown;
        std::optional<int> noticeKind;
    };
    const Case cases[] = {
        {EChatChannelType::SystemMessage, 0, false, 1},          {EChatChannelType::Broadcast, 1, false, 2},
        {EChatChannelType::Broadcast, 0, false, std::nullopt},   {EChatChannelType::Broadcast, 0, true, 2},
        {EChatChannelType::ActivityMsg, 0, false, std::nullopt},
    };
    // Sent while still on the login scene: a channel that does show on the main scene must open
    // nothing here.
    Recv_ChatRespone(EChatChannelType::SystemMessage, "登录场景不显示", 0);
    EXPECT_TRUE(LoginTestProbeUI::openingsOf(eUI::UI_Notice).empty());
    client.enterMainScene();
    // The main city's row is pointed at the probe class, so that opening it needs none of the real
    // window.
    UiRow mainCity;
    mainCity.defineid = static_cast<std::int64_t>(eUI::UI_Main);
    mainCity.ClassName = "LoginTestProbeUI";
    mainCity.UiType = 1;
    UiTable::setRow(mainCity);
    for (const Case& c : cases) {
        LoginTestProbeUI::openings().clear();
        if (c.mainCityShown) {
            client.open(eUI::UI_Main);
        } else {
            client.close(eUI::UI_Main);
        }
        // A frame passes so that the opening or closing has taken effect before the text arrives.
        client.step();
        Recv_ChatRespone(c.channel, "公告", c.from);
        const auto notices = LoginTestProbeUI::openingsOf(eUI::UI_Notice);
        ASSERT_EQ(notices.size(), c.noticeKind ? 1u : 0u) << int(c.channel) << "/" << int(c.from);
        if (c.noticeKind) {
            EXPECT_EQ(notices[0].args.get<NoticeLayer::Args>(0).kind, *c.noticeKind);
        }
    }
}

TEST_F(PlayerStateTest, EveryMoneyTypeHasANumberOfItsOwnAmongTheRewardTypes) {
    // A money type is looked up by its reward-type number, so two currencies on one number, or a currency on
    // the number of an item kind or counter, would pay one balance for another.
    const std::vector<std::int64_t>& members = MoneyType::all();
    // The size is fixed on purpose of the check: adding or removing a currency has to be matched
    // here, and the new number is then compared with the others below.
    EXPECT_EQ(members.size(), 34u);
    // A set drops duplicates, so it is as large as the list only if no two currencies share a
    // number.
    EXPECT_EQ(std::set<std::int64_t>(members.begin(), members.end()).size(), members.size());
    for (const std::int64_t other :
         {RewardType::partner, RewardType::equip, RewardType::fabao, RewardType::commodity, RewardType::wing,
          RewardType::dress, RewardType::aq, RewardType::soulwp, RewardType::soulwpsp, RewardType::soultool,
          RewardType::stamina, RewardType::jingli, RewardType::ztl, RewardType::exp, RewardType::vip,
          RewardType::DaliyScore}) {
        EXPECT_FALSE(MoneyType::isMember(other)) << other;
    }
}

}  // namespace
