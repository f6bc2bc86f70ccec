/*
 * Answers questions about the constellation stars from the "sanguozhi" config table and runs the
 * level-up exchange. Stars are numbered from 1 and grouped into parts of kStarsPerPart; the main
 * hero's level is the number of stars reached and is read through the partner accessors. upLevel
 * either opens a reward choice or sends the request, and the level moves on only when the server's
 * reply reaches the handler registered at module load.
 */
#include "app/ui/XingMing/XMData.h"

#include "app/ModuleRegistry.h"
#include "app/global/PoolRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/ConstellationPacket.h"
#include "app/public/FormationPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/config/GameDataLoader.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/XingMing/XingMingUI.h"
#include "app/ui/common/FeatureServices.h"
#include "app/ui/knight/Knight.h"

#include "engine/base/Log.h"

#include <array>

namespace {

// This table and the two below are parallel: part n uses element n - 1 of each. The accessors test
// against a literal 16, so a change in length has to be made there too.
constexpr std::array<const char*, 16> kXMPartNames = {
    "白羊座", "金牛座", "双子座", "巨蟹座", "狮子座", "处女座", "天秤座", "天蝎座",
    "射手座", "摩羯座", "水瓶座", "双鱼座", "小熊座", "大熊座", "猎户座", "猎犬座"};
constexpr std::array<const char*, 16> kXMPageIcons = {
    "sanguozhi/qiu.png",  "sanguozhi/qiu1.png", "sanguozhi/qiu6.png", "sanguozhi/qiu3.png",
    "sanguozhi/qiu5.png", "sanguozhi/qiu.png",  "sanguozhi/qiu1.png", "sanguozhi/qiu6.png",
    "sanguozhi/qiu3.png", "sanguozhi/qiu5.png", "sanguozhi/qiu.png",  "sanguozhi/qiu1.png",
    "sanguozhi/qiu2.png", "sanguozhi/qiu3.png", "sanguozhi/qiu5.png", "sanguozhi/qiu6.png"};
constexpr std::array<int, 16> kXMPageLayouts = {1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1};

// Takes a star index, not a row id. The result can be null, which the callers check.
const gamedata::Json* xmStarRow(std::int64_t s) {
    return gamedata::loader().getConfigByID("sanguozhi", XMData::getIdByIdx(s));
}

// Reads one column of a star's row. A missing row, a row that is not an object and an absent
// column all give the fallback, so callers may ask for stars beyond the table.
template <class T>
T xmColumn(std::int64_t s, const char* column, T fallback) {
    const gamedata::Json* row = xmStarRow(s);
    if (row == nullptr || !row->is_object() || !row->contains(column)) {
        return fallback;
    }
    T value = fallback;
    gamedata::ReadContext context("sanguozhi", std::to_string(XMData::getIdByIdx(s)));
    gamedata::readColumn(*row, column, value, context);
    return value;
}

void RecvSC_RewardShow(const pkt::SC_RewardShow& msg) {
    openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{CommonAwardTips::fromWire(msg.list)});
}

// The formation runtime always takes the new level; the lineup store and the window only while the window
// exists (the store keeps its level otherwise until the next full lineup).
void RecvS2C_PlayerFormationSgzLevel(const pkt::FormationSGZUpdatePacket& msg) {
    FormationRuntimeMgr& runtime = FormationRuntimeMgr::get();
    runtime.syncsgz(msg.sgzlevel);
    runtime.getruntime();
    GameScene* scene = GameScene::current();
    const auto window = scene != nullptr ? scene->getUIAs<XingMingUI>(eUI::UI_XingMingUI) : nullptr;
    if (!window) {
        return;
    }
    // Stored before the refreshes below, since the level hook registered in XMDataModuleLoad reads
    // it back from this store.
    XMData::setMainHeroSGZLevel(msg.sgzlevel);
    window->updateUI();
    FeatureServices::get().constellationRedPoint();
}

void XMDataModuleLoad() {
    ScriptPacketManager::RegistScriptPacket(RecvSC_RewardShow);
    ScriptPacketManager::RegistScriptPacket(RecvS2C_PlayerFormationSgzLevel);
    // The inventory's constellation red point reads the levels from here.
    BagServices::FeatureRefreshPort& refresh = BagServices::featureRefresh();
    // The hooks query XMData at each call instead of capturing values, so they follow later level
    // changes.
    refresh.mainHeroConstellationLevel = [] { return XMData::getMainHeroSGZLevel(); };
    refresh.constellationLevelCount = [] { return XMData::get().getXMCnt(); };
    refresh.constellationNeed = [](std::int64_t level) { return XMData::get().getNeedByIdx(level); };
}

HG_REGISTER_MODULE(XMData::kModule, XMDataModuleLoad);

}  // namespace

XMData& XMData::get() {
    static XMData data;
    return data;
}

void XMData::calcCnt() {
    const gamedata::ConfigTable* table = gamedata::loader().getTable("sanguozhi");
    rowCount_ = table == nullptr ? 0 : static_cast<std::int64_t>(table->size());
}

// The row count is cached, with 0 meaning not counted yet, so a missing or empty table is looked
// up again on the next call. The division drops an incomplete last part: two full parts plus one
// star count as 2.
std::int64_t XMData::getXMCnt() {
    if (rowCount_ == 0) {
        calcCnt();
    }
    return rowCount_ / kStarsPerPart;
}

std::string XMData::getXMPartNameByID(std::int64_t rowId) const {
    const std::int64_t s = rowId - kRowBase;
    // Rounds up, so stars 1 to kStarsPerPart belong to part 1 and star kStarsPerPart + 1 opens
    // part 2.
    return getXMPartNameByIdx((s + kStarsPerPart - 1) / kStarsPerPart);
}

std::string XMData::getXMPartNameByIdx(std::int64_t n) {
    return n >= 1 && n <= 16 ? kXMPartNames[static_cast<std::size_t>(n - 1)] : "";
}

// Like the name lookup, answers an index outside 1 to 16 with an empty string.
std::string XMData::getPageIconPath(std::int64_t n) {
    return n >= 1 && n <= 16 ? kXMPageIcons[static_cast<std::size_t>(n - 1)] : "";
}

std::string XMData::getPageItemPath(std::int64_t n) {
    if (n < 1 || n > 16) {
        return "";
    }
    // The five layouts repeat over the parts: part 6 maps to 1 again and gives
    // "sanguozhi_SanguozhiPageViewItem01".
    return "sanguozhi_SanguozhiPageViewItem0" +
           std::to_string(kXMPageLayouts[static_cast<std::size_t>(n - 1)]);
}

std::string XMData::getNameByIdx(std::int64_t s) const {
    return xmColumn<std::string>(s, "name", "");
}

// Malformed entries are logged and skipped, so the result can be shorter than the configured
// array. upLevel branches on the size of this result.
std::vector<XMReward> XMData::getItemInfo(std::int64_t s) const {
    std::vector<XMReward> rewards;
    const gamedata::Json* row = xmStarRow(s);
    if (row == nullptr || !row->is_object() || !row->contains("sgzitem")) {
        return rewards;
    }
    const gamedata::Json& items = row->at("sgzitem");
    if (!items.is_array()) {
        return rewards;
    }
    for (const gamedata::Json& entry : items) {
        // [1, 1001, 5] passes and [1, 1001] does not; elements after the third are ignored.
        if (!entry.is_array() || entry.size() < 3 || !entry[0].is_number() || !entry[1].is_number() ||
            !entry[2].is_number()) {
            engine::log::error("sanguozhi {}: a sgzitem entry is not (type, defineid, count)", getIdByIdx(s));
            continue;
        }
        rewards.push_back(
            {entry[0].get<std::int64_t>(), entry[1].get<std::int64_t>(), entry[2].get<std::int64_t>()});
    }
    return rewards;
}

gamedata::AttrMap XMData::getValueByIdx(std::int64_t s) const {
    return xmColumn<gamedata::AttrMap>(s, "sgzvalue", {});
}

std::string XMData::getDescByIdx(std::int64_t s) const {
    return xmColumn<std::string>(s, "info", "");
}

// A star without a row needs 0, the same answer as one configured with 0.
std::int64_t XMData::getNeedByIdx(std::int64_t s) const {
    return xmColumn<std::int64_t>(s, "need", 0);
}

gamedata::AttrMap XMData::getValueByID(std::int64_t rowId) const {
    return getValueByIdx(rowId - kRowBase);
}

// Goes straight to the partner store; no copy is kept here, so reset does not affect the level.
std::int64_t XMData::getMainHeroSGZLevel() {
    return getMainPartnerSGZLevel();
}

void XMData::setMainHeroSGZLevel(std::int64_t level) {
    setMainPartnerSGZLevel(level);
}

// Adds up the values of every star reached, from 1 to the level inclusive. If stars 1 and 2 give
// 10 and 15 of one attribute, level 2 yields 25; level 0 yields an empty map.
gamedata::AttrMap XMData::getAttrData() const {
    gamedata::AttrMap sum;
    const std::int64_t level = getMainHeroSGZLevel();
    for (std::int64_t s = 1; s <= level; ++s) {
        for (const auto& [key, value] : getValueByIdx(s)) {
            sum[key] += value;
        }
    }
    return sum;
}

// Looks at the rewards of the next star, level + 1. With two or more the player has to choose, so
// the window opens and nothing is sent from here; with one or none the request goes out at once
// with position 0.
void XMData::upLevel() {
    const std::int64_t level = getMainHeroSGZLevel();
    std::vector<XMReward> rewards = getItemInfo(level + 1);
    if (rewards.size() > 1) {
        // Repeated calls while the flag is set neither open a second window nor send anything.
        if (!selectShown_) {
            selectShown_ = true;
            openWindow(eUI::UI_XingMingReward, XingMingRewardArgs{std::move(rewards), 1, 0});
        }
        return;
    }
    sendUpLevelMsg(0);
}

// Sends the current level, not the one aimed for, and does not touch the stored level; that is
// left to the handler of the awaited FormationSGZUpdatePacket.
void XMData::sendUpLevelMsg(std::int64_t selectpos) {
    SendGamePacket(
        pkt::C2S_ForamtionUpSGZPacket{.sgzlevel = static_cast<std::uint32_t>(getMainHeroSGZLevel()),
                                      .selectpos = static_cast<std::uint32_t>(selectpos)},
        awaits<pkt::FormationSGZUpdatePacket>);
}

// Integer division means a part counts only when all its stars are reached: one star short of two
// full parts, part 1 is lit and part 2 is not.
bool XMData::getPartIsLighten(std::int64_t n) {
    return n <= getMainHeroSGZLevel() / kStarsPerPart;
}

// True once all the parts before n are complete: part 1 from level 0, part 2 from level
// kStarsPerPart. It stays true for parts already lit.
bool XMData::getPartIsCanLight(std::int64_t n) {
    return kStarsPerPart * (n - 1) <= getMainHeroSGZLevel();
}

// Finds the lowest unlit part; 0 means that all are lit or that the table has no complete part.
std::int64_t XMData::getCurNeedLightPart() {
    const std::int64_t count = getXMCnt();
    for (std::int64_t n = 1; n <= count; ++n) {
        if (!getPartIsLighten(n)) {
            return n;
        }
    }
    return 0;
}

// Replaces every member with its default, the cached row count and the selectShown_ flag included.
void XMData::reset() {
    *this = XMData();
}

HG_REGISTER_POOL("XMData", [] { XMData::get().reset(); });
