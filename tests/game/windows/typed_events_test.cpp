/*
 * Checks that events declared with a typed payload and events sent as plain positional arguments
 * can be mixed freely on EventManager. Compile-time checks come first and pin down which payloads
 * and listeners are accepted. The fixture then records the same event both as a struct and as raw
 * EventArgs, so tests can send in one form and read in the other. Listeners are registered with an
 * owner, and the later tests rely on that owner, or on a window, to remove them again.
 */
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/common/transition/PageEvents.h"
#include "game/windows/LoginStage.h"
#include "game/windows/ProbeWindow.h"
#include "support/TestClient.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An event that goes by a name, as a few of the client's do.
HG_NAMED_EVENT(typed_events_probe, "typed_events_probe", (std::int64_t, id), (std::optional<int>, count));

namespace {

// What does not compile: a payload built from values of the wrong type, a misspelt field, a listener of
// something that is no declared payload.
template <class Event, class... Values>
concept BuildsFrom = requires(Values... values) {
    // The braces matter: list initialisation refuses narrowing, so a std::int64_t value does not
    // fit an int field here, whereas parentheses or an assignment would let it through.
    Event{values...};
};
template <class Event>
concept HasPagesField = requires(Event event) {
    // Because Event is a template parameter, a field that does not exist makes the concept false
    // instead of stopping the build.
    event.pages;
};

static_assert(BuildsFrom<evt::SHOP_CHOISEPAGE, int, bool, std::int64_t>);
static_assert(!BuildsFrom<evt::SHOP_CHOISEPAGE, std::string>, "a page is a number");
static_assert(!BuildsFrom<evt::BATTLE_UPDATE_ROUND, std::int64_t>, "no narrowing into a field");
static_assert(!HasPagesField<evt::SHOP_CHOISEPAGE>, "the field is `page`");
static_assert(TypedListener<void (*)(const evt::SHOP_CHOISEPAGE&)>);
static_assert(!TypedListener<void (*)(const int&)>);
// A raw EventArgs listener is valid on the bus but does not count as typed, since its parameter
// names no event. That is why such a handler has to be registered with an explicit event.
static_assert(!TypedListener<void (*)(const EventArgs&)>);
static_assert(evt::SHOP_CHOISEPAGE::hgEventId == EVT::SHOP_CHOISEPAGE, "the event number stays the member's");

class TypedEventsTest : public ::testing::Test {
  protected:
    void SetUp() override { enterLoginStage(client_); }
    // The recorders capture the fixture, so they have to leave the bus before it is destroyed.
    // Removal goes by owner; a test that listens to another event under this owner must remove
    // that one itself.
    void TearDown() override {
        EventManager::removeObjectAllFunc(EVT::SHOP_CHOISEPAGE, this);
        EventManager::removeObjectAllFunc(EVT::UI_RED_POINT_OPEN, this);
    }

    // Every send of the store's page event, read typed.
    void listenTyped() {
        // No event is named here, because the handler takes it from the payload type of the
        // lambda's parameter.
        EventManager::registEvent(
            EventHandler([this](const evt::SHOP_CHOISEPAGE& page) { typed_.push_back(page); }), this);
    }
    // Every send of the event, as the bus carries it.
    void listenRaw(EvtId event) {
        EventManager::registEvent(
            event, EventHandler([this](const EventArgs& args) { raw_.push_back(args); }), this);
    }

    TestClient client_;
    std::vector<evt::SHOP_CHOISEPAGE> typed_;
    std::vector<EventArgs> raw_;
};

TEST_F(TypedEventsTest, ATypedListenerGetsWhatTheTypedSenderSent) {
    listenTyped();
    EventManager::sendEvent(evt::SHOP_CHOISEPAGE{2, false, 7});
    // Only page is given, so both optional fields start out empty and must arrive empty, not as
    // false or 0.
    EventManager::sendEvent(evt::SHOP_CHOISEPAGE{1});
    ASSERT_EQ(typed_.size(), 2u);
    EXPECT_EQ(typed_[0].page, 2);
    EXPECT_EQ(typed_[0].cellAnimation, std::optional<bool>(false));
    EXPECT_EQ(typed_[0].position, std::optional<std::int64_t>(7));
    EXPECT_EQ(typed_[1].page, 1);
    EXPECT_FALSE(typed_[1].cellAnimation.has_value()) << "a value left out stays out";
    EXPECT_FALSE(typed_[1].position.has_value());
}

// Untyped listeners (tests, data-driven code) read the positions they read before the payload was declared.
TEST_F(TypedEventsTest, FieldsTravelAsPositionalArguments) {
    listenRaw(EVT::SHOP_CHOISEPAGE);
    listenRaw(EVT::UI_RED_POINT_OPEN);
    EventManager::sendEvent(evt::SHOP_CHOISEPAGE{1});
    // Sent as three positions: 2, an empty one, and 5. The gap has to be kept, or 5 would move to
    // position 1 and be read as cellAnimation.
    EventManager::sendEvent(evt::SHOP_CHOISEPAGE{2, std::nullopt, 5});
    // The payload field is a variant. A listener reads the window id or the key's number directly
    // at position 0 and never sees the variant itself.
    EventManager::sendEvent(evt::UI_RED_POINT_OPEN{eUI::UI_Friend});
    EventManager::sendEvent(evt::UI_RED_POINT_OPEN{RedPoint::Key{42}});
    ASSERT_EQ(raw_.size(), 4u);
    EXPECT_EQ(raw_[0].size(), 1u) << "trailing empty fields are not sent";
    EXPECT_EQ(raw_[1].size(), 3u);
    EXPECT_FALSE(raw_[1].has(1)) << "an empty field inside keeps its position";
    EXPECT_EQ(raw_[1].get<std::int64_t>(2), 5);
    EXPECT_EQ(raw_[2].get<WindowId>(0), eUI::UI_Friend) << "a variant travels as its alternative";
    EXPECT_EQ(raw_[3].get<int>(0), 42);
}

TEST_F(TypedEventsTest, AnUntypedSenderReachesATypedListener) {
    listenTyped();
    // The page arrives as std::int64_t although the field is an int. That is allowed at run time,
    // while the same mix in a payload's braces does not compile.
    EventManager::sendEvent(EVT::SHOP_CHOISEPAGE, std::int64_t{3}, true);
    ASSERT_EQ(typed_.size(), 1u);
    EXPECT_EQ(typed_[0].page, 3) << "numbers convert as EventArgs converts them";
    EXPECT_EQ(typed_[0].cellAnimation, std::optional<bool>(true));
}

// One bad argument rejects the whole payload: in the last case page 2 is fine, but the text in the
// flag still keeps the listener from running. A wrong type in an optional field is thus an error
// and does not count as empty. The log numbers arguments from 1, while EventArgs::get counts from
// 0.
TEST_F(TypedEventsTest, ArgumentsThatDoNotReadAsThePayloadAreLoggedAndTheListenerSkipped) {
    listenTyped();
    struct Case {
        const char* name;
        std::function<void()> send;
        const char* logged;
    };
    const Case cases[] = {
        {"nothing", [] { EventManager::sendEvent(EVT::SHOP_CHOISEPAGE); },
         "field page: argument 1 is missing"},
        {"text for a number", [] { EventManager::sendEvent(EVT::SHOP_CHOISEPAGE, std::string("2")); },
         "field page: argument 1: expected int"},
        {"text for an optional flag",
         [] { EventManager::sendEvent(EVT::SHOP_CHOISEPAGE, 2, std::string("no")); },
         "field cellAnimation: argument 2: expected bool"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, since the first two expect messages about the same field and an
        // old line could satisfy a later check.
        client_.log().clear();
        c.send();
        EXPECT_TRUE(typed_.empty()) << c.name;
        EXPECT_TRUE(client_.log().containsError(std::string("SHOP_CHOISEPAGE: ") + c.logged)) << c.name;
    }
}

TEST_F(TypedEventsTest, ATypedHandlerGoesOnlyUnderItsOwnEvent) {
    const EventHandler typed([](const evt::SHOP_CHOISEPAGE&) {});
    EXPECT_EQ(typed.event(), EventId(EVT::SHOP_CHOISEPAGE));
    // The loaded modules' own listeners stay; the refused one does not join them.
    const std::size_t listeners = EventManager::handlerCount(EVT::UPDATE_PRO);
    // The refusal must come before anything is added, so the count is compared with the one taken
    // earlier. It is not compared with zero, because loaded modules listen to this event too.
    EXPECT_THROW(EventManager::registEvent(EVT::UPDATE_PRO, typed, this), engine::ScriptError);
    EXPECT_EQ(EventManager::handlerCount(EVT::UPDATE_PRO), listeners);
    EXPECT_THROW(EventManager::registEvent(EventHandler([](const EventArgs&) {}), this), engine::ScriptError)
        << "an untyped handler must name its event";

    const std::size_t before = EventManager::handlerCount(EVT::SHOP_CHOISEPAGE);
    // Registers the same handler and owner twice, once with the event named and once without. Both
    // forms lead to the same entry, so the count grows by one and a single unregistEvent brings it
    // back.
    EventManager::registEvent(EVT::SHOP_CHOISEPAGE, typed, this);
    EventManager::registEvent(typed, this);
    EXPECT_EQ(EventManager::handlerCount(EVT::SHOP_CHOISEPAGE), before + 1) << "one handler, named or not";
    EventManager::unregistEvent(typed, this);
    EXPECT_EQ(EventManager::handlerCount(EVT::SHOP_CHOISEPAGE), before);
}

struct PageRecorder {
    std::vector<int> pages;
    void onPage(const evt::SHOP_CHOISEPAGE& page) { pages.push_back(page.page); }
};

// Listeners registered through a window belong to its lifetime, even when, like the recorder, they
// are bound to a different object.
TEST_F(TypedEventsTest, AWindowsTypedListenersGoWithTheWindow) {
    probeRow(eUI::UI_Main);
    client_.open(eUI::UI_Main);
    auto window = client_.window<ProbeUI>(eUI::UI_Main);
    ASSERT_NE(window, nullptr);
    // Taken after the window is open and before the listeners are added, so the later comparison
    // covers only these two.
    const std::size_t before = EventManager::handlerCount(EVT::SHOP_CHOISEPAGE);
    std::vector<int> pages;
    PageRecorder recorder;
    window->registEvent([&pages](const evt::SHOP_CHOISEPAGE& page) { pages.push_back(page.page); });
    // The member function is a template argument and the object comes separately, so the recorder
    // must outlive the registration; as a local declared before it, it does.
    window->registEvent(EventHandler::member<&PageRecorder::onPage>(), &recorder);
    EventManager::sendEvent(evt::SHOP_CHOISEPAGE{4});
    EXPECT_EQ(pages, std::vector<int>{4});
    EXPECT_EQ(recorder.pages, std::vector<int>{4}) << "a member that takes the payload, bound to its owner";

    window->close();
    // Gives up the test's own reference as well, so nothing here keeps the window alive when the
    // handlers are counted.
    window.reset();
    EXPECT_EQ(EventManager::handlerCount(EVT::SHOP_CHOISEPAGE), before);
    EventManager::sendEvent(evt::SHOP_CHOISEPAGE{5});
    EXPECT_EQ(pages, std::vector<int>{4});
}

TEST_F(TypedEventsTest, ANamedEventTravelsUnderItsTextAndReadsTyped) {
    // The text id is usable at compile time, just like the numeric ids of the other events.
    static_assert(std::string_view(evt::typed_events_probe::hgEventId) == "typed_events_probe");
    std::vector<evt::typed_events_probe> heard;
    std::vector<EventArgs> raw;
    const EventHandler typed([&heard](const evt::typed_events_probe& probe) { heard.push_back(probe); });
    EXPECT_EQ(typed.event(), EventId("typed_events_probe"));
    EventManager::registEvent(typed, this);
    EventManager::registEvent("typed_events_probe",
                              EventHandler([&raw](const EventArgs& args) { raw.push_back(args); }), this);
    EventManager::sendEvent(evt::typed_events_probe{40100, 5});
    // Leaves count out and uses the bare text as the event. The typed listener gets id 40200 and
    // an empty count, just as if a typed sender had omitted it.
    EventManager::sendEvent("typed_events_probe", std::int64_t{40200});
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].id, 40100);
    EXPECT_EQ(heard[0].count, std::optional<int>(5));
    EXPECT_EQ(heard[1].id, 40200) << "an untyped sender under the text reaches it";
    EXPECT_FALSE(heard[1].count.has_value());
    ASSERT_EQ(raw.size(), 2u);
    EXPECT_EQ(raw[0].get<std::int64_t>(0), 40100) << "the fields go as the text event's arguments";
    EXPECT_EQ(raw[0].get<int>(1), 5);
    // TearDown does not cover this event, and both handlers refer to local vectors, so they must
    // be removed before the test returns.
    EventManager::removeObjectAllFunc("typed_events_probe", this);
    EventManager::sendEvent(evt::typed_events_probe{1});
    EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
