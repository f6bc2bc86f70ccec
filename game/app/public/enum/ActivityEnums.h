#pragma once

// Activity kinds, sign-in kinds and reward-row states, shared with the game server: a common activity's
// `avttype` is an `ActivityType` and a reward row's `show` an `EncTabShowType`.

#include <cstdint>

// The sign-in kinds: positions in the server's record list (from 1) and keys of the `signenc` reward lists.
enum class SignType : std::uint8_t { Normal = 1, High = 2 };

// Activity kinds. A client page's kind is at once its id in the activity list and its red-point key, so
// the kinds sit above every window id and every derived red-point key (window id + offset), and the server
// keeps its activity ids below 900000. Once given, a number stays.
enum class ActivityType : std::int64_t {
    KaiFuJJ = 900001,
    ZRKFirstCharge = 900002,
    TimeGift = 900003,
    Mammon = 900004,
    AdvancedSign = 900005,
    TeQuanTouZi = 900006,
    Promotion = 900007,
    // Doubles the arena's prestige while it runs.
    ArenaFanBei = 900008,
    Login = 900009,
    DanChong = 900010,
    LeiChong = 900011,
    DuoBao = 900012,
    Arena = 900013,
    MainDup = 900014,
    EliteDup = 900015,
    WeiJiaoPanJun = 900016,
    JiShaPanJun = 900017,
    XDTMScore = 900018,
    HSDBScore = 900019,
    GroupBuyJF = 900020,
    ConsumeUnbind = 900021,
    ZhaoJiangJiPin = 900022,
    GroupBuyTimes = 900023,
    FactionRedPacket = 900024,
    AllTimeCharge = 900025,
    OneDayCharge = 900026,
    Exchange = 900027,
    ContinueChong = 900028,
    StoreZheKou = 900029,
    ShenJiang = 900030,
    ShenJiangZhaoMu = 900031,
    SJZDFanBei = 900032,
    DupFanBei = 900033,
    TianQi = 900034,
    SJZD = 900035,
    ExpAdd = 900036,
    QFChargeRank = 900037,
    MonsterTreasure = 900038,
    OpenServerLv = 900039,
    Daily = 900040,
    MaLaSong = 900041,
    MonthCard = 900042,
    NewbiesWelfare = 900043,
    Welfare = 900044,
    VipGift = 900045,
    // The pages of funds, investments, lotteries and gifts, numbered apart so that other features' kinds
    // added meanwhile do not meet them.
    ActivityKuangshi = 920720,
    Wine = 920721,
    FightRank = 920722,
    AllPeopleCharge = 920723,
    Novice = 920724,
    Share = 920725,
    Comment = 920726,
    GiftCode = 920727,
    WeixinFocus = 920728,
    LevelPackage = 920729,
    // The recharge promotions' pages.
    RedPacketsRank = 920800,
    // The small timed events' pages.
    MidasMain = 920730,
};

constexpr std::int64_t toInt(ActivityType type) {
    return static_cast<std::int64_t>(type);
}

// Server activity ids stay below this, so they never meet a client page's kind in the activity list.
inline constexpr std::int64_t kFirstActivityKind = 900000;

// State of a common activity's reward row (its `show`).
enum class EncTabShowType : std::uint32_t {
    GetEnc = 1,    // claimable
    Already = 2,   // claimed or used up
    Jump = 3,      // condition not met yet: the row leads to the feature
    Exchange = 4,  // an exchange is possible; for sign-in rows a missed day that can be made up
};

constexpr std::uint32_t toInt(EncTabShowType state) {
    return static_cast<std::uint32_t>(state);
}
