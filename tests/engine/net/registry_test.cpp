/*
 * Exercises a packet registry through its public calls: a handler is registered for a message id,
 * raw payload bytes are dispatched to that id, and the returned outcome is checked along with what
 * the handler and the log received. Payloads come from the matching encoder or are spelled out
 * byte by byte where the layout matters. The handlers are lambdas that capture the test's locals
 * by reference, so what they saw can be read back once dispatch returns. Later tests cover harder
 * ground: handlers that throw, replace themselves or dispatch again, lists over the row limit, and
 * lists read element by element.
 */
#include "engine/base/Crash.h"
#include "engine/base/Log.h"
#include "engine/net/PacketRegistry.h"

#include "TestSchemas.h"

#include <gtest/gtest.h>

namespace {

using namespace nettest;
using Outcome = engine::net::PacketRegistry::Outcome;

// Gives the encoded bytes alone and drops the encoder's error text. A OneReward takes 12 bytes
// whatever its values, so payloadOf({}) is still a well-formed message.
std::vector<std::uint8_t> payloadOf(const OneReward& reward) {
    std::vector<std::uint8_t> out;
    std::string error;
    engine::net::encodePayload(reward, out, error);
    return out;
}

// Collects crash messages for as long as it lives. The installed handler holds this object's
// address, so the destructor puts an empty handler in its place before the messages vector is
// destroyed. The second argument of the handler is ignored.
struct CrashRecorder {
    CrashRecorder() {
        engine::setCrashHandler(
            [this](const std::string& message, const std::string&) { messages.push_back(message); });
    }
    ~CrashRecorder() { engine::setCrashHandler({}); }
    std::vector<std::string> messages;
};

TEST(PacketRegistry, DispatchDecodesAndCallsTheTypedHandler) {
    engine::net::PacketRegistry registry;
    std::vector<OneReward> seen;
    registry.regist<OneReward>(40, [&](const OneReward& reward) { seen.push_back(reward); });
    // The payload is a OneReward whose last member, count, is 5; finding that number in the
    // handler's copy shows the bytes went through the decoder.
    EXPECT_EQ(registry.dispatch(40, payloadOf({1, 1001, 5})), Outcome::Handled);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].count, 5u);
    // Fatal on failure, because the next line dereferences the pointer. An id with no registration
    // yields null, as 41 does below.
    ASSERT_NE(registry.schemaOf(40), nullptr);
    EXPECT_EQ(registry.schemaOf(40)->name, "OneReward");
    EXPECT_EQ(registry.schemaOf(41), nullptr);
}

TEST(PacketRegistry, SecondRegistrationReplacesTheFirst) {
    engine::net::PacketRegistry registry;
    int first = 0;
    int second = 0;
    registry.regist<OneReward>(40, [&](const OneReward&) { ++first; });
    registry.regist<SC_BuySenior>(40, [&](const SC_BuySenior&) { ++second; });
    // Three zero bytes form a complete SC_BuySenior with no rows, yet are too short for a
    // OneReward. Handled therefore already shows that the decoder was replaced together with the
    // handler.
    EXPECT_EQ(registry.dispatch(40, std::vector<std::uint8_t>{0, 0, 0}), Outcome::Handled);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(registry.schemaOf(40)->name, "SC_BuySenior");
}

TEST(PacketRegistry, UnknownIdsAndMalformedPayloadsAreLoggedAndDropped) {
    engine::LogCapture log;
    engine::net::PacketRegistry registry;
    int calls = 0;
    registry.regist<OneReward>(40, [&](const OneReward&) { ++calls; });
    // The id is looked up before the payload matters: these 12 bytes would decode as a OneReward,
    // but nothing is registered under 99.
    EXPECT_EQ(registry.dispatch(99, payloadOf({})), Outcome::UnknownId);
    EXPECT_TRUE(log.contains("net: message 99 (12 bytes) has no registration; dropped"));
    // Three bytes run out inside RewardType, the field the log line names. The handler is not
    // called for a message that decodes only in part, so calls stays 0.
    EXPECT_EQ(registry.dispatch(40, std::vector<std::uint8_t>{1, 2, 3}), Outcome::Malformed);
    EXPECT_TRUE(log.containsError(
        "net: message 40 dropped, malformed payload of 3 bytes: OneReward: field RewardType"));
    EXPECT_EQ(calls, 0);
}

TEST(PacketRegistry, ThrowingHandlerGoesToTheCrashHandlerAndTheRegistryGoesOn) {
    CrashRecorder crashes;
    engine::net::PacketRegistry registry;
    int calls = 0;
    // The exception must not leave dispatch. It is turned into the HandlerFailed outcome, and its
    // text goes to the crash handler behind the prefix "net message handler: ".
    registry.regist<OneReward>(40, [&](const OneReward&) {
        ++calls;
        throw engine::ScriptError("handler bug");
    });
    EXPECT_EQ(registry.dispatch(40, payloadOf({})), Outcome::HandlerFailed);
    // The second dispatch shows that a throw does not remove the registration: the handler runs
    // again, and calls reaches 2.
    EXPECT_EQ(registry.dispatch(40, payloadOf({})), Outcome::HandlerFailed);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(crashes.messages, (std::vector<std::string>(2, "net message handler: handler bug")));
}

TEST(PacketRegistry, HandlerMayReplaceItsOwnRegistrationWhileRunning) {
    engine::net::PacketRegistry registry;
    std::vector<std::string> calls;
    registry.regist<OneReward>(40, [&](const OneReward& reward) {
        calls.push_back("first " + std::to_string(reward.count));
        // This replaces the entry whose handler is on the stack at this moment. The running
        // closure has to outlive the replacement, or the captures used after this call would be
        // gone.
        registry.regist<OneReward>(
            40, [&](const OneReward& next) { calls.push_back("second " + std::to_string(next.count)); });
        // Reads both the captured vector and the decoded message after the swap, so dispatch must
        // keep the two alive until the handler returns.
        calls.push_back("first still running " + std::to_string(reward.count));
    });
    registry.dispatch(40, payloadOf({0, 0, 1}));
    // Only this later dispatch reaches the new handler, which gives "second 2"; the first one
    // finished with the handler it had started.
    registry.dispatch(40, payloadOf({0, 0, 2}));
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "first still running 1", "second 2"}));
}

// Each binding decodes into one kept message; a handler that dispatches its own id again (a queued frame
// replayed from inside it) must still see its own message afterwards, and a malformed frame in between
// must not leave the next handler a half-decoded one.
TEST(PacketRegistry, MessagesStayTheirsAcrossNestedAndMalformedDispatch) {
    engine::LogCapture log;
    engine::net::PacketRegistry registry;
    std::vector<SC_BuySenior> seen;
    bool nest = true;
    registry.regist<SC_BuySenior>(40, [&](const SC_BuySenior& msg) {
        // A copy, because msg is a reference: were the nested dispatch to decode into the same
        // object, only a separate value could reveal the change.
        const SC_BuySenior before = msg;
        if (nest) {
            // Cleared before the inner dispatch, since that runs this same handler again; left
            // set, the recursion would not end.
            nest = false;
            std::vector<std::uint8_t> inner;
            std::string error;
            engine::net::encodePayload(SC_BuySenior{7, {{9, 9, 9}, {8, 8, 8}}}, inner, error);
            EXPECT_EQ(registry.dispatch(40, inner), Outcome::Handled);
        }
        EXPECT_EQ(msg, before);
        // The inner call gets here first, so seen holds message 7 before message 1, although 1 was
        // dispatched first.
        seen.push_back(msg);
    });
    std::vector<std::uint8_t> outer;
    std::string error;
    engine::net::encodePayload(SC_BuySenior{1, {{1, 2, 3}}}, outer, error);
    EXPECT_EQ(registry.dispatch(40, outer), Outcome::Handled);
    // Refused only at its trailing byte, after every field was decoded.
    EXPECT_EQ(registry.dispatch(40, std::vector<std::uint8_t>{5, 1, 0, 4, 0, 0, 0, 1, 5, 0, 0, 0, 0x55}),
              Outcome::Malformed);
    // The first byte is the value 2, and the next two are a row count of zero. The refused message
    // before it had decoded one row, so any row turning up in seen[2] would be a leftover from it.
    EXPECT_EQ(registry.dispatch(40, std::vector<std::uint8_t>{2, 0, 0}), Outcome::Handled);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], (SC_BuySenior{7, {{9, 9, 9}, {8, 8, 8}}}));
    EXPECT_EQ(seen[1], (SC_BuySenior{1, {{1, 2, 3}}}));
    EXPECT_EQ(seen[2], (SC_BuySenior{2, {}}));
}

// A list longer than a handler keeps is cut before the handler, nested lists too, with a line that names
// it; a registration that takes its lists whole gets every row.
TEST(PacketRegistry, LongListsAreCutToTheirFirstRowsUnlessTakenWhole) {
    constexpr std::size_t kMost = engine::net::PacketRegistry::kMostRows;
    SC_Day7Cfg sent;
    // The limit is 4096, so this list has 4101 rows and the nested one below has 4097: one clearly
    // over, the other over by a single row.
    sent.pages.resize(kMost + 5);
    sent.current.days.resize(1);
    sent.current.days[0].tasks.resize(kMost + 1);
    sent.current.days[0].tasks.back().id = 7;
    std::vector<std::uint8_t> payload;
    std::string error;
    ASSERT_TRUE(engine::net::encodePayload(sent, payload, error)) << error;

    for (const auto lists :
         {engine::net::PacketRegistry::Lists::Cut, engine::net::PacketRegistry::Lists::Whole}) {
        // A new log and a new registry for each pass, so that the lines written while cutting
        // cannot upset the check in the second pass that nothing was cut.
        engine::LogCapture log;
        engine::net::PacketRegistry registry;
        std::size_t pages = 0;
        std::size_t tasks = 0;
        registry.regist<SC_Day7Cfg>(
            40,
            [&](const SC_Day7Cfg& msg) {
                pages = msg.pages.size();
                tasks = msg.current.days.at(0).tasks.size();
            },
            lists);
        // Cutting is not a refusal: the message counts as handled in both modes, and only the
        // number of rows the handler sees differs.
        EXPECT_EQ(registry.dispatch(40, payload), Outcome::Handled);
        if (lists == engine::net::PacketRegistry::Lists::Cut) {
            EXPECT_EQ(pages, kMost);
            EXPECT_EQ(tasks, kMost);
            EXPECT_TRUE(log.containsError("SC_Day7Cfg: pages has 4101 rows; the first 4096 are taken"));
            EXPECT_TRUE(log.containsError("SC_Day7Cfg: tasks has 4097 rows; the first 4096 are taken"));
        } else {
            EXPECT_EQ(pages, kMost + 5);
            EXPECT_EQ(tasks, kMost + 1);
            EXPECT_FALSE(log.contains("are taken"));
        }
    }
}

TEST(PacketRegistry, AListReadInTurnIsTheWholeDecodesListAndABadPayloadReachesNoHandler) {
    Day7_Task sent;
    sent.id = 7;
    // A long text takes the decoder's checked path, an empty one its shortest.
    sent.items = {{1, "星辰"}, {0, ""}, {2, std::string(40, 'x')}, {1, "z"}};
    std::vector<std::uint8_t> payload;
    std::string error;
    ASSERT_TRUE(engine::net::encodePayload(sent, payload, error)) << error;

    engine::LogCapture log;
    engine::net::PacketRegistry registry;
    int calls = 0;
    Day7_Task head;
    std::size_t announced = 0;
    std::vector<Day7_OneItem> read;
    registry.registInTurn<Day7_Task, Day7_OneItem>(
        40, [&](const Day7_Task& task, engine::net::ListInTurn<Day7_OneItem>& items) {
            ++calls;
            head = task;
            announced = items.size();
            Day7_OneItem item;
            ASSERT_TRUE(items.next(item));
            read.push_back(item);
            // rest() goes on from where next() stopped, so it yields the three elements after the
            // first. Together they must rebuild the four sent, in order.
            for (const Day7_OneItem& rest : items.rest()) {
                read.push_back(rest);
            }
            EXPECT_FALSE(items.next(item)) << "every element is read once";
        });
    ASSERT_EQ(registry.dispatch(40, payload), Outcome::Handled);
    EXPECT_EQ(head.id, 7u);
    EXPECT_TRUE(head.items.empty()) << "the list is read in turn, not decoded into the message";
    EXPECT_EQ(announced, sent.items.size());
    EXPECT_EQ(read, sent.items);
    ASSERT_NE(registry.schemaOf(40), nullptr);
    EXPECT_EQ(registry.schemaOf(40)->name, "Day7_Task");

    // Cut anywhere, with a byte too many, or with a text that is no text in its last element: refused
    // before the handler sees any element, as a whole decode refuses it.
    std::vector<std::vector<std::uint8_t>> bad;
    // Builds each proper prefix, from zero bytes up to one byte short of the whole; the full
    // length is left out because it is valid.
    for (std::size_t cut = 0; cut < payload.size(); ++cut) {
        bad.emplace_back(payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(cut));
    }
    bad.push_back(payload);
    bad.back().push_back(0);
    bad.push_back(payload);
    // The payload ends with the text "z" of the last element, so this overwrites that one letter.
    // 0xFF cannot occur in UTF-8, and the lengths before it stay right.
    bad.back()[bad.back().size() - 1] = 0xFF;
    for (const auto& refused : bad) {
        Day7_Task whole;
        // The whole decode serves as the yardstick: both ways of reading must refuse the same
        // bytes.
        EXPECT_FALSE(engine::net::decodePayload(refused, whole, error));
        EXPECT_EQ(registry.dispatch(40, refused), Outcome::Malformed) << refused.size() << " bytes";
    }
    EXPECT_EQ(calls, 1);
    Day7_Task refusedHead;
    // Set to a value other than zero so that the check below can tell a cleared message from an
    // untouched one.
    refusedHead.id = 9;
    engine::net::ListInTurn<Day7_OneItem> items;
    // The last entry of bad is the one with the broken text, so the error must name index 3, the
    // fourth element. Adding another case after it would change what is tested here.
    EXPECT_FALSE(engine::net::decodeInTurn(bad.back(), refusedHead, items, error));
    EXPECT_NE(error.find("Day7_Task: field items[3].desc"), std::string::npos) << error;
    EXPECT_EQ(refusedHead.id, 0u) << "a refused message is left empty";
    EXPECT_EQ(items.size(), 0u);
}

TEST(PacketRegistry, RegisteringWithoutAHandlerThrows) {
    engine::net::PacketRegistry registry;
    // The throw must come before anything is stored: afterwards the id is still unregistered.
    EXPECT_THROW(registry.regist<OneReward>(40, nullptr), engine::ScriptError);
    EXPECT_FALSE(registry.contains(40));
}

}  // namespace
