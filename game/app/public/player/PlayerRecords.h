#pragma once

// The player state as every floor and feature reads it: its records, the queries and the enough-checks. It
// stands with the shared models so that the floors read it without including a feature; the player module
// (app/ui/LoginModule/PlayerData) defines it and fills it from the main messages, the lineup and the VIP
// reply, whose handlers are declared in PlayerData.h, so that changing them recompiles LoginModule and the
// few senders rather than every reader.

#include "app/public/enum/RewardEnums.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// The currencies of the money bag. A money type's number is the reward type number of the same currency,
// so prices, reward lists and the money messages share one numbering. The last five have no reward-type
// member; their numbers continue after the last one that has.
namespace MoneyType {
inline constexpr std::int64_t bind = RewardType::bind;
inline constexpr std::int64_t unbind = RewardType::unbind;
inline constexpr std::int64_t liquan = RewardType::liquan;
inline constexpr std::int64_t sh = RewardType::sh;
inline constexpr std::int64_t jh = RewardType::jh;
inline constexpr std::int64_t zg = RewardType::zg;
inline constexpr std::int64_t sw = RewardType::sw;
inline constexpr std::int64_t wm = RewardType::wm;
inline constexpr std::int64_t xz = RewardType::xz;
inline constexpr std::int64_t jf = RewardType::jf;
inline constexpr std::int64_t jtgx = RewardType::jtgx;
inline constexpr std::int64_t teampvpjf = RewardType::teampvpjf;
inline constexpr std::int64_t hsdblj = RewardType::hsdblj;
inline constexpr std::int64_t anqiygb = RewardType::anqiygb;
inline constexpr std::int64_t soulcrystal = RewardType::soulcrystal;
inline constexpr std::int64_t douhunshi = RewardType::douhunshi;
inline constexpr std::int64_t wubaojf = RewardType::wubaojf;
inline constexpr std::int64_t jingji = RewardType::jingji;
inline constexpr std::int64_t xuefen = RewardType::xuefen;
inline constexpr std::int64_t bcrystal = RewardType::bcrystal;
inline constexpr std::int64_t pcrystal = RewardType::pcrystal;
inline constexpr std::int64_t ocrystal = RewardType::ocrystal;
inline constexpr std::int64_t jinli = RewardType::jinli;
inline constexpr std::int64_t rongyubi = RewardType::rongyubi;
inline constexpr std::int64_t liulibi = RewardType::liulibi;
inline constexpr std::int64_t pddjf = RewardType::pddjf;
inline constexpr std::int64_t tfb = RewardType::tfb;
inline constexpr std::int64_t horsebind = RewardType::horsebind;
inline constexpr std::int64_t baokukey = RewardType::baokukey;
inline constexpr std::int64_t grjf = RewardType::baokukey + 1;
inline constexpr std::int64_t tgj = RewardType::baokukey + 2;
inline constexpr std::int64_t tgjf = RewardType::baokukey + 3;
inline constexpr std::int64_t djq = RewardType::baokukey + 4;
inline constexpr std::int64_t djqenc = RewardType::baokukey + 5;

// Every member, in the order of the table of currencies.
const std::vector<std::int64_t>& all();
// True when the number is a member (a reward type that is a currency).
bool isMember(std::int64_t number);
}  // namespace MoneyType

// The common-data slots the client reads; numbers shared with the server.
namespace COMDATA_ENUM {
inline constexpr std::int64_t mz = 1;
inline constexpr std::int64_t hadfund = 2;
inline constexpr std::int64_t PlayerChangeNameTime = 3;
inline constexpr std::int64_t topzdl_get = 4;
inline constexpr std::int64_t mu_gx = 5;
inline constexpr std::int64_t mu_playerlevel = 6;
}  // namespace COMDATA_ENUM

// Slots below this number hold numbers, from it on texts.
inline constexpr std::int64_t kFirstTextSlot = 1000;

// The VIP record as the server sends it.
struct VipRecord {
    std::int64_t level = 0;
    std::int64_t chargelevel = 0;
    std::int64_t itemlvl = 0;
    std::int64_t itemtime = 0;
    std::int64_t curnum = 0;
    std::int64_t allnum = 0;
    std::int64_t nextnum = 0;
};

// One recovering counter (stamina, energy, war tokens), keyed by its kind: its reward type, the number the
// server's counter lists use.
struct AutoIncRecord {
    std::int64_t curcount = 0;
    // Seconds from the last counter list to the next point, as the server sent it.
    std::int64_t recovertime = 0;
    // Server time of the next point; 0 while the counter is at or above its maximum.
    std::int64_t recoverutc = 0;
};

// The main hero as the player state reads it (`getMainPartner`, lineup position 1).
struct MainPartnerInfo {
    std::int64_t level = 1;
    double curexp = 0;
    std::string name;
};

// The logged-in player (`PlayerData`): identity, level and experience, the VIP record, the money bag, the
// three recovering counters and the common-data slots. The main messages fill it (PlayerData.h); features
// read it through the getters and ask it whether a price can be paid. Leaving the main scene replaces it with
// a fresh record (`reload`).
class PlayerData {
  public:
    static PlayerData& get();
    // Algorithm 1: a fresh record with the load defaults, then `init` (PlayerData.h). Declared here beside
    // `reset`, since the start-up, the tests and the benchmarks begin every record with it.
    static void reload();

    std::string guid;
    std::string name;
    // 1 male, 0 female.
    int job = 1;
    std::int64_t level = 1;
    double exp = 0;
    std::optional<std::int64_t> ostime;
    // Server clock minus device clock, set by the initial player data.
    std::optional<std::int64_t> diffTime;
    std::optional<std::int64_t> gmcommand;
    std::optional<std::int64_t> guide;
    std::int64_t avatarbox = 0;
    std::optional<std::int64_t> specialavatar;
    std::optional<std::int64_t> starttime;
    std::optional<std::int64_t> icon;
    // Empty until the first VIP record.
    std::optional<VipRecord> vip;
    std::map<std::int64_t, double> MoneyBag;
    std::map<std::int64_t, AutoIncRecord> AutoIncValue;
    std::map<std::int64_t, std::variant<std::int64_t, std::string>> comData;
    // The forbidden-land tower's record on the player state (`sjzd`), created by the numeric attributes.
    struct TowerRecord {
        std::optional<std::int64_t> todaystar;
        std::optional<std::int64_t> freetime;
    };
    std::optional<TowerRecord> sjzd;

    // Device clock plus `diffTime`, the device clock alone before it is known.
    std::int64_t serverTime() const;

    std::int64_t getLevel() const { return level; }
    double getExp() const { return exp; }
    const std::string& getName() const { return name; }
    int getJob() const { return job; }
    const std::string& getPalyerId() const { return guid; }
    std::int64_t getAvatarbox() const { return avatarbox; }
    std::int64_t getVipLevel() const { return vip ? vip->level : 0; }

    // The balance of a money type, 0 when never received.
    double getMoney(std::int64_t moneyType) const;
    double getBind() const { return getMoney(MoneyType::bind); }
    double getUnbind() const { return getMoney(MoneyType::unbind); }
    double getNewUnBind() const { return getMoney(MoneyType::liquan); }
    double getSH() const { return getMoney(MoneyType::sh); }
    double getJH() const { return getMoney(MoneyType::jh); }
    double getZG() const { return getMoney(MoneyType::zg); }
    double getSW() const { return getMoney(MoneyType::sw); }
    double getWM() const { return getMoney(MoneyType::wm); }
    double getXZ() const { return getMoney(MoneyType::xz); }
    double getJiFen() const { return getMoney(MoneyType::jf); }
    double getJTGX() const { return getMoney(MoneyType::jtgx); }
    double getDragonJifen() const { return getMoney(MoneyType::teampvpjf); }
    double getHSDB() const { return getMoney(MoneyType::hsdblj); }
    double getAnQiYGB() const { return getMoney(MoneyType::anqiygb); }
    double getHunJing() const { return getMoney(MoneyType::soulcrystal); }
    double getDouHunShi() const { return getMoney(MoneyType::douhunshi); }
    double getWubaoJf() const { return getMoney(MoneyType::wubaojf); }
    double getBaoKuKey() const { return getMoney(MoneyType::baokukey); }
    double getJingJiJiangQuan() const { return getMoney(MoneyType::jingji); }
    double getXueFen() const { return getMoney(MoneyType::xuefen); }
    double getBcrystal() const { return getMoney(MoneyType::bcrystal); }
    double getPcrystal() const { return getMoney(MoneyType::pcrystal); }
    double getOcrystal() const { return getMoney(MoneyType::ocrystal); }
    double getJinLi() const { return getMoney(MoneyType::jinli); }
    double getRongyu() const { return getMoney(MoneyType::rongyubi); }
    double getLiuLiGold() const { return getMoney(MoneyType::liulibi); }
    double getPddJiFen() const { return getMoney(MoneyType::pddjf); }
    double getTFB() const { return getMoney(MoneyType::tfb); }
    double getHorseBind() const { return getMoney(MoneyType::horsebind); }

    // Counter kinds: the reward types of rows 1 (stamina), 2 (energy) and 3 (war tokens) of `partnerautoinc`;
    // nothing when the row is missing.
    std::optional<std::int64_t> staminaKind() const;
    std::optional<std::int64_t> energyKind() const;
    std::optional<std::int64_t> warTokenKind() const;

    AutoIncRecord* getAutoIncInfo(std::int64_t kind);
    const AutoIncRecord* getAutoIncInfo(std::int64_t kind) const;
    std::int64_t getTiLi() const;
    std::int64_t getJingLi() const;
    std::int64_t getZTL() const;
    // Any other kind raises the ScriptError "type类型错误".
    std::int64_t getAutoIncAtrMaxLimit(std::int64_t kind) const;
    std::int64_t getAutoIncAtrIntevalTime(std::int64_t kind) const;
    // Seconds until the next point; the counter's record must exist.
    std::int64_t GetNextTime(std::int64_t kind) const;
    // Seconds until the counter is full; 0 when full or absent.
    std::int64_t getAutoIncValueTime(std::int64_t kind) const;
    // (is full, text 110063 / 110064 / 110065).
    std::pair<bool, std::string> getAutoIncValueTimeStr(std::int64_t kind) const;

    // A number slot (below 1000) or a text slot; nothing when it never arrived.
    std::optional<std::int64_t> getComNumber(std::int64_t dpos) const;
    std::optional<std::string> getComString(std::int64_t dpos) const;

    // Enough-checks (Algorithm 7): an absent or negative amount is false and opens nothing; 0 always passes.
    bool BindEnough(std::optional<double> amount) const;
    bool UnbindEnough(std::optional<double> amount) const;
    bool newUnbindEnough(std::optional<double> amount) const;
    // Raises "不支持的奖励类型获取途径" for a reward type without a source here.
    bool isGoodsEnough(std::int64_t rewardType, double amount,
                       std::optional<bool> prompt = std::nullopt) const;

    // A fresh record without `init` (tests, and the helper library's own fixture).
    void reset() { *this = PlayerData(); }

  private:
    PlayerData() = default;
};

// The values just before the last change, so that the top bar can count from the old value to the new one.
// It is not reset when the main scene is left.
class PlayerDataCache {
  public:
    static PlayerDataCache& get();

    std::optional<std::int64_t> level;
    std::optional<double> exp;
    std::optional<VipRecord> vip;
    std::optional<double> bind;
    std::optional<double> unbind;
    std::optional<double> newUnbind;
    std::optional<double> power;
    std::map<std::int64_t, AutoIncRecord> AutoIncValue;

    std::int64_t getLevel() const { return level.value_or(0); }
    double getExp() const { return exp.value_or(0); }
    double getBind() const { return bind.value_or(0); }
    double getUnbind() const { return unbind.value_or(0); }
    double getNewUnBind() const { return newUnbind.value_or(0); }
    double getPower() const { return power.value_or(0); }
    std::int64_t getVipLevel() const { return vip ? vip->level : 0; }
    std::int64_t getTiLi() const;
    std::int64_t getJingLi() const;

    void reset() { *this = PlayerDataCache(); }

  private:
    PlayerDataCache() = default;
};
