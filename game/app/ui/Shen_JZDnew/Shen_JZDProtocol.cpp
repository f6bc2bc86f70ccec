/*
 * Keeps the latest tower replies in one shared instance and answers from them and from the game
 * data tables: layer and monster rows, win condition texts, the red point. The message handlers
 * write into it, and the ShenJZD functions at the end pass a small part of it to the rest of the
 * client. Rows are handed out as plain pointers into the loaded tables, so callers do not own
 * them.
 */
#include "app/ui/Shen_JZDnew/Shen_JZDProtocol.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Checks.h"
#include "app/network/NetInit.h"
#include "app/public/DecimalText.h"
#include "app/public/LayerTowerPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/config/GameDataLoader.h"
#include "app/scene/PortSetRegistration.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

void Msg_getAllInfo() {
    SendGamePacket(pkt::CS_Sjzd_GetAllLayerInfo{}, awaits<pkt::SC_Sjzd_GetAllLayerInfo>);
}

Shen_JZDProtocol& Shen_JZDProtocol::get() {
    static Shen_JZDProtocol instance;
    return instance;
}

void Shen_JZDProtocol::SJZDinitData(const pkt::SC_Sjzd_GetAllLayerInfo& msg) {
    SJZDdata = msg;
    // A curlayer of 0 becomes 1. Three replies write curLevel: here it takes a layer, in
    // LFTinitData the number of info entries, in setBattleInfo the record's curlevel. With
    // curlayer 3 and then a detail of five entries it goes from 3 to 5.
    curLevel = msg.curlayer == 0 ? 1 : msg.curlayer;
    // One offer for both towers: the star tower's record holds it, and its purchase marks it bought there.
    ShenJZD::ports().keepSharedSecret(msg.secret);
    MaxStarxing = msg.maxstar;
}

void Shen_JZDProtocol::LFTinitData(const pkt::SC_Sjzd_GetLayerDetailInfo& msg) {
    LFTData = msg;
    curLevel = static_cast<std::int64_t>(msg.info.size());
}

void Shen_JZDProtocol::setBattleInfo(const pkt::SC_Sjzd_BattleEnd& msg) {
    BattleInfo = msg;
    curLevel = msg.curlevel;
    // A finished run's record carries no best total worth keeping.
    if (msg.curlayer > 0) {
        MaxStarxing = msg.maxstar;
    }
}

void Shen_JZDProtocol::setBoxState(const pkt::SC_Sjzd_BoxAwardInfo& msg) {
    BoxNumberCount = msg.count;
    BoxDuidieNum = msg.type;
    boxdefineid = msg.id;
}

bool Shen_JZDProtocol::setZhekou(std::string_view rate) {
    const std::optional<double> value = parseDecimalNumber(rate);
    // The negated comparison refuses NaN as well, which a test for <= 0 would let through. A rate
    // of "0.8" is stored as 0.8; "0" is logged and leaves the old factor.
    if (!value || !(*value > 0)) {
        engine::log::error("forbidden-land tower: discount \"{}\" is no positive number; the factor stays {}",
                           rate, Zhekou);
        return false;
    }
    Zhekou = *value;
    return true;
}

std::vector<const gamedata::SjzdLayerRow*> Shen_JZDProtocol::getloadLayerCsv() const {
    std::vector<const gamedata::SjzdLayerRow*> rows;
    // The view is keyed by `defineid`, so it is in layer order already.
    for (const auto& entry : gamedata::loader().table<gamedata::SjzdLayerRow>().rows()) {
        if (rows.size() == kLayers) {
            break;
        }
        rows.push_back(entry.second.get());
    }
    return rows;
}

std::vector<const gamedata::SjzdMonsterRow*> Shen_JZDProtocol::getloadMonsterCsv(std::int64_t layer) const {
    std::vector<const gamedata::SjzdMonsterRow*> rows;
    for (const auto& entry : gamedata::loader().table<gamedata::SjzdMonsterRow>().rows()) {
        if (entry.second->layerid == layer) {
            rows.push_back(entry.second.get());
        }
    }
    // Sorting by defineid keeps the result independent of the table's own order; a layer without
    // rows gives an empty list.
    std::sort(rows.begin(), rows.end(),
              [](const auto* a, const auto* b) { return a->defineid < b->defineid; });
    return rows;
}

const gamedata::MonsterRow* Shen_JZDProtocol::getMonsterByID(std::int64_t monsterId) const {
    return gamedata::loader().row<gamedata::MonsterRow>(monsterId);
}

const gamedata::SjzdPropRow* Shen_JZDProtocol::getShuxingList(std::int64_t bonusId) const {
    return gamedata::loader().row<gamedata::SjzdPropRow>(bonusId);
}

Shen_JZDProtocol::WinTypeStr Shen_JZDProtocol::getWinTypeStr() const {
    // levelSjzd is tested before it is dereferenced; no stage set and a stage without a row both
    // end in two empty strings.
    const auto* row = levelSjzd ? gamedata::loader().row<gamedata::SjzdWinTypeRow>(*levelSjzd) : nullptr;
    if (row == nullptr) {
        return {};
    }
    if (row->wintype == g_BattleWinType::Normal) {
        return {"击败全部敌人", ""};
    }
    // The other conditions read as the battle window's condition panel words them.
    if (const std::optional<WinConditionTexts> texts =
            winConditionTexts(static_cast<int>(row->wintype), row->param)) {
        return {texts->title, texts->subtitle};
    }
    return {};
}

std::string Shen_JZDProtocol::getqiPao(std::int64_t stage) const {
    const auto* row = gamedata::loader().row<gamedata::SjzdWinTypeRow>(stage);
    if (row == nullptr) {
        return {};
    }
    // Rounds to the nearest whole number, halves away from zero: 49.6 gives 50, so HpLeft reads
    // 我方总血量高于50%.
    const long long param = std::llround(row->param);
    // In UTF-8 the longest text is 24 bytes of words plus at most 20 for the number, so it fits
    // with its terminator.
    char text[64] = {};
    switch (row->wintype) {
        case g_BattleWinType::Normal:
            return "敌方全灭";
        case g_BattleWinType::MaxRound:
            std::snprintf(text, sizeof text, "在%lld回合内获胜", param);
            return text;
        case g_BattleWinType::HpLeft:
            std::snprintf(text, sizeof text, "我方总血量高于%lld%%", param);
            return text;
        case g_BattleWinType::FighterLeft:
            std::snprintf(text, sizeof text, "我方死亡不超过%lld人", param);
            return text;
        default:
            return {};
    }
}

// Not a pure query: each call also sends the show or the hide event for the shop entry. That event
// follows the shop alone, while the result counts attempts too: with the tower open, its layers
// held, no shop award and unfreetimes at 0, the hide event goes out and true is returned.
bool Shen_JZDProtocol::checkShowRedPoint() {
    constexpr std::int64_t kTowerFunction = 14;
    const bool open = GlobalFun::funcIsOpen(kTowerFunction);
    const bool shop = open && MainCity::ports().currencyShopAward(Enum_Shop::chuangguan);
    const bool attempt = open && SJZDdata.has_value() && unfreetimes == 0;
    if (shop) {
        EventManager::sendEvent(evt::FENZHEN_BTNSHOW_NOTICE{
            int{FenZhengquickEntry::SJZD}, 1, FenZhengquickEntry::Callback([](engine::ui::Widget*) {
                SendOpenMarket(static_cast<int>(Enum_Shop::chuangguan));
            })});
    } else {
        EventManager::sendEvent(evt::FENZHEN_BTNHIDE_NOTICE{int{FenZhengquickEntry::SJZD}, 1});
    }
    return shop || attempt;
}

HG_REGISTER_POOL("Shen_JZDProtocol", [] { Shen_JZDProtocol::get().reset(); });

namespace ShenJZD {

bool checkShowRedPoint() {
    return Shen_JZDProtocol::get().checkShowRedPoint();
}

const std::optional<pkt::SC_Sjzd_BattleEnd>& getBattleInfo() {
    return Shen_JZDProtocol::get().getBattleInfo();
}

std::string winTypeTitle() {
    return Shen_JZDProtocol::get().getWinTypeStr().title;
}

std::optional<std::int64_t> maxStars() {
    const Shen_JZDProtocol& tower = Shen_JZDProtocol::get();
    // The held reply decides, because MaxStarxing alone cannot tell a best of 0 stars from layers
    // that have not arrived.
    return tower.getSJZDData() ? std::optional<std::int64_t>(tower.MaxStarxing) : std::nullopt;
}

HG_FEATURE_PORT_SET(Ports, ports, "GodAddressPorts", "god-address tower port", "filled");

}  // namespace ShenJZD
