// The devserver's old tower: the open reply, a floor battle (won with the stars at stake, or lost when a test
// asks), the group reward claim and its bonus offers, the bonus choice, resets (paid ones for `resetmoney`
// coupons), one-key three stars and the three-star sweep (one floor per request), the extreme challenge (won
// when an attempt is left and the position is reached) and the purchase of attempts.

#include "devserver/DevServerOldTower.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerFeature.h"

#include "app/public/OldTowerHubPacket.h"
#include "app/public/OldTowerPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/WanFaPackets.h"
#include "app/public/enum/RewardEnums.h"

#include <algorithm>

namespace devserver {
namespace {

constexpr std::uint32_t kFloors = 48;
constexpr std::uint32_t kGroupSize = 3;
constexpr int kFreeAttempts = 3;

// The bonuses of sjzdprop rows 1-3, as data/sjzdprop.json holds them.
const pkt::SjzdAttr kBonuses[3] = {{"atk", 5}, {"def", 5}, {"hp", 10}};

bool running(const OldTowerRole& role) {
    return !role.ended && role.currlevel <= kFloors;
}

pkt::SC_OpenSjzd openReply(const OldTowerRole& role) {
    pkt::SC_OpenSjzd reply;
    reply.currlevel = role.currlevel;
    reply.totalstar = role.totalstar;
    reply.todaylevel = role.todaylevel;
    reply.todaystar = role.todaystar;
    reply.leftstar = role.leftstar;
    reply.attrlist = role.attrlist;
    reply.freetimes = role.freetimes;
    reply.unfreetimes = role.unfreetimes;
    reply.done = running(role) ? 1 : 0;
    reply.starnum = role.starnum;
    reply.fanbei = 1;
    reply.secret = role.secret;
    reply.resetmoney = role.resetmoney;
    reply.property = role.offers.empty() ? 0 : 1;
    reply.jxtz = {{role.hadpos, role.hadatk, role.buyatk}};
    reply.MaxStarLevel = role.MaxStarLevel;
    return reply;
}

// The current floor won with these stars: the floor result, with the next floor. A floor opening a group
// starts its star list afresh; the last floor of a group makes the group's reward claimable.
pkt::SC_SjzdSendBattWin winFloor(OldTowerRole& tower, std::uint32_t stars) {
    const std::uint32_t floor = tower.currlevel;
    if ((floor - 1) % kGroupSize == 0) {
        tower.starnum.clear();
    }
    tower.starnum.push_back(static_cast<std::uint8_t>(stars));
    tower.totalstar += stars;
    tower.leftstar += stars;
    tower.todaystar = std::max(tower.todaystar, tower.totalstar);
    tower.todaylevel = std::max(tower.todaylevel, floor);
    if (stars == 3) {
        tower.MaxStarLevel = std::max<std::uint16_t>(tower.MaxStarLevel, static_cast<std::uint16_t>(floor));
    }
    ++tower.currlevel;
    if (floor % kGroupSize == 0) {
        tower.claimableGroup = floor;
    }
    pkt::SC_SjzdSendBattWin win;
    win.curstar = tower.totalstar;
    win.maxstar = tower.todaystar;
    win.leftstar = tower.leftstar;
    win.curlevel = tower.currlevel;
    win.starnum = tower.starnum;
    // Coins and honour, as the result window shows them.
    win.enclist = {{1, RewardType::bind, 100 * stars, 0}, {1, RewardType::wm, 10 * stars, 0}};
    return win;
}

// A sweep picks the group's bonus itself: the first, when the stars cover it.
void sweepBonus(OldTowerRole& tower, pkt::SC_SjzdSendBattWin& win) {
    if (tower.claimableGroup == 0 || tower.claimableGroup + 1 != tower.currlevel) {
        return;
    }
    tower.claimableGroup = 0;
    if (tower.leftstar < oldtower::kOfferPrices[0]) {
        return;
    }
    tower.leftstar -= oldtower::kOfferPrices[0];
    tower.attrlist.push_back(kBonuses[0]);
    win.leftstar = tower.leftstar;
    win.randpos = 1;
    win.randattrname = kBonuses[0].attrtype;
    win.randattrvar = kBonuses[0].var;
}

}  // namespace

namespace oldtower {

OldTowerRole& roleState(DevServer& server, const std::string& guid) {
    return server.featureState<OldTowerServerState>().roles[guid];
}

bool pushOpen(DevServer& server, const std::string& guid) {
    return server.push(packetId(PktType::SC_OpenSjzd), openReply(roleState(server, guid)));
}

}  // namespace oldtower

namespace {

class OldTowerFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;

  private:
    void handleOpenSjzd(Session& s, const pkt::CS_OpenSjzd&);
    void handleSjzdBattle(Session& s, const pkt::CS_SjzdBattle& request);
    void handleSjzdGetEnc(Session& s, const pkt::CS_SjzdGetEnc&);
    void handleChooseProp(Session& s, const pkt::CS_ChooseProp& r);
    void handleSjzdReset(Session& s, const pkt::CS_SjzdReset&);
    void handleSjzdYiJianSanXing(Session& s, const pkt::CS_SjzdYiJianSanXing&);
    void handleSjzd_SanXingShaoDang(Session& s, const pkt::CS_Sjzd_SanXingShaoDang&);
    void handleSjzd_Jxtz(Session& s, const pkt::CS_Sjzd_Jxtz& r);
    void handleSjzd_JxtzBuyTimes(Session& s, const pkt::CS_Sjzd_JxtzBuyTimes&);
};

}  // namespace

void OldTowerFeature::handleOpenSjzd(Session& s, const pkt::CS_OpenSjzd&) {
    const Character* role = roleOf(s);
    if (role == nullptr) {
        return;
    }
    send(s, packetId(PktType::SC_OpenSjzd), openReply(oldtower::roleState(*this, role->guid)));
}

void OldTowerFeature::handleSjzdBattle(Session& s, const pkt::CS_SjzdBattle& request) {
    const Character* role = roleOf(s);
    if (role == nullptr) {
        send(s, packetId(PktType::SC_SjzdBattleEnd), pkt::SC_SjzdBattleEnd{});
        return;
    }
    OldTowerRole& tower = oldtower::roleState(*this, role->guid);
    const bool fights = request.id >= 1 && request.id <= 3 && running(tower) && tower.offers.empty();
    if (fights) {
        pkt::SC_BattleReply battle = battleFor(*role);
        battle.win = tower.loseNext ? 0 : 1;
        send(s, packetId(PktType::S2C_BattleQueue), battle);
    }
    send(s, packetId(PktType::SC_SjzdBattleEnd), pkt::SC_SjzdBattleEnd{});
    if (!fights) {
        return;
    }
    if (tower.loseNext) {
        tower.loseNext = false;
        tower.ended = true;
        send(s, packetId(PktType::CS_SjzdEnd), pkt::CS_SjzdEnd{tower.currlevel, tower.secret});
        return;
    }
    send(s, packetId(PktType::SC_SjzdSendBattWin), winFloor(tower, request.id));
}

void OldTowerFeature::handleSjzdGetEnc(Session& s, const pkt::CS_SjzdGetEnc&) {
    const Character* role = roleOf(s);
    if (role == nullptr) {
        return;
    }
    OldTowerRole& tower = oldtower::roleState(*this, role->guid);
    if (tower.claimableGroup == 0) {
        return;
    }
    tower.claimableGroup = 0;
    tower.offers.clear();
    for (std::uint32_t i = 0; i < 3; ++i) {
        tower.offers.push_back({i + 1, oldtower::kOfferPrices[i]});
    }
    send(s, packetId(PktType::SC_ChooseProp), pkt::SC_ChooseProp{tower.offers});
}

void OldTowerFeature::handleChooseProp(Session& s, const pkt::CS_ChooseProp& r) {
    const Character* role = roleOf(s);
    if (role == nullptr) {
        return;
    }
    OldTowerRole& tower = oldtower::roleState(*this, role->guid);
    if (tower.offers.empty()) {
        return;
    }
    // 0 or a price above the stars left takes nothing; either way the offer is over.
    if (r.id >= 1 && r.id <= tower.offers.size() && tower.offers[r.id - 1].consume <= tower.leftstar) {
        tower.leftstar -= tower.offers[r.id - 1].consume;
        tower.attrlist.push_back(kBonuses[r.id - 1]);
    }
    tower.offers.clear();
    send(s, packetId(PktType::SC_OpenSjzd), openReply(tower));
}

void OldTowerFeature::handleSjzdReset(Session& s, const pkt::CS_SjzdReset&) {
    const Character* role = roleOf(s);
    if (role == nullptr) {
        return;
    }
    OldTowerRole& tower = oldtower::roleState(*this, role->guid);
    if (running(tower) || (tower.freetimes == 0 && tower.unfreetimes == 0)) {
        return;
    }
    if (tower.freetimes > 0) {
        --tower.freetimes;
    } else if (charge::pay(*this, s, charge::kCoupons, tower.resetmoney)) {
        --tower.unfreetimes;
    } else {
        // Short of the reset's coupons: the run stays as it ended.
        return;
    }
    tower.currlevel = 1;
    tower.totalstar = 0;
    tower.leftstar = 0;
    tower.starnum.clear();
    tower.attrlist.clear();
    tower.offers.clear();
    tower.claimableGroup = 0;
    tower.ended = false;
    tower.secret = {};
    send(s, packetId(PktType::SC_OpenSjzd), openReply(tower));
}

void OldTowerFeature::handleSjzdYiJianSanXing(Session& s, const pkt::CS_SjzdYiJianSanXing&) {
    const Character* role = roleOf(s);
    if (role == nullptr) {
        return;
    }
    OldTowerRole& tower = oldtower::roleState(*this, role->guid);
    // The rest of the current group only: the last floor of a group stops it until its reward is
    // claimed. No group won yet (a fresh run at floor 1) stops nothing.
    const bool groupJustWon = tower.claimableGroup != 0 && tower.claimableGroup + 1 == tower.currlevel;
    if (!running(tower) || !tower.offers.empty() || groupJustWon) {
        return;
    }
    send(s, packetId(PktType::SC_SjzdSendBattWin), winFloor(tower, 3));
}

void OldTowerFeature::handleSjzd_SanXingShaoDang(Session& s, const pkt::CS_Sjzd_SanXingShaoDang&) {
    const Character* role = roleOf(s);
    if (role == nullptr) {
        return;
    }
    OldTowerRole& tower = oldtower::roleState(*this, role->guid);
    if (!running(tower) || !tower.offers.empty() || tower.currlevel > tower.MaxStarLevel) {
        return;
    }
    pkt::SC_SjzdSendBattWin win = winFloor(tower, 3);
    sweepBonus(tower, win);
    send(s, packetId(PktType::SC_SjzdSendBattWin), win);
}

void OldTowerFeature::handleSjzd_Jxtz(Session& s, const pkt::CS_Sjzd_Jxtz& r) {
    const Character* role = roleOf(s);
    pkt::SC_Sjzd_JxtzRet reply{1, r.atkpos, 0};
    if (role != nullptr) {
        OldTowerRole& tower = oldtower::roleState(*this, role->guid);
        const bool attemptLeft = kFreeAttempts + tower.buyatk - tower.hadatk > 0;
        // Positions are reached one by one: the next after the highest won at most.
        if (attemptLeft && r.atkpos >= 1 && r.atkpos <= tower.hadpos + 1) {
            ++tower.hadatk;
            reply.err = 0;
            reply.win = r.atkpos > tower.hadpos ? 2 : 1;
            tower.hadpos = std::max(tower.hadpos, r.atkpos);
        }
    }
    // Only a fought attempt has a battle to play; a refusal is the bare reply.
    if (reply.err == 0) {
        pkt::SC_BattleReply battle = battleFor(*role);
        battle.win = 1;
        send(s, packetId(PktType::S2C_BattleQueue), battle);
    }
    send(s, packetId(PktType::SC_Sjzd_JxtzRet), reply);
}

void OldTowerFeature::handleSjzd_JxtzBuyTimes(Session& s, const pkt::CS_Sjzd_JxtzBuyTimes&) {
    const Character* role = roleOf(s);
    pkt::SC_Sjzd_JxtzBuyTimesRet reply{1, 0};
    if (role != nullptr) {
        OldTowerRole& tower = oldtower::roleState(*this, role->guid);
        if (tower.buyatk < featureState<OldTowerServerState>().buyLimit) {
            ++tower.buyatk;
            reply.err = 0;
        }
        reply.buyatk = static_cast<std::uint8_t>(tower.buyatk);
    }
    send(s, packetId(PktType::SC_Sjzd_JxtzBuyTimesRet), reply);
}

void OldTowerFeature::add() {
    answer(PktType::CS_OpenSjzd, &OldTowerFeature::handleOpenSjzd);
    answer(PktType::CS_SjzdBattle, &OldTowerFeature::handleSjzdBattle);
    answer(PktType::CS_SjzdGetEnc, &OldTowerFeature::handleSjzdGetEnc);
    answer(PktType::CS_ChooseProp, &OldTowerFeature::handleChooseProp);
    answer(PktType::CS_SjzdReset, &OldTowerFeature::handleSjzdReset);
    answer(PktType::CS_SjzdYiJianSanXing, &OldTowerFeature::handleSjzdYiJianSanXing);
    answer(PktType::CS_Sjzd_SanXingShaoDang, &OldTowerFeature::handleSjzd_SanXingShaoDang);
    answer(PktType::CS_Sjzd_Jxtz, &OldTowerFeature::handleSjzd_Jxtz);
    answer(PktType::CS_Sjzd_JxtzBuyTimes, &OldTowerFeature::handleSjzd_JxtzBuyTimes);
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(OldTower, devserver::OldTowerFeature);
