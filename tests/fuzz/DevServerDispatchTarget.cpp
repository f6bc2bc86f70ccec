/*
 * Sends fuzz records as requests into the dispatch of one long-lived devserver and holds each one
 * against limits on time, stored rows and the role's holdings. The entry function passes the input
 * to a static harness, which turns each record into a frame, finds the session it is meant for and
 * takes measurements around the delivery. Server, store and both connections carry over from one
 * input to the next, so a session that a request ended is replaced before the next record needs
 * it.
 */
#include "fuzz/FuzzTargets.h"
#include "fuzz/SchemaDecoders.h"

#include "devserver/HostileChecks.h"
#include "devserver/WireClient.h"
#include "support/TempStore.h"

#include "engine/base/Crash.h"
#include "engine/base/Log.h"

#include <fmt/format.h>

#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {
namespace {

using Clock = std::chrono::steady_clock;

// A handler that takes longer than this holds every other player's answers.
constexpr std::chrono::seconds kHandlerBudget{1};
// Holdings are read under this id, so it has to name the role that enterFixtureAccount brings in.
constexpr const char* kRoleGuid = "role-1-1001";

// One server for the whole run, with its store, and two game connections on it: one that never logged in and
// one of the fixture's role. The frames go straight into the server's dispatch; the connections only take
// the answers away.
class Harness {
  public:
    Harness() {
        engine::log::setDebugLevel(0);
        std::map<std::string_view, const SchemaDecoder*> byName;
        for (const SchemaDecoder& decoder : schemaDecoders()) {
            byName.emplace(decoder.name, &decoder);
        }
        for (const hostile::Route& route : hostile::requestRoutes()) {
            const auto decoder = byName.find(route.schema->name);
            if (decoder == byName.end()) {
                fail(fmt::format("no schema decoder for {}", route.schema->name));
            }
            // routes_ and shapes_ grow together: one index gives a request and the function that
            // builds its payload, so neither may be filtered or sorted alone.
            routes_.push_back(route);
            shapes_.push_back(decoder->second->shape);
        }
        if (!server_.start()) {
            fail("the devserver does not start");
        }
        anonymous_ = std::make_unique<WireClient>(server_);
        if (!anonymous_->connect(server_.gamePort())) {
            fail("no game connection");
        }
        enterRole();
        engine::setCrashHandler([](const std::string& message, const std::string& trace) {
            fail(fmt::format("an exception left a handler: {}\n{}", message, trace));
        });
    }

    void run(const std::uint8_t* data, std::size_t size) {
        forEachRecord(data, size, [&](unsigned choice, std::span<const std::uint8_t> payload) {
            // With 10 routes, choice 0xC005 gives index 5, the role's session (bit 15) and the
            // payload unchanged (bit 14); 0x0005 gives the same route before login, with a payload
            // shaped from the bytes.
            const std::size_t index = (choice & 0x3FFF) % routes_.size();
            const hostile::Route& route = routes_[index];
            if (hostile::kKnownFaultsNotSent.contains(route.name)) {
                return;
            }
            const bool withRole = (choice & 0x8000) != 0;
            engine::net::Frame frame;
            frame.typeId = route.id;
            frame.payload = (choice & 0x4000) != 0 ? std::vector(payload.begin(), payload.end())
                                                   : shapes_[index](payload);
            deliver(withRole, route, frame);
        });
        // The answers leave, so that nothing piles up on either side.
        for (WireClient* client : {anonymous_.get(), player_.get()}) {
            client->pump([] { return true; });
            client->clear();
        }
    }

    const std::vector<hostile::Route>& routes() const { return routes_; }

  private:
    void enterRole() {
        // Also runs in the middle of an input, when the role's session has gone. The login's own
        // answers are cleared, so they do not mix with those of the fuzzed requests.
        player_ = std::make_unique<WireClient>(server_);
        if (!enterFixtureAccount(server_, *player_)) {
            fail("the fixture's role does not enter");
        }
        player_->clear();
    }

    // The game session with a role, or the one without.
    devserver::Session* session(bool withRole) {
        // Matches on the server's view of the session, not on which client opened it: a session
        // that gains or loses its role counts on the other side from then on.
        for (devserver::Session* session : server_.sessions(devserver::Side::Game)) {
            if ((server_.roleOf(*session) != nullptr) == withRole) {
                return session;
            }
        }
        return nullptr;
    }

    void deliver(bool withRole, const hostile::Route& route, const engine::net::Frame& frame) {
        devserver::Session* target = session(withRole);
        // A connection the server ended (it may, on a request it refuses) starts again.
        if (target == nullptr) {
            if (withRole) {
                enterRole();
            } else {
                anonymous_ = std::make_unique<WireClient>(server_);
                // The result is not looked at here; a failed connect shows as a missing session in
                // the second lookup.
                anonymous_->connect(server_.gamePort());
            }
            target = session(withRole);
            if (target == nullptr) {
                fail(fmt::format("no game session {} a role after a reconnect",
                                 withRole ? "with" : "without"));
            }
        }
        // Both snapshots are taken after any reconnect, so that what a new login changes is not
        // blamed on the request, and before the clock starts, so that their cost is not counted as
        // the handler's.
        const hostile::StoreStamp rows = hostile::storeStamp(store_.path());
        const hostile::Holdings before = hostile::holdingsOf(server_, kRoleGuid);
        const auto start = Clock::now();
        server_.deliver(*target, frame);
        const auto took = Clock::now() - start;
        const std::string what = fmt::format("{} ({})", route.name, withRole ? "a role's" : "before login");
        if (took > kHandlerBudget) {
            fail(fmt::format("{} took {} ms", what,
                             std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
        }
        // The login road may make an account before any role.
        if (!withRole && !devserver::DevServer::beforeRole(route.id) &&
            hostile::storeStamp(store_.path()) != rows) {
            fail(fmt::format("{}: a row was written for a session with no role", what));
        }
        // Rows may change for a session with a role, so here the holdings are compared instead; an
        // empty string means nothing rose without a grant.
        if (withRole && !hostile::kKnownRisesWithoutGrant.contains(route.name)) {
            if (const std::string rises =
                    hostile::risesWithoutGrant(before, hostile::holdingsOf(server_, kRoleGuid));
                !rises.empty()) {
                fail(fmt::format("{}: with no grant {}", what, rises));
            }
        }
    }

    // The order of these members matters: server_ is built from store_'s options, and destruction
    // runs backwards, so the clients go first, then the server, then the store.
    TempStore store_;
    devserver::DevServer server_{store_.options()};
    std::unique_ptr<WireClient> anonymous_;
    std::unique_ptr<WireClient> player_;
    std::vector<hostile::Route> routes_;
    std::vector<std::vector<std::uint8_t> (*)(std::span<const std::uint8_t>)> shapes_;
};

Harness& harness() {
    // Built on the first call, so starting the server and logging in are paid for once per
    // process.
    static Harness instance;
    return instance;
}

}  // namespace

int devServerDispatch(const std::uint8_t* data, std::size_t size) {
    harness().run(data, size);
    return 0;
}

// Asking for the count builds the harness too, and so starts the server if no input has run yet.
std::size_t devServerDispatchRoutes() {
    return harness().routes().size();
}

}  // namespace fuzz
