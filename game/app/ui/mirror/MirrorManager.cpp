/*
 * Keeps the state shared by the conversion windows, prices conversions and exchanges the packets
 * for them. Pickers and dialogs communicate through the stored selection, and the prices build on
 * two figures that the server sends on request. A hero reply rewrites the held hero in place and
 * announces it with an event, whereas a wing reply is passed on inside its event or turned into an
 * error tip. A figure should be requested and received before the matching fee is read, as the fee
 * functions use whatever was stored last.
 */
#include "app/ui/mirror/MirrorManager.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/MirrorConvertPacket.h"
#include "app/public/MirrorPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/BagTables.h"
#include "app/public/bagsystem/HeroAttr.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemLoader.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroGrowthTables.h"
#include "app/public/config/HeroTables.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/mirror/MirrorEvents.h"

#include "engine/base/Log.h"
#include "engine/base/StateReset.h"

#include <algorithm>
#include <cmath>

namespace MirrorManager {
namespace {

// Empty strings and zero ids mean that nothing is selected. The last two fields hold server
// figures and stay 0 until a reply arrives.
struct MirrorState {
    std::string knight;
    std::int64_t target = 0;
    std::optional<pkt::SC_Mirror> result;
    std::string wing;
    std::int64_t wingTarget = 0;
    double deification = 0;
    double fragments = 0;
};

// A function-local static is built on first use, so code running during start-up can reach it
// whatever the order in which files are initialised.
MirrorState& mirrorState() {
    static MirrorState state;
    return state;
}

// Only stores the figure. It isn't tied to a hero id, so a reply for one hero would also price
// another until the next reply replaces it.
void recvSC_MirrorCost(const pkt::SC_MirrorCost& msg) {
    mirrorState().deification = msg.cost;
}

void recvSC_WingSuiPianNum(const pkt::SC_WingSuiPianNum& msg) {
    mirrorState().fragments = msg.num;
}

// Code 0 is success. Any other code changes nothing here and goes to the player as a tip.
void recv_SC_WingMirrorCopy(const pkt::SC_WingMirrorCopy& msg) {
    if (msg.errorcode == 0) {
        EventManager::sendEvent(evt::MIRROR_WING_SUCCESS{msg});
        return;
    }
    showTips(msg.errorcode);
}

std::uint32_t mirrorCapped(std::uint32_t held, double factor, double base) {
    const double cap = std::floor(factor * base);
    return cap < static_cast<double>(held) ? static_cast<std::uint32_t>(std::max(cap, 0.0)) : held;
}

void mirrorModuleLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(recvSC_MirrorCost);
    RegistScriptPacket(recvSC_Mirror);
    RegistScriptPacket(recvSC_WingSuiPianNum);
    RegistScriptPacket(recv_SC_WingMirrorCopy);
    // The selection and figures serve the whole run, but never another account.
    MainSceneExit::keepForReconnect("MirrorManager", [] { mirrorState() = MirrorState(); });
}

HG_REGISTER_MODULE(kModule, mirrorModuleLoad);

}  // namespace

// Forgets the selection and the last result but keeps both server figures, so a fee read after
// this still uses them.
void clear() {
    MirrorState& state = mirrorState();
    state.knight.clear();
    state.target = 0;
    state.result.reset();
    state.wing.clear();
    state.wingTarget = 0;
}

const std::string& getKnightId() {
    return mirrorState().knight;
}
void setSelectedKnightId(std::string uuid) {
    mirrorState().knight = std::move(uuid);
}
std::int64_t getDefineId() {
    return mirrorState().target;
}
void setTargetDefineId(std::int64_t defineid) {
    mirrorState().target = defineid;
}
// Empty from the moment a hero conversion is requested until a reply is accepted.
const std::optional<pkt::SC_Mirror>& getResult() {
    return mirrorState().result;
}
void setResult(std::optional<pkt::SC_Mirror> result) {
    mirrorState().result = std::move(result);
}
const std::string& getWingKnightId() {
    return mirrorState().wing;
}
void setWingSelectedKnightId(std::string uuid) {
    mirrorState().wing = std::move(uuid);
}
std::int64_t getWingDefineId() {
    return mirrorState().wingTarget;
}
void setWingTargetDefineId(std::int64_t defineid) {
    mirrorState().wingTarget = defineid;
}
double deificationFigure() {
    return mirrorState().deification;
}
double wingFragmentFigure() {
    return mirrorState().fragments;
}

// Adds up the third number of each awakening step taken. If the first two steps carry 3 and 5,
// level 2 gives 8. Levels beyond the end of the list add nothing, and neither do entries with
// fewer than three numbers.
double getJueXingCardNum(std::int64_t pathId, std::int64_t awakeningLevel) {
    const auto* path = gamedata::loader().row<gamedata::PartnerJuexingRow>(pathId);
    if (path == nullptr) {
        return 0;
    }
    double cards = 0;
    for (std::int64_t step = 1;
         step <= awakeningLevel && static_cast<std::size_t>(step) <= path->jxitems.size(); ++step) {
        const std::vector<std::int64_t>& entry = path->jxitems[static_cast<std::size_t>(step - 1)];
        if (entry.size() >= 3) {
            cards += static_cast<double>(entry[2]);
        }
    }
    return cards;
}

// Sums the cards of breakthrough levels 1 up to the given one. Rows holding 2 and 4 make 6 at
// level 2; a level without a row is skipped, and level 0 gives 0.
double getToPoCardNum(std::int64_t breakthroughLevel) {
    double cards = 0;
    for (std::int64_t level = 1; level <= breakthroughLevel; ++level) {
        if (const auto* row = gamedata::loader().row<bag::PartnerFactorRow>(level)) {
            cards += static_cast<double>(row->otheruse.partner);
        }
    }
    return cards;
}

// Prices by the first matching case, so a gold hero of colour 6 takes the gold branch and owes no
// red essence. Dividing by 100 before the floor rounds the fee down to whole hundreds. A hero of
// colour 6 with 4 cards and deification 75 gives 4.5 * 500 / 100 = 22.5, so the fee is 2200.
MirrorHeroFee heroFee(const MirrorHeroFacts& hero, double deification) {
    const double n = hero.cards;
    double fee = 0;
    double red = 0;
    if (hero.gold) {
        fee = std::floor((n + deification / 150) * 500 / 100) * 100;
    } else if (hero.colour == 6) {
        fee = std::floor((n + deification / 150) * 500 / 100) * 100;
        // The fee is a multiple of 100 here, so this is a whole number: 2200 gives 22.
        red = fee / 100;
    } else if (hero.targetRare && !hero.rare) {
        // Going from an ordinary hero to a rare one costs 500 per card instead of 200. With 4
        // cards and deification 80 that is 2500 against 1000.
        fee = std::floor((n + deification / 80) * 500 / 100) * 100;
    } else {
        fee = std::floor((n + deification / 80) * 200 / 100) * 100;
    }
    return {fee, fee, red};
}

// Both amounts are rounded down separately. A figure of 150 gives 2.5 * 500 = 1250 coupons, and
// 12.5 becomes 12 red equipment essence.
MirrorWingFee wingFee(double fragments) {
    return {std::floor((fragments / 100 + 1) * 500), std::floor((fragments / 100 + 1) * 500 / 100)};
}

// Gathers the facts from the bag and the tables and leaves the arithmetic to heroFee. No fee is
// returned when the hero isn't held or has no row. An unknown target doesn't stop the pricing: it
// counts as not rare.
std::optional<MirrorHeroFee> getMirrorCost(const std::string& uuid, std::int64_t targetDefineId) {
    const bag::HeroPtr hero = InventoryData::get().GetHeroDataWithUUID(uuid);
    if (!hero || hero->row == nullptr) {
        return std::nullopt;
    }
    const auto* target = gamedata::loader().row<gamedata::PartnerBaseRow>(targetDefineId);
    MirrorHeroFacts facts;
    // The added 1 means a hero with no awakening or breakthrough still counts as one card.
    facts.cards =
        getJueXingCardNum(hero->row->juexingid, hero->data.jxlevel) + getToPoCardNum(hero->data.tplevel) + 1;
    facts.gold = hero->data.jinjiang == 1;
    facts.colour = hero->row->color;
    facts.rare = hero->row->israre == 1;
    facts.targetRare = target != nullptr && target->israre == 1;
    return heroFee(facts, deificationFigure());
}

MirrorWingFee getWingMirrorCost() {
    return wingFee(wingFragmentFigure());
}

// An empty text marks a code without a message; showTips relies on that to log the code instead of
// showing a blank tip.
std::string wingErrorText(std::uint8_t code) {
    switch (code) {
        case 1:
            return "Vashtor等级不足";
        case 2:
            return "神翼装备中";
        case 3:
            return "镜像符不足";
        case 4:
            return "礼券不足";
        case 5:
            return "红色装备精华不足";
        default:
            return "";
    }
}

void showTips(std::uint8_t code) {
    const std::string text = wingErrorText(code);
    if (text.empty()) {
        engine::log::error("MirrorManager: wing conversion refused with code {}, which has no text", code);
        return;
    }
    GlobalFun::showErroTips(text);
}

// Drops the previous result before sending, so a view opened while the reply is pending can't show
// an older conversion as the new one. A usetype of 1 pays with a talisman, 0 with the fee.
void reqMirror(const std::string& uuid, std::int64_t define, std::uint8_t usetype) {
    setResult(std::nullopt);
    SendGamePacket(pkt::CS_Mirror{uuid, static_cast<std::uint32_t>(define), usetype}, awaits<pkt::SC_Mirror>);
}

void send_CS_MirrorCost(const std::string& uuid) {
    SendGamePacket(pkt::CS_MirrorCost{uuid}, awaits<pkt::SC_MirrorCost>);
}

void send_WingSuiPianNum(const std::string& uuid) {
    SendGamePacket(pkt::CS_WingSuiPianNum{uuid}, awaits<pkt::SC_WingSuiPianNum>);
}

// No result is cleared or stored for wings, since the reply reaches its listeners inside the
// event.
void send_CS_WingMirrorCopy(const std::string& uuid, std::int64_t defineid, std::uint8_t usetype) {
    SendGamePacket(pkt::CS_WingMirrorCopy{uuid, static_cast<std::uint32_t>(defineid), usetype},
                   awaits<pkt::SC_WingMirrorCopy>);
}

// Applies a finished conversion to the held hero. Both lookups come before the first write, so a
// reply that is turned away leaves the hero and the stored result untouched and sends no event.
void recvSC_Mirror(const pkt::SC_Mirror& msg) {
    const bag::HeroPtr hero = InventoryData::get().GetHeroDataWithUUID(msg.guid);
    auto* row = gamedata::loader().row<gamedata::PartnerBaseRow>(msg.define);
    // The reply carries no error code: only a held hero and a known definition are rewritten.
    if (!hero) {
        engine::log::error("SC_Mirror: no held hero {}; nothing changed", msg.guid);
        return;
    }
    if (row == nullptr) {
        engine::log::error("SC_Mirror: definition {} has no partnerbase row; hero {} left as it is",
                           msg.define, msg.guid);
        return;
    }
    setResult(msg);
    // The id and the row pointer must change together, because readers take the growth model from
    // one and the name, colour and gold model from the other.
    hero->data.defineid = msg.define;
    hero->row = row;
    // The training band follows the hero's level, which the conversion keeps, but the colour is
    // already that of the new definition.
    const bag::PartnerPeiyangRow* band = itemloader::GetPartnerPeiyangConf(hero->data.level);
    const auto colour = static_cast<std::size_t>(std::max<std::int64_t>(row->color, 0));
    // Without a factor for the colour the caps are unknown: the values stay rather than drop to 0.
    if (band != nullptr && colour >= 1 && colour <= band->pyfactor.size()) {
        // Colours count from 1 and the list from 0, so colour 6 reads entry 5. The check above
        // keeps the index inside the list.
        const double factor = band->pyfactor[colour - 1];
        const gamedata::AttrMap base = itemloader::GetPartnerAttr(msg.define, 1, 0, 0);
        const auto attr = [&base](const char* key) {
            const auto found = base.find(key);
            // An attribute the new definition lacks counts as 0, so its cap is 0 and the trained
            // bonus is removed.
            return found == base.end() ? 0.0 : found->second;
        };
        hero->data.addhp = mirrorCapped(hero->data.addhp, factor, attr("maxhp"));
        hero->data.addatk = mirrorCapped(hero->data.addatk, factor, attr("atk"));
        hero->data.addphydef = mirrorCapped(hero->data.addphydef, factor, attr("def"));
        hero->data.addmagicdef = mirrorCapped(hero->data.addmagicdef, factor, attr("mdef"));
    }
    // Sent last, so that listeners find the stored result, the new row and the capped bonuses
    // already in place.
    EventManager::sendEvent(EVT::MIRROR_SUCCESS);
}

}  // namespace MirrorManager

// Replaces the whole state, including the two server figures that clear() leaves alone.
HG_REGISTER_STATE("MirrorManager", [] { MirrorManager::mirrorState() = {}; });
