// The hero growth requests of the game side that this server answers: promotion talents (upgrade, reset
// price, reset), deification and its reset, awakening (slot fill, level-up), cultivation (draw, accept) and
// soul spirit (attempt, removal). Each sends the hero's new record first and then the reply, as the game
// server does. The rules are the least the client's roads need; costs are not counted, except the awakening
// item a slot takes from the bag.

#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerTables.h"
#include "devserver/HeartMethod.h"

#include "app/public/BagPacket.h"
#include "app/public/HeroTalentPacket.h"
#include "app/public/HunLingPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/enum/RewardEnums.h"

#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace devserver {
namespace {

// Levels 0 to 69 can still rise, and each reads the table entry at its own index.
constexpr std::uint32_t kAwakeningTop = 70;
// Applies to each position separately, not to the hero as a whole.
constexpr std::uint32_t kSoulSpiritTop = 6;
// An attempt adds half of this, so two attempts make a level and twelve take a position from 0 to
// 6.
constexpr std::uint32_t kSoulSpiritExp = 100;
// An awakening level's entry in `partnerjuexing`: the costs, then the items of slots 1 to 4.
constexpr std::size_t kFirstSlotItem = 3;
// With the three costs in front, a level's entry needs at least seven elements before slotItem
// reads from it.
constexpr std::size_t kAwakeningSlots = 4;

// The hero's row in the first table names, by juexingid, its row in the second.
struct AwakeningTables {
    nlohmann::json heroes;
    nlohmann::json awakening;
};

// The item that slot (1 to 4) of the hero takes for its next awakening level; none without a row.
std::optional<std::uint32_t> slotItem(const std::string& dataFolder, const pkt::InventoryPartner& hero,
                                      std::uint32_t slot) {
    const AwakeningTables& tables = tablesOf<AwakeningTables>(
        dataFolder, "awakening",
        {{&AwakeningTables::heroes, "partnerbase"}, {&AwakeningTables::awakening, "partnerjuexing"}});
    const nlohmann::json* base = tableRow(tables.heroes, hero.defineid);
    // A hero without a base row gets no awakening row either, and the lookup ends in an empty
    // result below instead of a null access.
    const nlohmann::json* row =
        base != nullptr ? tableRow(tables.awakening, base->value("juexingid", std::int64_t{0})) : nullptr;
    const nlohmann::json levels =
        row != nullptr ? row->value("jxitems", nlohmann::json::array()) : nlohmann::json::array();
    // The current level is also the index of the next level's entry: a hero at level 0 reads entry
    // 0. The clamp keeps the index at 69 or below.
    const std::size_t next = std::min<std::size_t>(hero.jxlevel, kAwakeningTop - 1);
    // The shape is checked in full before indexing, so a short or malformed row gives no item
    // rather than an access out of range.
    if (!levels.is_array() || next >= levels.size() || !levels[next].is_array() ||
        levels[next].size() < kFirstSlotItem + kAwakeningSlots) {
        return std::nullopt;
    }
    // Slots count from 1, so slot 1 reads element 3 and slot 4 reads element 6. The caller must
    // have checked the range, since slot 0 would read a cost.
    const nlohmann::json& item = levels[next][kFirstSlotItem + slot - 1];
    // A negative number, a fraction or a text counts as no item.
    return item.is_number_unsigned() ? std::optional(item.get<std::uint32_t>()) : std::nullopt;
}

class HeroGrowthFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;

  private:
    void handleTalentUpgrade(Session& session, const Character& role, const pkt::CS_TalentUpgrade& request);
    void handleTalentReset(Session& session, const Character& role, const pkt::CS_TalentReset& request);
    void handleTalentResetConfirm(Session& session, const Character& role,
                                  const pkt::CS_TalentResetConfirm& request);
    void handlePartnerFengShen(Session& session, const Character& role,
                               const pkt::CS_PartnerFengShen& request);
    void handleFengShenInit(Session& session, const Character& role, const pkt::CS_FengShenInit& request);
    void handlePartnerAddJXItem(Session& session, const Character& role,
                                const pkt::CS_PartnerAddJXItem& request);
    void handlePartnerJuexing(Session& session, const Character& role, const pkt::CS_PartnerJuexing& request);
    void handlePartnerPeiyangRandom(Session& session, const Character& role,
                                    const pkt::CS_PartnerPeiyangRandom& request);
    void handlePartnerPeiyangMakesure(Session& session, const Character& role,
                                      const pkt::CS_PartnerPeiyangMakesure& request);
    void handleHunLingUp(Session& session, const Character& role, const pkt::CS_HunLingUp& request);
    void handleHunLingInit(Session& session, const Character& role, const pkt::CS_HunLingInit& request);
    template <engine::net::Schema S>
    void served(PacketId type, void (HeroGrowthFeature::*handle)(Session&, const Character&, const S&)) {
        // The role is looked up before decoding, so handlers receive a valid Character and needn't
        // check for null. Without a role, or with a frame that doesn't decode, nothing is
        // answered.
        addRoute(packetId(type), [this, handle](Session& session, const engine::net::Frame& frame) {
            const Character* role = roleOf(session);
            if (role == nullptr) {
                return;
            }
            if (const std::optional<S> request = decodeFrame<S>(frame)) {
                (this->*handle)(session, *role, *request);
            }
        });
    }
};

}  // namespace

// Positions are stored only once raised: the first upgrade adds the entry at level 1 and later
// ones add one each.
void HeroGrowthFeature::handleTalentUpgrade(Session& session, const Character& role,
                                            const pkt::CS_TalentUpgrade& request) {
    // Starts with code 4, which stays when the role doesn't own the hero. Code 5 means that the
    // talent is already at its top level.
    pkt::SC_TalentUpgradeRet reply{4, request.partner, request.pos};
    if (pkt::InventoryPartner* hero = grownHero(role, request.partner)) {
        auto found = std::find_if(hero->talentlist.begin(), hero->talentlist.end(),
                                  [&](const pkt::TalentData& talent) { return talent.pos == request.pos; });
        if (found == hero->talentlist.end()) {
            hero->talentlist.push_back({request.pos, 1});
            reply.err = 0;
        } else if (found->level < kTalentMaxLevel) {
            ++found->level;
            reply.err = 0;
        } else {
            reply.err = 5;
        }
        // The record is sent only when a level has changed.
        if (reply.err == 0) {
            sendHeroUpdate(session, *hero, "talentup");
        }
    }
    send(session, packetId(PktType::SC_TalentUpgradeRet), reply);
}

// Quotes the reset and changes nothing; the reset itself is handleTalentResetConfirm.
void HeroGrowthFeature::handleTalentReset(Session& session, const Character& role,
                                          const pkt::CS_TalentReset& request) {
    pkt::SC_TalentResetRet reply;
    reply.partner = request.partner;
    reply.unbind = kTalentResetPrice;
    std::uint32_t levels = 0;
    if (const pkt::InventoryPartner* hero = grownHero(role, request.partner)) {
        for (const pkt::TalentData& talent : hero->talentlist) {
            levels += talent.level;
        }
    }
    if (levels > 0) {
        // Three items for each level spent: talents at levels 2 and 3 sum to 5 and list 15. With
        // no levels the list stays empty, though the price is still quoted.
        reply.itemlist.push_back({4, kTalentResetItem, levels * 3});
    }
    send(session, packetId(PktType::SC_TalentResetRet), reply);
}

void HeroGrowthFeature::handleTalentResetConfirm(Session& session, const Character& role,
                                                 const pkt::CS_TalentResetConfirm& request) {
    // Starts as a refusal and turns to 0 only after the hero is found and cleared.
    pkt::SC_TalentResetOk reply{1};
    if (pkt::InventoryPartner* hero = grownHero(role, request.partner)) {
        // The title goes together with the talents, so the record sent next shows neither.
        hero->talentlist.clear();
        hero->talenttitleid = 0;
        sendHeroUpdate(session, *hero, "updateone");
        reply.err = 0;
    }
    send(session, packetId(PktType::SC_TalentResetOk), reply);
}

// Raises the deification level by one, up to kDeificationTop. The reply carries the new level, so
// it is built after the increment.
void HeroGrowthFeature::handlePartnerFengShen(Session& session, const Character& role,
                                              const pkt::CS_PartnerFengShen& request) {
    pkt::InventoryPartner* hero = grownHero(role, request.uuid);
    if (hero == nullptr || hero->fslevel >= kDeificationTop) {
        // A refusal is a tip only: the client's wait runs out.
        return;
    }
    ++hero->fslevel;
    sendHeroUpdate(session, *hero, "updateone");
    send(session, packetId(PktType::SC_PartnerFengShen), pkt::SC_PartnerFengShen{hero->uuid, hero->fslevel});
}

void HeroGrowthFeature::handleFengShenInit(Session& session, const Character& role,
                                           const pkt::CS_FengShenInit& request) {
    pkt::SC_FengShenInit reply;
    reply.uuid = request.uuid;
    // Stays at 3 when the hero isn't found or has no deification level to reset.
    reply.errorcode = 3;
    if (pkt::InventoryPartner* hero = grownHero(role, request.uuid); hero != nullptr && hero->fslevel > 0) {
        // Worked out before the level is cleared, two stones a level: level 3 lists 6. After the
        // next line the product would be zero.
        reply.itemlist.push_back({4, kDeificationStone, hero->fslevel * 2u});
        hero->fslevel = 0;
        sendHeroUpdate(session, *hero, "updateone");
        reply.errorcode = 0;
    }
    send(session, packetId(PktType::SC_FengShenInit), reply);
}

// Fills one slot for the next awakening. The order matters: range, then empty slot, then the
// table's item, then payment, and the slot is written only after the bag has paid.
void HeroGrowthFeature::handlePartnerAddJXItem(Session& session, const Character& role,
                                               const pkt::CS_PartnerAddJXItem& request) {
    pkt::InventoryPartner* hero = grownHero(role, request.uuid);
    // Checked here because the slot number, less one, is used as an index both below and in
    // slotItem.
    if (hero == nullptr || request.jxitem < 1 || request.jxitem > kAwakeningSlots) {
        return;
    }
    // A stored list may be shorter than four; the added zeros read as empty slots.
    hero->jxitems.resize(kAwakeningSlots, 0);
    if (hero->jxitems[request.jxitem - 1] > 0) {
        refuse(session, "该位置已装备觉醒道具");
        return;
    }
    // The slot takes one of the item its level names; without it the slot stays empty.
    const std::optional<std::uint32_t> item = slotItem(dataFolder(), *hero, request.jxitem);
    if (!item) {
        engine::log::error("devserver: hero {} has no awakening item for slot {}", hero->defineid,
                           request.jxitem);
        return;
    }
    // Takes one piece of the item. On failure the slot still holds zero, so the same request can
    // be repeated later.
    if (!charge::payAll(*this, session, {pkt::OneReward{RewardType::commodity, *item, 1}})) {
        refuse(session, "觉醒道具不足");
        return;
    }
    hero->jxitems[request.jxitem - 1] = *item;
    sendHeroUpdate(session, *hero, "addjxitem");
}

// Spends the four filled slots on one awakening level. The items left the bag when they were
// slotted, so nothing is charged here.
void HeroGrowthFeature::handlePartnerJuexing(Session& session, const Character& role,
                                             const pkt::CS_PartnerJuexing& request) {
    pkt::InventoryPartner* hero = grownHero(role, request.uuid);
    if (hero == nullptr || hero->jxlevel >= kAwakeningTop) {
        return;
    }
    // Without this an empty list would pass the test below, since any_of over nothing is false,
    // and the hero would rise with no items.
    hero->jxitems.resize(4, 0);
    if (std::any_of(hero->jxitems.begin(), hero->jxitems.end(),
                    [](std::uint32_t slot) { return slot == 0; })) {
        return;
    }
    ++hero->jxlevel;
    // Cleared so that the next level has to be filled again; slotItem then reads the following
    // entry, because jxlevel has grown.
    std::fill(hero->jxitems.begin(), hero->jxitems.end(), 0);
    sendHeroUpdate(session, *hero, "jxlevelup");
}

// First half of cultivation: the draw is parked in the hero's cache fields and shown to the
// client, while the lasting bonuses wait for handlePartnerPeiyangMakesure. A second draw
// overwrites the first.
void HeroGrowthFeature::handlePartnerPeiyangRandom(Session& session, const Character& role,
                                                   const pkt::CS_PartnerPeiyangRandom& request) {
    pkt::InventoryPartner* hero = grownHero(role, request.uuid);
    if (hero == nullptr) {
        return;
    }
    // A fixed draw: a gain on health and attack, a loss on magic defence.
    const auto times = static_cast<std::int32_t>(std::max<std::uint32_t>(request.pytimes, 1));
    pkt::SC_PartnerPeiyangRandom reply{hero->uuid, 3 * times, 2 * times, 0, -1 * times};
    hero->cacheAddhp = static_cast<std::int8_t>(reply.hp);
    hero->cacheAddatk = static_cast<std::int8_t>(reply.atk);
    hero->cacheAddphydef = 0;
    hero->cacheAddmagicdef = static_cast<std::int8_t>(reply.mdef);
    send(session, packetId(PktType::SC_PartnerPeiyangRandom), reply);
}

// Second half of cultivation: adds the parked draw to the lasting bonuses.
void HeroGrowthFeature::handlePartnerPeiyangMakesure(Session& session, const Character& role,
                                                     const pkt::CS_PartnerPeiyangMakesure& request) {
    pkt::InventoryPartner* hero = grownHero(role, request.uuid);
    if (hero == nullptr) {
        return;
    }
    const auto add = [](std::uint32_t& value, std::int8_t change) {
        // The sum is made in signed 64 bits and stopped at zero, because a loss may exceed the
        // bonus: 2 with a change of -5 gives 0, where unsigned arithmetic would wrap to a huge
        // number.
        value = static_cast<std::uint32_t>(std::max<std::int64_t>(0, std::int64_t{value} + change));
    };
    add(hero->addhp, hero->cacheAddhp);
    add(hero->addatk, hero->cacheAddatk);
    add(hero->addphydef, hero->cacheAddphydef);
    add(hero->addmagicdef, hero->cacheAddmagicdef);
    // Emptied after use, so a repeated accept without a new draw adds nothing.
    hero->cacheAddhp = hero->cacheAddatk = hero->cacheAddphydef = hero->cacheAddmagicdef = 0;
    send(session, packetId(PktType::SC_PartnerPeiyangMakesure), pkt::SC_PartnerPeiyangMakesure{hero->uuid});
}

// Each attempt succeeds and adds 50 experience to one position: the first leaves 50, the second
// reaches 100, which resets the experience and raises the level.
void HeroGrowthFeature::handleHunLingUp(Session& session, const Character& role,
                                        const pkt::CS_HunLingUp& request) {
    pkt::InventoryPartner* hero = grownHero(role, request.partner);
    if (hero == nullptr || request.pos < 1 || request.pos > 6) {
        return;
    }
    // Grows the list up to the requested position and doesn't shrink it: position 4 on an empty
    // list makes four entries, while position 2 on that list keeps them all.
    hero->jjlist.resize(std::max<std::size_t>(hero->jjlist.size(), request.pos));
    // Taken after the resize, which may move the elements and would leave an earlier reference
    // dangling.
    pkt::HunLingData& entry = hero->jjlist[request.pos - 1u];
    // Code 1 remains when the position is already at its top level; the reply then carries its
    // unchanged level and experience.
    pkt::SC_HunLingUp reply{1, hero->uuid, request.pos, 0, 0, 0};
    if (entry.level < kSoulSpiritTop) {
        reply.errorcode = 0;
        reply.addexp = 1;
        entry.exp += kSoulSpiritExp / 2;
        if (entry.exp >= kSoulSpiritExp) {
            entry.exp = 0;
            ++entry.level;
        }
        sendHeroUpdate(session, *hero, "updateone");
    }
    // Copied after the attempt, so the client sees the level and experience as they now stand.
    reply.level = static_cast<std::uint8_t>(entry.level);
    reply.exp = entry.exp;
    send(session, packetId(PktType::SC_HunLingUp), reply);
}

// Drops the entries of all positions, not just one; handleHunLingUp builds the list again when
// next used.
void HeroGrowthFeature::handleHunLingInit(Session& session, const Character& role,
                                          const pkt::CS_HunLingInit& request) {
    pkt::InventoryPartner* hero = grownHero(role, request.partner);
    if (hero == nullptr) {
        return;
    }
    hero->jjlist.clear();
    hero->jinjiang = 0;
    sendHeroUpdate(session, *hero, "updateone");
    send(session, packetId(PktType::SC_HunLingInit), pkt::SC_HunLingInit{0, hero->uuid, {}});
}

// served deduces each packet type from the handler it is given, so a handler whose parameter type
// doesn't match the packet id would still compile.
void HeroGrowthFeature::add() {
    served(PktType::CS_TalentUpgrade, &HeroGrowthFeature::handleTalentUpgrade);
    served(PktType::CS_TalentReset, &HeroGrowthFeature::handleTalentReset);
    served(PktType::CS_TalentResetConfirm, &HeroGrowthFeature::handleTalentResetConfirm);
    served(PktType::CS_PartnerFengShen, &HeroGrowthFeature::handlePartnerFengShen);
    served(PktType::CS_FengShenInit, &HeroGrowthFeature::handleFengShenInit);
    served(PktType::C2S_PartnerAddJXItem, &HeroGrowthFeature::handlePartnerAddJXItem);
    served(PktType::C2S_PartnerJuexing, &HeroGrowthFeature::handlePartnerJuexing);
    served(PktType::C2S_PartnerPeiyangRandom, &HeroGrowthFeature::handlePartnerPeiyangRandom);
    served(PktType::C2S_PartnerPeiyangMakesure, &HeroGrowthFeature::handlePartnerPeiyangMakesure);
    served(PktType::CS_HunLingUp, &HeroGrowthFeature::handleHunLingUp);
    served(PktType::CS_HunLingInit, &HeroGrowthFeature::handleHunLingInit);
}

// Returns a pointer into the role's stored heroes, so what a handler changes through it is kept. A
// uuid that the role doesn't own gives null, which callers must check.
pkt::InventoryPartner* DevServer::grownHero(const Character& role, const std::string& uuid) {
    auto& heroes = growthHeroesOf(role);
    const auto found = heroes.find(uuid);
    if (found == heroes.end()) {
        engine::log::info("devserver: {} owns no hero {}", role.guid, uuid);
        return nullptr;
    }
    return &found->second;
}

// Sends the whole record as a list of one. Callers change the hero first, since the packet takes
// its values as they are at this moment.
void DevServer::sendHeroUpdate(Session& session, const pkt::InventoryPartner& hero,
                               const std::string& operate) {
    send(session, packetId(PktType::S2C_InventoryPartnerList), pkt::SC_InventoryPartnerList{operate, {hero}});
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(HeroGrowth, devserver::HeroGrowthFeature);
