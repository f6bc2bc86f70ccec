#pragma once

// The main city (its screen, the start bar, the red points, the quick entries, the shop kinds): this header
// is what the rest of the client may use of it.

#include "app/global/EventArgs.h"
#include "app/global/EventManager.h"
#include "app/global/EventPayload.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/helper/RedPointEvents.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::ui {
class Widget;
}

// The kinds of currency shop. The value travels as `shoptype` (UINT8) in every currency-shop message, so the
// client and the game server share these numbers: never renumber a member.
enum class ShopType : std::uint8_t {
    Arena = 1,            // reputation shop (arena)
    SZRQ = 2,             // war-merit shop (demon invasion)
    SJZD = 3,             // divine-equipment shop (forbidden-land towers)
    JTSD = 4,             // guild shop
    JFSD = 5,             // referral-points shop
    KFSD = 6,             // cross-server contest shop
    TEAMPVPSD = 7,        // team battle points shop
    HSDB = 8,             // royal shop
    VoidBattleField = 9,  // ancient-coin points shop
    SMJG = 10,            // tavern shop
    SMKD = 11,            // mine shop
    PDDSD = 12,           // one-diamond draw points shop
    Promotion = 13,       // hero-promotion shop
    Liuli = 14,           // glaze shop
    RongYu = 15,          // honour shop (peak arena)
    HORSE = 16,           // horse-race shop
    DOUHUN = 17,          // soul-fight shop
    WUBAO = 18,           // ancient-dragon shop (glaze-ball lottery)
    JingJi = 19,          // competition-points shop
    SOULWP = 20,          // soul-weapon shop
    GMSHOP = 21,          // VIP-level shop
    InfiniteShop = 22,    // infinite shop
    LiQuanShop = 23,      // gift-box shop
};

constexpr std::uint8_t toInt(ShopType type) {
    return static_cast<std::uint8_t>(type);
}

// The store's second name of each shop kind, used throughout the client.
namespace Enum_Shop {
inline constexpr ShopType shengwang = ShopType::Arena;
inline constexpr ShopType moshen = ShopType::SZRQ;
inline constexpr ShopType chuangguan = ShopType::SJZD;
inline constexpr ShopType juntuan = ShopType::JTSD;
inline constexpr ShopType tuiguang = ShopType::JFSD;
inline constexpr ShopType zhengba = ShopType::KFSD;
inline constexpr ShopType longwang = ShopType::TEAMPVPSD;
inline constexpr ShopType huangshi = ShopType::HSDB;
inline constexpr ShopType anqi = ShopType::VoidBattleField;
inline constexpr ShopType smjg = ShopType::SMJG;
inline constexpr ShopType kuangdong = ShopType::SMKD;
inline constexpr ShopType yzdb = ShopType::PDDSD;
inline constexpr ShopType promotion = ShopType::Promotion;
inline constexpr ShopType liuli = ShopType::Liuli;
inline constexpr ShopType RongYu = ShopType::RongYu;
inline constexpr ShopType Horse = ShopType::HORSE;
inline constexpr ShopType douhun = ShopType::DOUHUN;
inline constexpr ShopType wubao = ShopType::WUBAO;
inline constexpr ShopType jingji = ShopType::JingJi;
inline constexpr ShopType hunbing = ShopType::SOULWP;
inline constexpr ShopType gmshop = ShopType::GMSHOP;
inline constexpr ShopType wxshop = ShopType::InfiniteShop;
inline constexpr ShopType lhShop = ShopType::LiQuanShop;
}  // namespace Enum_Shop

struct ShopTypeName {
    ShopType type;
    std::string_view member;    // the `ShopType` name
    std::string_view enumShop;  // the `Enum_Shop` name
};

// Every shop kind in value order, for code that walks all shops (the purchase state loads each one's goods).
inline constexpr std::array<ShopTypeName, 23> kShopTypes{{
    {ShopType::Arena, "Arena", "shengwang"},
    {ShopType::SZRQ, "SZRQ", "moshen"},
    {ShopType::SJZD, "SJZD", "chuangguan"},
    {ShopType::JTSD, "JTSD", "juntuan"},
    {ShopType::JFSD, "JFSD", "tuiguang"},
    {ShopType::KFSD, "KFSD", "zhengba"},
    {ShopType::TEAMPVPSD, "TEAMPVPSD", "longwang"},
    {ShopType::HSDB, "HSDB", "huangshi"},
    {ShopType::VoidBattleField, "VoidBattleField", "anqi"},
    {ShopType::SMJG, "SMJG", "smjg"},
    {ShopType::SMKD, "SMKD", "kuangdong"},
    {ShopType::PDDSD, "PDDSD", "yzdb"},
    {ShopType::Promotion, "Promotion", "promotion"},
    {ShopType::Liuli, "Liuli", "liuli"},
    {ShopType::RongYu, "RongYu", "RongYu"},
    {ShopType::HORSE, "HORSE", "Horse"},
    {ShopType::DOUHUN, "DOUHUN", "douhun"},
    {ShopType::WUBAO, "WUBAO", "wubao"},
    {ShopType::JingJi, "JingJi", "jingji"},
    {ShopType::SOULWP, "SOULWP", "hunbing"},
    {ShopType::GMSHOP, "GMSHOP", "gmshop"},
    {ShopType::InfiniteShop, "InfiniteShop", "wxshop"},
    {ShopType::LiQuanShop, "LiQuanShop", "lhShop"},
}};

// A `shoptype` read from a message: nothing when the server sent a value that names no shop.
constexpr std::optional<ShopType> shopTypeFromValue(std::uint8_t value) {
    for (const ShopTypeName& entry : kShopTypes) {
        if (toInt(entry.type) == value) {
            return entry.type;
        }
    }
    return std::nullopt;
}

namespace RedPoint {

// Offsets of the derived keys.
inline constexpr int kSevenDayFirstWeek = 10000;   // UI_SevenDayUI: days 1 to 7
inline constexpr int kSevenDaySecondWeek = 10001;  // UI_SevenDayUI: days 8 to 14
inline constexpr int kPrivateShop = 10000;         // UI_SHENJINAG: the normal private shop
inline constexpr int kAwakeningPrivateShop = 10001;
inline constexpr int kWeekTargetSlot = 110000;  // UI_DAT7TARGET_MAINUI + 110000 + slot (1 to 4)
// UI_SHOPSCORE + a ShopType value: one currency shop.

}  // namespace RedPoint

namespace FenZhengquickEntry {

// The entry kinds (`TYPE`).
enum TYPE : int {
    DB = 1,
    SZRQ = 2,
    SJZD = 3,
    JDXL = 4,
    SJBS = 5,
    KFZB = 6,
    DFZL = 7,
    LWCS = 8,
    VIPDUP = 9,
    YGYJ = 10,
    ZCCZ = 11,
    SMKD = 12,
    PEAKARENA = 13,
    GROUPDUP = 14,
    GENERICARENA = 15,
};
inline constexpr int kKindCount = 15;

// What a click on the entry's button does; it is given the button.
using Callback = std::function<void(engine::ui::Widget*)>;

struct Entry {
    std::string btnImage;
    std::string tipImage;
    std::string tipText;
    // Does nothing until a poster supplies one; a callback once given stays with the record.
    Callback callback;
    int type = 0;
    int status = 0;
};

// The display list, in posting order: the records themselves (read it, do not keep the pointers across a
// change of the list).
std::vector<const Entry*> getDisplayData();

}  // namespace FenZhengquickEntry

namespace StartBar {
// The button of the shown start bar's tab (1 to 6); null while the bar is not open.
engine::ui::Widget* tabButton(int tab);
}  // namespace StartBar

namespace evt {
// A quick-entry kind: its number, or its `FenZhengquickEntry::TYPE` name ("DB").
using QuickEntryKind = std::variant<int, std::string>;
}  // namespace evt

// Posts the quick entry of the kind and status, with its click action.
HG_EVENT(FENZHEN_BTNSHOW_NOTICE, (evt::QuickEntryKind, kind), (int, status),
         (std::optional<FenZhengquickEntry::Callback>, onClick));
HG_EVENT(FENZHEN_BTNHIDE_NOTICE, (evt::QuickEntryKind, kind), (int, status));
// Shows or hides the top button with the index.
HG_EVENT(UPDATE_MAIN_TOPBTN, (int, index), (bool, visible));
// Shows or hides the top button with the index, with the text under it (a countdown).
HG_EVENT(UPDATE_MAIN_TOPBTNCD, (int, index), (bool, visible), (std::string, text));
HG_EVENT(ONLINEGIFT_ICON, (bool, visible));

namespace MainCity {

// One entry of the activity list, in the list's order.
struct ActivityItem {
    std::int64_t id = 0;
    std::int64_t actType = 0;
};

// The gold-day activity as its top button shows it.
struct GoldDayFace {
    bool open = false;
    bool redPoint = false;
};

// What the main city's screens ask of the features built above it, one hook per operation. Each starts as a
// logged no-op (or the neutral answer) and is replaced by the owning feature when it loads.
struct Ports {
    // The activities: the list, the gold day, the opening fund's time check, the GM shop's buy-all flag.
    std::function<std::vector<ActivityItem>()> activityList;
    std::function<GoldDayFace()> goldDay;
    std::function<void()> checkOpeningFundTime;
    std::function<void()> clearGmShopBuyAll;
    // The quiz (`openAnswerModule`).
    std::function<void()> openAnswer;
    // The arguments of the bag window with its default tabs and of the wing store at a page; the wing red
    // point. The screens open the windows themselves, so that the held opens of the hero destiny prompt hold.
    std::function<EventArgs()> bagArgs;
    // The arguments of a hero, equipment or treasure store with its two tabs (item show types).
    std::function<EventArgs(std::int64_t first, std::int64_t second)> storeTabsArgs;
    std::function<EventArgs(int page)> wingStoreArgs;
    std::function<bool()> wingRedPoint;
    // The arguments of the box equipment at a page.
    std::function<EventArgs(int page)> boxEquipmentArgs;
    // The chat pool's start, and the chat's function check (`sendChatIsOpen`).
    std::function<void()> initChat;
    std::function<void()> checkChatOpen;
    // The team dungeon: an invitation is waiting.
    std::function<bool()> groupDupInvited;
    // The horse race: the horse's show, and the race chat's request (`sendOpenHorseChat`).
    std::function<void()> showHorse;
    std::function<void()> openHorseChat;
    // The guild window (`openLegionUI`).
    std::function<void()> openLegion;
    // The master shop's request (`sendMasterShopOpenMain`).
    std::function<void()> openMasterShop;
    // The store: the recharge goods request (`QueryGoods`), the divine-tour red point.
    std::function<void()> queryRechargeGoods;
    std::function<bool()> shenYouRedPoint;
    // The currency shops: the shop has an award to take (`CanGetAward`).
    std::function<bool(ShopType type)> currencyShopAward;
};

Ports& ports();
// The ports no feature has filled yet, by name.
std::vector<std::string> neutralPorts();

}  // namespace MainCity
