/*
 * Checks how a window gets hold of its layout's nodes through a WidgetBinder, what a failed lookup
 * leaves behind, and what the two handle types allow at compile time. A case passes a function to
 * open(); the probe window runs it from its build with a binder over the layout, and the case then
 * looks at the recorded misses, the error log and the nodes. Function and layout name travel in
 * static members because the window is opened by id and the test never constructs it. The last
 * case covers windowArgs, which takes a struct out of a window's arguments.
 */
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/WindowId.h"
#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/windows/LoginStage.h"
#include "game/windows/ProbeWindow.h"
#include "support/TestClient.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

// A window whose build step is the test's: it binds the layout named by `layout` and hands the binder to
// `bind`.
class BinderProbeUI : public GameUI {
  public:
    static inline std::string layout;
    static inline std::function<void(BinderProbeUI&, WidgetBinder&)> bind;

    using GameUI::binderFor;

  private:
    void build() override {
        WidgetBinder binder = bindLayout(layout);
        if (bind) {
            bind(*this, binder);
        }
    }
};

// Makes the class known under the name that SetUp puts in the row's className; the two have to
// stay the same.
HG_REGISTER_WINDOW(BinderProbeUI);

namespace {

constexpr WindowId kWindow = static_cast<WindowId>(29001);

// Text_name sits a level below Panel_cell for the path lookups, and Text_title is a Text so that
// asking for it as a Button gives the mistyped case.
constexpr const char* kLayoutText = R"({"root": {
  "type": "Layout", "name": "Panel_root", "size": [640, 960],
  "children": [
    {"type": "Button", "name": "Button_ok", "size": [100, 60], "position": [320, 480], "anchor": [0.5, 0.5]},
    {"type": "Text", "name": "Text_title", "text": "标题"},
    {"type": "Layout", "name": "Panel_cell", "size": [300, 60],
     "children": [{"type": "Text", "name": "Text_name"}]}
  ]}})";

class BinderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Written as .json although the window asks for binder_probe.csb: the binding finds it all
        // the same, and the miss lines use the .csb name.
        client_.writeResource("ui/binder_probe.json", kLayoutText);
        probeRow(kWindow, ProbeRow{.className = "BinderProbeUI"});
        BinderProbeUI::layout = "binder_probe.csb";
        enterLoginStage(client_);
        // Whatever entering the login stage logged is dropped, so errors() speaks for the case's
        // own window.
        client_.log().clear();
    }
    void TearDown() override {
        // The function usually captures a case's locals by reference; left in place, a later build
        // would call into variables that are gone.
        BinderProbeUI::bind = nullptr;
        UiTable::clearAddedRows();
    }

    // The function has run by the time this returns, so what it stored in the caller's locals can
    // be read straight away. Expectations inside it run during the window's build.
    std::shared_ptr<GameUI> open(std::function<void(BinderProbeUI&, WidgetBinder&)> bind) {
        BinderProbeUI::bind = std::move(bind);
        client_.open(kWindow);
        return client_.window(kWindow);
    }
    std::vector<std::string> errors() {
        std::vector<std::string> lines;
        for (const auto& line : client_.log().lines()) {
            if (line.level == engine::log::Level::Error) {
                lines.push_back(line.text);
            }
        }
        return lines;
    }

    TestClient client_;
};

using Lines = std::vector<std::string>;

TEST_F(BinderTest, PresentNodesBindQuietlyAndClicksArriveThroughTheTouchPath) {
    int clicks = 0;
    engine::Node* root = nullptr;
    engine::ui::Text* title = nullptr;
    bool loaded = false;
    const auto window = open([&](BinderProbeUI&, WidgetBinder& binder) {
        loaded = binder.loaded();
        root = binder.need<engine::ui::Layout>("//Panel_root");
        title = binder.need<engine::ui::Text>("Text_title");
        binder.onClick<engine::ui::Button>("//Button_ok", [&] { ++clicks; });
        // Text_name is not a direct child of the root, so the path goes through Panel_cell.
        EXPECT_NE(binder.maybe<engine::ui::Text>("Panel_cell//Text_name"), nullptr) << "a path";
    });
    ASSERT_TRUE(window);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(root, client_.find("//Panel_root")) << "\"//Name\" counts the layout's root";
    EXPECT_EQ(title->getString(), "标题");
    ASSERT_TRUE(client_.tap("//Button_ok"));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(window->bindMisses().empty());
    EXPECT_EQ(errors(), Lines{});
}

TEST_F(BinderTest, MissingOrMistypedNodeIsLoggedRecordedAndReplacedByAnInertStandIn) {
    bool clicked = false;
    bool actionRan = false;
    engine::ui::Text* missing = nullptr;
    engine::ui::Button* mistyped = nullptr;
    engine::ui::Button* unbound = nullptr;
    const auto window = open([&](BinderProbeUI&, WidgetBinder& binder) {
        missing = binder.need<engine::ui::Text>("//Text_missing");
        mistyped = binder.need<engine::ui::Button>("//Text_title");
        unbound = binder.onClick<engine::ui::Button>("//Button_gone", [&] { clicked = true; });
        EXPECT_EQ(binder.maybe<engine::ui::Text>("//Text_absent"), nullptr) << "maybe: absent is no miss";
        EXPECT_EQ(binder.maybe<engine::ui::Button>("Text_title"), nullptr) << "maybe: another type is one";
    });
    ASSERT_TRUE(window);
    // Five lookups give four lines: the maybe for //Text_absent adds none, while the maybe of the
    // wrong type does. The lines follow the order of the lookups and keep each name as it was
    // asked for, with or without "//".
    const Lines expected{
        "BinderProbeUI: binder_probe.csb has no //Text_missing (Text)",
        "BinderProbeUI: binder_probe.csb has no //Text_title (Button); it has a Text of that name",
        "BinderProbeUI: binder_probe.csb has no //Button_gone (Button)",
        "BinderProbeUI: binder_probe.csb has no Text_title (Button); it has a Text of that name",
    };
    EXPECT_EQ(window->bindMisses(), expected);
    EXPECT_EQ(errors(), expected) << "every miss is logged as it is recorded";

    // The stand-ins take whatever the window does to them, and stay out of reach.
    ASSERT_NE(missing, nullptr);
    ASSERT_NE(mistyped, nullptr);
    ASSERT_NE(unbound, nullptr);
    missing->setString("无处显示");
    mistyped->setVisible(true);
    unbound->setVisible(true);
    // Given a real size so that an empty area is not what keeps the tap away. The tap at height
    // 100 is also clear of Button_ok, which is 60 high around 480 and so spans 450 to 510.
    unbound->setContentSize({640, 960});
    client_.tapAt({320, 100});
    EXPECT_FALSE(clicked) << "no touch reaches a stand-in, even one made visible";
    EXPECT_EQ(missing->getString(), "无处显示");
    EXPECT_EQ(client_.find("//Text_missing"), nullptr);
    EXPECT_EQ(client_.text("//Text_title"), "标题") << "the mistyped node itself is left alone";
    // ...and their actions still run, so a close animation on a missing panel still ends.
    missing->runAction(engine::CallFunc::create([&] { actionRan = true; }));
    // CallFunc takes no time of its own, so a single step is enough for it to run.
    client_.step();
    EXPECT_TRUE(actionRan);
}

TEST_F(BinderTest, UnreadableLayoutIsOneMissAndEveryNeedStillGetsAStandIn) {
    BinderProbeUI::layout = "binder_absent.csb";
    engine::ui::Button* button = nullptr;
    // Starts true, so the false expected below has to come from the binder.
    bool loaded = true;
    const auto window = open([&](BinderProbeUI&, WidgetBinder& binder) {
        loaded = binder.loaded();
        button = binder.onClick<engine::ui::Button>("//Button_ok", [] {});
    });
    ASSERT_TRUE(window);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(loaded) << "a window that cannot work without its layout can tell";
    ASSERT_FALSE(window->bindMisses().empty());
    // bindLayout records its failure before the case's function gets the binder, so the layout's
    // line stands ahead of the button's.
    EXPECT_EQ(window->bindMisses().front(), "BinderProbeUI: binder_absent.csb cannot be loaded");
    EXPECT_EQ(window->bindMisses().back(), "BinderProbeUI: binder_absent.csb has no //Button_ok (Button)");
}

TEST_F(BinderTest, CellsBindThroughTheSameBinderOverTheClonedTemplate) {
    engine::ui::Text* name = nullptr;
    const auto window = open([&](BinderProbeUI& self, WidgetBinder& binder) {
        // The Ptr keeps the clone alive until addChild hands it to the tree. The clone has a
        // Text_name of its own, apart from the template's.
        const engine::Node::Ptr cell = binder.need<engine::Node>("Panel_cell")->clone();
        binder.root().addChild(cell);
        // The text given here takes the place of the layout's file name in the miss lines, and the
        // misses still land in the same window's list.
        WidgetBinder cellBinder = self.binderFor(*cell, "binder_probe.csb cell");
        name = cellBinder.need<engine::ui::Text>("//Text_name");
        cellBinder.need<engine::ui::Button>("//Button_buy");
    });
    ASSERT_TRUE(window);
    ASSERT_NE(name, nullptr);
    EXPECT_NE(name->getParent(), nullptr) << "the clone's own node, not a stand-in";
    EXPECT_EQ(window->bindMisses(),
              Lines{"BinderProbeUI: binder_probe.csb cell has no //Button_buy (Button)"});
}

// Written as concepts because an expression that does not compile then counts as false instead of
// ending the build, which lets a static_assert state that a null check is impossible.
template <class R>
concept EqualsNull = requires(const R& r) {
    r == nullptr;
};
template <class R>
concept DiffersFromNull = requires(const R& r) {
    r != nullptr;
};
template <class R>
concept Negates = requires(const R& r) {
    !r;
};
// The condition of ?: accepts an explicit operator bool as well, so a type that offers just that
// would still be caught.
template <class R>
concept TestsAsBool = requires(const R& r) {
    r ? 0 : 1;
};

// A handle cannot be made null: no default, no pointer, no null; and a null check on one does not compile.
using Raw = engine::ui::Text*;
using Ref = WidgetRef<engine::ui::Text>;
// The raw pointer is the control: it satisfies all four concepts, so the false results for Ref say
// something about Ref and not about a concept that can never hold.
static_assert(EqualsNull<Raw> && DiffersFromNull<Raw> && Negates<Raw> && TestsAsBool<Raw>, "what they catch");
static_assert(!EqualsNull<Ref> && !DiffersFromNull<Ref> && !Negates<Ref> && !TestsAsBool<Ref>);
static_assert(!std::is_default_constructible_v<WidgetRef<engine::ui::Text>>);
static_assert(!std::is_constructible_v<WidgetRef<engine::ui::Text>, engine::ui::Text*>);
static_assert(!std::is_constructible_v<WidgetRef<engine::ui::Text>, std::nullptr_t>);
// The conversion to a node pointer, asserted next, would by itself lead on to bool, since the
// language turns any pointer into one. This holds only while WidgetRef shuts that way off.
static_assert(!std::is_constructible_v<bool, WidgetRef<engine::ui::Text>>);
static_assert(std::is_convertible_v<WidgetRef<engine::ui::Text>, engine::Node*>,
              "it passes where a node is taken");
// Handles widen from Button to Widget as pointers do, and the line after it shows that they do not
// narrow back.
static_assert(std::is_convertible_v<WidgetRef<engine::ui::Button>, WidgetRef<engine::ui::Widget>>);
static_assert(!std::is_convertible_v<WidgetRef<engine::ui::Widget>, WidgetRef<engine::ui::Button>>);
static_assert(std::is_copy_assignable_v<WidgetRef<engine::ui::Text>>, "a Widgets of them can be set again");

// A made widget's handle is empty until made, and is made from the node or from a handle of one, never kept
// as a pointer: it reads empty once the node has gone.
using Made = MadeWidget<engine::ui::Text>;
static_assert(std::is_default_constructible_v<Made> && EqualsNull<Made> && TestsAsBool<Made>);
static_assert(std::is_convertible_v<engine::ui::Text::Ptr, Made> && std::is_convertible_v<Ref, Made>);
static_assert(std::is_convertible_v<MadeWidget<engine::ui::Button>, MadeWidget<engine::ui::Widget>>);
static_assert(!std::is_convertible_v<MadeWidget<engine::ui::Widget>, MadeWidget<engine::ui::Button>>);
// is_constructible looks at explicit constructors too, so a Button cannot get in even by a
// spelled-out conversion.
static_assert(!std::is_constructible_v<Made, engine::ui::Button::Ptr>, "only a node of its kind");
static_assert(!std::is_convertible_v<Made, engine::ui::Text*>,
              "a pointer that may be null is taken with get()");

TEST(MadeWidgetTest, SeesTheNodeWhileItsTreeHoldsItAndReadsEmptyOnceItIsGone) {
    const auto parent = engine::ui::Layout::create();
    Made made;
    EXPECT_TRUE(made == nullptr);
    EXPECT_FALSE(made) << "empty until made";
    {
        // The block ends the life of this local Ptr, which leaves the parent as the node's owner.
        // `made` was set from it but keeps nothing alive.
        const auto label = engine::ui::Text::create();
        label->setName("label");
        parent->addChild(label);
        made = label;
    }
    ASSERT_TRUE(made) << "the tree keeps the node, not the handle";
    EXPECT_EQ(made->getName(), "label");
    // Although made from a plain pointer, this handle follows the node's life as well: found.get()
    // is null below, once the node has gone.
    const Made found = dynamic_cast<engine::ui::Text*>(parent->getChildren().front().get());
    EXPECT_TRUE(found == made) << "a node handed over as a pointer is the same node";

    // The tree held the last reference, so taking the node out destroys it.
    made->removeFromParent();
    EXPECT_FALSE(made) << "the node went with its tree; the handle does not point at it";
    EXPECT_EQ(found.get(), nullptr);
    EXPECT_TRUE(Made(static_cast<engine::ui::Text*>(nullptr)) == nullptr);
    // Used through, an empty handle throws for the callback's guard instead of reading a gone node.
    EXPECT_THROW(made->getName(), std::logic_error);
    EXPECT_THROW(static_cast<void>(*Made()), std::logic_error);
}

TEST_F(BinderTest, HandlesBindTheFoundNodesInOrderAndMissLikeNeed) {
    // WidgetRef has no default constructor, so a field left out when a Widgets is made does not
    // compile. That is also why the variable below is a std::optional: it has to exist before the
    // build that fills it.
    struct Widgets {
        WidgetRef<engine::ui::Text> title;
        WidgetRef<engine::ui::Button> ok;
        std::array<WidgetRef<engine::ui::Text>, 2> names;
        WidgetRef<engine::ui::Text> missing;
    };
    std::optional<Widgets> widgets;
    int clicks = 0;
    std::vector<std::size_t> order;
    const auto window = open([&](BinderProbeUI&, WidgetBinder& binder) {
        // Fields in braces are evaluated in the order written, so the miss for //Text_other is
        // recorded before the one for //Text_missing; the list at the end depends on it.
        widgets = Widgets{
            .title = binder.ref<engine::ui::Text>("Text_title"),
            .ok = binder.onClickRef<engine::ui::Button>("//Button_ok", [&] { ++clicks; }),
            .names = refsOf<engine::ui::Text, 2>([&](std::size_t i) -> engine::ui::Text& {
                order.push_back(i);
                return binder.ref<engine::ui::Text>(i == 0 ? "Panel_cell//Text_name" : "//Text_other");
            }),
            .missing = binder.ref<engine::ui::Text>("//Text_missing"),
        };
    });
    ASSERT_TRUE(window);
    ASSERT_TRUE(widgets);
    EXPECT_EQ(widgets->title->getString(), "标题");
    EXPECT_EQ(widgets->ok.get(), client_.find("//Button_ok"));
    EXPECT_EQ(widgets->names[0].get(), client_.find("//Text_name"));
    EXPECT_EQ(order, (std::vector<std::size_t>{0, 1}));
    ASSERT_TRUE(client_.tap("//Button_ok"));
    EXPECT_EQ(clicks, 1);
    // A missing node is a stand-in, as with `need`, and takes what the window does to it.
    widgets->missing->setString("无处显示");
    widgets->names[1]->setString("也无处显示");
    EXPECT_EQ(window->bindMisses(), (Lines{"BinderProbeUI: binder_probe.csb has no //Text_other (Text)",
                                           "BinderProbeUI: binder_probe.csb has no //Text_missing (Text)"}));
}

// The default count of 3 differs from the 5 given on purpose and from the 2 passed as a loose
// value, so a result shows where it came from.
struct Defaulted {
    std::string text = "默认";
    int count = 3;
};

TEST(WindowArgsTest, TheStructTheDefaultsOrALoggedMismatch) {
    engine::LogCapture log;
    EXPECT_EQ(windowArgs<Defaulted>(UIArgs::of(Defaulted{"给定", 5}), "W").count, 5);
    EXPECT_EQ(windowArgs<Defaulted>(UIArgs(), "W").text, "默认") << "opened by id from data";
    // Checked before the mismatch below, so it proves that a matching struct and an empty argument
    // list both pass without a log line.
    EXPECT_TRUE(log.lines().empty());

    // A string and a number match the types of the two fields, yet they are not put together into
    // a Defaulted: count stays 3 instead of becoming 2, and the error tells how many values came.
    const Defaulted wrong = windowArgs<Defaulted>(UIArgs::of(std::string("旧的"), 2), "W");
    EXPECT_EQ(wrong.count, 3);
    EXPECT_TRUE(log.containsError("W: opened with 2 argument(s)")) << "positional values are not the struct";
}

}  // namespace
