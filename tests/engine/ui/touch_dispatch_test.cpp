/*
 * Drives simulated touches through a scene of overlapping widgets and checks who receives them, in
 * which order and with which events. The two helpers build panels that log each press and buttons
 * that count clicks; the tests stack these in the fixture's scene, then tap, drag or call the
 * dispatcher directly. Listeners capture counters and journals by reference, so those locals must
 * outlive every touch that can still reach the listener. Because swallowing decides whether lower
 * nodes see a touch, expected counts on covered nodes depend on the swallow flag of the ones
 * above.
 */
#include "UiTestFixture.h"
#include "engine/base/Crash.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchDispatcher.h"

#include <string>
#include <vector>

namespace {

using engine::Node;
using engine::Vec2;
using namespace engine::ui;

// A panel that claims touches without swallowing and writes its name into a shared journal.
Layout::Ptr recordingPanel(const std::string& name, std::vector<std::string>& journal,
                           Vec2 position = {0, 0}) {
    // With the default position all panels cover the same 100x100 square, so one tap at (50, 50)
    // hits each of them. Touch is enabled explicitly, and swallowing is off so that the touch
    // travels on to the next panel.
    auto panel = Layout::create();
    panel->setName(name);
    panel->setContentSize({100, 100});
    panel->setPosition(position);
    panel->setTouchEnabled(true);
    panel->setSwallowTouches(false);
    // The name is copied because it has to live as long as the listener, while the journal is
    // shared. Logging Began alone gives one entry per panel and tap, so the journal reads as the
    // order of offering.
    panel->addTouchEventListener([&journal, name](Widget*, TouchEventType type) {
        if (type == TouchEventType::Began) {
            journal.push_back(name);
        }
    });
    return panel;
}

Button::Ptr button(const std::string& name, Vec2 position, int& clicks) {
    auto result = Button::create();
    result->setName(name);
    // Turned off before the size is set, so that the 80x40 given here defines the hit area rather
    // than the button's own content. Swallowing is left at its default, which the tests below rely
    // on.
    result->ignoreContentAdaptWithSize(false);
    result->setContentSize({80, 40});
    result->setPosition(position);
    result->addClickEventListener([&clicks](Widget*) { ++clicks; });
    return result;
}

using TouchDispatchTest = UiTest;

TEST_F(TouchDispatchTest, CandidatesAreOfferedTopmostFirst) {
    std::vector<std::string> journal;
    auto parent = recordingPanel("parent", journal);
    auto below = recordingPanel("childBelowParent", journal);
    auto first = recordingPanel("firstZ0", journal);
    auto second = recordingPanel("secondZ0", journal);
    auto raised = recordingPanel("raisedZ5", journal);
    // Added in the order -1, 5, 0, 0, so arrival alone cannot produce the expected list. The two
    // panels at 0 tie on z, and there the later arrival is offered first.
    parent->addChild(below, -1);
    parent->addChild(raised, 5);
    parent->addChild(first, 0);
    parent->addChild(second, 0);
    scene->addChild(parent);
    auto sibling = recordingPanel("laterSibling", journal);
    scene->addChild(sibling);

    EXPECT_TRUE(tapAt({50, 50}));
    const std::vector<std::string> expected = {"laterSibling", "raisedZ5", "secondZ0",
                                               "firstZ0",      "parent",   "childBelowParent"};
    EXPECT_EQ(journal, expected)
        << "reverse draw order: later sibling, higher z, later arrival, parent, negative z";

    // A z-order change moves the node in the order.
    journal.clear();
    // At 9 the panel passes raisedZ5 at 5 but stays inside its parent, so laterSibling keeps index
    // 0 and firstZ0 moves from index 3 to index 1.
    first->setLocalZOrder(9);
    tapAt({50, 50});
    EXPECT_EQ(journal.at(1), "firstZ0");
}

TEST_F(TouchDispatchTest, SwallowingStopsTheTouchAndClaimWithoutSwallowLetsItThrough) {
    int lowerClicks = 0;
    int upperClicks = 0;
    auto lower = button("lower", {10, 10}, lowerClicks);
    auto upper = button("upper", {10, 10}, upperClicks);
    scene->addChild(lower);
    scene->addChild(upper);

    EXPECT_TRUE(tap(*upper));
    // Both buttons share one rectangle, so aiming at the lower one presses the upper. The result
    // of tap speaks for the widget passed in: it is false here although the upper button counts
    // its second click.
    EXPECT_FALSE(tap(*lower)) << "the upper button swallows the touch";
    EXPECT_EQ(upperClicks, 2);
    EXPECT_EQ(lowerClicks, 0);

    upper->setSwallowTouches(false);
    EXPECT_TRUE(tap(*lower));
    EXPECT_EQ(upperClicks, 3);
    EXPECT_EQ(lowerClicks, 1) << "a claim without swallowing reaches the node below as well";
}

TEST_F(TouchDispatchTest, NodeListenersTakePartInTheSameOrder) {
    int clicks = 0;
    auto target = button("target", {10, 10}, clicks);
    scene->addChild(target);
    auto modal = Node::create();
    scene->addChild(modal, 10);
    int layerTouches = 0;
    TouchListener listener;
    listener.swallowTouches = true;
    // Returning true claims the touch, and together with swallowTouches that ends the search. The
    // button at z 0 is therefore never asked while this node sits at z 10.
    listener.onBegan = [&](const Touch&) {
        ++layerTouches;
        return true;
    };
    TouchDispatcher::get().addListener(modal, listener);

    EXPECT_FALSE(tap(*target)) << "a modal layer above takes every touch";
    EXPECT_EQ(layerTouches, 1);
    EXPECT_EQ(clicks, 0);

    modal->setVisible(false);
    EXPECT_TRUE(tap(*target)) << "a hidden layer takes nothing";
    modal->setVisible(true);
    // The order is taken from the node's current z, not from the moment the listener was added.
    // The button now comes first and swallows, which is why layerTouches stays at 1 to the end.
    modal->setLocalZOrder(-10);
    EXPECT_TRUE(tap(*target)) << "below the button the layer comes second";
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(layerTouches, 1);

    // The scene's reference goes first and the test's own second, so the node is really destroyed
    // before the last tap. No explicit call unregisters the listener.
    modal->removeFromParent();
    modal.reset();
    EXPECT_TRUE(tap(*target)) << "a listener dies with its node";
}

TEST_F(TouchDispatchTest, HiddenAncestorsDisabledWidgetsAndDisabledParentsTakeNoTouch) {
    int clicks = 0;
    int backgroundTouches = 0;
    auto background = Layout::create();
    background->setContentSize({400, 400});
    background->setTouchEnabled(true);
    background->addTouchEventListener([&](Widget*, TouchEventType type) {
        if (type == TouchEventType::Began) {
            ++backgroundTouches;
        }
    });
    scene->addChild(background);
    auto window = Layout::create();
    window->setContentSize({200, 200});
    // A plain node between window and button makes the disabled-parent case stricter: the check
    // has to look past a parent that is not a widget to find the disabled window.
    auto inner = Node::create();
    auto target = button("target", {20, 20}, clicks);
    inner->addChild(target);
    window->addChild(inner);
    scene->addChild(window);

    struct Case {
        const char* what;
        std::function<void()> setUp;
        bool buttonReceives;
    };
    const std::vector<Case> cases = {
        {"all shown and enabled", [] {}, true},
        {"grandparent hidden", [&] { window->setVisible(false); }, false},
        {"parent node hidden", [&] { inner->setVisible(false); }, false},
        {"button disabled", [&] { target->setEnabled(false); }, false},
        {"parent widget disabled", [&] { window->setEnabled(false); }, false},
        {"touch switched off", [&] { target->setTouchEnabled(false); }, false},
    };
    for (const Case& testCase : cases) {
        // The cases share one scene and each leaves something switched off, so everything is
        // restored before the next setUp. Without this a case could pass merely because of its
        // predecessor.
        window->setVisible(true);
        inner->setVisible(true);
        target->setEnabled(true);
        window->setEnabled(true);
        target->setTouchEnabled(true);
        clicks = 0;
        backgroundTouches = 0;
        testCase.setUp();
        EXPECT_EQ(tap(*target), testCase.buttonReceives) << testCase.what;
        EXPECT_EQ(clicks, testCase.buttonReceives ? 1 : 0) << testCase.what;
        // The background lies under the button and counts the opposite outcome: 0 when the button
        // swallows the touch, 1 when it is passed over. This tells a skipped button apart from a
        // touch that was lost altogether.
        EXPECT_EQ(backgroundTouches, testCase.buttonReceives ? 0 : 1)
            << testCase.what << ": a touch the button does not take falls through to the background";
    }
}

TEST_F(TouchDispatchTest, ClippedChildrenAreNotHitOutsideTheClip) {
    auto view = ScrollView::create();
    view->setContentSize({200, 200});
    view->setInnerContainerSize({200, 600});
    view->setPosition(100, 100);
    scene->addChild(view);
    int clicks = 0;
    // Near the bottom of the content: below the view while the top is shown.
    auto hidden = button("hidden", {60, 20}, clicks);
    view->addChild(hidden);
    // The view hands its children to the inner container, so the button's position counts from the
    // bottom of the 600 high content. With the top shown that content starts 400 below the view's
    // lower edge, putting the button at y -380; jumping to the bottom brings it back to 20.
    ASSERT_EQ(hidden->getParent(), view->getInnerContainer());

    EXPECT_FALSE(tap(*hidden)) << "outside the view's clip";
    EXPECT_FALSE(isVisibleOnScreen(*hidden));
    view->jumpToBottom();
    EXPECT_TRUE(isVisibleOnScreen(*hidden));
    EXPECT_TRUE(tap(*hidden));
    EXPECT_EQ(clicks, 1);

    // A clipping node clips the same way, inverted too.
    auto clip = ClippingNode::create({0, 0, 50, 50});
    clip->setPosition(400, 400);
    scene->addChild(clip);
    int clipClicks = 0;
    auto half = button("half", {0, 0}, clipClicks);
    clip->addChild(half);
    // The clip node stands at (400, 400), so this is (10, 10) locally, inside both stencil and
    // button. The next tap is (70, 30): within the 80x40 button but past the 50 wide stencil,
    // hence refused until the stencil is inverted.
    EXPECT_TRUE(tapAt({410, 410}));
    EXPECT_FALSE(tapAt({470, 430})) << "on the button but outside the stencil";
    clip->setInverted(true);
    EXPECT_TRUE(tapAt({470, 430}));
    EXPECT_EQ(clipClicks, 2);
}

TEST_F(TouchDispatchTest, AWidgetRemovedInItsOwnHandlerIsSafe) {
    std::vector<TouchEventType> seen;
    {
        auto window = Layout::create();
        window->setContentSize({300, 300});
        auto close = Button::create();
        close->ignoreContentAdaptWithSize(false);
        close->setContentSize({50, 50});
        // A raw pointer, because an owning one held by the button's listener would close a cycle
        // from window to button and back, and removal from the scene would then destroy nothing.
        Layout* windowPointer = window.get();
        close->addTouchEventListener([&seen, windowPointer](Widget*, TouchEventType type) {
            seen.push_back(type);
            if (type == TouchEventType::Ended) {
                windowPointer->removeFromParent();  // drops the last owner of the window and the button
            }
        });
        window->addChild(close);
        scene->addChild(window);
        // After both resets the scene alone owns the window and the window alone owns the button,
        // so the removal in the handler destroys them while the touch is still being delivered.
        window.reset();
        close.reset();
        EXPECT_TRUE(tapAt({25, 25}));
    }
    EXPECT_EQ(seen, (std::vector<TouchEventType>{TouchEventType::Began, TouchEventType::Ended}));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_FALSE(tapAt({25, 25}));

    // Removed when the press begins: the moves and the end go nowhere.
    int later = 0;
    auto vanishing = Button::create();
    vanishing->ignoreContentAdaptWithSize(false);
    vanishing->setContentSize({50, 50});
    vanishing->addTouchEventListener([&](Widget* sender, TouchEventType type) {
        if (type == TouchEventType::Began) {
            sender->removeFromParent();
        } else {
            // Counts everything except Began, so the final 0 also rules out a Canceled sent to the
            // removed button. The drag still reports true because the press itself was claimed.
            ++later;
        }
    });
    scene->addChild(vanishing);
    vanishing.reset();
    EXPECT_TRUE(drag({10, 10}, {20, 20}, 3));
    EXPECT_EQ(later, 0);
}

TEST_F(TouchDispatchTest, ReleasingOffTheWidgetCancelsTheClick) {
    int clicks = 0;
    std::vector<TouchEventType> seen;
    auto target = button("target", {0, 0}, clicks);
    target->addTouchEventListener([&](Widget*, TouchEventType type) { seen.push_back(type); });
    scene->addChild(target);

    // The phases are sent one by one so that the pressed state can be read between them. The move
    // to x 200 leaves the 80 wide button at the same height, and the release there ends in
    // Canceled.
    auto& dispatcher = TouchDispatcher::get();
    dispatcher.touchBegan({10, 10});
    EXPECT_TRUE(target->isPressed());
    dispatcher.touchMoved({200, 10});
    EXPECT_FALSE(target->isPressed()) << "the finger left the button";
    dispatcher.touchEnded({200, 10});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(seen.back(), TouchEventType::Canceled);
    EXPECT_EQ(target->getTouchBeganPosition(), Vec2(10, 10));
    EXPECT_EQ(target->getTouchEndPosition(), Vec2(200, 10));
}

TEST_F(TouchDispatchTest, AThrowingHandlerGoesToTheCrashHandlerAndTheOthersStillRun) {
    std::vector<std::string> crashes;
    engine::setCrashHandler(
        [&](const std::string& message, const std::string&) { crashes.push_back(message); });
    int lowerClicks = 0;
    auto lower = button("lower", {0, 0}, lowerClicks);
    scene->addChild(lower);
    auto upper = Button::create();
    upper->ignoreContentAdaptWithSize(false);
    upper->setContentSize({80, 40});
    upper->setSwallowTouches(false);
    // The upper button is offered the touch first and does not swallow it, so the exception is
    // thrown while the lower button is still due its click from the same tap.
    upper->addClickEventListener([](Widget*) { throw engine::ScriptError("bad click"); });
    scene->addChild(upper);

    EXPECT_TRUE(tapAt({10, 10}));
    // The handler refers to the local vector, so it is replaced before the ASSERT below, which can
    // leave the test early.
    engine::setCrashHandler({});
    ASSERT_EQ(crashes.size(), 1u);
    EXPECT_NE(crashes[0].find("bad click"), std::string::npos);
    EXPECT_EQ(lowerClicks, 1);
}

// As on the phone, the keyboard closes on a touch elsewhere: a button pressed next to a box being edited
// reads the box's text after its Ended, and a touch on the box itself keeps it open.
TEST_F(TouchDispatchTest, ATouchOutsideTheBoxBeingEditedEndsTheEditing) {
    auto box = EditBox::create({200, 40}, "");
    box->setPosition({0, 200});
    scene->addChild(box);
    std::vector<std::string> journal;
    std::string committed;
    box->addEventListener([&](EditBox* edited, EditBoxEventType type) {
        if (type == EditBoxEventType::Ended) {
            // The text is stored at Ended and read by the send button's click. If the click came
            // first the journal would show "send " without text, so its exact content proves the
            // order, and that the tap on the box raised no Ended.
            committed = edited->getText();
            journal.push_back("ended");
        }
    });
    auto send = Button::create();
    send->setContentSize({80, 40});
    send->setPosition({300, 200});
    send->addClickEventListener([&](Widget*) { journal.push_back("send " + committed); });
    scene->addChild(send);

    ASSERT_TRUE(typeText(*box, "你好", false));
    ASSERT_TRUE(tap(*box));
    EXPECT_TRUE(box->isEditing()) << "a touch on the box keeps its keyboard";
    ASSERT_TRUE(tap(*send));
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(journal, (std::vector<std::string>{"ended", "send 你好"}));

    // A second box that opens its keyboard ends the first one's editing.
    auto other = EditBox::create({200, 40}, "");
    other->setPosition({0, 400});
    scene->addChild(other);
    // Typing reopens the first box and appends to what it holds. The committed "你好!" can only come
    // from a second Ended, raised when the other box starts editing.
    ASSERT_TRUE(typeText(*box, "!", false));
    ASSERT_TRUE(typeText(*other, "x", false));
    EXPECT_FALSE(box->isEditing());
    EXPECT_TRUE(other->isEditing());
    EXPECT_EQ(committed, "你好!");
}

}  // namespace
