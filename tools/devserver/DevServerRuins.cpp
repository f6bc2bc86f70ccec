// The devserver's ancient ruins: entry, challenge (with its battle and the new state), the reward boxes
// (coupons from the second), the reset (diamonds after the free one) (the ranking is answered with the other
// challenge rankings).

#include "devserver/DevServerRuins.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerPushes.h"

#include "app/public/AncientRuinsPacket.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/CommonPacketRuins.h"
#include "app/public/PacketEnum.h"
#include "app/public/enum/RewardEnums.h"

#include <algorithm>
#include <array>
#include <vector>

namespace devserver {
namespace {

// The awards a reply lists, given to the role on the session.
void giveAwards(DevServer& server, Session& session,
                const std::vector<pkt::VoidBattleFieldAwardItem>& awards) {
    // Reshapes the awards into the reward type the grant takes. Without a role state on the
    // session nothing is granted.
    std::vector<pkt::OneReward> shown;
    for (const pkt::VoidBattleFieldAwardItem& award : awards) {
        shown.push_back({award.itemtype, award.id, award.num});
    }
    if (RoleState* state = server.roleState(session)) {
        grantShown(server, session, *state, shown);
    }
}

constexpr std::uint32_t kTargets = 12;
// A target moves from locked to open to beaten within a run. Only an open one can be challenged,
// and a new run puts all of them back.
constexpr std::uint8_t kLocked = 0;
constexpr std::uint8_t kOpen = 1;
constexpr std::uint8_t kBeaten = 2;
constexpr std::uint8_t kBoxes = 5;
// At least one target from this number upwards has to be beaten before a reward box can be taken.
constexpr std::uint32_t kFirstBoxTarget = 10;
// The reward type of the ruins currency.
constexpr std::uint8_t kRuinsCurrency = RewardType::anqiygb;
constexpr std::uint8_t kItem = 4;
constexpr std::uint32_t kSampleItem = 51002;
// Coupons of boxes 1 to 5 (the client's `VoidBattleField` prices) and the diamonds of a paid reset.
constexpr std::array<double, kBoxes> kBoxPrices{0, 60, 120, 180, 240};
constexpr double kPaidResetDiamonds = 50;

// Builds a target from its 1-based number, which drives its level, strength and colour. Target 3
// has level 23, strength 30000 and colour 4.
pkt::VoidBattleFieldTarget sampleTarget(std::uint32_t index) {
    pkt::VoidBattleFieldTarget target;
    target.PlayerID = "ruins-" + std::to_string(index);
    target.Name = "遗迹守卫" + std::to_string(index);
    target.Level = 20 + index;
    target.BattleVar = 10000.0 * index;
    // Cycles through 1 to 7: target 6 gets 7 and target 7 starts again at 1.
    target.Color = 1 + index % 7;
    target.Icon = 1;
    target.Model = 22161;
    // Only the first target starts open. The others are opened by wins.
    target.Passed = index == 1 ? kOpen : kLocked;
    for (std::uint32_t slot = 1; slot <= 7; ++slot) {
        pkt::VoidBattleFieldPartner hero;
        // Only the first two of the seven slots hold a hero. The rest are sent with definition 0,
        // so the list always has seven entries.
        hero.DefineID = slot <= 2 ? 10000 + slot : 0;
        hero.MainPartner = slot == 1;
        hero.MaxHP = 1000;
        hero.CurHP = 1000;
        target.FightList.push_back(hero);
    }
    return target;
}

// Starts a run: new targets, no score, no boxes taken and the given number of battles. The highest
// score and the reset counters are left alone, since they outlast a run.
void freshRun(RuinsRole& role, std::uint32_t battles) {
    role.state.Target.clear();
    for (std::uint32_t index = 1; index <= kTargets; ++index) {
        role.state.Target.push_back(sampleTarget(index));
    }
    role.state.CurScore = 0;
    role.state.BattleCount = battles;
    role.state.BoxRewardCount = 0;
    ++role.state.CycleTime;
}

bool boxesClaimable(const pkt::S2C_VoidBattleFieldData& state) {
    // Target numbers start at 1, hence the index minus one. With fewer than ten targets the loop
    // does not run and no box is claimable.
    for (std::uint32_t index = kFirstBoxTarget; index <= state.Target.size(); ++index) {
        if (state.Target[index - 1].Passed == kBeaten) {
            return true;
        }
    }
    return false;
}

}  // namespace

namespace ruins {

RuinsServerState& state(DevServer& server) {
    return server.featureState<RuinsServerState>();
}

// The index operator creates a missing record, and the made flag tells such an empty one from a
// record in use. The first run is therefore set up exactly once, whichever request or test call
// comes first.
RuinsRole& roleOf(DevServer& server, const std::string& guid) {
    RuinsServerState& all = state(server);
    RuinsRole& role = all.roles[guid];
    if (!role.made) {
        role.made = true;
        freshRun(role, all.dailyBattles);
    }
    return role;
}

void loseNextChallenge(DevServer& server, const std::string& guid) {
    // Going through roleOf gives a role that has not entered yet its first run, so the flag is not
    // set on an empty record.
    roleOf(server, guid).loseNext = true;
}

}  // namespace ruins

namespace {

class RuinsFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
};

}  // namespace

void RuinsFeature::add() {
    builtIn<pkt::C2S_EntryVoidBattleField>(packetId(PktType::C2S_EntryVoidBattleField),
                                           [this](Session& s, const pkt::C2S_EntryVoidBattleField&) {
                                               const Character* role = roleOf(s);
                                               if (role == nullptr) {
                                                   return;
                                               }
                                               send(s, packetId(PktType::S2C_VoidBattleFieldData),
                                                    ruins::roleOf(*this, role->guid).state);
                                           });
    builtIn<pkt::C2S_VoidBattleFieldChallenge>(
        packetId(PktType::C2S_VoidBattleFieldChallenge),
        [this](Session& s, const pkt::C2S_VoidBattleFieldChallenge& request) {
            const Character* role = roleOf(s);
            if (role == nullptr) {
                return;
            }
            RuinsRole& run = ruins::roleOf(*this, role->guid);
            pkt::S2C_VoidBattleFieldChallenge reply;
            reply.TargetID = request.TargetID;
            // Has to be settled before the target list is indexed below, since the id comes
            // straight from the request.
            const bool known = request.TargetID >= 1 && request.TargetID <= run.state.Target.size();
            if (!known || run.state.Target[request.TargetID - 1].Passed != kOpen ||
                run.state.BattleCount == 0) {
                // Refused: a loss without a battle, so the client's wait still ends.
                reply.RetCode = 1;
                reply.WinFlag = 1;
                send(s, packetId(PktType::S2C_VoidBattleFieldChallenge), reply);
                return;
            }
            // The forced loss is used up by the first challenge that is really fought. A refused
            // one returns earlier and leaves it set.
            const bool win = !run.loseNext;
            run.loseNext = false;
            // A lost battle uses up an attempt too. The test for 0 above keeps the count from
            // wrapping.
            --run.state.BattleCount;
            reply.WinFlag = win ? 0 : 1;
            // Target 3 has a base of 30: a win reports 60 and adds it to the run, a loss reports
            // 15 and adds nothing.
            reply.BaseScore = 10 * request.TargetID;
            reply.TotalScore = win ? reply.BaseScore * 2 : reply.BaseScore / 2;
            if (win) {
                reply.Award = {pkt::VoidBattleFieldAwardItem{kRuinsCurrency, 0, 100},
                               pkt::VoidBattleFieldAwardItem{kItem, kSampleItem, 3}};
                run.state.CurScore += reply.TotalScore;
                run.state.HighestScore = std::max(run.state.HighestScore, run.state.CurScore);
                run.state.Target[request.TargetID - 1].Passed = kBeaten;
                // The next two targets open.
                for (std::uint32_t next = request.TargetID + 1;
                     next <= std::min<std::uint32_t>(request.TargetID + 2, kTargets); ++next) {
                    if (run.state.Target[next - 1].Passed == kLocked) {
                        run.state.Target[next - 1].Passed = kOpen;
                    }
                }
                giveAwards(*this, s, reply.Award);
            }
            // The result goes first, then the battle to play, then the run with its new score,
            // targets and remaining battles.
            send(s, packetId(PktType::S2C_VoidBattleFieldChallenge), reply);
            send(s, packetId(PktType::S2C_BattleQueue), battleFor(*role));
            send(s, packetId(PktType::S2C_VoidBattleFieldData), run.state);
        });
    builtIn<pkt::C2S_VoidBattleFieldGetBoxReward>(
        packetId(PktType::C2S_VoidBattleFieldGetBoxReward),
        [this](Session& s, const pkt::C2S_VoidBattleFieldGetBoxReward&) {
            const Character* role = roleOf(s);
            if (role == nullptr) {
                return;
            }
            RuinsRole& run = ruins::roleOf(*this, role->guid);
            pkt::S2C_VoidBattleFieldGetBoxReward reply;
            // The order of the tests matters. The count is checked before it indexes the prices,
            // and payment comes last, so nothing is charged when no box is due. The count before
            // the increase picks the price: the first box costs 0, the second 60 and the fifth
            // 240.
            if (run.state.BoxRewardCount < kBoxes && boxesClaimable(run.state) &&
                charge::pay(*this, s, charge::kCoupons, kBoxPrices[run.state.BoxRewardCount])) {
                ++run.state.BoxRewardCount;
                reply.Award = {pkt::VoidBattleFieldAwardItem{kItem, kSampleItem, 5}};
                giveAwards(*this, s, reply.Award);
            }
            // Sent on refusal as well, with the unchanged count and no award.
            reply.BoxRewardCount = run.state.BoxRewardCount;
            send(s, packetId(PktType::S2C_VoidBattleFieldGetBoxReward), reply);
        });
    builtIn<pkt::C2S_VoidBattleFieldReset>(
        packetId(PktType::C2S_VoidBattleFieldReset),
        [this](Session& s, const pkt::C2S_VoidBattleFieldReset&) {
            const Character* role = roleOf(s);
            if (role == nullptr) {
                return;
            }
            RuinsServerState& all = ruins::state(*this);
            RuinsRole& run = ruins::roleOf(*this, role->guid);
            // The first reset is free and is counted separately from the paid ones. ResetCount is
            // not cleared by a new run, so the free reset is not offered again with each run.
            if (run.state.ResetCount < 1) {
                ++run.state.ResetCount;
            } else if (run.state.PayResetCount < all.paidResets &&
                       charge::pay(*this, s, charge::kDiamonds, kPaidResetDiamonds)) {
                ++run.state.PayResetCount;
            } else {
                // With no resets left or the payment refused, the client still gets an answer: the
                // current run, unchanged.
                send(s, packetId(PktType::S2C_VoidBattleFieldData), run.state);
                return;
            }
            // Reached only after a free or paid reset was counted. It replaces the targets and
            // battles and allows the boxes to be taken again from the first price.
            freshRun(run, all.dailyBattles);
            send(s, packetId(PktType::S2C_VoidBattleFieldData), run.state);
        });
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(Ruins, devserver::RuinsFeature);
