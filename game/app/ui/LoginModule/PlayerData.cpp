/*
 * Holds the player's state as the server last reported it: balances, recovering counters, VIP
 * level, and the main hero's level and experience. The handlers for money, counters, VIP changes
 * and the hero first copy the old values into `PlayerDataCache`, then write the new ones into
 * `PlayerData` and announce the changed top-bar fields, so that old and new can be compared.
 * Counters are keyed by reward type and take their limits from the config rows on each use.
 * Everything that speaks of time goes through `serverTime()`, which follows the server only once
 * `onInitData` has stored the offset.
 */
#include "app/ui/LoginModule/PlayerData.h"

#include "app/Game.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/TopBarFields.h"
#include "app/public/LoginPlayerPacket.h"
#include "app/public/PlayerPacket.h"
#include "app/public/config/CounterTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/scene/GameScene.h"
#include "app/scene/PortSetRegistration.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/AutoRecoverMgr.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/common/shop/ShopGoldNotEnoughUI.h"

#include "engine/base/ClampLogged.h"
#include "engine/base/Clock.h"
#include "engine/base/Crash.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <ctime>

namespace MoneyType {

// `reload()` gives each kind listed here a zero entry in the bag, and `isMember` searches the same
// list, so a new kind has to be added here to be known to both.
const std::vector<std::int64_t>& all() {
    static const std::vector<std::int64_t> members{
        bind,   unbind,    liquan,    sh,       jh,       zg,          sw,        wm,      xz,
        jf,     jtgx,      teampvpjf, hsdblj,   anqiygb,  soulcrystal, douhunshi, wubaojf, baokukey,
        jingji, xuefen,    bcrystal,  pcrystal, ocrystal, jinli,       rongyubi,  liulibi, pddjf,
        tfb,    horsebind, grjf,      tgj,      tgjf,     djq,         djqenc};
    return members;
}

// `parseMoney` does not ask this, so a balance of an unlisted kind is still kept in the bag.
bool isMember(std::int64_t number) {
    const auto& members = all();
    return std::find(members.begin(), members.end(), number) != members.end();
}

}  // namespace MoneyType

namespace {

void sendUpdate(std::vector<int> fields) {
    EventManager::sendEvent(evt::UPDATE_PRO{std::move(fields)});
}

// The calendar of the device: the clock's UTC offset stands for the device's time zone.
std::tm localCalendar(std::int64_t seconds) {
    // The offset is added first because `gmtime_r` applies no zone of its own: with an offset of
    // 28800, second 0 reads as 08:00.
    const std::time_t shifted = static_cast<std::time_t>(seconds + engine::Clock::utcOffsetSeconds());
    std::tm calendar{};
    gmtime_r(&shifted, &calendar);
    return calendar;
}

// Absent and negative amounts are treated alike, so the enough-checks refuse them before any
// window is opened.
bool absentOrNegative(std::optional<double> amount) {
    return !amount || *amount < 0;
}

// A VIP level the `vip` table does not hold is the server's fault: loops over the levels (the VIP gifts walk
// from yesterday's level to today's) would run for ever on a level of 4 294 967 295. The top level is taken.
VipRecord withKnownLevel(VipRecord record) {
    // Without the table the top is 0, so every level becomes 0. With 15 rows, a level of 20 is
    // held at 15.
    const gamedata::ConfigTable* table = gamedata::loader().getTable("vip");
    const auto top = table != nullptr ? static_cast<std::int64_t>(table->size()) : std::int64_t{0};
    record.level =
        engine::clampLogged("VIP level (rows of the vip table)", record.level, std::int64_t{0}, top);
    return record;
}

// The settings row of the kind, or null when it is not one of the three.
const gamedata::PartnerAutoIncRow* findConfig(std::int64_t kind) {
    switch (kind) {
        case RewardType::stamina:
            return gamedata::loader().row<gamedata::PartnerAutoIncRow>(gamedata::kCounterStamina);
        case RewardType::jingli:
            return gamedata::loader().row<gamedata::PartnerAutoIncRow>(gamedata::kCounterEnergy);
        case RewardType::ztl:
            return gamedata::loader().row<gamedata::PartnerAutoIncRow>(gamedata::kCounterWarToken);
        default:
            return nullptr;
    }
}

// The strict twin of `findConfig`: callers that cannot go on without the settings get an exception
// for a wrong kind instead of a null to test.
const gamedata::PartnerAutoIncRow* configOf(std::int64_t kind) {
    if (const gamedata::PartnerAutoIncRow* row = findConfig(kind)) {
        return row;
    }
    throw engine::ScriptError("type类型错误");
}

}  // namespace

PlayerData& PlayerData::get() {
    static PlayerData instance;
    return instance;
}

// The reset comes first, or it could undo the zero entries. `getMoney` would answer 0 without
// them, but the bag now really holds every listed kind.
void PlayerData::reload() {
    PlayerData& data = get();
    data.reset();
    for (std::int64_t type : MoneyType::all()) {
        data.MoneyBag[type] = 0;
    }
    PlayerDataHandlers::init();
}

namespace PlayerDataHandlers {

void init() {
    // Checked here so that missing settings are reported at the start; the rows are looked up again on each
    // use (findConfig), since a table read again frees the rows a kept pointer would name.
    try {
        // The first call that throws ends the checks, so one start logs at most one missing
        // setting.
        gamedata::counterConfig(gamedata::kCounterStamina);
        gamedata::counterConfig(gamedata::kCounterEnergy);
        gamedata::counterConfig(gamedata::kCounterWarToken);
    } catch (const engine::ScriptError& error) {
        engine::log::error("player state: the counter settings cannot be read: {}", error.what());
    }
}

HG_FEATURE_PORT_SET(Ports, ports, "PlayerDataPorts", "player state port", "filled");

void parseMoney(const pkt::SC_PlayerMoney& msg) {
    PlayerData& player = PlayerData::get();
    PlayerDataCache& cache = PlayerDataCache::get();
    // These three must be read before the loop below overwrites the bag; the other kinds have no
    // old value kept here.
    cache.unbind = player.getUnbind();
    cache.bind = player.getBind();
    cache.newUnbind = player.getNewUnBind();
    // In the full list `change` is the whole balance.
    for (const auto& entry : msg.list) {
        // A dropped value leaves the earlier balance standing, as does a kind the message does not
        // name.
        if (const std::optional<double> balance = keptBalance(entry.mtype, entry.change)) {
            player.MoneyBag[entry.mtype] = *balance;
        }
    }
    sendUpdate({TopBarField::BIND, TopBarField::liquan});
}

std::optional<double> keptBalance(std::int64_t moneyType, double balance) {
    // Past 2^53 a balance no longer counts in ones: a server sending 1e300 is at fault, and the bag keeps the
    // bound with a word instead of a number no window can show. A NaN would pass every enough-check.
    constexpr double kMostMoney = 9007199254740992.0;
    // `isfinite` turns away infinities as well as NaN, and `abs` makes the bound the same for
    // debts: exactly 2^53 still passes, 1e300 does not.
    if (std::isfinite(balance) && std::abs(balance) <= kMostMoney) {
        return balance;
    }
    engine::log::repeatedError(
        "money past bound", "money of kind {}: a balance of {} is past the {} a balance holds; {}", moneyType,
        balance, kMostMoney, std::isnan(balance) ? "the message's value is dropped" : "held at the bound");
    // This has to come before the clamp: every comparison with a NaN is false, so `std::clamp`
    // would hand it back unchanged.
    if (std::isnan(balance)) {
        return std::nullopt;
    }
    return std::clamp(balance, -kMostMoney, kMostMoney);
}

void parseAutoIn(const pkt::SC_PlayerAutoInc& msg) {
    std::map<std::int64_t, AutoIncRecord>& AutoIncValue = PlayerData::get().AutoIncValue;
    // The whole map is copied before the first entry is applied, so the cache shows all the
    // counters as they were before this message.
    PlayerDataCache::get().AutoIncValue = AutoIncValue;
    for (const auto& entry : msg.AutoIncList) {
        // Two lookups must succeed: the server's number has to translate to a reward type, and
        // that type needs a settings row, because the limit is compared below.
        const std::optional<std::int64_t> counter = CounterKind::rewardTypeOf(entry.oritype);
        const gamedata::PartnerAutoIncRow* settings = counter ? findConfig(*counter) : nullptr;
        if (settings == nullptr) {
            engine::log::repeatedError("S2C_PlayerAutoInc unknown kind",
                                       "S2C_PlayerAutoInc: counter kind {} is unknown; skipped",
                                       entry.oritype);
            continue;
        }
        const std::int64_t kind = *counter;
        const std::int64_t maximum = settings->maxlimit;
        // Starts from the kept record, not an empty one, so that an earlier `recoverutc` survives
        // into the test below.
        AutoIncRecord record = AutoIncValue.contains(kind) ? AutoIncValue[kind] : AutoIncRecord{};
        record.curcount = entry.curcount;
        record.recovertime = entry.recovertime;
        // A counter at its limit forgets the kept time and takes the message's; one below it keeps
        // a time it already has. With a limit of 100 and a kept time of 5000, a message with 6000
        // leaves 5000 at a count of 40, but sets 6000 at a count of 100.
        if (record.curcount >= maximum) {
            record.recoverutc = 0;
        }
        if (record.recoverutc == 0) {
            record.recoverutc = entry.recoverutc;
        }
        AutoIncValue[kind] = record;
    }
    // Before the main scene is entered the records are stored without an event.
    if (Game::get().enterMain) {
        sendUpdate({TopBarField::TILI, TopBarField::JINGLI});
    }
    // Runs for every message, entered or not, and after the loop so that the new records are
    // already in the map.
    AutoRecoverMgr::get().trigger();
}

// Stores the record without touching the cache or sending an event, unlike `onRecvVipData`, which
// treats it as a change.
void parseVIP(const VipRecord& record) {
    PlayerData::get().vip = withKnownLevel(record);
}

void onRecvVipData(const VipRecord& record) {
    PlayerData& player = PlayerData::get();
    // The old record must be saved before the assignment, or the step from the old level to the
    // new one could no longer be read.
    PlayerDataCache::get().vip = player.vip;
    player.vip = withKnownLevel(record);
    sendUpdate({TopBarField::VIP});
}

void parseBaseInfo() {
    PlayerData& player = PlayerData::get();
    const std::optional<MainPartnerInfo> hero = ports().mainPartnerSource();
    // Leaving early also protects the cache. Going from level 9 to 10 caches 9; a second call with
    // level 10 would otherwise overwrite that 9 with 10 and lose the difference.
    if (!hero || (hero->level == player.level && hero->curexp == player.exp)) {
        return;
    }
    PlayerDataCache& cache = PlayerDataCache::get();
    cache.level = player.level;
    cache.exp = player.exp;
    player.level = hero->level;
    player.exp = hero->curexp;
    sendUpdate({TopBarField::LEVEL, TopBarField::EXP});
}

void onInitData(std::int64_t serverTime, std::int64_t deviceNow) {
    PlayerData& player = PlayerData::get();
    player.ostime = serverTime;
    // The offset may be negative. A server time of 1000 received at device time 940 gives 60, so
    // at device time 950 `serverTime()` answers 1010.
    player.diffTime = serverTime - deviceNow;
}

}  // namespace PlayerDataHandlers

std::int64_t PlayerData::serverTime() const {
    // Until the initial data has come there is no offset, and the device clock is used as it is.
    return engine::Clock::nowSeconds() + diffTime.value_or(0);
}

double PlayerData::getMoney(std::int64_t moneyType) const {
    // A lookup by `find` adds no entry, so asking for an unknown kind answers 0 and leaves the bag
    // unchanged.
    const auto found = MoneyBag.find(moneyType);
    return found == MoneyBag.end() ? 0 : found->second;
}

// Counters are known by their reward types; the server's own numbers (`CounterKind`) are translated as its
// counter lists arrive, and the table's rows are taken by position.
std::optional<std::int64_t> PlayerData::staminaKind() const {
    // Empty when the settings row is not found; `getTiLi` here and in the cache then answer 0,
    // even if a record exists.
    return findConfig(RewardType::stamina) ? std::optional<std::int64_t>(RewardType::stamina) : std::nullopt;
}
std::optional<std::int64_t> PlayerData::energyKind() const {
    return findConfig(RewardType::jingli) ? std::optional<std::int64_t>(RewardType::jingli) : std::nullopt;
}
std::optional<std::int64_t> PlayerData::warTokenKind() const {
    return findConfig(RewardType::ztl) ? std::optional<std::int64_t>(RewardType::ztl) : std::nullopt;
}

// The pointer leads into the map itself, so changes made through it are kept. It stays good while
// `parseAutoIn` updates the entry in place, but not once the entry is removed.
AutoIncRecord* PlayerData::getAutoIncInfo(std::int64_t kind) {
    const auto found = AutoIncValue.find(kind);
    return found == AutoIncValue.end() ? nullptr : &found->second;
}

const AutoIncRecord* PlayerData::getAutoIncInfo(std::int64_t kind) const {
    // The cast picks the other overload, which only searches; without it this method would call
    // itself without end.
    return const_cast<PlayerData*>(this)->getAutoIncInfo(kind);
}

std::int64_t PlayerData::getTiLi() const {
    const AutoIncRecord* record = staminaKind() ? getAutoIncInfo(*staminaKind()) : nullptr;
    return record ? record->curcount : 0;
}
std::int64_t PlayerData::getJingLi() const {
    const AutoIncRecord* record = energyKind() ? getAutoIncInfo(*energyKind()) : nullptr;
    return record ? record->curcount : 0;
}
std::int64_t PlayerData::getZTL() const {
    const AutoIncRecord* record = warTokenKind() ? getAutoIncInfo(*warTokenKind()) : nullptr;
    return record ? record->curcount : 0;
}

std::int64_t PlayerData::getAutoIncAtrMaxLimit(std::int64_t kind) const {
    return configOf(kind)->maxlimit;
}

std::int64_t PlayerData::getAutoIncAtrIntevalTime(std::int64_t kind) const {
    return configOf(kind)->recoverinterval;
}

// A missing record throws here, while `getAutoIncValueTime` answers 0 for it. A moment already
// past gives 0, never a negative wait.
std::int64_t PlayerData::GetNextTime(std::int64_t kind) const {
    const AutoIncRecord* record = getAutoIncInfo(kind);
    if (record == nullptr) {
        throw engine::ScriptError("GetNextTime: no counter of kind " + std::to_string(kind));
    }
    return std::max<std::int64_t>(0, record->recoverutc - serverTime());
}

std::int64_t PlayerData::getAutoIncValueTime(std::int64_t kind) const {
    const std::int64_t maximum = getAutoIncAtrMaxLimit(kind);
    const AutoIncRecord* record = getAutoIncInfo(kind);
    if (record == nullptr || record->curcount >= maximum) {
        return 0;
    }
    // The point now recovering needs only `recovertime`; each further one needs a whole interval.
    // With a limit of 100, a count of 97, an interval of 300 and 120 left, that is (100 - 97 - 1)
    // * 300 + 120 = 720 seconds.
    return (maximum - record->curcount - 1) * getAutoIncAtrIntevalTime(kind) + record->recovertime;
}

// The first value tells whether the counter is full; a counter without a record counts as full. A
// kind outside the three throws in the limit lookup before that.
std::pair<bool, std::string> PlayerData::getAutoIncValueTimeStr(std::int64_t kind) const {
    const std::int64_t maximum = getAutoIncAtrMaxLimit(kind);
    const AutoIncRecord* record = getAutoIncInfo(kind);
    if (record == nullptr || record->curcount >= maximum) {
        return {true, gamedata::getConsStr(gamedata::kTextCounterFull)};
    }
    const std::int64_t now = serverTime();
    const std::int64_t full =
        now + (maximum - record->curcount - 1) * getAutoIncAtrIntevalTime(kind) + record->recovertime;
    // Both moments are turned into device-local days before they are compared. At 23:50 with 720
    // seconds to go, the counter fills at 00:02 on another day, so the later text is chosen with 0
    // and 2 as its numbers.
    const std::tm fullDay = localCalendar(full);
    const std::tm today = localCalendar(now);
    const std::int64_t text =
        fullDay.tm_mday == today.tm_mday ? gamedata::kTextFullToday : gamedata::kTextFullLater;
    return {false, gamedata::getConsStr(text, {fullDay.tm_hour, fullDay.tm_min})};
}

std::optional<std::int64_t> PlayerData::getComNumber(std::int64_t dpos) const {
    const auto found = comData.find(dpos);
    // An entry of the other type counts as absent; `std::get` would throw on it.
    if (found == comData.end() || !std::holds_alternative<std::int64_t>(found->second)) {
        return std::nullopt;
    }
    return std::get<std::int64_t>(found->second);
}

std::optional<std::string> PlayerData::getComString(std::int64_t dpos) const {
    const auto found = comData.find(dpos);
    if (found == comData.end() || !std::holds_alternative<std::string>(found->second)) {
        return std::nullopt;
    }
    return std::get<std::string>(found->second);
}

bool PlayerData::BindEnough(std::optional<double> amount) const {
    if (absentOrNegative(amount)) {
        return false;
    }
    // Exactly enough passes. A shortfall opens the window that shows where to get more, so calling
    // this is not a silent test.
    if (getBind() < *amount) {
        openWindow(eUI::UI_DropinfoAcquire, DropinfoAcquireUI::Args{.rewardType = RewardType::bind});
        return false;
    }
    return true;
}

bool PlayerData::UnbindEnough(std::optional<double> amount) const {
    if (absentOrNegative(amount)) {
        return false;
    }
    if (getUnbind() < *amount) {
        openWindow(eUI::UI_ShopGoldNotEnough);
        return false;
    }
    return true;
}

bool PlayerData::newUnbindEnough(std::optional<double> amount) const {
    if (absentOrNegative(amount)) {
        return false;
    }
    if (getNewUnBind() < *amount) {
        // The same window as in `UnbindEnough`, given its own title and money kind.
        openWindow(eUI::UI_ShopGoldNotEnough,
                   ShopGoldNotEnoughUI::Args{.title = "英雄，当前钻石不足,是否前往充值？",
                                             .moneyType = RewardType::liquan});
        return false;
    }
    return true;
}

// Seven reward types are supported, and any other throws even with the prompt off. An absent
// `prompt` counts as true; callers that only want the answer must pass false.
bool PlayerData::isGoodsEnough(std::int64_t rewardType, double amount, std::optional<bool> prompt) const {
    double balance = 0;
    if (rewardType == RewardType::unbind) {
        balance = getUnbind();
    } else if (rewardType == RewardType::bind) {
        balance = getBind();
    } else if (rewardType == RewardType::jh) {
        balance = getJH();
    } else if (rewardType == RewardType::sh) {
        balance = getSH();
    } else if (rewardType == RewardType::soulcrystal) {
        balance = getHunJing();
    } else if (rewardType == RewardType::xuefen) {
        balance = getXueFen();
    } else if (rewardType == RewardType::liquan) {
        balance = getNewUnBind();
    } else {
        throw engine::ScriptError("不支持的奖励类型获取途径");
    }
    if (balance >= amount) {
        return true;
    }
    if (prompt.value_or(true)) {
        // Only `unbind` leads to the shop window; the other six, `liquan` included, open the
        // acquire window for their own type.
        if (rewardType == RewardType::unbind) {
            openWindow(eUI::UI_ShopGoldNotEnough);
        } else {
            openWindow(eUI::UI_DropinfoAcquire, DropinfoAcquireUI::Args{.rewardType = rewardType});
        }
    }
    return false;
}

PlayerDataCache& PlayerDataCache::get() {
    static PlayerDataCache instance;
    return instance;
}

// The count before the last counters message. The kind comes from the live `PlayerData`, while the
// number comes from the cached map.
std::int64_t PlayerDataCache::getTiLi() const {
    const auto kind = PlayerData::get().staminaKind();
    // Using `end()` for a missing kind folds both failures into the single test below.
    const auto found = kind ? AutoIncValue.find(*kind) : AutoIncValue.end();
    return found == AutoIncValue.end() ? 0 : found->second.curcount;
}

std::int64_t PlayerDataCache::getJingLi() const {
    const auto kind = PlayerData::get().energyKind();
    const auto found = kind ? AutoIncValue.find(*kind) : AutoIncValue.end();
    return found == AutoIncValue.end() ? 0 : found->second.curcount;
}

HG_REGISTER_POOL("PlayerData", [] { PlayerData::get().reset(); });

HG_REGISTER_POOL("PlayerDataCache", [] { PlayerDataCache::get().reset(); });
