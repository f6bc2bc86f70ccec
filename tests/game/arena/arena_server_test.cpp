// The arena's messages against the devserver: the ladder around the player, a won challenge that swaps
// ranks and pushes the best-rank cue, a stale challenge refused, the ranking, and the server boss's record,
// fights and sort lists; and the ladder's own power, which is the top bar's also with a weapon or a developed
// set worn, fate links held, talents, awakening and destiny gained, gold promotion and deification, outfits
// worn, developed and owned, a title and badge worn and the constellation raised.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServerArena.h"
#include "devserver/DevServerDress.h"

#include "app/global/EVT.h"
#include "app/public/InventoryPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/RankedArenaPacket.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/arena/ArenaDataPool.h"
#include "app/ui/arena/ArenaMsg.h"
#include "app/ui/arena/ArenaWindowIds.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/designation/BadgeData.h"
#include "app/ui/designation/DesignationData.h"
#include "app/ui/designation/DesignationMsg.h"
#include "app/ui/dress/DressMsg.h"
#include "app/ui/knight/FormationTable.h"
#include "app/ui/knight/KnightMsg.h"

#include "support/FixtureIds.h"
#include "support/ProbeWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

class ArenaServerTest : public LoginRoadFixture {
  protected:
    void login() {
        storeAccount("hero001", "246810");
        openLogin();
        ASSERT_TRUE(accountQueried());
        ASSERT_TRUE(client.tap("//Button_login"));
        ASSERT_TRUE(inMainScene());
        ASSERT_TRUE(waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); }))
            << "the burst's replies";
        // The battle that follows a played challenge is not this suite's business here.
        probeWindow(eUI::UI_BATTLE_BEFORE_ANIM);
        probeWindow(eUI::UI_ArenaLookDownServiceRankUI);
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                          tips.push_back(client.text("//Text_1"));
                                      }
                                  }),
                                  this);
    }
    // Logs in with the role at `level`: the server's state of the role after, or null.
    devserver::RoleState* logInAt(std::uint32_t level) {
        devserver::Account* account = server.accounts().byName("hero001");
        if (account == nullptr || account->roleOn(1) == nullptr) {
            return nullptr;
        }
        account->roleOn(1)->level = level;
        login();
        return server.roleState(*server.latestSession(devserver::Side::Game));
    }
    // Puts a hero or piece into a lineup slot by the client's message; false when it does not arrive there.
    bool place(int position, int slot, const std::string& uuid) {
        KnightMsg::SendC2S_FormationOperatePacket("up", position, slot, uuid);
        return waitFor([&] { return FormationTable::get().uuidAt(position, slot) == uuid; });
    }
    // Gives the role the red 紫霞仙子 at level 1 beside the fixture's heroes ("role-1-1001-partner-2" once
    // logged in).
    pkt::InventoryPartner& holdSecondHero() {
        pkt::InventoryPartner second{};
        second.defineid = 21002;
        second.uuid = "partner-2";
        second.level = 1;
        return server.characterTemplate().partners.emplace_back(second);
    }
    void TearDown() override { EventManager::removeObjectAllFunc(EVT::UI_SHOW, this); }
    ArenaDataPool& pool() { return ArenaDataPool::get(); }
    bool fetchList() {
        const std::size_t before = server.countReceived(packetId(PktType::C2S_ArenaPlayerList));
        ArenaMsg::sendGetArenaListEvent();
        return waitFor([&] {
            return static_cast<std::size_t>(server.countReceived(packetId(PktType::C2S_ArenaPlayerList))) >
                       before &&
                   !client.isShown(eUI::UI_WAITINGLAYER);
        });
    }
    // A step that raised the top bar's power from `before` shows the same figure on the ladder.
    void expectCountedAlike(std::int64_t before, const std::string& name) {
        ASSERT_GT(FormationRuntimeMgr::get().getZDL(), before) << name << " counts on the top bar";
        EXPECT_EQ(ownPower(), static_cast<double>(FormationRuntimeMgr::get().getZDL())) << name;
    }
    // The role's own entry of the ladder, fetched anew.
    std::optional<double> ownPower() {
        if (!fetchList()) {
            return std::nullopt;
        }
        const std::string guid = server.roleOf(*server.latestSession(devserver::Side::Game))->guid;
        for (const ArenaObject& entry : pool().getObjectList()) {
            if (entry.guid == guid) {
                return entry.fight;
            }
        }
        return std::nullopt;
    }
    const ArenaObject* entryRanked(std::uint32_t rank) {
        for (const ArenaObject& entry : pool().getObjectList()) {
            if (entry.rank == rank) {
                return &entry;
            }
        }
        return nullptr;
    }
};

TEST_F(ArenaServerTest, AWonChallengeOfTheRowAboveSwapsRanksAndPushesTheBestRankCue) {
    login();
    ASSERT_TRUE(fetchList());
    ASSERT_EQ(pool().getObjectList().size(), 22u);
    EXPECT_EQ(pool().getDataInfo().myCount, 120u);
    EXPECT_EQ(pool().getDataInfo().fightCost, 2);
    const ArenaObject* above = entryRanked(80);
    ASSERT_NE(above, nullptr) << "the nearest better rank is a third above";
    EXPECT_TRUE(above->isRobot);

    pool().saveTarObject(*above);
    ArenaMsg::sendArenaBattleEvent(above->guid, above->isRobot, false);
    ASSERT_TRUE(waitFor([this] {
        return pool().getCurInfo().has_value() && client.isOpen(eUI::UI_BATTLE_BEFORE_ANIM);
    })) << "the result, the cue, then the battle";
    ASSERT_TRUE(pool().getBattleInfo().result.has_value());
    EXPECT_EQ(pool().getBattleInfo().result->WinFlag, 1u);
    EXPECT_EQ(pool().getBattleInfo().result->PostRank, 80u);
    EXPECT_EQ(pool().getCurInfo()->OrgHighestRank, 120u);
    EXPECT_EQ(pool().getCurInfo()->NewHighestRank, 80u);
    ASSERT_TRUE(waitFor([this] { return pool().getDataInfo().maxCount == 80; })) << "the best rank attribute";

    ASSERT_TRUE(fetchList());
    EXPECT_EQ(pool().getDataInfo().myCount, 80u);
    ASSERT_NE(entryRanked(80), nullptr);
    EXPECT_EQ(entryRanked(80)->guid, PlayerData::get().guid);
    ArenaMsg::sendGetRankingListEvent();
    ASSERT_TRUE(waitFor([this] { return pool().getRankingList().size() == 50; }));
}

TEST_F(ArenaServerTest, AChallengeOutsideTheListSentIsRefusedAndTheListFetchedAgain) {
    login();
    ASSERT_TRUE(fetchList());
    const std::size_t lists =
        static_cast<std::size_t>(server.countReceived(packetId(PktType::C2S_ArenaPlayerList)));
    ArenaMsg::sendArenaBattleEvent("arena-robot-2000", true, false);
    ASSERT_TRUE(waitFor([&] {
        return static_cast<std::size_t>(server.countReceived(packetId(PktType::C2S_ArenaPlayerList))) >
                   lists &&
               !client.isShown(eUI::UI_WAITINGLAYER);
    }));
    EXPECT_TRUE(tipShown("排名差距太大了, 将刷新列表"));
    EXPECT_FALSE(pool().getBattleInfo().result.has_value());
}

TEST_F(ArenaServerTest, TheRankingAndTheOwnRank) {
    login();
    ArenaMsg::sendGetRankingListEvent();
    ASSERT_TRUE(waitFor([this] { return pool().getRankingList().size() == 50; }));
    EXPECT_EQ(pool().getRankingList()[0].rank, 1u);
    EXPECT_FALSE(pool().getRankingList()[0].rewards.empty());
    ArenaMsg::sendGetArenaRankEvent();
    ASSERT_TRUE(waitFor([this] { return pool().getDataInfo().myCount == 120; }));
}

TEST_F(ArenaServerTest, TheLaddersOwnPowerIsTheTopBarsWithAWornWeaponAlsoAfterANewLogin) {
    login();
    ASSERT_EQ(ownPower(), static_cast<double>(FormationRuntimeMgr::get().getZDL())) << "bare";
    const std::int64_t bare = FormationRuntimeMgr::get().getZDL();
    KnightMsg::SendC2S_FormationOperatePacket("up", 1, FormationPosType::weapon, kFixtureWeapon);
    ASSERT_TRUE(
        waitFor([] { return FormationTable::get().uuidAt(1, FormationPosType::weapon) == kFixtureWeapon; }));
    ASSERT_TRUE(idle());
    const std::int64_t worn = FormationRuntimeMgr::get().getZDL();
    ASSERT_GT(worn, bare) << "the weapon counts on the top bar";
    EXPECT_EQ(ownPower(), static_cast<double>(worn)) << "with the weapon";

    ASSERT_NE(logInToMainCity(), nullptr);
    ASSERT_EQ(FormationRuntimeMgr::get().getZDL(), worn) << "the weapon stays worn";
    EXPECT_EQ(ownPower(), static_cast<double>(worn)) << "after a new login";
}

// The whole set worn and developed: strengthen past a master's need, refine past a refine skill, one
// forging level, a quenched jewel and a star on the way to the second; the set's tiers, the masters, the
// skills, the jewels and the stars count on both sides alike.
TEST_F(ArenaServerTest, TheLaddersOwnPowerIsTheTopBarsWithADevelopedSetWorn) {
    devserver::Account* account = server.accounts().byName("hero001");
    ASSERT_TRUE(account != nullptr && account->roleOn(1) != nullptr);
    const devserver::Character& role = *account->roleOn(1);
    struct Piece {
        std::uint32_t defineid;
        const char* uuid;
        int slot;
    };
    const std::vector<Piece> set{{10001, "weapon-1", FormationPosType::weapon},
                                 {10002, "body-1", FormationPosType::body},
                                 {10003, "head-1", FormationPosType::head},
                                 {10004, "gridle-1", FormationPosType::gridle}};
    for (const Piece& piece : set) {
        if (piece.defineid != 10001) {
            pkt::InventoryEquipment held{};
            held.defineid = piece.defineid;
            held.uuid = piece.uuid;
            held.level = 1;
            server.characterTemplate().equipment.push_back(held);
        }
    }
    for (auto& [uuid, held] : server.developedEquipmentOf(role)) {
        held.level = 12;
        held.jllevel = 2;
        held.djlevel = 1;
        held.jewel.upgradelevel = 1;
        held.jewel.quenchlevel = 2;
        held.jewel.quenchcount = 1;
        held.exdata = {{1, 50, 0, 0}};
    }
    login();
    for (const Piece& piece : set) {
        const std::string uuid = role.guid + "-" + piece.uuid;
        KnightMsg::SendC2S_FormationOperatePacket("up", 1, piece.slot, uuid);
        ASSERT_TRUE(waitFor([&] { return FormationTable::get().uuidAt(1, piece.slot) == uuid; })) << uuid;
    }
    ASSERT_TRUE(idle());
    ASSERT_NE(FormationRuntimeMgr::get().getPartnerHadTaoZhuang(1, 1), nullptr) << "the set is active";
    EXPECT_EQ(ownPower(), static_cast<double>(FormationRuntimeMgr::get().getZDL()));
}

// 青云剑客 links with 紫霞仙子 standing in the lineup and with 玄铁剑 worn: each link, once it holds on the
// top bar, counts on the ladder alike.
TEST_F(ArenaServerTest, TheLaddersOwnPowerIsTheTopBarsWithAFateLinkHeld) {
    struct Placed {
        int position;
        int slot;
        std::string uuid;
    };
    struct Case {
        const char* name;
        std::vector<Placed> placed;
        std::int64_t fate;
    };
    const std::string partner = "role-1-1001-partner-2";
    const std::vector<Case> cases{
        {"partners",
         {{2, FormationPosType::partner, kFixtureHero}, {3, FormationPosType::partner, partner}},
         1},
        {"equipment",
         {{2, FormationPosType::partner, kFixtureHero}, {2, FormationPosType::weapon, kFixtureWeapon}},
         2},
    };
    holdSecondHero().tmlevel = 1;
    ASSERT_NE(logInAt(3), nullptr);
    for (const Case& c : cases) {
        for (int position = 2; position <= 3; ++position) {
            for (const int slot : {FormationPosType::weapon, FormationPosType::partner}) {
                const std::string held = FormationTable::get().uuidAt(position, slot);
                if (!held.empty()) {
                    KnightMsg::SendC2S_FormationOperatePacket("down", position, slot, held);
                    ASSERT_TRUE(waitFor([&] { return FormationTable::get().uuidAt(position, slot).empty(); }))
                        << c.name;
                }
            }
        }
        for (const Placed& placed : c.placed) {
            ASSERT_TRUE(place(placed.position, placed.slot, placed.uuid)) << c.name << " " << placed.uuid;
        }
        ASSERT_TRUE(idle());
        const std::vector<std::int64_t>& held = FormationRuntimeMgr::get().getPartnerHadYuanFen(2);
        ASSERT_EQ(held, std::vector<std::int64_t>{c.fate}) << c.name << ": the link holds on the top bar";
        EXPECT_EQ(ownPower(), static_cast<double>(FormationRuntimeMgr::get().getZDL())) << c.name;
    }
}

// 青云剑客 beside the main hero takes its third breakthrough, which opens a talent for itself, one for the
// whole lineup and one for its camp, then an awakening level that reaches a milestone, then a destiny level
// in four blessings: each step, once the top bar shows it, counts on the ladder alike.
TEST_F(ArenaServerTest, TheLaddersOwnPowerIsTheTopBarsWithTalentsAwakeningAndDestiny) {
    struct Case {
        const char* name;
        void (*send)(const std::string& uuid);
        bool (*reached)(const bag::HeroRecord& hero);
    };
    const std::vector<Case> cases{
        {"a breakthrough", &sendMsg_PartnerTupo,
         [](const bag::HeroRecord& hero) { return hero.data.tplevel == 3; }},
        {"an awakening", &sendMsg_PartnerJuexing,
         [](const bag::HeroRecord& hero) { return hero.data.jxlevel == 10; }},
        {"a destiny level", [](const std::string& uuid) { sendMsg_PartnerTianming(uuid, "1"); },
         [](const bag::HeroRecord& hero) { return hero.data.tmlevel == 2; }},
    };
    pkt::InventoryPartner& held = server.characterTemplate().partners.front();
    held.level = 30;
    held.tplevel = 2;
    held.jxlevel = 9;
    held.jxitems = {1, 1, 1, 1};
    held.atkjx = 40;
    held.maxhpjx = 300;
    held.tmlevel = 1;
    devserver::RoleState* state = logInAt(30);
    ASSERT_NE(state, nullptr);
    state->items[40005] = 300;
    state->items[40012] = 4;
    state->money[RewardType::bind] = 30000;
    ASSERT_TRUE(place(2, FormationPosType::partner, kFixtureHero));
    ASSERT_TRUE(idle());
    EXPECT_EQ(ownPower(), static_cast<double>(FormationRuntimeMgr::get().getZDL())) << "before";
    for (const Case& c : cases) {
        const std::int64_t before = FormationRuntimeMgr::get().getZDL();
        const auto reached = [&] {
            const bag::HeroPtr& hero = FormationRuntimeMgr::get().position(2).partner;
            return hero && c.reached(*hero);
        };
        for (int sent = 0; sent < 4 && !reached(); ++sent) {
            c.send(kFixtureHero);
            ASSERT_TRUE(idle()) << c.name;
        }
        ASSERT_TRUE(waitFor(reached)) << c.name;
        ASSERT_TRUE(idle());
        ASSERT_NO_FATAL_FAILURE(expectCountedAlike(before, c.name));
    }
}

// 青云剑客 and the red 紫霞仙子 beside the main hero are gold-promoted; then 青云剑客 takes a first
// deification step, then steps up to the fourth, a major one whose growth stands in for its own, and the red
// hero, which runs on the upper half of the ladder, takes four: each, once the top bar shows it, counts on
// the ladder alike.
TEST_F(ArenaServerTest, TheLaddersOwnPowerIsTheTopBarsWithGoldPromotionAndDeification) {
    const std::string red = "role-1-1001-partner-2";
    struct Case {
        const char* name;
        int position;
        std::int64_t fslevel;
    };
    const std::vector<Case> cases{
        {"a first step", 2, 1},
        {"a major step", 2, 4},
        {"a red hero's major step", 3, 4},
    };
    pkt::InventoryPartner& held = server.characterTemplate().partners.front();
    held.level = 30;
    held.jinjiang = 1;
    pkt::InventoryPartner& second = holdSecondHero();
    second.level = 30;
    second.jinjiang = 1;
    ASSERT_NE(logInAt(30), nullptr);
    ASSERT_TRUE(place(2, FormationPosType::partner, kFixtureHero));
    ASSERT_TRUE(place(3, FormationPosType::partner, red));
    ASSERT_TRUE(idle());
    EXPECT_EQ(ownPower(), static_cast<double>(FormationRuntimeMgr::get().getZDL())) << "gold-promoted";
    for (const Case& c : cases) {
        const std::int64_t before = FormationRuntimeMgr::get().getZDL();
        const auto reached = [&] {
            const bag::HeroPtr& hero = FormationRuntimeMgr::get().position(c.position).partner;
            return hero && hero->data.fslevel == c.fslevel;
        };
        for (int sent = 0; sent < 4 && !reached(); ++sent) {
            sendMsg_PartnerFengShen(c.position == 2 ? kFixtureHero : red);
            ASSERT_TRUE(idle()) << c.name;
        }
        ASSERT_TRUE(waitFor(reached)) << c.name;
        ASSERT_TRUE(idle());
        ASSERT_NO_FATAL_FAILURE(expectCountedAlike(before, c.name));
    }
}

// The main hero, with 青云剑客 beside it, wears the orange 流云衣, strengthens it and breaks it through; then
// the role gains 烈焰袍, the second outfit of the set, which counts though it is not worn. Each, once the top
// bar shows it, counts on the ladder alike.
TEST_F(ArenaServerTest, TheLaddersOwnPowerIsTheTopBarsWithOutfits) {
    static constexpr std::uint32_t kWorn = 1;
    static constexpr std::uint32_t kSecond = 2;
    struct Case {
        const char* name;
        std::function<void()> send;
        std::function<bool(const DressState&)> shown;
        bool relog = false;  // the top bar takes outfit levels and gained outfits from the next full lineup
    };
    const std::vector<Case> cases{
        {"worn", [] { DressMsg::SendC2S_FormationUpDressPacket(kWorn); },
         [](const DressState& dress) { return dress.useone == kWorn; }},
        {"strengthened", [] { DressMsg::SendCS_FormationQhDress(kWorn); },
         [](const DressState& dress) {
             return dress.qianghua.contains(kWorn) && dress.qianghua.at(kWorn) == 2;
         },
         true},
        {"broken through", [] { DressMsg::SendCS_FormationTupoDress(kWorn); },
         [](const DressState& dress) { return dress.tupo.contains(kWorn) && dress.tupo.at(kWorn) == 1; },
         true},
        {"a set of two", [this] { ASSERT_TRUE(devserver::dress::giveOutfit(server, kSecond)); },
         [](const DressState& dress) { return dress.hadlist.size() == 2; }, true},
    };
    devserver::RoleState* state = logInAt(30);
    ASSERT_NE(state, nullptr);
    state->items[40063] = 20;
    state->money[RewardType::bind] = 50000;
    ASSERT_TRUE(place(2, FormationPosType::partner, kFixtureHero));
    ASSERT_TRUE(devserver::dress::giveOutfit(server, kWorn));
    ASSERT_TRUE(waitFor([] { return FormationRuntimeMgr::get().dress().hadlist.size() == 1; }));
    ASSERT_TRUE(idle());
    for (const Case& c : cases) {
        const std::int64_t before = FormationRuntimeMgr::get().getZDL();
        c.send();
        ASSERT_TRUE(idle()) << c.name;
        if (c.relog) {
            ASSERT_NE(logInToMainCity(), nullptr) << c.name;
        }
        ASSERT_TRUE(waitFor([&] { return c.shown(FormationRuntimeMgr::get().dress()); })) << c.name;
        ASSERT_TRUE(idle());
        ASSERT_NO_FATAL_FAILURE(expectCountedAlike(before, c.name));
    }
}

// The main hero wears a title with 青云剑客 beside it: the title counts whole for the main hero, and once a
// badge is worn for the other hero by the badge's factor; then two constellation levels, the second on top of
// the first, raise both.
// Each, once the top bar shows it, counts on the ladder alike.
TEST_F(ArenaServerTest, TheLaddersOwnPowerIsTheTopBarsWithATitleABadgeAndTheConstellation) {
    static constexpr std::uint32_t kTitle = 1002;
    static constexpr std::uint32_t kBadge = 2;
    struct Case {
        const char* name;
        std::vector<std::function<void()>> sends;
        std::function<bool()> shown;
    };
    const std::vector<Case> cases{
        {"a title",
         {[] { DesignationMsg::SendC2S_TitleOperate(kTitle, TitleOperate::Activate); },
          [] { DesignationMsg::SendC2S_TitleOperate(kTitle, TitleOperate::Wear); }},
         [] { return DesignationData::get().getCurTitleID() == kTitle; }},
        {"a badge",
         {[] { BadgeData::send_C2S_BadgeOperate(BadgeData::OP_ACTIVE, kBadge); },
          [] { BadgeData::send_C2S_BadgeOperate(BadgeData::OP_USE, kBadge); }},
         [] { return BadgeData::get().getActiveBadge() == std::optional<std::int64_t>(kBadge); }},
        {"two constellation levels",
         {[] { KnightMsg::SendC2S_ForamtionUpSGZPacket(0, 0); },
          [] { KnightMsg::SendC2S_ForamtionUpSGZPacket(1, 0); }},
         [] { return FormationRuntimeMgr::get().constellationLevel() == 2; }},
    };
    devserver::RoleState* state = logInAt(2);
    ASSERT_NE(state, nullptr);
    state->items[42058] = 1;
    state->items[40001] = 6;
    ASSERT_TRUE(place(2, FormationPosType::partner, kFixtureHero));
    ASSERT_TRUE(idle());
    for (const Case& c : cases) {
        const std::int64_t before = FormationRuntimeMgr::get().getZDL();
        for (const auto& send : c.sends) {
            send();
            ASSERT_TRUE(idle()) << c.name;
        }
        ASSERT_TRUE(waitFor(c.shown)) << c.name;
        ASSERT_TRUE(idle());
        ASSERT_NO_FATAL_FAILURE(expectCountedAlike(before, c.name));
    }
}

TEST_F(ArenaServerTest, TheBossLosesALifeAndRests) {
    login();
    ArenaMsg::sendLookDownServiceOpen();
    ASSERT_TRUE(waitFor([this] { return pool().getIsOpen(); }));
    ArenaMsg::sendLookDownServiceMain();
    ASSERT_TRUE(waitFor([this] { return pool().getLookDownData().has_value(); }));
    EXPECT_EQ(pool().getLookDownData()->CurrentHp, 1000000);
    EXPECT_EQ(pool().getLookDownData()->lifeNum, 3u);

    // Six fights of 150000.6 take the first life (900003.6 of 1000000) and a seventh ends it.
    for (int fight = 1; fight <= 7; ++fight) {
        ArenaMsg::sendLookDownServiceFight();
        ASSERT_TRUE(waitFor([&] {
            return pool().getLookDownData()->Time == fight && !client.isShown(eUI::UI_WAITINGLAYER);
        })) << "fight "
            << fight;
    }
    EXPECT_EQ(pool().getHurtData(), 150000);
    EXPECT_EQ(pool().getLookDownData()->lifeNum, 2u);
    EXPECT_EQ(pool().getLookDownData()->CurrentHp, 1000000);
    EXPECT_GT(pool().getCanTime(), 0u) << "a lost life rests the boss";
    EXPECT_EQ(pool().getLookDownData()->Rank, 1u) << "1050004 beats the fixture's rivals";

    ArenaMsg::sendLookDownServiceSort();
    ASSERT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_ArenaLookDownServiceRankUI); }));
    ASSERT_EQ(pool().getSortList().size(), 3u);
    EXPECT_EQ(pool().getSortList()[0].playerid, PlayerData::get().guid);
    EXPECT_EQ(pool().getSortLuckList().size(), 1u);

    ArenaMsg::sendLookDownServiceFight();
    ASSERT_TRUE(waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); }));
    EXPECT_EQ(pool().getLookDownData()->Time, 7u) << "a resting boss takes no fight";
}

}  // namespace
