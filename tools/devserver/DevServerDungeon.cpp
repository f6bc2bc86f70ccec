// The dungeon requests of the game side. Each handler decodes its request, checks it against the role's
// progress and the tables, and answers as the client awaits it: the player's updates first, the awaited
// reply last. A refused request is answered with a tip, which also ends the client's wait.

#include "devserver/DevServerDungeon.h"
#include "devserver/DevServerCharge.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerDayEvents.h"
#include "devserver/DevServerFeature.h"

#include "app/public/BattleReplayPacket.h"
#include "app/public/ChapterPacket.h"
#include "app/public/CleanUpPacket.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/CrossFunctionPacket.h"
#include "app/public/PacketEnum.h"

#include "app/public/CommonPacketCore.h"
#include "app/public/DupPacket.h"
#include "app/public/SweepSettingPacket.h"
#include "app/public/enum/RewardEnums.h"
#include "devserver/DevServerShared.h"
#include "devserver/StateJson.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace devserver {
namespace {

using engine::net::Frame;

// `RewardType` members a fight drops beside stackable items and money.
constexpr std::uint32_t kPartner = RewardType::partner;
constexpr std::uint32_t kEquip = RewardType::equip;
// `CleanUpType.Dup`.
constexpr std::uint32_t kSweepDup = 1;
// `RetCode` of a sweep that the client asks again (10); done and refused are in Dungeon.h.
constexpr std::uint32_t kSweepAgain = 10;
// The main heroes of the two sexes; the fixture battle's stands for the role's own.
constexpr std::uint32_t kMainHeroes[] = {20001, 20002};

// The dungeon types whose chapters a fight can open.
constexpr std::uint8_t kChapterTypes[] = {1, 2, 3, 4, 7};

// A sea-trial stage's three star conditions: here condition i counts as passed with i stars or more.
constexpr std::uint8_t kTrials = 7;

// With two stars the list is {1, 1, 0}, and with none it is {0, 0, 0}. It has three entries
// whatever the stars, so a client can read it by position.
std::vector<std::uint32_t> trialConditions(std::uint8_t stars) {
    return {stars >= 1 ? 1U : 0U, stars >= 2 ? 1U : 0U, stars >= 3 ? 1U : 0U};
}

// Ids of the open chapters over the types in kChapterTypes. Callers take one set before a change
// and another after it, and push the ids found only in the second. The set keeps ids sorted, so
// the pushes go out in ascending id order across the types.
std::set<std::uint32_t> openChapterIds(const DungeonTables& tables, const DungeonRules& rules) {
    std::set<std::uint32_t> ids;
    for (const std::uint8_t type : kChapterTypes) {
        for (const DungeonChapter* chapter : tables.chaptersOf(type)) {
            if (rules.chapterOpen(*chapter)) {
                ids.insert(chapter->id);
            }
        }
    }
    return ids;
}

// One entry per reward in the same order; equal rewards are not merged, and no rewards give an
// empty list.
std::vector<pkt::DupResultItems> resultItems(const std::vector<DungeonReward>& rewards) {
    std::vector<pkt::DupResultItems> items;
    for (const DungeonReward& reward : rewards) {
        items.push_back({reward.rewardType, reward.defineId, reward.count});
    }
    return items;
}

// The sweep settings (`SC_UpClearnFlagInit`); the extended sweep's: auto-sell of the item run
// (`SC_UpSetMainClearnFlag`), and the demon attack's stamina item use and strong attack by demon level
// (`S2C_GetCleanUpSetting`).
struct SweepSettings {
    std::uint8_t sweepCheck = 0;
    std::uint8_t sweepAutoSell = 0;
    std::uint8_t mainSweepAutoSell = 0;
    // Starts with all switches off. The length of this list is also the length the setter accepts,
    // and a stored replacement must match it, so it stays at three.
    pkt::MonsterUprisingCleanUpSetting demonSweep{0, {0, 0, 0}};
};
HG_DEVSERVER_STATE(SweepSettings, "SweepSettings", sweepCheck, sweepAutoSell, mainSweepAutoSell, demonSweep);

// Holds no progress of its own: every handler fetches the role and its RoleState from the server
// for the request at hand and builds a DungeonRules over them. The one value kept between requests
// is the sweep retry count, which all sessions of the server share.
class DungeonFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
    void handleGetChapters(Session& session, const pkt::C2S_GetChapters& request);
    void handleGetCheckPoints(Session& session, const pkt::C2S_GetCheckPoints& request);
    void handleEnterDup(Session& session, const pkt::C2S_EnterDup& request);
    void handleCleanUp(Session& session, const pkt::C2S_CleanUp& request);
    void handleBuyTimes(Session& session, const pkt::C2S_DupBuyTimes& request);
    void handleCheckpointBox(Session& session, const pkt::C2S_GetCheckPointBox& request);
    void handleStarBox(Session& session, const pkt::C2S_DupStarEnc& request);
    void handleStarRank(Session& session, const pkt::C2S_DupStarRank& request);
    void handleChapterInfo(Session& session, const pkt::C2S_ChapterInfo& request);
    void handleCheckpointInfo(Session& session, const pkt::C2S_GetCheckPointInfo& request);
    void handleFoeList(Session& session, const pkt::C2S_GetFoeInvasionData& request);
    void handleChallengeFoe(Session& session, const pkt::C2S_ChallengeFoe& request);
    // The foes on the role's open elite chapters, with the times each was beaten back.
    pkt::S2C_GetFoeInvasionData foeList(const Character& role, RoleState& state) const;
    // Won fights of the main line and the elite chapters count for their daily tasks.
    void countDupTask(const Session& session, std::uint8_t dupType, std::uint32_t times) const {
        // Other dungeon types fall through uncounted, so callers may pass the type of whatever
        // checkpoint was won. The outer test leaves two types, which is why one choice between
        // them is enough inside.
        if (dupType == kMainLineDup || dupType == kEliteDup) {
            countTask(*this, session, dupType == kMainLineDup ? TaskKind::NormalDup : TaskKind::EliteDup,
                      times);
        }
    }
    // Sweeps still answered with `RetCode` 10; below 0, every one.
    int sweepRetries = 0;
};

}  // namespace

// Wires each request to its handler. The plain requests go through `served`, the sweep settings
// through `setting` in pairs of asking and storing, and two more have their own routes because
// they need no decoding or a reply built entry by entry.
void DungeonFeature::add() {
    // The request type S is deduced from the handler's signature, so a frame is decoded as exactly
    // what that handler takes. A frame that does not decode is dropped without a call. The handler
    // pointer is captured by value because the route outlives this function.
    const auto served = [this]<class S>(PacketId type, void (DungeonFeature::*handler)(Session&, const S&)) {
        addRoute(packetId(type), [this, handler](Session& session, const Frame& frame) {
            if (const std::optional<S> request = decodeFrame<S>(frame)) {
                (this->*handler)(session, *request);
            }
        });
    };
    served(PktType::C2S_GetChapters, &DungeonFeature::handleGetChapters);
    served(PktType::C2S_GetCheckPoints, &DungeonFeature::handleGetCheckPoints);
    served(PktType::C2S_EnterDup, &DungeonFeature::handleEnterDup);
    served(PktType::C2S_CleanUp, &DungeonFeature::handleCleanUp);
    served(PktType::C2S_DupBuyTimes, &DungeonFeature::handleBuyTimes);
    served(PktType::C2S_ChapterInfo, &DungeonFeature::handleChapterInfo);
    served(PktType::C2S_GetCheckPointInfo, &DungeonFeature::handleCheckpointInfo);
    served(PktType::C2S_GetFoeInvasionData, &DungeonFeature::handleFoeList);
    served(PktType::C2S_ChallengeFoe, &DungeonFeature::handleChallengeFoe);
    served(PktType::C2S_GetCheckPointBox, &DungeonFeature::handleCheckpointBox);
    served(PktType::C2S_DupStarEnc, &DungeonFeature::handleStarBox);
    served(PktType::C2S_DupStarRank, &DungeonFeature::handleStarRank);

    addRoute(packetId(PktType::CS_BattleReplay), [this](Session& session, const Frame&) {
        const Character* role = roleOf(session);
        if (role == nullptr) {
            engine::log::error("devserver: a battle replay without a role; left unanswered");
            return;
        }
        const RoleState& state = stateOf(*role);
        // Once a role has fought, this repeats the battle stored by its last fight, including the
        // name and drops put into it then. Before the first fight it falls back to a freshly
        // adapted fixture battle. The argument of value_or is evaluated in both cases, so
        // battleFor runs either way.
        send(session, packetId(PktType::S2C_BattleQueue), state.lastBattle.value_or(battleFor(*role)));
    });
    // Each sweep setting is asked for and set, both answered by what is kept. A setting outside its switches
    // (0 or 1; one strong-attack switch per demon level) is refused; the reply still follows, which ends the
    // client's wait.
    const auto setting = [this]<class Set, class Reply>(PacketId ask, PacketId set, PacketId answer,
                                                        Reply (*kept)(const SweepSettings&),
                                                        bool (*apply)(SweepSettings&, const Set&)) {
        // Without a role there is no SweepSettings to read, and the question gets no reply.
        addRoute(packetId(ask), [this, answer, kept](Session& session, const Frame&) {
            if (SweepSettings* state = roleFeatureState<SweepSettings>(session)) {
                send(session, packetId(answer), kept(*state));
            }
        });
        // The reply is built after `apply` has run, so it shows the new values on success and the
        // old ones on refusal. For that to hold, an `apply` that returns false must leave the
        // settings untouched.
        addRoute(packetId(set), [this, answer, kept, apply](Session& session, const Frame& frame) {
            const auto request = decodeFrame<Set>(frame);
            SweepSettings* state = roleFeatureState<SweepSettings>(session);
            // An undecodable request or a session without a role ends here, before the settings
            // are touched.
            if (!request || state == nullptr) {
                return;
            }
            if (!apply(*state, *request)) {
                refuse(session, "扫荡设置无效");
            }
            send(session, packetId(answer), kept(*state));
        });
    };
    // The unary plus turns each lambda into a plain function pointer. Set and Reply are deduced
    // from these pointers, and deduction would fail on the closure types themselves.
    setting(
        PktType::CS_UpClearnFlagInit, PktType::CS_UpSetClearnFlag, PktType::SC_UpClearnFlagInit,
        +[](const SweepSettings& kept) {
            return pkt::SC_UpClearnFlagInit{kept.sweepCheck, kept.sweepAutoSell};
        },
        +[](SweepSettings& kept, const pkt::CS_UpSetClearnFlag& asked) {
            kept.sweepCheck = asked.IsCheck;
            kept.sweepAutoSell = asked.IsAutoSela;
            return true;
        });
    setting(
        PktType::CS_UpSetMainClearnFlagInit, PktType::CS_UpSetMainClearnFlag, PktType::SC_UpSetMainClearnFlag,
        +[](const SweepSettings& kept) { return pkt::SC_UpSetMainClearnFlag{kept.mainSweepAutoSell}; },
        +[](SweepSettings& kept, const pkt::CS_UpSetMainClearnFlag& asked) {
            // The value is tested before it is stored, so a refused request keeps the earlier
            // switch.
            if (asked.IsMainAutoSela > 1) {
                return false;
            }
            kept.mainSweepAutoSell = asked.IsMainAutoSela;
            return true;
        });
    setting(
        PktType::C2S_GetCleanUpSetting, PktType::C2S_SetCleanUpSetting, PktType::S2C_GetCleanUpSetting,
        +[](const SweepSettings& kept) { return pkt::S2C_GetCleanUpSetting{kept.demonSweep}; },
        +[](SweepSettings& kept, const pkt::C2S_SetCleanUpSetting& request) {
            const pkt::MonsterUprisingCleanUpSetting& asked = request.MonsterUprising;
            // The setting is taken whole or not at all: AutoUse 1 with strengths {1, 0, 1} is
            // stored, while {1, 0} fails on its length and {1, 0, 2} on its last value. The length
            // test is needed beside all_of, which is true for an empty list.
            const bool valid = asked.AutoUse <= 1 &&
                               asked.Strength.size() == kept.demonSweep.Strength.size() &&
                               std::all_of(asked.Strength.begin(), asked.Strength.end(),
                                           [](std::uint32_t strong) { return strong <= 1; });
            if (valid) {
                kept.demonSweep = asked;
            }
            return valid;
        });
    addRoute(packetId(PktType::C2S_GetCheckPointLeftCount), [this](Session& session, const Frame& frame) {
        const auto request = decodeFrame<pkt::C2S_GetCheckPointLeftCount>(frame);
        const Character* role = roleOf(session);
        if (!request || role == nullptr) {
            return;
        }
        RoleState& state = stateOf(*role);
        const DungeonRules rules = rulesFor(*role, state);
        pkt::S2C_GetCheckPointLeftCount reply;
        // The reply has one entry per asked checkpoint, in the order asked and with duplicates
        // kept. A checkpoint that is unknown, or known under another type, is reported with 0
        // attempts instead of being left out, so the lengths of question and answer agree.
        for (const pkt::CleanUpCheckPoint& asked : request->List) {
            const DungeonCheckpoint* checkpoint = dungeonTables().checkpoint(asked.DefineID);
            const bool known = checkpoint != nullptr && checkpoint->type == asked.Type;
            reply.List.push_back({asked.Type, asked.DefineID, known ? rules.attemptsLeft(*checkpoint) : 0});
        }
        send(session, packetId(PktType::S2C_GetCheckPointLeftCount), reply);
    });
}

// Finds the character of the session's account on the session's server id. The result is null
// before login, for an unknown account, and for an account without a character there, so callers
// test it. The account is noted as reached before the lookup, so a session that is logged in but
// has no character counts too.
Character* DevServer::roleOf(const Session& session) {
    if (session.userId) {
        reachedAccounts_.insert(*session.userId);
    }
    Account* account = session.userId ? accounts_.byId(*session.userId) : nullptr;
    return account != nullptr ? account->roleOn(session.gsid) : nullptr;
}

// Shortcut for callers that need the state but not the character; null in the same cases as
// roleOf.
RoleState* DevServer::roleState(const Session& session) {
    const Character* role = roleOf(session);
    return role != nullptr ? &stateOf(*role) : nullptr;
}

// Combines the tables, the role's dungeon progress, its level and the VIP level. The VIP level
// comes from the character template, so it is the same for every role. The state is taken by
// mutable reference because the rules also record wins, attempts and purchases in it.
DungeonRules DevServer::rulesFor(const Character& role, RoleState& state) const {
    return DungeonRules(dungeonTables(), state.dungeon, role.level, characterTemplate().vip.level);
}

// Call this after the role's level has been raised, passing the level it had before. Both rule
// sets look at the same progress and differ in the level alone, so the difference is what the
// level opened: with chapters {1, 2} open before and {1, 2, 3} now, chapter 3 is pushed. If
// nothing opened, nothing is sent.
void DevServer::pushChaptersOpenedByLevel(Session& session, const Character& role,
                                          std::uint32_t levelBefore) {
    RoleState& state = stateOf(role);
    const DungeonRules now = rulesFor(role, state);
    const std::set<std::uint32_t> openBefore = openChapterIds(
        dungeonTables(),
        DungeonRules(dungeonTables(), state.dungeon, levelBefore, characterTemplate().vip.level));
    for (const std::uint32_t id : openChapterIds(dungeonTables(), now)) {
        if (!openBefore.contains(id)) {
            // The lookup can be dereferenced because the ids were just collected from these same
            // tables.
            send(session, packetId(PktType::S2C_ChapterInfo), now.chapterInfo(*dungeonTables().chapter(id)));
        }
    }
}

// Adapts the fixture battle to one role: its main hero and its name. The outcome stays that of the
// fixture, so whether a fight is won does not depend on the role's strength.
pkt::SC_BattleReply DevServer::battleFor(const Character& role) const {
    // A copy, so that the changes below do not leak into the next role's battle.
    pkt::SC_BattleReply battle = battle_;
    // The template's hero is the default; a hero listed for the role's job replaces it.
    std::uint32_t mainHero = characterTemplate().mainHero.defineid;
    if (const auto byJob = characterTemplate().mainHeroByJob.find(role.job);
        byJob != characterTemplate().mainHeroByJob.end()) {
        mainHero = byJob->second;
    }
    for (pkt::FighterGroup& group : battle.down) {
        for (pkt::Fighter& fighter : group.fighterlist) {
            // A fighter is replaced when it is one of the two main heroes, whichever of them the
            // fixture was made with. Other fighters keep their ids and names.
            if (std::find(std::begin(kMainHeroes), std::end(kMainHeroes), fighter.defineid) !=
                std::end(kMainHeroes)) {
                fighter.defineid = mainHero;
                fighter.name = role.name;
            }
        }
    }
    // The first entry carries the role's name as well. The test is needed because front() on an
    // empty list is undefined.
    if (!battle.otherinfo.empty()) {
        battle.otherinfo.front().name = role.name;
    }
    return battle;
}

void DungeonFeature::handleGetChapters(Session& session, const pkt::C2S_GetChapters& request) {
    const Character* role = roleOf(session);
    if (role == nullptr) {
        engine::log::error("devserver: chapters asked without a role; left unanswered");
        return;
    }
    RoleState& state = stateOf(*role);
    pkt::S2C_GetChapters reply;
    reply.Type = request.Type;
    // The rules do the filtering, so a chapter that is not open for this role does not appear in
    // the reply.
    reply.Container = rulesFor(*role, state).openChapters(request.Type);
    send(session, packetId(PktType::S2C_GetChapters), reply);
}

void DungeonFeature::handleGetCheckPoints(Session& session, const pkt::C2S_GetCheckPoints& request) {
    const Character* role = roleOf(session);
    const DungeonChapter* chapter = dungeonTables().chapter(request.ChapterID);
    // A chapter id is looked up without regard to type, so the type the client named has to be
    // compared separately. The same comparison guards the checkpoint requests further down.
    if (role == nullptr || chapter == nullptr || chapter->type != request.Type) {
        engine::log::error("devserver: checkpoints of chapter {} (type {}) refused: no such chapter or role",
                           request.ChapterID, request.Type);
        return;
    }
    RoleState& state = stateOf(*role);
    const DungeonRules rules = rulesFor(*role, state);
    if (!rules.chapterOpen(*chapter)) {
        engine::log::error("devserver: checkpoints of chapter {} refused: not open", request.ChapterID);
        return;
    }
    pkt::S2C_GetCheckPoints reply;
    reply.Type = request.Type;
    reply.ChapterID = request.ChapterID;
    for (const std::uint32_t id : chapter->checkpoints) {
        // Follows the chapter's own checkpoint order. The dereference relies on every id listed by
        // a chapter having its checkpoint in the tables.
        reply.Container.push_back(rules.checkpointInfo(*dungeonTables().checkpoint(id)));
        // Trial stages get their conditions derived from the stars just filled in; for other types
        // PassedStar stays as checkpointInfo left it.
        if (reply.Type == kTrials) {
            reply.Container.back().PassedStar = trialConditions(reply.Container.back().Star);
        }
    }
    send(session, packetId(PktType::S2C_GetCheckPoints), reply);
}

// All refusals come before the first change of state, so a refused fight costs nothing. After that
// the battle decides: a win records stars, pays out and takes stamina and an attempt, while a loss
// takes neither.
void DungeonFeature::handleEnterDup(Session& session, const pkt::C2S_EnterDup& request) {
    Character* role = roleOf(session);
    if (role == nullptr) {
        engine::log::error("devserver: a dungeon fight without a role; left unanswered");
        return;
    }
    RoleState& state = stateOf(*role);
    DungeonRules rules = rulesFor(*role, state);
    const DungeonCheckpoint* checkpoint = dungeonTables().checkpoint(request.DefineID);
    if (checkpoint == nullptr || checkpoint->type != request.Type) {
        refuse(session, "关卡不存在");
        return;
    }
    if (!rules.checkpointOpen(*checkpoint)) {
        refuse(session, "关卡尚未开启");
        return;
    }
    if (rules.attemptsLeft(*checkpoint) == 0) {
        refuse(session, "今日挑战次数已用完");
        return;
    }
    if (state.stamina < checkpoint->stamina) {
        refuse(session, "体力不足");
        return;
    }
    // The battle is fetched first because its result drives the rest. It is a modifiable copy, as
    // a win rewrites its drop list.
    pkt::SC_BattleReply battle = battleFor(*role);
    pkt::S2C_DupResult result;
    result.Type = checkpoint->type;
    result.DefineID = checkpoint->id;
    result.WinFlag = battle.win > 0;
    if (result.WinFlag) {
        // This snapshot has to precede recordWin. Taken later, it would already contain the
        // chapters opened by this win, and none of them would be pushed.
        const std::set<std::uint32_t> openBefore = openChapterIds(dungeonTables(), rules);
        const std::uint8_t stars = starsForDeaths(battle.downret.dead);
        // recordWin tells whether this is the first pass, which winPay needs to choose the payout,
        // so the two cannot change places.
        const bool firstPass = rules.recordWin(*checkpoint, stars);
        const DungeonRules::WinPay pay = rules.winPay(*checkpoint, firstPass);
        const std::vector<DungeonReward>& drops = pay.items;
        result.Star = stars;
        if (checkpoint->type == kTrials) {
            result.PassedStar = trialConditions(stars);
        }
        result.Exp = pay.exp;
        result.Coins = pay.coins;
        result.Items = resultItems(drops);
        // The fixture's own drops are thrown away and replaced by those actually paid. Partners,
        // equipment and commodities are listed here, while other kinds show up in the result's
        // items alone. A win paying one commodity and one money reward thus has two result items
        // and one battle drop.
        battle.droplist.clear();
        for (const DungeonReward& drop : drops) {
            if (drop.rewardType == kPartner || drop.rewardType == kEquip ||
                drop.rewardType == RewardType::commodity) {
                battle.droplist.push_back({drop.rewardType, drop.defineId, drop.count});
            }
        }
        // Spent before attemptRecord is read below, so the client receives the count after this
        // fight.
        rules.spendAttempt(*checkpoint);
        // Takes the checkpoint's stamina and hands over the drops and coins. Experience is not
        // part of it and follows after the battle has been sent.
        grant(session, state, checkpoint->stamina, drops, result.Coins);
        send(session, packetId(PktType::S2C_DupUpdateTime), rules.attemptRecord(*checkpoint));
        send(session, packetId(PktType::S2C_DupResult), result);
        // A cleared chapter opens the next ones (of its type, and those that wait for it); each is pushed.
        for (const std::uint32_t id : openChapterIds(dungeonTables(), rules)) {
            if (!openBefore.contains(id)) {
                send(session, packetId(PktType::S2C_ChapterInfo),
                     rules.chapterInfo(*dungeonTables().chapter(id)));
            }
        }
    } else {
        // A loss sends the type, the id and a false win flag, with stars and rewards left at their
        // defaults.
        send(session, packetId(PktType::S2C_DupResult), result);
    }
    send(session, packetId(PktType::S2C_BattleQueue), battle);
    // Kept for the battle replay request. The battle is moved from here on, which is why the code
    // below asks result.WinFlag and not battle.win.
    state.lastBattle = std::move(battle);
    // After the battle, so that the level-up popup waits for the battle window to hide.
    if (result.WinFlag) {
        server().gainExperience(session, *role, result.Exp);
        countDupTask(session, checkpoint->type, 1);
    }
}

void DungeonFeature::handleChapterInfo(Session& session, const pkt::C2S_ChapterInfo& request) {
    const Character* role = roleOf(session);
    const DungeonChapter* chapter = dungeonTables().chapter(request.ChapterID);
    if (role == nullptr) {
        return;
    }
    RoleState& state = stateOf(*role);
    // An unknown chapter, a wrong type and a closed chapter share one tip. The null test has to
    // stay first, since the other two conditions read the chapter.
    if (chapter == nullptr || chapter->type != request.Type ||
        !rulesFor(*role, state).chapterOpen(*chapter)) {
        refuse(session, "章节尚未开启");
        return;
    }
    send(session, packetId(PktType::S2C_ChapterInfo), rulesFor(*role, state).chapterInfo(*chapter));
}

void DungeonFeature::handleCheckpointInfo(Session& session, const pkt::C2S_GetCheckPointInfo& request) {
    const Character* role = roleOf(session);
    const DungeonCheckpoint* checkpoint = dungeonTables().checkpoint(request.DefineID);
    if (role == nullptr) {
        return;
    }
    RoleState& state = stateOf(*role);
    if (checkpoint == nullptr || checkpoint->type != request.Type) {
        refuse(session, "关卡不存在");
        return;
    }
    // The reply is copied out of the rules' answer so that trial stages can have their conditions
    // filled in, as in the checkpoint list.
    pkt::S2C_GetCheckPointInfo reply = rulesFor(*role, state).checkpointInfo(*checkpoint);
    if (reply.Type == kTrials) {
        reply.PassedStar = trialConditions(reply.Star);
    }
    send(session, packetId(PktType::S2C_GetCheckPointInfo), reply);
}

// Also decides which foes may be challenged, since handleChallengeFoe accepts a foe only if it is
// listed here. A foe whose chapter is missing from the tables is left out.
pkt::S2C_GetFoeInvasionData DungeonFeature::foeList(const Character& role, RoleState& state) const {
    pkt::S2C_GetFoeInvasionData list;
    const DungeonRules rules = rulesFor(role, state);
    for (const auto& [id, foe] : dungeonTables().foes()) {
        const DungeonChapter* chapter = dungeonTables().chapter(foe.chapter);
        if (chapter != nullptr && rules.chapterOpen(*chapter)) {
            // Looked up with find and not the index operator, so that listing foes adds no entries
            // to the role's progress. A foe without an entry is reported as beaten 0 times.
            const auto beaten = state.dungeon.foesBeaten.find(id);
            list.List.push_back(
                {id, foe.chapter, beaten == state.dungeon.foesBeaten.end() ? 0 : beaten->second});
        }
    }
    return list;
}

void DungeonFeature::handleFoeList(Session& session, const pkt::C2S_GetFoeInvasionData&) {
    if (const Character* role = roleOf(session)) {
        send(session, packetId(PktType::S2C_GetFoeInvasionData), foeList(*role, stateOf(*role)));
    }
}

void DungeonFeature::handleChallengeFoe(Session& session, const pkt::C2S_ChallengeFoe& request) {
    Character* role = roleOf(session);
    if (role == nullptr) {
        return;
    }
    RoleState& state = stateOf(*role);
    const auto foe = dungeonTables().foes().find(request.FoeID);
    const pkt::S2C_GetFoeInvasionData list = foeList(*role, state);
    // Searching the role's own list covers both whether the foe's chapter is open and how often
    // the foe was beaten, so neither rule is repeated here.
    const auto listed = std::find_if(list.List.begin(), list.List.end(),
                                     [&](const pkt::DupFoeInfo& one) { return one.FoeID == request.FoeID; });
    if (foe == dungeonTables().foes().end() || listed == list.List.end()) {
        refuse(session, "敌人不存在");
        return;
    }
    // One recorded win closes the foe to further challenges. A loss is not recorded, so the role
    // may try again.
    if (listed->ChallengeTime > 0) {
        refuse(session, "敌人已被击退");
        return;
    }
    if (state.stamina < foe->second.stamina) {
        refuse(session, "体力不足");
        return;
    }
    const DungeonRules rules = rulesFor(*role, state);
    const pkt::SC_BattleReply battle = battleFor(*role);
    // Starts with no experience, no coins and no items; a loss sends it unchanged.
    pkt::S2C_ChallengeFoe reply{request.FoeID, battle.win > 0, 0, 0, {}};
    if (reply.WinFlag) {
        reply.Exp = rules.exp(foe->second.stamina);
        reply.Coins = rules.coins(foe->second.stamina);
        reply.Items = resultItems(foe->second.drops);
        // The index operator creates the entry at zero on the first win, so the count becomes 1
        // and the test above refuses the next challenge.
        ++state.dungeon.foesBeaten[request.FoeID];
        grant(session, state, foe->second.stamina, foe->second.drops, reply.Coins);
    }
    send(session, packetId(PktType::S2C_ChallengeFoe), reply);
    send(session, packetId(PktType::S2C_BattleQueue), battle);
    state.lastBattle = battle;
    // Experience comes after the battle for the same reason as in handleEnterDup.
    if (reply.WinFlag) {
        server().gainExperience(session, *role, reply.Exp);
    }
}

// A sweep pays like a repeated win but fights no battle: it records no stars and leaves the stored
// replay alone. The reply is prepared as a refusal, so each early exit that answers can send it as
// it stands.
void DungeonFeature::handleCleanUp(Session& session, const pkt::C2S_CleanUp& request) {
    pkt::S2C_CleanUp reply;
    reply.CleanUpType = request.CleanUpType;
    reply.Param = request.Param;
    reply.RetCode = kSweepRefused;
    Character* role = roleOf(session);
    if (role == nullptr) {
        engine::log::error("devserver: a sweep without a role; left unanswered");
        return;
    }
    // The size test also protects the reads of Param[0] and Param[1] further down.
    if (request.CleanUpType != kSweepDup || request.Param.size() < 2) {
        engine::log::info("devserver: sweep kind {} with {} parameters is not served", request.CleanUpType,
                          request.Param.size());
        send(session, packetId(PktType::S2C_CleanUp), reply);
        return;
    }
    if (sweepRetries != 0) {
        // With a count of 2, two sweeps are answered with code 10 while the count goes 2, 1, 0,
        // and the third is served. A negative count is not decremented, so it keeps answering code
        // 10. The step comes before the checks on the checkpoint and costs the role nothing.
        if (sweepRetries > 0) {
            --sweepRetries;
        }
        reply.RetCode = kSweepAgain;
        send(session, packetId(PktType::S2C_CleanUp), reply);
        return;
    }
    RoleState& state = stateOf(*role);
    DungeonRules rules = rulesFor(*role, state);
    // The parameters are text: the dungeon type first, the checkpoint id second. One that is not a
    // number gives no value and ends as an unknown checkpoint.
    const std::optional<std::uint32_t> type = decimalOf(request.Param[0]);
    const std::optional<std::uint32_t> id = decimalOf(request.Param[1]);
    const DungeonCheckpoint* checkpoint = id ? dungeonTables().checkpoint(*id) : nullptr;
    std::optional<std::string> refusal;
    // The order matters: the later conditions read the checkpoint and rely on this one having
    // ruled out null. The first reason that applies is the one shown.
    if (checkpoint == nullptr || !type || checkpoint->type != *type) {
        refusal = "关卡不存在";
    } else if (state.dungeon.of(checkpoint->id).star < 3) {
        refusal = "三星通关后才能扫荡";
    } else if (rules.attemptsLeft(*checkpoint) == 0) {
        refusal = "今日挑战次数已用完";
    } else if (state.stamina < checkpoint->stamina) {
        refusal = "体力不足";
    }
    // A refusal sends two messages: the tip with the reason, then the reply that still carries the
    // refused code.
    if (refusal) {
        refuse(session, *refusal);
        send(session, packetId(PktType::S2C_CleanUp), reply);
        return;
    }
    // A sweep requires three stars, so the checkpoint has been passed before and is paid without
    // the first-pass reward.
    const DungeonRules::WinPay pay = rules.winPay(*checkpoint, false);
    reply.RetCode = kSweepDone;
    reply.Cost = checkpoint->stamina;
    reply.Exp = pay.exp;
    reply.Bind = pay.coins;
    for (const DungeonReward& drop : pay.items) {
        reply.Reward.push_back({drop.rewardType, drop.defineId, drop.count});
    }
    // The attempt is spent before its record is sent, and the sweep reply follows the record, so
    // the client has the new count when its wait ends.
    rules.spendAttempt(*checkpoint);
    grant(session, state, checkpoint->stamina, pay.items, reply.Bind);
    send(session, packetId(PktType::S2C_DupUpdateTime), rules.attemptRecord(*checkpoint));
    send(session, packetId(PktType::S2C_CleanUp), reply);
    // The reply announces the experience; this call is what adds it to the role.
    server().gainExperience(session, *role, reply.Exp);
    countDupTask(session, checkpoint->type, 1);
}

void DungeonFeature::handleBuyTimes(Session& session, const pkt::C2S_DupBuyTimes& request) {
    const Character* role = roleOf(session);
    if (role == nullptr) {
        return;
    }
    RoleState& state = stateOf(*role);
    DungeonRules rules = rulesFor(*role, state);
    const DungeonCheckpoint* checkpoint = dungeonTables().checkpoint(request.DefineID);
    if (checkpoint == nullptr || checkpoint->type != request.Type) {
        refuse(session, "关卡不存在");
        return;
    }
    // Gives the price of the next purchase or the text of a refusal, and books nothing yet.
    const DungeonRules::Purchase purchase = rules.nextPurchase(*checkpoint);
    if (purchase.refusal) {
        refuse(session, *purchase.refusal);
        return;
    }
    // Payment comes before the attempts are added, so a role that cannot pay leaves with its
    // attempts unchanged.
    if (!charge::pay(*this, session, RewardType::liquan, purchase.cost)) {
        refuse(session, "元宝不足");
        return;
    }
    rules.buyAttempts(*checkpoint);
    send(session, packetId(PktType::S2C_DupUpdateTime), rules.attemptRecord(*checkpoint));
}

void DungeonFeature::handleCheckpointBox(Session& session, const pkt::C2S_GetCheckPointBox& request) {
    const Character* role = roleOf(session);
    if (role == nullptr) {
        return;
    }
    RoleState& state = stateOf(*role);
    const DungeonCheckpoint* checkpoint = dungeonTables().checkpoint(request.DefineID);
    // A checkpoint without a box gets the same tip as an unknown one.
    if (checkpoint == nullptr || checkpoint->type != request.Type || !checkpoint->box) {
        refuse(session, "该关卡没有宝箱");
        return;
    }
    // A reference into the role's progress, so that setting boxTaken below is what makes a second
    // request fail.
    CheckpointProgress& done = state.dungeon.checkpoints[checkpoint->id];
    if (done.star == 0) {
        refuse(session, "通关后才能领取宝箱");
        return;
    }
    if (done.boxTaken) {
        refuse(session, "宝箱已经领取");
        return;
    }
    done.boxTaken = true;
    // The zeros stand for stamina and coins: opening a box costs no stamina, and its contents come
    // from the reward list alone.
    grant(session, state, 0, checkpoint->boxReward, 0);
    send(session, packetId(PktType::S2C_GetCheckPointBox),
         pkt::S2C_GetCheckPointBox{checkpoint->type, checkpoint->id, resultItems(checkpoint->boxReward)});
}

void DungeonFeature::handleStarBox(Session& session, const pkt::C2S_DupStarEnc& request) {
    const Character* role = roleOf(session);
    if (role == nullptr) {
        return;
    }
    RoleState& state = stateOf(*role);
    const DungeonRules rules = rulesFor(*role, state);
    const DungeonChapter* chapter = dungeonTables().chapter(request.DefineID);
    // The asked star count must be exactly one of the chapter's limits. With limits of 10, 20 and
    // 30, for example, a request for 25 is refused even when the role has 30 stars.
    if (chapter == nullptr || chapter->type != request.Type ||
        std::find(chapter->starLimits.begin(), chapter->starLimits.end(), request.Star) ==
            chapter->starLimits.end()) {
        refuse(session, "没有这个星级宝箱");
        return;
    }
    if (rules.chapterInfo(*chapter).ReceivedStar < request.Star) {
        refuse(session, "星数不足");
        return;
    }
    // The insertion is both test and mark: it reports false when this limit was taken before. It
    // must stay behind the star check, because a request refused for too few stars would otherwise
    // use up the box.
    if (!state.dungeon.starBoxes[chapter->id].insert(request.Star).second) {
        refuse(session, "宝箱已经领取");
        return;
    }
    const std::vector<DungeonReward> rewards = dungeonTables().starRewards(chapter->id, request.Star);
    grant(session, state, 0, rewards, 0);
    send(session, packetId(PktType::S2C_DupStarEnc),
         pkt::S2C_DupStarEnc{chapter->id, chapter->type, request.Star, resultItems(rewards)});
}

void DungeonFeature::handleStarRank(Session& session, const pkt::C2S_DupStarRank& request) {
    const Character* self = roleOf(session);
    if (self == nullptr) {
        return;
    }
    // Adds up the stars of one dungeon type over the role's recorded checkpoints. Progress whose
    // checkpoint is not in the tables counts as 0.
    const auto starsOf = [this, &request](const RoleState& state) {
        std::uint32_t stars = 0;
        for (const auto& [id, done] : state.dungeon.checkpoints) {
            const DungeonCheckpoint* checkpoint = dungeonTables().checkpoint(id);
            stars += checkpoint != nullptr && checkpoint->type == request.Type ? done.star : 0;
        }
        return stars;
    };
    pkt::S2C_DupStarRank reply;
    reply.Type = request.Type;
    // The asker's own line is filled in even with 0 stars, while the list below leaves such roles
    // out.
    reply.Mine = {self->guid, self->name, starsOf(stateOf(*self))};
    for (Account& account : accounts().all()) {
        for (const Character& role : account.roles) {
            // Reads the state without creating one, so a role that has none yet is skipped and
            // ranking leaves no trace.
            const RoleState* state = knownStateOf(role.guid);
            // The ranking is limited to roles on the asker's server id, across all accounts.
            if (role.gsid == self->gsid && state != nullptr && starsOf(*state) > 0) {
                reply.List.push_back({role.guid, role.name, starsOf(*state)});
            }
        }
    }
    // The highest star count comes first, and equal counts keep the order in which the accounts
    // were walked: 5, 9, 5 becomes 9 followed by the two fives in their earlier order.
    std::stable_sort(
        reply.List.begin(), reply.List.end(),
        [](const pkt::StarRankPlayer& a, const pkt::StarRankPlayer& b) { return a.Star > b.Star; });
    send(session, packetId(PktType::S2C_DupStarRank), reply);
}

// A pure lookup for readers that must cope with a role without state; null means there is none.
const RoleState* DevServer::knownStateOf(const std::string& guid) const {
    const auto found = roles_.find(guid);
    return found != roles_.end() ? &found->second : nullptr;
}

// Resets the daily dungeon counts of every role with a state, connected or not, then tells the
// logged-in game sessions. The message carries no data, so the reset has to come first: whatever a
// client asks in response must already find the new day. Saving before the sends means the reset
// is stored by the time clients hear of it.
void DevServer::pushDayChange() {
    everyRoleReached_ = true;
    for (auto& [guid, state] : roles_) {
        state.dungeon.newDay();
    }
    saveState();
    for (Session* session : sessions(Side::Game)) {
        if (session->userId) {
            send(*session, packetId(PktType::S2C_DupDataNeedUpdate), pkt::S2C_DupDataNeedUpdate{});
        }
    }
}

namespace dungeon {

// Sets how many of the next sweeps, from any session, are answered with the retry code; 0 restores
// normal service and a negative count lasts until it is set again. Does nothing if the server has
// no dungeon feature.
void setSweepRetries(DevServer& server, int count) {
    if (DungeonFeature* dungeon = server.feature<DungeonFeature>()) {
        dungeon->sweepRetries = count;
    }
}

}  // namespace dungeon
}  // namespace devserver

HG_DEVSERVER_FEATURE(Dungeon, devserver::DungeonFeature);
