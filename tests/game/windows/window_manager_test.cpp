/*
 * Drives the scene's window management through a TestClient: opening, raising, hiding, closing and
 * ordering windows, and the events those steps send. A case first puts its rows into the window
 * registry with probeRow and then opens windows by id. The ProbeUI windows behind those rows
 * record the calls and arguments they get, and the case reads them back through probe() and
 * calls(). WindowEventLog gathers show, hide and close events as text until take() empties it, so
 * a case creates or drains it just before the step it measures. The login scene has windows and
 * listeners of its own, which the fixture notes in SetUp so that a case can tell its own apart
 * from them.
 */
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/GameUI/eUI.h"
#include "engine/base/Director.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TouchInput.h"
#include "game/windows/LoginStage.h"
#include "game/windows/ProbeWindow.h"
#include "support/TestClient.h"

#include <algorithm>
#include <set>

namespace {

class WindowManagerTest : public ::testing::Test {
  protected:
    // The snapshot has to come after the login scene is up and before the case opens anything.
    // Taken earlier it would miss the scene's own windows, and taken later it would hide the
    // case's windows from caseOrder() and caseWindows().
    void SetUp() override {
        enterLoginStage(client_);
        stage_ = client_.order();
        // Cases that close a window compare with these counts and not with zero, because listeners
        // registered before the case stay in place.
        updateProHandlers_ = EventManager::handlerCount(EVT::UPDATE_PRO);
        probeHandlers_ = EventManager::handlerCount(EventId("ProbeUI"));
    }

    // The case's windows, topmost first: the order without the login scene's own windows.
    std::vector<WindowId> caseOrder() {
        // order() lists ids topmost first, and removing the login ids keeps the rest in that
        // sequence. The filter goes by id alone, so a case window that shares an id with a login
        // window would drop out of the result too.
        std::vector<WindowId> ids = client_.order();
        std::erase_if(
            ids, [this](WindowId id) { return std::find(stage_.begin(), stage_.end(), id) != stage_.end(); });
        return ids;
    }
    // A difference of sizes, so it holds only while the login scene's windows are still open. The
    // type is unsigned: fewer windows than at the snapshot would wrap to a huge number, not go
    // negative. Hidden windows count as well, since they keep their entry.
    std::size_t caseWindows() { return client_.scene().uiDatas().size() - stage_.size(); }

    // With several instances of one id this finds the topmost. A case that needs a lower instance
    // later has to keep the pointer it got while that instance was on top.
    std::shared_ptr<ProbeUI> probe(WindowId id) { return client_.window<ProbeUI>(id); }
    // Returns a copy, and an empty list when there is no such window, so a comparison fails with a
    // readable difference and no null pointer is followed.
    std::vector<std::string> calls(WindowId id) {
        auto window = probe(id);
        return window ? window->calls : std::vector<std::string>{};
    }

    TestClient client_;
    // The ids open at the end of SetUp: caseOrder() filters by them and caseWindows() subtracts
    // their number.
    std::vector<WindowId> stage_;
    std::size_t updateProHandlers_ = 0;
    // The login window's probe listens under its class name as well.
    std::size_t probeHandlers_ = 0;
};

using Strings = std::vector<std::string>;

// A single window is built by the first request only. Later requests either do nothing, when it is
// already shown and on top of its kind, or raise the existing window and pass the new arguments to
// onShow, leaving the constructor's argument as it was.
TEST_F(WindowManagerTest, SingleWindowIsCreatedOnceAndRaisedWithTheNewArguments) {
    probeRow(eUI::UI_Main);
    probeRow(eUI::UI_Knight);
    WindowEventLog events;

    // open() gives an optional: true for a window built by this request, nullopt in the two later
    // requests here, which build none.
    EXPECT_EQ(client_.open(eUI::UI_Main, std::string("first")), true);
    EXPECT_EQ(calls(eUI::UI_Main), (Strings{"init first", "onAdd", "onShow "}))
        << "a new window gets its arguments at construction and a first onShow without any";
    EXPECT_EQ(events.take(), (Strings{"show " + idText(eUI::UI_Main)}));

    // Shown and top in its kind: nothing at all.
    EXPECT_EQ(client_.open(eUI::UI_Main, std::string("again")), std::nullopt);
    EXPECT_EQ(probe(eUI::UI_Main)->shows, 1);
    EXPECT_TRUE(events.take().empty());

    // Covered by a newer window of the same layer and order: raised, with onShow and the request's arguments.
    client_.open(eUI::UI_Knight);
    // Throws away the show event of UI_Knight, so that the next take() holds only what the raise
    // sends.
    events.take();
    // Order changes are a running count, so the raise is measured as a difference of one.
    const int ordersBefore = events.orderChanges;
    EXPECT_EQ(client_.open(eUI::UI_Main, std::string("raised")), std::nullopt);
    EXPECT_EQ(probe(eUI::UI_Main)->lastShowArg, "raised");
    EXPECT_EQ(probe(eUI::UI_Main)->initArg, "first") << "a raise builds no new window";
    EXPECT_EQ(events.take(), (Strings{"show " + idText(eUI::UI_Main)}));
    EXPECT_EQ(events.orderChanges, ordersBefore + 1);
    // uiDatas() runs from the bottom to the top, the reverse of order(), so back() is the topmost
    // window.
    EXPECT_EQ(client_.scene().uiDatas().back()->ui, client_.window(eUI::UI_Main));
    // Order 0: the raised node is re-added on its layer, so it is drawn above its siblings.
    EXPECT_EQ(client_.scene().secondLayer->getChildren().back(), client_.window(eUI::UI_Main)->frameNode);
}

// A row that is not single builds a new window for every request. Lookup and close by id both go
// to the topmost instance, so closing once uncovers the older one.
TEST_F(WindowManagerTest, MultiInstanceWindowsStack) {
    probeRow(eUI::UI_BagFull, {.single = false});
    client_.open(WindowId{eUI::UI_BagFull}, std::string("a"));
    client_.open(WindowId{eUI::UI_BagFull}, std::string("b"));
    ASSERT_EQ(caseWindows(), 2u);
    EXPECT_EQ(probe(eUI::UI_BagFull)->initArg, "b") << "the topmost window with an id is the newest";
    // Removes only "b"; "a" is still open and becomes the window found under the id.
    client_.close(eUI::UI_BagFull);
    EXPECT_EQ(probe(eUI::UI_BagFull)->initArg, "a");
}

// Windows whose rows share a group number exclude each other: opening one hides the newest other
// window of the group, and the newcomer keeps the id of the one it displaced in mutexUiType.
TEST_F(WindowManagerTest, MutualExclusionHidesTheNewestWindowOfTheGroup) {
    probeRow(eUI::UI_Main, {.group = 7});
    probeRow(eUI::UI_Knight, {.group = 7});
    probeRow(eUI::UI_BagFull, {.single = false, .group = 7});
    client_.open(eUI::UI_Main);
    client_.open(eUI::UI_Knight);
    EXPECT_EQ(client_.status(eUI::UI_Main), eUIStatus::UIS_Hided);
    EXPECT_EQ(probe(eUI::UI_Knight)->mutexUiType, eUI::UI_Main);

    // A multi-instance window hides the newest other window of its group but never its own instances.
    client_.open(WindowId{eUI::UI_BagFull}, std::string("one"));
    // UI_Main was hidden by the step before, so the window displaced now is UI_Knight, the newest
    // of the group.
    EXPECT_EQ(client_.status(eUI::UI_Knight), eUIStatus::UIS_Hided);
    client_.open(WindowId{eUI::UI_BagFull}, std::string("two"));
    const auto& entries = client_.scene().uiDatas();
    // The status has to be tested along with the id, because a hidden window keeps its entry in
    // uiDatas() and would otherwise be counted as shown.
    const auto shownBags = std::count_if(entries.begin(), entries.end(), [](const UIDataPtr& entry) {
        return entry->ui->id() == eUI::UI_BagFull && entry->ui->status == eUIStatus::UIS_Loaded;
    });
    EXPECT_EQ(shownBags, 2);
}

// UI_Main is alone in group 3, so the newest window of the group is UI_Main itself. A repeated
// request therefore hides and shows it again, where a single window without a group that is
// already on top sends no event at all.
TEST_F(WindowManagerTest, ASingleWindowAskedAgainInsideItsGroupIsHiddenAndShownAgain) {
    probeRow(eUI::UI_Main, {.group = 3});
    client_.open(eUI::UI_Main, std::string("first"));
    WindowEventLog events;
    client_.open(eUI::UI_Main, std::string("second"));
    EXPECT_EQ(events.take(), (Strings{"hide " + idText(eUI::UI_Main), "show " + idText(eUI::UI_Main)}));
    EXPECT_EQ(probe(eUI::UI_Main)->mutexUiType, eUI::UI_Main);
    EXPECT_EQ(probe(eUI::UI_Main)->lastShowArg, "second");

    // With close-on-hide the exclusion closes it, and a fresh window takes the new arguments.
    probeRow(eUI::UI_Knight, {.group = 4, .isClose = true});
    client_.open(eUI::UI_Knight, std::string("old"));
    // Holding the old window keeps its object alive after the scene lets go of it. Its status can
    // then be read, and the new window cannot be given the same address, which would spoil the
    // comparison of the two pointers.
    const std::shared_ptr<GameUI> old = client_.window(eUI::UI_Knight);
    client_.open(eUI::UI_Knight, std::string("new"));
    EXPECT_NE(client_.window(eUI::UI_Knight), old);
    EXPECT_EQ(probe(eUI::UI_Knight)->initArg, "new");
    EXPECT_EQ(old->status, eUIStatus::UIS_Unload);
}

// A hideOther window hides what lies under it in the drawing order and shows it again when it
// closes. Here UI_CHAPTER on layer 3 covers layers 1 and 2, while UI_AttrTips on layer 4 stays as
// it is.
TEST_F(WindowManagerTest, AFullScreenWindowHidesWhatItCoversAndGivesItBack) {
    probeRow(eUI::UI_Main, {.layer = 1});
    probeRow(eUI::UI_Knight, {.layer = 2});
    probeRow(eUI::UI_BagFull, {.layer = 2, .group = 5});
    probeRow(eUI::UI_AttrTips, {.layer = 4});
    probeRow(eUI::UI_CHAPTER, {.hideOther = true, .layer = 3, .group = 5});
    client_.open(eUI::UI_Main);
    client_.open(eUI::UI_Knight);
    client_.open(eUI::UI_AttrTips);
    WindowEventLog events;
    client_.open(eUI::UI_CHAPTER);

    EXPECT_EQ(client_.status(eUI::UI_Main), eUIStatus::UIS_Hided);
    EXPECT_EQ(client_.status(eUI::UI_Knight), eUIStatus::UIS_Hided);
    EXPECT_EQ(client_.status(eUI::UI_AttrTips), eUIStatus::UIS_Loaded) << "above it in the drawing order";
    // isBlack() is false while the full-screen window is up and true after it has closed, as the
    // last line of the case checks.
    EXPECT_FALSE(client_.scene().isBlack());

    // UI_Knight is closed while it is hidden. It must then be left out of what UI_CHAPTER gives
    // back, or a closed window would be shown.
    client_.close(eUI::UI_Knight);
    // Drops the events of opening UI_CHAPTER and closing UI_Knight, so that the next list belongs
    // to the close of UI_CHAPTER alone.
    events.take();
    client_.close(eUI::UI_CHAPTER);
    const Strings given = events.take();
    // The list is searched and not compared whole, because the close also sends events of
    // UI_CHAPTER itself.
    EXPECT_NE(std::find(given.begin(), given.end(), "show " + idText(eUI::UI_Main)), given.end());
    EXPECT_EQ(std::find(given.begin(), given.end(), "show " + idText(eUI::UI_Knight)), given.end())
        << "a window closed in the meantime stays closed";
    EXPECT_EQ(client_.status(eUI::UI_Main), eUIStatus::UIS_Loaded);
    // One onShow from opening and one from being given back.
    EXPECT_EQ(probe(eUI::UI_Main)->shows, 2);
    EXPECT_TRUE(client_.scene().isBlack());
}

// Two rules meet here. The group exclusion spares instances of the same window, and the
// full-screen cover spares windows of its own group, so the first instance stays shown under the
// second while the ungrouped UI_Main is hidden.
TEST_F(WindowManagerTest, AFullScreenWindowLeavesWindowsOfItsOwnGroupShown) {
    probeRow(eUI::UI_Main, {.layer = 1});
    probeRow(eUI::UI_CHAPTER, {.single = false, .hideOther = true, .layer = 3, .group = 6});
    client_.open(eUI::UI_Main);
    client_.open(eUI::UI_CHAPTER, std::string("first"));
    // Taken now because probe() would find the second instance once it is open.
    auto first = probe(eUI::UI_CHAPTER);
    client_.open(eUI::UI_CHAPTER, std::string("second"));
    EXPECT_EQ(first->status, eUIStatus::UIS_Loaded) << "an earlier instance of the same group is not covered";
    EXPECT_EQ(client_.status(eUI::UI_Main), eUIStatus::UIS_Hided);
}

// Raising UI_CHAPTER puts UI_Knight directly over UI_Main. If UI_CHAPTER kept UI_Main in its own
// list, closing it would show UI_Main although UI_Knight still covers it. So the list moves to
// UI_Knight, and each close gives back just the next window down.
TEST_F(WindowManagerTest, RaisingAFullScreenWindowHandsItsHiddenWindowsToTheNextOne) {
    probeRow(eUI::UI_Main, {.layer = 1});
    probeRow(eUI::UI_CHAPTER, {.hideOther = true, .layer = 2});
    probeRow(eUI::UI_Knight, {.hideOther = true, .layer = 2});
    client_.open(eUI::UI_Main);
    client_.open(eUI::UI_CHAPTER);  // hides UI_Main
    client_.open(eUI::UI_Knight);   // hides UI_CHAPTER
    client_.open(eUI::UI_CHAPTER);  // raised: hides UI_Knight and hands UI_Main on to it
    EXPECT_EQ(client_.status(eUI::UI_Knight), eUIStatus::UIS_Hided);
    // The login window under them is hidden and handed on as well.
    std::set<WindowId> knightHid;
    // hideOthers holds the entries a full-screen window has hidden and will show again. They are
    // gathered in a set because their sequence is not part of the rule.
    for (const auto& entry : client_.scene().getUiData(eUI::UI_Knight).entry->hideOthers) {
        knightHid.insert(entry->ui->id());
    }
    EXPECT_EQ(knightHid, (std::set<WindowId>{eUI::UI_Main, eUI::UI_LOGIN}));

    // Having handed UI_Main on, UI_CHAPTER has only UI_Knight left to give back.
    client_.close(eUI::UI_CHAPTER);
    EXPECT_EQ(client_.status(eUI::UI_Knight), eUIStatus::UIS_Loaded);
    EXPECT_EQ(client_.status(eUI::UI_Main), eUIStatus::UIS_Hided) << "still covered by UI_Knight";
    client_.close(eUI::UI_Knight);
    EXPECT_EQ(client_.status(eUI::UI_Main), eUIStatus::UIS_Loaded);
}

// A request made through showUI() of a hidden window makes that window the parent of the one it
// opens, and hiding the child brings the parent back. From a shown window the same call sets no
// parent.
TEST_F(WindowManagerTest, AWindowOpenedByAHiddenWindowIsItsChild) {
    probeRow(eUI::UI_Main);
    probeRow(eUI::UI_Knight);
    probeRow(eUI::UI_CHAPTER);
    client_.open(eUI::UI_Main);
    client_.open(eUI::UI_Knight);
    auto main = probe(eUI::UI_Main);
    auto knight = probe(eUI::UI_Knight);

    knight->showUI(eUI::UI_CHAPTER);
    EXPECT_EQ(client_.window(eUI::UI_CHAPTER)->getParent(), nullptr) << "opened from a shown window";
    // Closed so that the next request starts with a window that is not open, and the parent found
    // there can only come from that request.
    client_.close(eUI::UI_CHAPTER);

    client_.hide(eUI::UI_Main);
    main->showUI(eUI::UI_CHAPTER);
    EXPECT_EQ(client_.window(eUI::UI_CHAPTER)->getParent(), main.get());
    WindowEventLog events;
    // No request names UI_Main here: its show event comes from hiding the child alone, and its
    // onShow gets no argument.
    client_.hide(eUI::UI_CHAPTER);
    EXPECT_EQ(client_.status(eUI::UI_Main), eUIStatus::UIS_Loaded) << "hiding the child shows its parent";
    const Strings sent = events.take();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "show " + idText(eUI::UI_Main)), sent.end());
    EXPECT_EQ(main->lastShowArg, "");

    // Closing the parent detaches the child: its later hiding shows nothing again.
    client_.hide(eUI::UI_Main);
    client_.open(eUI::UI_CHAPTER);
    main->showUI(eUI::UI_CHAPTER);
    // The child stays open when its parent closes; only the link is cut. A link left behind would
    // point to a window that is gone.
    client_.close(eUI::UI_Main);
    EXPECT_EQ(client_.window(eUI::UI_CHAPTER)->getParent(), nullptr);
}

// Windows that name the same sheet share it by count. The frames are loaded once the count leaves
// zero and are dropped with the last window, whichever window that is.
TEST_F(WindowManagerTest, SpriteSheetsLiveAsLongAsTheirLastWindow) {
    // The sheet must be written before a window asks for it. The row's textures value is the file
    // name without folder and ending.
    client_.writeResource("ui/sheet_probe.json",
                          R"({"texture": "ui/sheet_probe.png", "frames": {"probe_a.png": [0, 0, 10, 10]}})");
    probeRow(eUI::UI_Main, {.textures = "sheet_probe"});
    probeRow(eUI::UI_Knight, {.textures = "sheet_probe"});
    auto& frames = engine::ui::SpriteFrameCache::get();
    client_.open(eUI::UI_Main);
    client_.open(eUI::UI_Knight);
    EXPECT_EQ(client_.scene().textureCount["sheet_probe"], 2);
    ASSERT_NE(frames.getSpriteFrameByName("probe_a.png"), nullptr);

    client_.close(eUI::UI_Main);
    EXPECT_NE(frames.getSpriteFrameByName("probe_a.png"), nullptr)
        << "the second window still uses the sheet";
    client_.close(eUI::UI_Knight);
    EXPECT_EQ(frames.getSpriteFrameByName("probe_a.png"), nullptr);
    // count() leaves the map as it is, whereas operator[] would insert the very key whose absence
    // is checked. The entry is erased at zero, not kept with the value 0.
    EXPECT_EQ(client_.scene().textureCount.count("sheet_probe"), 0u);
}

// For a row with isClose a plain hide ends in a close. The second argument of hide() overrides
// this once: the window stays hidden and the next open() shows it again, after which a hide
// without the argument closes it.
TEST_F(WindowManagerTest, HidingACloseOnHideWindowClosesItUnlessAskedToKeepIt) {
    probeRow(eUI::UI_Main, {.isClose = true});
    client_.open(eUI::UI_Main);
    client_.hide(eUI::UI_Main, true);
    EXPECT_EQ(client_.status(eUI::UI_Main), eUIStatus::UIS_Hided);
    client_.open(eUI::UI_Main);
    client_.hide(eUI::UI_Main);
    EXPECT_EQ(client_.status(eUI::UI_Main), eUIStatus::UIS_Unload);
}

// From the bottom up the windows are UI_Main, then UI_Knight and UI_BagFull on layer 2, then the
// start bar and the chat on layer 3. Without the flag only the full-screen UI_Knight closes; with
// it UI_BagFull goes too. The start bar, the chat and the named window remain in both runs.
TEST_F(WindowManagerTest, CloseHigherUIClosesTheWindowsAboveAndKeepsTheStartBarAndChat) {
    probeRow(eUI::UI_Main, {.layer = 1});
    probeRow(eUI::UI_STARTBAR, {.layer = 3});
    probeRow(eUI::UI_CHAT, {.layer = 3});
    probeRow(eUI::UI_Knight, {.hideOther = true, .layer = 2, .textures = "sheet_probe"});
    probeRow(eUI::UI_BagFull, {.layer = 2});
    client_.writeResource("ui/sheet_probe.json",
                          R"({"texture": "ui/sheet_probe.png", "frames": {"probe_a.png": [0, 0, 10, 10]}})");
    client_.open(eUI::UI_Main);
    client_.open(eUI::UI_STARTBAR);
    client_.open(eUI::UI_Knight);  // hides UI_Main
    client_.open(eUI::UI_BagFull);
    client_.open(eUI::UI_CHAT);

    // Closing UI_Knight this way has to do the same work as a normal close: give back UI_Main,
    // which it hid, and release its sprite sheet.
    client_.scene().closeHigherUI(eUI::UI_Main);
    EXPECT_FALSE(client_.isOpen(eUI::UI_Knight)) << "a full-screen window above closes";
    EXPECT_TRUE(client_.isOpen(eUI::UI_BagFull)) << "without the all flag, other windows stay";
    EXPECT_TRUE(client_.isShown(eUI::UI_Main)) << "what the closed window hid comes back";
    // Kept, and hidden: the windows in front beneath it are none of the bar's own.
    EXPECT_TRUE(client_.isOpen(eUI::UI_STARTBAR));
    EXPECT_EQ(client_.scene().textureCount.count("sheet_probe"), 0u)
        << "the closed window's sprite sheet is released like at every other close";
    EXPECT_EQ(engine::ui::SpriteFrameCache::get().getSpriteFrameByName("probe_a.png"), nullptr);

    // The flag extends the close to ordinary windows above UI_Main.
    client_.scene().closeHigherUI(eUI::UI_Main, true);
    EXPECT_FALSE(client_.isOpen(eUI::UI_BagFull));
    EXPECT_TRUE(client_.isOpen(eUI::UI_STARTBAR));
    EXPECT_TRUE(client_.isOpen(eUI::UI_CHAT));
    EXPECT_TRUE(client_.isOpen(eUI::UI_Main));
}

// Three ways a request can fail, told apart by result and log: no row gives nullopt without a log
// entry, an unknown class gives false with an error, and a bad IsSingle value gives nullopt with
// an error.
TEST_F(WindowManagerTest, RequestsThatCannotBeServedAreDroppedAsTheRegistrySays) {
    // No row: nothing, and nothing logged.
    EXPECT_EQ(client_.open(eUI::UI_Analyze), std::nullopt);
    EXPECT_FALSE(client_.log().containsError("Analyze"));

    probeRow(eUI::UI_Main, {.className = "NoSuchClassUI"});
    EXPECT_EQ(client_.open(eUI::UI_Main), false);
    // The log text is matched literally, so the message and this string have to change together.
    EXPECT_TRUE(client_.log().containsError("class NoSuchClassUI dosn't exsit"));
    EXPECT_EQ(caseWindows(), 0u);

    probeRow(eUI::UI_Knight, {.group = 2});
    client_.open(eUI::UI_Knight);
    // probeRow() returns the row itself, which lets the case set a value that the boolean option
    // cannot express.
    UiRow* broken = probeRow(eUI::UI_CHAPTER, {.group = 2});
    broken->IsSingle = 2;
    EXPECT_EQ(client_.open(eUI::UI_CHAPTER), std::nullopt);
    EXPECT_TRUE(client_.log().containsError("config error： ui.csv  IsSingle  just 0 or 1 "));
    // The group exclusion runs before IsSingle is checked, so the failed request still hides
    // UI_Knight and does not show it again.
    EXPECT_EQ(client_.status(eUI::UI_Knight), eUIStatus::UIS_Hided) << "the exclusion already ran";
    EXPECT_FALSE(client_.isOpen(eUI::UI_CHAPTER));
}

// Each window listens for an event named after its class. Both UI_BagFull instances answer to
// "ProbeUI", while UI_Main, with another class name in its row, does not.
TEST_F(WindowManagerTest, TheClassNameEventClosesEveryWindowOfThatClassOnly) {
    probeRow(eUI::UI_BagFull, {.single = false});
    probeRow(eUI::UI_Main, {.className = "OtherProbeUI"});
    client_.open(eUI::UI_BagFull);
    client_.open(eUI::UI_BagFull);
    client_.open(eUI::UI_Main);
    EventManager::sendEvent(EventId("ProbeUI"));
    EXPECT_FALSE(client_.isOpen(eUI::UI_BagFull));
    EXPECT_TRUE(client_.isShown(eUI::UI_Main));
}

// close() without an id acts on the object it is called on, even when a newer instance with the
// same id lies above. With an id it looks the window up as client_.close() does.
TEST_F(WindowManagerTest, CloseWithoutAnIdClosesExactlyThisWindow) {
    probeRow(eUI::UI_BagFull, {.single = false});
    client_.open(WindowId{eUI::UI_BagFull}, std::string("lower"));
    // Kept before the second open, since the id leads to the upper instance afterwards.
    auto lower = probe(eUI::UI_BagFull);
    client_.open(WindowId{eUI::UI_BagFull}, std::string("upper"));
    lower->close();
    ASSERT_EQ(caseWindows(), 1u);
    EXPECT_EQ(probe(eUI::UI_BagFull)->initArg, "upper");
    probe(eUI::UI_BagFull)->close(eUI::UI_BagFull);
    EXPECT_EQ(caseWindows(), 0u);
}

// The window is closed in the middle of its own button callback, so its object has to outlast that
// call. It leaves the scene at once and is released on the next frame.
TEST_F(WindowManagerTest, AWindowClosesItselfFromItsOwnButtonAndLeavesNoListener) {
    probeRow(eUI::UI_Main);
    client_.open(eUI::UI_Main);
    auto window = probe(eUI::UI_Main);
    // One listener is registered with an owner and one without. Both have to go when the window
    // closes.
    window->registEvent(EVT::UPDATE_PRO, EventHandler([](const EventArgs&) {}), window.get());
    window->registEvent(EVT::UPDATE_PRO, EventHandler([](const EventArgs&) {}));
    // The callback gets the window as a parameter and captures nothing. A captured shared pointer
    // would keep the window alive and the weak pointer would not expire.
    window->onPress = [](ProbeUI& self) { self.close(); };
    const std::weak_ptr<GameUI> weak = window;
    // Drops the case's own reference, so that the weak pointer shows whether anything else still
    // holds the window.
    window.reset();

    ASSERT_TRUE(client_.tap("//Button_probe"));
    EXPECT_FALSE(client_.isOpen(eUI::UI_Main));
    EXPECT_EQ(EventManager::handlerCount(EVT::UPDATE_PRO), updateProHandlers_);
    EXPECT_EQ(EventManager::handlerCount(EventId("ProbeUI")), probeHandlers_);
    client_.step();
    EXPECT_TRUE(weak.expired()) << "the closed window is released on the next frame";
}

// The argument text tells ProbeUI what to do while it is being built. Closing there must leave no
// entry and no listener behind, and must not be followed by the first show.
TEST_F(WindowManagerTest, AWindowClosedFromItsOwnBuildNeverShowsAndIsGone) {
    probeRow(eUI::UI_Main);
    probeRow(eUI::UI_Knight);
    WindowEventLog events;

    // The result is true although the window is gone when open() returns: it says that a window
    // was built, not that one is open.
    EXPECT_EQ(client_.open(eUI::UI_Main, std::string("close in build")), true);
    EXPECT_FALSE(client_.isOpen(eUI::UI_Main));
    EXPECT_EQ(caseWindows(), 0u);
    EXPECT_EQ(events.take(), (Strings{"hide " + idText(eUI::UI_Main), "close " + idText(eUI::UI_Main)}))
        << "no show for a window that never showed";
    EXPECT_EQ(EventManager::handlerCount(EventId("ProbeUI")), probeHandlers_);

    // Nested builds: the inner window closes from its build, the outer one stays, and the other way round.
    client_.open(eUI::UI_Main, std::string("open closing"));
    EXPECT_TRUE(client_.isShown(eUI::UI_Main));
    EXPECT_FALSE(client_.isOpen(eUI::UI_Knight));
    client_.close(eUI::UI_Main);
    // Here UI_Main opens UI_Knight and then closes itself, both from its build. The inner window
    // does not depend on the outer one and stays.
    client_.open(eUI::UI_Main, std::string("open staying, close in build"));
    EXPECT_FALSE(client_.isOpen(eUI::UI_Main));
    EXPECT_TRUE(client_.isShown(eUI::UI_Knight));
    EXPECT_EQ(probe(eUI::UI_Knight)->initArg, "stays");
}

// UI_Main is opened second yet comes last, since layer outweighs age. UI_Knight is the oldest on
// layer 3 yet comes first through its zorder of 5. UI_BagFull and UI_CHAPTER tie on both, so the
// newer one lies above.
TEST_F(WindowManagerTest, TheOrderFollowsLayerThenOrderThenNewestAndIsLogged) {
    probeRow(eUI::UI_Main, {.layer = 1});
    probeRow(eUI::UI_Knight, {.zorder = 5, .layer = 3});
    probeRow(eUI::UI_CHAPTER, {.layer = 3});
    probeRow(eUI::UI_BagFull, {.layer = 3});
    client_.open(eUI::UI_Knight);
    client_.open(eUI::UI_Main);
    client_.open(eUI::UI_CHAPTER);
    client_.open(eUI::UI_BagFull);
    EXPECT_EQ(caseOrder(),
              (std::vector<WindowId>{eUI::UI_Knight, eUI::UI_BagFull, eUI::UI_CHAPTER, eUI::UI_Main}));

    client_.scene().printUIOrder();
    EXPECT_TRUE(client_.log().contains("当前场景中的 UI , 按照层级由高到低顺序"));
    // UI_Knight covers nothing, so its list of hidden windows is printed empty.
    EXPECT_TRUE(client_.log().contains("UI_Knight \t value: 2 \t hideUI:  "));
}

// Frame times are added up and handed to the window in batches of at least 0.02 seconds. A second
// registration changes nothing: if it did, the ticks over half a second would add up to about 1.0.
TEST_F(WindowManagerTest, WindowTicksAreBatchedAndStopWhenTheWindowCloses) {
    probeRow(eUI::UI_Main);
    client_.open(eUI::UI_Main);
    auto window = probe(eUI::UI_Main);
    window->registHearbeat();
    window->registHearbeat();
    client_.runFor(0.5);
    // Without this the loop below would pass on an empty list.
    ASSERT_FALSE(window->ticks.empty());
    double total = 0;
    for (double tick : window->ticks) {
        // The small allowance absorbs rounding from adding up frame times.
        EXPECT_GE(tick, 0.02 - 1e-9);
        total += tick;
    }
    // The tolerance leaves room for a last batch that has not reached its threshold when the run
    // ends.
    EXPECT_NEAR(total, 0.5, 0.05) << "one tick per batch, registered once";
    client_.close(eUI::UI_Main);
    // The case still holds the window, so its ticks can be read after the close.
    const std::size_t before = window->ticks.size();
    client_.runFor(0.5);
    EXPECT_EQ(window->ticks.size(), before);
}

// setTopInSameType() changes the drawing order and reports that change, but unlike a repeated
// open() it neither calls onShow nor sends a show event.
TEST_F(WindowManagerTest, SetTopWindowInSameTypeRaisesWithoutOnShow) {
    probeRow(eUI::UI_Main);
    probeRow(eUI::UI_Knight);
    client_.open(eUI::UI_Main);
    client_.open(eUI::UI_Knight);
    WindowEventLog events;
    probe(eUI::UI_Main)->setTopInSameType();
    EXPECT_EQ(client_.scene().uiDatas().back()->ui, client_.window(eUI::UI_Main));
    EXPECT_EQ(probe(eUI::UI_Main)->shows, 1);
    EXPECT_TRUE(events.take().empty()) << "no UI_SHOW";
    EXPECT_EQ(events.orderChanges, 1);
}

// While OpenCallback is set, a request from a window's showUI() is parked with its id and
// arguments in PreCallBack, and the reminder opens in its place. Requests made directly on the
// scene skip this check.
TEST_F(WindowManagerTest, APendingDestinyReminderHoldsWindowRequests) {
    probeRow(eUI::UI_Main);
    probeRow(eUI::UI_Knight);
    probeRow(eUI::UI_WJTianMingTipsUI);
    client_.open(eUI::UI_Main);
    auto& pending = PendingWindowCall::get();
    // get() returns the shared object by reference, so what is set here is what showUI() reads.
    pending.OpenCallback = "tianming";
    pending.PreCallBackData = UIArgs::of(std::string("hero-7"));

    probe(eUI::UI_Main)->showUI(eUI::UI_Knight, std::string("pos 1"));
    EXPECT_FALSE(client_.isOpen(eUI::UI_Knight));
    EXPECT_TRUE(client_.isOpen(eUI::UI_WJTianMingTipsUI));
    ASSERT_TRUE(pending.PreCallBack.has_value());
    EXPECT_EQ(pending.PreCallBack->id, eUI::UI_Knight);
    EXPECT_EQ(pending.PreCallBack->args.get<std::string>(0), "pos 1");
    EXPECT_TRUE(pending.OpenCallback.empty());

    // The first request emptied OpenCallback, so it has to be set again for the second.
    pending.OpenCallback = "tianming";
    // With the row in place, the window's absence can only come from the dropped request and not
    // from an unknown id.
    probeRow(eUI::UI_WJTianMing);
    probe(eUI::UI_Main)->showUI(eUI::UI_WJTianMing);
    EXPECT_FALSE(client_.isOpen(eUI::UI_WJTianMing)) << "a request for the destiny tab itself is dropped";

    client_.open(eUI::UI_Knight);
    EXPECT_TRUE(client_.isOpen(eUI::UI_Knight)) << "requests on the scene are never held";
}

}  // namespace
