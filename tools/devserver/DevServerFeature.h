#pragma once

// How a feature file of the devserver adds its answers. Each DevServer<Name>.cpp defines one Feature and
// links it with HG_DEVSERVER_FEATURE(Name, Class); every server made afterwards makes one object of it, which
// lives as long as the server, and calls its add(). No other file names the feature: the server walks the
// linked list. What a feature's answers change is kept in featureState<S>() or roleFeatureState<S>(), which
// the server stores across restarts; the feature object holds only what it reads from tables and fixtures.
//
// The library is shared, so no feature file is left out at link time; in case it ever becomes a static
// one, start() also checks that every DevServer<Name>.cpp the build globbed linked its feature.

#include "devserver/DevServer.h"

#include "app/public/LineupPacket.h"
#include "app/public/PacketEnum.h"

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace devserver {

// A feature's answers on one server. The members below forward to the server, so that an add() and its
// handlers read like the server's own code; `*this` converts to the server for the helpers that take one.
class Feature {
  public:
    explicit Feature(DevServer& server) : server_(server) {}
    virtual ~Feature() = default;
    Feature(const Feature&) = delete;
    Feature& operator=(const Feature&) = delete;

    // Adds the routes, claims and main-scene pushes; called once, when the server is made.
    virtual void add() = 0;
    // Loads what the feature needs from the fixtures and tables; false (logged) fails the server's start.
    virtual bool start() { return true; }

    DevServer& server() const { return server_; }
    operator DevServer&() const { return server_; }

  protected:
    using Handler = DevServer::Handler;
    using Claim = DevServer::Claim;

    template <engine::net::Schema S>
    void builtIn(std::uint16_t typeId, std::function<void(Session&, const S&)> handler) const {
        server_.builtIn<S>(typeId, std::move(handler));
    }
    void addRoute(std::uint16_t typeId, Handler handler) const {
        server_.addRoute(typeId, std::move(handler));
    }
    void takeQuietly(std::uint16_t typeId) const { server_.takeQuietly(typeId); }
    template <engine::net::Schema S>
    void claim(std::uint16_t typeId, std::function<bool(Session&, const S&)> claim) const {
        server_.claim<S>(typeId, std::move(claim));
    }
    // Requests of schema S answered by a named handler of the feature F (`&F::handleX`), so that a long
    // feature's add() only lists its handlers.
    template <class F, engine::net::Schema S>
    void answer(PacketId type, void (F::*handle)(Session&, const S&)) {
        builtIn<S>(packetId(type),
                   [feature = static_cast<F*>(this), handle](Session& session, const S& request) {
                       (feature->*handle)(session, request);
                   });
    }
    void pushAtEnterMain(DevServer::EnterMainPush push) const { server_.pushAtEnterMain(std::move(push)); }
    template <class S>
    S& featureState() const {
        return server_.featureState<S>();
    }
    template <class S>
    S& roleFeatureState(const Character& role) const {
        return server_.roleFeatureState<S>(role);
    }
    // The role's state of S on the session; null without a role.
    template <class S>
    S* roleFeatureState(const Session& session) const {
        const Character* role = server_.roleOf(session);
        return role != nullptr ? &server_.roleFeatureState<S>(*role) : nullptr;
    }

    template <engine::net::Schema S>
    bool send(const Session& session, std::uint16_t typeId, const S& msg) const {
        return server_.send(session, typeId, msg);
    }
    template <engine::net::Schema S>
    bool push(std::uint16_t typeId, const S& msg) const {
        return server_.push(typeId, msg);
    }
    bool pushZero(Session& session, std::uint16_t typeId) const { return server_.pushZero(session, typeId); }
    std::vector<Session*> sessions(Side side) const { return server_.sessions(side); }
    Session* latestSession(std::optional<Side> side = std::nullopt) const {
        return server_.latestSession(side);
    }

    AccountStore& accounts() const { return server_.accounts(); }
    CharacterTemplate& characterTemplate() const { return server_.characterTemplate(); }
    const Options& options() const { return server_.options(); }
    const std::string& fixturesFolder() const { return server_.fixturesFolder(); }
    std::string dataFolder() const { return server_.dataFolder(); }
    const DungeonTables& dungeonTables() const { return server_.dungeonTables(); }
    const LineupTables& lineupTables() const { return server_.lineupTables(); }
    void answerSortData(std::int32_t index, DevServer::SortAnswer answer) const {
        server_.answerSortData(index, std::move(answer));
    }

    Character* roleOf(const Session& session) const { return server_.roleOf(session); }
    RoleState* roleState(const Session& session) const { return server_.roleState(session); }
    RoleState& stateOf(const Character& role) const { return server_.stateOf(role); }
    const RoleState* knownStateOf(const std::string& guid) const { return server_.knownStateOf(guid); }
    void grant(Session& session, RoleState& state, std::uint32_t staminaSpent,
               const std::vector<DungeonReward>& rewards, double coins) const {
        server_.grant(session, state, staminaSpent, rewards, coins);
    }
    void refuse(Session& session, const std::string& text) const { server_.refuse(session, text); }
    DungeonRules rulesFor(const Character& role, RoleState& state) const {
        return server_.rulesFor(role, state);
    }
    pkt::SC_BattleReply battleFor(const Character& role) const { return server_.battleFor(role); }
    std::vector<pkt::InventoryPartner> heroesOf(const Character& role) const {
        return server_.heroesOf(role);
    }
    std::vector<pkt::InventoryEquipment> equipmentOf(const Character& role) const {
        return server_.equipmentOf(role);
    }
    std::map<std::string, pkt::InventoryPartner>& growthHeroesOf(const Character& role) const {
        return server_.growthHeroesOf(role);
    }
    std::map<std::string, pkt::InventoryEquipment>& developedEquipmentOf(const Character& role) const {
        return server_.developedEquipmentOf(role);
    }
    pkt::InventoryPartner* grownHero(const Character& role, const std::string& uuid) const {
        return server_.grownHero(role, uuid);
    }
    void sendHeroUpdate(Session& session, const pkt::InventoryPartner& hero,
                        const std::string& operate) const {
        server_.sendHeroUpdate(session, hero, operate);
    }
    LineupState& lineupOf(const Character& role) const { return server_.lineupOf(role); }
    pkt::FormationPartnerPacket formationOf(const Character& role) const { return server_.formationOf(role); }
    std::uint32_t atlasNeed(std::uint32_t camp, std::uint32_t color) const {
        return server_.atlasNeed(camp, color);
    }
    bool pushItems(const std::map<std::uint32_t, std::uint32_t>& added) const {
        return server_.pushItems(added);
    }
    bool pushLevelUp(std::uint32_t level) const { return server_.pushLevelUp(level); }
    void answerLoginEvent(const std::string& event, DevServer::LoginEvent answer) const {
        server_.answerLoginEvent(event, std::move(answer));
    }
    std::vector<pkt::ChargeGoods>& chargeGoods() const { return server_.chargeGoodsList(); }

  private:
    DevServer& server_;
};

// The features linked into the program, in the order their files were initialised.
struct LinkedFeature {
    std::string_view name;
    DevServer::FeatureMaker make = nullptr;
};
const std::vector<LinkedFeature>& linkedFeatures();
bool linkFeature(std::string_view name, DevServer::FeatureMaker make);

template <class F>
std::unique_ptr<Feature> makeFeature(DevServer& server) {
    return std::make_unique<F>(server);
}

}  // namespace devserver

// At namespace scope of the feature's file, after the class; the name is the file's DevServer<Name>.
#define HG_DEVSERVER_FEATURE(name, type)                          \
    [[maybe_unused]] static const bool hgDevServerFeature##name = \
        ::devserver::linkFeature(#name, &::devserver::makeFeature<type>)
