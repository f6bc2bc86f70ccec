/*
 * Checks how EventManager stores handlers per event and owner, how a send runs through them and
 * how typed arguments reach them. The bus is static and shared, so handlers registered in a test
 * stay until they are removed or the bus is reset. A send calls the handlers at once in the
 * sender's own call, whereas a posted event waits in a queue until heartbeat. Most tests let
 * handlers append to a local list and compare its exact content, which covers order as well as
 * number of calls.
 */
#include "game/core/CoreFixture.h"

#include "app/global/EVT.h"
#include "app/global/EventIds.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/friend/FriendEvents.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

class EventBusTest : public CoreFixture {};

// Plays the part of an object that owns handlers. It does not own the list behind calls, which
// must be set before onEvent runs and must outlive the window.
struct Window {
    std::vector<std::string>* calls = nullptr;
    std::string name;
    void onEvent(const EventArgs& args) { calls->push_back(name + ":" + std::to_string(args.get<int>(0))); }
};

TEST_F(EventBusTest, SendWithoutListenersDoesNothing) {
    EXPECT_NO_THROW(EventManager::sendEvent(EVT::UPDATE_PRO, 1));
    EXPECT_EQ(EventManager::handlerCount(EVT::UPDATE_PRO), 0u);
}

TEST_F(EventBusTest, RegistrationIsASetPerEventAndOwner) {
    std::vector<std::string> calls;
    Window a{&calls, "a"};
    Window b{&calls, "b"};
    const EventHandler onEvent = EventHandler::member<&Window::onEvent>();

    EventManager::registEvent(EVT::UPDATE_PRO, onEvent, &a);
    EventManager::registEvent(EVT::UPDATE_PRO, onEvent, &a);
    // The handler is built anew here with the same member function. The owner is what makes this a
    // separate registration.
    EventManager::registEvent(EVT::UPDATE_PRO, EventHandler::member<&Window::onEvent>(), &b);
    EventManager::sendEvent(EVT::UPDATE_PRO, 7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:7", "b:7"}))
        << "twice for one owner runs once; two owners run both";

    // Emptied so that the second comparison sees only what follows the removal.
    calls.clear();
    EventManager::unregistEvent(EVT::UPDATE_PRO, onEvent, &a);
    EventManager::sendEvent(EVT::UPDATE_PRO, 8);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:8"}))
        << "one unregistEvent removes the doubly registered handler";
}

TEST_F(EventBusTest, PlainAndBoundHandlersAreRemovedSeparately) {
    int plain = 0;
    int bound = 0;
    // Only the address of this window matters; it identifies the owner and its calls list is not
    // used.
    Window owner;
    EventManager::registEvent(EVT::ENTER_MAIN, [&](const EventArgs&) { ++plain; });
    EventManager::registEvent(
        EVT::ENTER_MAIN, [&](void* self, const EventArgs&) { bound += self == &owner; }, &owner);
    // Without an owner only the plain handler is removed. The bound one adds 1 when it receives
    // the owner's address, so bound == 1 proves both the call and the right self.
    EventManager::removeObjectAllFunc(EVT::ENTER_MAIN);
    EventManager::sendEvent(EVT::ENTER_MAIN);
    EXPECT_EQ(plain, 0);
    EXPECT_EQ(bound, 1) << "removeObjectAllFunc without owner keeps every bound handler";
}

// The dispatch walks a copy of the owner map taken when the send starts.
TEST_F(EventBusTest, ChangesDuringDispatchFollowTheCopy) {
    struct Case {
        const char* name;
        // Runs inside the first handler; `later` and `second` are the handlers registered after it.
        std::function<void(Window& later, const EventHandler& second)> during;
        std::vector<std::string> firstSend;
        std::vector<std::string> secondSend;
    };
    std::vector<std::string> calls;
    Window first{&calls, "first"};
    Window later{&calls, "later"};
    // One object serves for both registering and unregistering, so the removal in the second case
    // names the very handler that was registered.
    const EventHandler secondOfFirst([&](void*, const EventArgs&) { calls.push_back("first2"); });
    // Removing the whole owner does not touch the handlers already lined up, so "first2" still
    // runs. Unregistering one handler does take effect at once, so "first2" is missing from the
    // same send. A new owner is not in the copy and first hears the second send.
    const Case cases[] = {
        {"an owner removing all its handlers still gets the rest of this dispatch",
         [&](Window&, const EventHandler&) { EventManager::removeObjectAllFunc(EVT::UI_CLOSE, &first); },
         {"first:1", "first2"},
         {}},
        {"a handler unregistered before its turn is skipped",
         [&](Window&, const EventHandler& second) {
             EventManager::unregistEvent(EVT::UI_CLOSE, second, &first);
         },
         {"first:1"},
         {"first:1"}},
        {"an owner registering during the dispatch waits for the next send",
         [&](Window& newcomer, const EventHandler&) {
             EventManager::registEvent(EVT::UI_CLOSE, EventHandler::member<&Window::onEvent>(), &newcomer);
         },
         {"first:1", "first2"},
         {"first:1", "first2", "later:1"}},
    };
    for (const Case& c : cases) {
        // Each case starts on an empty bus, which also drops the previous trigger with its
        // references to that round's variables.
        EventManager::reset();
        calls.clear();
        // The change happens in the first send only, so the second send shows its lasting effect
        // without repeating it.
        bool once = true;
        const EventHandler trigger([&](void* self, const EventArgs& args) {
            static_cast<Window*>(self)->onEvent(args);
            if (once) {
                once = false;
                c.during(later, secondOfFirst);
            }
        });
        // The trigger must be registered before secondOfFirst, because the cases are about changes
        // made while that handler is still waiting for its turn.
        EventManager::registEvent(EVT::UI_CLOSE, trigger, &first);
        EventManager::registEvent(EVT::UI_CLOSE, secondOfFirst, &first);
        EventManager::sendEvent(EVT::UI_CLOSE, 1);
        EXPECT_EQ(calls, c.firstSend) << c.name;
        calls.clear();
        EventManager::sendEvent(EVT::UI_CLOSE, 1);
        EXPECT_EQ(calls, c.secondSend) << c.name << " (next send)";
    }
}

TEST_F(EventBusTest, AFailingHandlerStopsTheDispatchAndReachesTheSender) {
    std::vector<std::string> calls;
    EventManager::registEvent("storytalkclose", [&](const EventArgs&) {
        calls.push_back("fails");
        throw engine::ScriptError("handler failed");
    });
    // Registered after the throwing handler, so its missing entry shows that the exception ended
    // the dispatch.
    Window after{&calls, "after"};
    EventManager::registEvent("storytalkclose", EventHandler::member<&Window::onEvent>(), &after);
    EXPECT_THROW(EventManager::sendEvent("storytalkclose", 3), engine::ScriptError);
    EXPECT_EQ(calls, (std::vector<std::string>{"fails"})) << "handlers after the failing one are not called";
}

TEST_F(EventBusTest, SendIsSynchronousAndReEntrant) {
    std::vector<std::string> order;
    EventManager::registEvent(EVT::UPDATE_PRO, [&](const EventArgs&) {
        order.push_back("outer-start");
        // The nested send finishes before this call returns, which puts "inner" between the two
        // outer entries.
        EventManager::sendEvent(EVT::UPDATE_RED_POINT);
        order.push_back("outer-end");
    });
    EventManager::registEvent(EVT::UPDATE_RED_POINT, [&](const EventArgs&) { order.push_back("inner"); });
    EventManager::sendEvent(EVT::UPDATE_PRO);
    EXPECT_EQ(order, (std::vector<std::string>{"outer-start", "inner", "outer-end"}));
}

TEST_F(EventBusTest, PostEventKeepsOnlyTheFirstArgumentUntilHeartbeat) {
    std::vector<std::size_t> sizes;
    std::vector<int> values;
    EventManager::registEvent(EVT::UPDATE_PRO, [&](const EventArgs& args) {
        sizes.push_back(args.size());
        values.push_back(args.get<int>(0));
    });
    // Two values are posted, but the handler sees an argument count of 1. Anything past the first
    // argument is lost, so a posted event must carry what it needs there.
    EventManager::postEvent(EVT::UPDATE_PRO, 1, "dropped");
    EventManager::postEvent(EVT::UPDATE_PRO, 2);
    EXPECT_TRUE(values.empty()) << "posting does not dispatch";
    EventManager::heartbeat();
    EXPECT_EQ(values, (std::vector<int>{1, 2}));
    EXPECT_EQ(sizes, (std::vector<std::size_t>{1, 1}));
    EXPECT_EQ(EventManager::queuedCount(), 0u);
}

TEST_F(EventBusTest, BadRegistrations) {
    engine::LogCapture log;
    // The two mistakes are treated differently: an empty handler throws, while a missing event id
    // is logged and nothing is registered.
    EXPECT_THROW(EventManager::registEvent(EVT::UPDATE_PRO, EventHandler()), engine::ScriptError);
    EventManager::registEvent(EventId(), [](const EventArgs&) {});
    EXPECT_TRUE(log.contains("registEvent: the event id is missing"));
    EXPECT_EQ(EventManager::handlerCount(EventId()), 0u);
}

TEST_F(EventBusTest, ArgumentsAreTyped) {
    const EventArgs args = EventArgs::of(5, std::string("text"), "chars", 2.5);
    EXPECT_EQ(args.get<int>(0), 5);
    EXPECT_EQ(args.get<double>(0), 5.0) << "numbers convert";
    EXPECT_EQ(args.get<std::string>(1), "text");
    EXPECT_EQ(args.get<std::string>(2), "chars");
    // Index 7 lies past the four arguments, so getOr returns the fallback; get with such an index
    // throws, as checked below.
    EXPECT_EQ(args.getOr<int>(7, -1), -1);
    try {
        // Indexes count from 0 but the error text counts from 1, so index 1 is reported as
        // "argument 2".
        args.get<int>(1);
        FAIL() << "a text read as a number must fail";
    } catch (const engine::ScriptError& error) {
        EXPECT_NE(std::string(error.what()).find("argument 2: expected int"), std::string::npos)
            << error.what();
    }
    EXPECT_THROW(args.get<int>(9), engine::ScriptError);

    // An unnamed enumeration's type differs between source files, so its enumerators travel as numbers;
    // scoped ids keep their type.
    enum : std::int64_t { plain = 54 };
    const EventArgs enums = EventArgs::of(plain, eUI::UI_INVENTORY);
    // The plain enumerator is stored as its underlying 64-bit type, and can be read back either as
    // that number or as the enumeration.
    EXPECT_EQ(enums.raw(0).type(), typeid(std::int64_t));
    EXPECT_EQ(enums.get<std::int64_t>(0), 54);
    EXPECT_EQ(enums.get<decltype(plain)>(0), plain);
    EXPECT_EQ(enums.get<WindowId>(1), eUI::UI_INVENTORY);
    // A scoped id does not turn into a number, so reading it as int fails instead of mixing up
    // windows and counts.
    EXPECT_THROW(enums.get<int>(1), engine::ScriptError);
}

TEST_F(EventBusTest, EventNumbersAreUniqueAndKeepTheFixedOnes) {
    // The gathered table holds every id declared in the program, wherever its header is.
    const std::span<const EvtId> gathered = EventIds::gathered();
    EXPECT_TRUE(EventManager::checkEventIds(gathered));
    // By the names the data and the local server know, wherever each id is declared.
    const std::pair<std::string_view, int> fixed[] = {
        {"BATTLE_MAP_APPER", 22},     {"BATTLE_OVER", 33},
        {"CHARGE_SUCCESS", 156},      {"ARENA_UPCUE", 305},
        {"ACTIVITY_INIT", 900},       {"ACTIVITY_PREVIEW", 914},
        {"BRRRAGE_CONTROL", 8103},    {"ANCIENT_UPDATE_INFO", 15000},
        {"CHARGE_GROUP_MAIN", 24000}, {"CAL_SPEND_GOODS_LIST", 25000}};
    for (const auto& [name, number] : fixed) {
        // Exactly one entry may carry the name. The lookup below takes the first match and would
        // hide a second one.
        EXPECT_EQ(std::ranges::count(gathered, name, &EvtId::name), 1) << name;
        const auto found = std::ranges::find(gathered, name, &EvtId::name);
        // A fatal check, because found is dereferenced on the next line.
        ASSERT_NE(found, gathered.end()) << name;
        EXPECT_EQ(found->number, number) << name;
        EXPECT_EQ(EventManager::eventName(number), name);
    }
    // A number without an entry comes back as its own digits, so a log line can still show which
    // event was meant.
    EXPECT_EQ(EventManager::eventName(-7), "-7");

    engine::LogCapture log;
    // The first and third entries share a number under different names. Uniqueness is judged by
    // number, so the check fails and logs that number.
    const EvtId repeated[] = {
        {EVT::UI_SHOW.number, "a"}, {EVT::UI_HIDE.number, "b"}, {EVT::UI_SHOW.number, "c"}};
    EXPECT_FALSE(EventManager::checkEventIds(repeated));
    EXPECT_TRUE(log.contains("repeatEvtType: " + std::to_string(static_cast<int>(EVT::UI_SHOW))));
}

}  // namespace
