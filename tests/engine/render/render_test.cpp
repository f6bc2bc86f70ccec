/*
 * Draws UI scenes, mostly in offscreen windows, and judges them by their pixels; it also sends SDL
 * events through the window to see how clicks, keys and text reach the widgets. A test opens a
 * window, adds widgets to the fixture's scene, draws a frame and then reads pixels, which show
 * only what the last frame drew. Positions are given in design coordinates, where y grows upwards,
 * and toWindow turns them into window pixels, where it grows downwards. Input helpers push one
 * event and pump it at once, so its effect can be checked as soon as they return.
 */
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/Log.h"
#include "engine/base/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Native.h"
#include "engine/render/GameWindow.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextureSizes.h"
#include "engine/ui/TouchInput.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

namespace {

using engine::Rect;
using engine::Vec2;
using namespace engine::ui;
using engine::render::GameWindow;

struct Rgb {
    int r, g, b;
};

// Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; the top byte is dropped. For
// example 0xFFFF8000 gives 255, 128, 0.
Rgb rgb(std::uint32_t pixel) {
    return {static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
            static_cast<int>(pixel & 0xFF)};
}

// Allows a little rounding: 7, 7, 7 still counts as black, 8, 0, 0 does not.
bool isBlack(Rgb c) {
    return c.r < 8 && c.g < 8 && c.b < 8;
}

// An offscreen window over a fresh running scene; pixels are read by design rectangle.
class RenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The Director, the UI state and FileUtils are shared by the whole process, so they are
        // reset before a test as well as after it; a scene or search path of another test would
        // change what is drawn.
        engine::Director::get().reset();
        resetUiState();
        engine::FileUtils::get().reset();
        scene = engine::Scene::create();
        engine::Director::get().runWithScene(scene);
    }

    void TearDown() override {
        // The window goes first, while the Director and the scene it draws are still there.
        window.reset();
        engine::Director::get().reset();
        resetUiState();
        engine::FileUtils::get().reset();
        // Only tests that wrote a picture have a folder to remove.
        if (!tempDir.empty()) {
            std::filesystem::remove_all(tempDir);
        }
    }

    // The default of 640 x 960 is the design size, so one design unit is one window pixel and
    // areas can be counted exactly. When playerAlerts is left out, the option stays unset and the
    // window decides who answers an alert.
    void openWindow(int width = 640, int height = 960, std::optional<bool> playerAlerts = std::nullopt) {
        engine::render::WindowOptions options;
        options.offscreen = true;
        options.width = width;
        options.height = height;
        options.playerAnswersAlerts = playerAlerts;
        window = GameWindow::open(options);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->renderer().hasFont()) << "a CJK font is installed (scripts/setup)";
    }

    // Pixels of a design rectangle that pass the test (the window pixels whose centres fall inside it).
    int count(const Rect& design, const std::function<bool(Rgb)>& test) const {
        // The upper left window corner comes from the smallest x and the largest y, because the
        // two y axes run against each other. In a 640 x 960 window {50, 300, 200, 200} becomes
        // columns 50 to 249 and rows 460 to 659.
        const Vec2 a = window->toWindow({design.minX(), design.maxY()});
        const Vec2 b = window->toWindow({design.maxX(), design.minY()});
        int n = 0;
        // Right and bottom ends are left out, so two rectangles that touch do not count a pixel
        // twice.
        for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y) {
            for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x) {
                n += test(rgb(window->pixel(x, y))) ? 1 : 0;
            }
        }
        return n;
    }

    Rgb at(Vec2 design) const {
        const Vec2 p = window->toWindow(design);
        return rgb(window->pixel(static_cast<int>(p.x), static_cast<int>(p.y)));
    }

    // Sends one mouse event at a design position; a click takes a press and a release, two calls.
    void mouse(Uint32 type, Vec2 design) {
        const Vec2 p = window->toWindow(design);
        SDL_Event event{};
        event.type = type;
        // Motion and button data are different members of the SDL_Event union, so only the one
        // that belongs to the type is filled.
        if (type == SDL_MOUSEMOTION) {
            event.motion.windowID = window->windowId();
            event.motion.x = static_cast<int>(p.x);
            event.motion.y = static_cast<int>(p.y);
        } else {
            event.button.windowID = window->windowId();
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = static_cast<int>(p.x);
            event.button.y = static_cast<int>(p.y);
        }
        SDL_PushEvent(&event);
        window->pumpEvents();
    }

    // Sends the key press alone, with no release after it.
    void key(SDL_Keycode code) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.windowID = window->windowId();
        event.key.keysym.sym = code;
        SDL_PushEvent(&event);
        window->pumpEvents();
    }

    void typeText(const char* text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        event.text.windowID = window->windowId();
        // Copies into the event's fixed array, cutting a longer text and always ending it with a
        // NUL.
        SDL_strlcpy(event.text.text, text, sizeof(event.text.text));
        SDL_PushEvent(&event);
        window->pumpEvents();
    }

    // Makes a picture from a function of x and y and returns its bare name, not its path: widgets
    // find it through the search path added here. The function gives 0xRRGGBB, and row 0 is the
    // top of the picture.
    std::string writePng(const std::string& name, int w, int h,
                         const std::function<std::uint32_t(int, int)>& colour) {
        // The folder is made at the first picture only, so the search path is added once per test.
        // The process id in its name keeps test programs running side by side apart.
        if (tempDir.empty()) {
            tempDir = std::filesystem::temp_directory_path() / ("render_test_" + std::to_string(::getpid()));
            std::filesystem::create_directories(tempDir);
            engine::FileUtils::get().addSearchPath(tempDir.string() + "/", true);
        }
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // pitch is the length of a row in bytes and may include padding; divided by 4 it
                // gives the step in pixels. The OR makes every pixel opaque.
                static_cast<std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] =
                    0xFF000000u | colour(x, y);
            }
        }
        const std::string path = (tempDir / name).string();
        EXPECT_EQ(IMG_SavePNG(surface, path.c_str()), 0);
        SDL_FreeSurface(surface);
        // Widgets measure pictures by the size table, as the game's do.
        TextureSizes::get().set(name, {static_cast<float>(w), static_cast<float>(h)});
        return name;
    }

    // A rectangle of one solid colour, placed by its lower left corner. It needs neither picture
    // nor font, so its pixels can be counted exactly.
    static Layout::Ptr panel(Rect box, engine::Color3B colour) {
        auto p = Layout::create();
        p->setContentSize(box.size);
        p->setPosition(box.origin);
        p->setBackGroundColorType(BackGroundColorType::Solid);
        p->setBackGroundColor(colour);
        return p;
    }

    std::shared_ptr<engine::Scene> scene;
    std::unique_ptr<GameWindow> window;
    std::filesystem::path tempDir;
    // Captures from the moment the fixture is built, so messages from opening the window are in it
    // too.
    engine::LogCapture logs;
};

TEST_F(RenderTest, LabelHiddenNodeClippedListAndButtonShowAsTheyShould) {
    openWindow();
    // A yellow label: its glyphs fall inside its box and nowhere around it.
    auto label = Text::create("确认 OK", "", 32);
    // The yellow test further down is looser than this colour, because the edges of glyphs blend
    // into the black behind them.
    label->setTextColor({255, 230, 0, 255});
    label->setPosition(100, 800);
    scene->addChild(label);
    // A hidden picture, and a picture under a hidden parent.
    auto hidden = ImageView::create("hidden.png");
    // With false the widget keeps the size set on the next line instead of taking one from its
    // picture, which matters here as the test writes no such picture.
    hidden->ignoreContentAdaptWithSize(false);
    hidden->setContentSize({100, 100});
    hidden->setPosition(450, 850);
    hidden->setVisible(false);
    scene->addChild(hidden);
    auto hiddenParent = Layout::create();
    hiddenParent->setVisible(false);
    auto underHidden = ImageView::create("under_hidden.png");
    underHidden->ignoreContentAdaptWithSize(false);
    underHidden->setContentSize({100, 100});
    underHidden->setPosition(450, 700);
    hiddenParent->addChild(underHidden);
    scene->addChild(hiddenParent);
    // A list of 200 x 200 holding five blue rows of 100: three rows fall outside it.
    auto list = ListView::create();
    list->setContentSize({200, 200});
    list->setPosition(50, 300);
    // Five rows of 100 make 500 in a list of 200, so two rows fit and 300 units of rows must be
    // clipped.
    for (int i = 0; i < 5; ++i) {
        list->pushBackCustomItem(panel({0, 0, 200, 100}, {0, 0, 255}));
    }
    scene->addChild(list);
    // A button whose pressed picture is another one.
    int clicks = 0;
    auto button = Button::create("btn_normal.png", "btn_pressed.png");
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize({160, 60});
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPosition(450, 330);
    button->addClickEventListener([&](Widget*) { ++clicks; });
    scene->addChild(button);
    // The pressed picture on its own, to compare colours with.
    auto reference = ImageView::create("btn_pressed.png");
    reference->ignoreContentAdaptWithSize(false);
    reference->setContentSize({160, 60});
    // The button is centred on (450, 330) and its box starts at (370, 300). This picture starts at
    // (370, 100), so a point 200 below one on the button shows the same spot: (375, 303) matches
    // (375, 103).
    reference->setPosition(370, 100);
    scene->addChild(reference);

    window->drawFrame();

    const Rect labelBox = label->getWorldBoundingBox();
    const auto yellow = [](Rgb c) { return c.r > 150 && c.g > 130 && c.b < 90; };
    EXPECT_GT(count(labelBox, yellow), 60) << "the label's glyphs are drawn in its colour";
    // The box grown by 40 on each side, hence 80 on the width and height.
    const Rect around{labelBox.minX() - 40, labelBox.minY() - 40, labelBox.size.width + 80,
                      labelBox.size.height + 80};
    // The larger area contains the box, so equal counts mean there is no yellow in the margin
    // between them.
    EXPECT_EQ(count(around, yellow), count(labelBox, yellow)) << "nothing of the label outside its box";

    const auto lit = [](Rgb c) { return !isBlack(c); };
    EXPECT_EQ(count({450, 850, 100, 100}, lit), 0) << "a hidden node draws nothing";
    EXPECT_EQ(count({450, 700, 100, 100}, lit), 0) << "nor does a node under a hidden parent";

    const auto blue = [](Rgb c) { return c.b > 200 && c.r < 40 && c.g < 40; };
    // An exact count is possible because the window has the design size: 40000 design units are
    // 40000 pixels.
    EXPECT_EQ(count({50, 300, 200, 200}, blue), 200 * 200) << "the list's rows fill the list";
    // The list covers y 300 to 500. This area lies below it, the next from 500 up to the top at
    // 960, and the last to its right.
    EXPECT_EQ(count({0, 0, 640, 300}, blue), 0) << "nothing of the rows below the list";
    EXPECT_EQ(count({0, 500, 640, 460}, blue), 0) << "nor above it";
    EXPECT_EQ(count({250, 300, 100, 200}, blue), 0) << "nor beside it";

    // A corner of the button away from its name: the normal picture, then the pressed one while the mouse
    // holds it, then the normal one again and a click.
    const Vec2 corner{375, 303};
    const Rgb normal = at(corner);
    const Rgb pressedLook = at({375, 103});
    EXPECT_FALSE(isBlack(normal));
    mouse(SDL_MOUSEBUTTONDOWN, {450, 330});
    // The press changes only the button's state; another frame is needed before the pixels can
    // show it.
    window->drawFrame();
    const Rgb pressed = at(corner);
    EXPECT_EQ(std::tie(pressed.r, pressed.g, pressed.b),
              std::tie(pressedLook.r, pressedLook.g, pressedLook.b))
        << "the pressed state shows the pressed picture";
    EXPECT_NE(std::tie(pressed.r, pressed.g, pressed.b), std::tie(normal.r, normal.g, normal.b));
    mouse(SDL_MOUSEBUTTONUP, {450, 330});
    window->drawFrame();
    const Rgb released = at(corner);
    EXPECT_EQ(std::tie(released.r, released.g, released.b), std::tie(normal.r, normal.g, normal.b));
    EXPECT_EQ(clicks, 1);
}

TEST_F(RenderTest, MouseKeysAndTextReachTheGameThroughTheEnginesInputPaths) {
    // A window of another shape: the design area is scaled to half and centred with bars at the sides.
    openWindow(420, 480);
    // 640 x 960 fits into 420 x 480 at min(0.656, 0.5) = 0.5, which gives 320 x 480 and bars of
    // (420 - 320) / 2 = 50. The design point (150, 125) thus lands at x = 50 + 75 = 125.
    int clicks = 0;
    auto button = Button::create("ok.png");
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize({100, 50});
    button->setPosition(100, 100);
    button->addClickEventListener([&](Widget*) { ++clicks; });
    scene->addChild(button);
    window->drawFrame();

    // The centre of the button, which covers x 100 to 200 and y 100 to 150. The click at x = 300
    // misses it.
    mouse(SDL_MOUSEBUTTONDOWN, {150, 125});
    mouse(SDL_MOUSEBUTTONUP, {150, 125});
    EXPECT_EQ(clicks, 1) << "a click on the button reaches its handler";
    mouse(SDL_MOUSEBUTTONDOWN, {300, 125});
    mouse(SDL_MOUSEBUTTONUP, {300, 125});
    EXPECT_EQ(clicks, 1) << "a click beside it does not";
    // The release decides: the press is on the button, but the pointer has left it by then.
    mouse(SDL_MOUSEBUTTONDOWN, {150, 125});
    mouse(SDL_MOUSEMOTION, {400, 500});
    mouse(SDL_MOUSEBUTTONUP, {400, 500});
    EXPECT_EQ(clicks, 1) << "a press dragged off and released elsewhere is no click";

    // The same dispatch as the tests' taps: a swallowing layer above the button takes the click.
    auto cover = Layout::create();
    // Covers the whole design area and is added after the button, so it lies above it.
    cover->setContentSize({640, 960});
    cover->setTouchEnabled(true);
    scene->addChild(cover);
    mouse(SDL_MOUSEBUTTONDOWN, {150, 125});
    mouse(SDL_MOUSEBUTTONUP, {150, 125});
    EXPECT_EQ(clicks, 1) << "a covered button gets nothing";
    // Taken away again, since it would also swallow the clicks meant for the edit boxes below.
    cover->removeFromParent();

    int backs = 0;
    engine::Director::get().eventDispatcher().addKeyboardListener(
        [&](engine::KeyCode code) { backs += code == engine::KeyCode::Back ? 1 : 0; });
    key(SDLK_ESCAPE);
    EXPECT_EQ(backs, 1) << "Escape is the back key";

    // Text goes to the box whose keyboard a click opened, and to no other.
    auto first = EditBox::create({200, 40}, "");
    first->setPosition(100, 400);
    auto second = EditBox::create({200, 40}, "");
    second->setPosition(100, 300);
    scene->addChild(first);
    scene->addChild(second);
    // No box has the keyboard yet, so this text must go nowhere.
    typeText("lost");
    EXPECT_EQ(first->getText(), "");
    // The middle of the first box, x 100 to 300 and y 400 to 440. The second click goes to y =
    // 320, in the box that begins at 300.
    mouse(SDL_MOUSEBUTTONDOWN, {200, 420});
    mouse(SDL_MOUSEBUTTONUP, {200, 420});
    ASSERT_TRUE(first->isEditing());
    typeText("英雄");
    typeText("x");
    // Takes back just the "x", which leaves the two characters typed before it.
    key(SDLK_BACKSPACE);
    EXPECT_EQ(first->getText(), "英雄");
    mouse(SDL_MOUSEBUTTONDOWN, {200, 320});
    mouse(SDL_MOUSEBUTTONUP, {200, 320});
    EXPECT_FALSE(first->isEditing()) << "the other box took the keyboard";
    typeText("7");
    key(SDLK_RETURN);
    EXPECT_EQ(second->getText(), "7");
    EXPECT_FALSE(second->isEditing()) << "Return ends a one-line box";
    EXPECT_EQ(first->getText(), "英雄");
}

// The platform's alert as a player meets it in the window: drawn over the game, answered by a click on a
// button or by Return and Escape, the game below taking nothing meanwhile.
TEST_F(RenderTest, APlatformAlertWaitsInTheWindowForThePlayersAnswer) {
    engine::Native& native = engine::Native::get();
    // The fixture does not reset Native, so the test does it here and at its end; alerts and
    // scripted answers would otherwise pass from test to test.
    native.reset();
    // With true the window takes over the alerts and the player answers them. At 320 x 480 the
    // design area is drawn at half size without bars.
    openWindow(320, 480, true);
    int gameTouches = 0;
    auto game = Layout::create();
    game->setContentSize({640, 960});
    game->setTouchEnabled(true);
    game->addClickEventListener([&](Widget*) { ++gameTouches; });
    scene->addChild(panel({0, 0, 640, 960}, {0, 200, 0}));
    scene->addChild(game);
    std::vector<int> answers;
    // Shows the alert and draws a frame, so that the checks on pixels and text lines see it.
    const auto ask = [&] {
        native.showAlert("", "确定退出游戏 ?", "确定", "取消",
                         [&](int pressed) { answers.push_back(pressed); });
        window->drawFrame();
    };
    // A full click followed by a poll; the answers are read only after that poll.
    const auto press = [&](Vec2 design) {
        mouse(SDL_MOUSEBUTTONDOWN, design);
        mouse(SDL_MOUSEBUTTONUP, design);
        native.poll();
    };

    ask();
    ASSERT_EQ(native.waitingAlerts(), 1u) << "the alert waits for the player, not for a scripted answer";
    // Buttons are numbered from 1, and the callback gets the same numbers: 1 for the first
    // caption, 2 for the second.
    ASSERT_TRUE(window->alertButton(1) && window->alertButton(2));
    const Rect yes = *window->alertButton(1);
    const Rect no = *window->alertButton(2);
    EXPECT_LT(yes.maxX(), no.minX()) << "the first button stands left of the second";
    const auto face = [](Rgb c) { return c.r > 150 && c.g > 90 && c.g < 150 && c.b < 70; };
    EXPECT_GT(count(yes, face), 0) << "the first button is drawn";
    // The panel's green is 200 when nothing lies over it; under the alert it must not exceed 150.
    EXPECT_EQ(count({10, 10, 40, 40}, [](Rgb c) { return c.g > 150; }), 0) << "the game is dimmed below it";
    EXPECT_GE(window->renderer().lastStats().textLines, 3) << "the message and both captions are drawn";

    // A point on the game's layer and away from both buttons. It neither reaches the game nor
    // answers the alert.
    press({20, 20});
    EXPECT_EQ(gameTouches, 0) << "the game takes no click while the alert waits";
    EXPECT_TRUE(answers.empty());
    press({no.minX() + no.size.width / 2, no.minY() + no.size.height / 2});
    EXPECT_EQ(answers, std::vector<int>{2});
    window->drawFrame();
    EXPECT_FALSE(window->alertButton(1)) << "an answered alert is gone";
    // The same click as before now counts, so it was the alert that held it back the first time.
    press({20, 20});
    EXPECT_EQ(gameTouches, 1) << "the game has its input back";

    int backs = 0;
    engine::Director::get().eventDispatcher().addKeyboardListener(
        [&](engine::KeyCode code) { backs += code == engine::KeyCode::Back ? 1 : 0; });
    ask();
    // Return gives the first button's answer and Escape the second's.
    key(SDLK_RETURN);
    native.poll();
    ask();
    key(SDLK_ESCAPE);
    native.poll();
    ask();
    // Uses the rectangle taken from the first alert, as ask shows the same texts in the same
    // window each time.
    press({yes.minX() + yes.size.width / 2, yes.minY() + yes.size.height / 2});
    // In order: the click on the second button, Return, Escape, and the click on the first button.
    EXPECT_EQ(answers, (std::vector<int>{2, 1, 2, 1}));
    EXPECT_EQ(backs, 0) << "Escape answered the alert and was no back key";

    window.reset();
    EXPECT_EQ(native.alertAnswer(), 2) << "the scripted answer is back once the window is gone";
    // Opened without playerAlerts, so the alert is answered by script and does not wait.
    openWindow(320, 480);
    ask();
    EXPECT_EQ(native.waitingAlerts(), 0u) << "an offscreen window leaves alerts to their scripted answer";
    EXPECT_FALSE(window->alertButton(1));
    native.poll();
    // The last answer before this was 1, so a 2 here must come from the new alert.
    EXPECT_EQ(answers.back(), 2);
    native.reset();
}

TEST_F(RenderTest, PicturesFromFilesStretchFlipAndSliceNine) {
    openWindow();
    // Left half red, right half green.
    const std::string halves =
        writePng("halves.png", 8, 8, [](int x, int) { return x < 4 ? 0xFF0000u : 0x00FF00u; });
    auto image = ImageView::create(halves);
    image->ignoreContentAdaptWithSize(false);
    // Stretches the 8 x 8 picture tenfold, so the red half covers x 20 to 60 and the green half 60
    // to 100.
    image->setContentSize({80, 80});
    image->setPosition(20, 800);
    scene->addChild(image);
    auto flipped = Sprite::create(halves);
    // A sprite is sized by scale here: 8 times 10 is 80, the same size as the image above. The
    // anchor is moved to the lower left so that the position names its corner.
    flipped->setScale(10);
    flipped->setFlippedX(true);
    flipped->setAnchorPoint({0, 0});
    flipped->setPosition(200, 800);
    scene->addChild(flipped);
    // Nine cells: blue corners, white edges, a red centre.
    const std::string cells = writePng("cells.png", 9, 9, [](int x, int y) {
        // Thirds of the 9 pixels: 0 to 2 and 6 to 8 are edge, 3 to 5 the middle. Edge both ways
        // makes a corner, edge one way a side.
        const bool edgeX = x < 3 || x >= 6, edgeY = y < 3 || y >= 6;
        return edgeX && edgeY ? 0x0000FFu : edgeX || edgeY ? 0xFFFFFFu : 0xFF0000u;
    });
    auto sliced = ImageView::create(cells);
    sliced->setScale9Enabled(true);
    // Marks the middle cell, which starts at 3, 3 and is 3 by 3. At 200 x 100 the corners keep 3 x
    // 3 and the centre grows to 194 x 94.
    sliced->setCapInsets({3, 3, 3, 3});
    sliced->setContentSize({200, 100});
    sliced->setPosition(20, 500);
    scene->addChild(sliced);

    window->drawFrame();

    EXPECT_EQ(at({30, 840}).r, 255);
    EXPECT_EQ(at({90, 840}).g, 255) << "stretched to the widget's size";
    EXPECT_EQ(at({210, 840}).g, 255) << "flipped: green on the left";
    EXPECT_EQ(at({270, 840}).r, 255);
    EXPECT_EQ(at({21, 501}).b, 255) << "a corner keeps its size";
    // One unit in from the left at half height: still inside the 3-unit edge, so white. Scaled as
    // a whole, the picture would be white here too, but the corner and centre samples would shift
    // their borders.
    EXPECT_EQ(at({21, 550}).r, 255) << "an edge stretches";
    EXPECT_EQ(at({21, 550}).b, 255);
    EXPECT_EQ(at({120, 550}).r, 255) << "the centre fills the rest";
    EXPECT_EQ(at({120, 550}).b, 0);
    // Two units inside the upper right corner, which lies at (220, 600).
    EXPECT_EQ(at({218, 598}).b, 255);
    EXPECT_FALSE(logs.containsError("render:"));
}

TEST_F(RenderTest, AncestorsLendOpacityColourTurnAndClip) {
    openWindow();
    // Half-transparent parent over a white child.
    auto faded = Layout::create();
    // White at 128 of 255 over black gives about 128 in each channel; the checks allow 2 for
    // rounding.
    faded->setOpacity(128);
    faded->addChild(panel({20, 800, 100, 100}, {255, 255, 255}));
    scene->addChild(faded);
    // A red-tinted parent over a white child.
    auto tinted = Layout::create();
    // The tint multiplies the child's colour: white keeps its red and loses green and blue.
    tinted->setColor({255, 0, 0});
    tinted->addChild(panel({200, 800, 100, 100}, {255, 255, 255}));
    scene->addChild(tinted);
    // A bar 200 x 20 turned a quarter about its centre stands upright.
    auto bar = panel({0, 0, 200, 20}, {0, 255, 0});
    // Placed by its centre, the bar turns on the spot: from x 400 to 600 and y 740 to 760 to x 490
    // to 510 and y 650 to 850.
    bar->setAnchorPoint({0.5f, 0.5f});
    bar->setPosition(500, 750);
    bar->setRotation(90);
    scene->addChild(bar);
    // An inverted stencil shows its children around the hole only.
    auto mask = ClippingNode::create({100, 300, 100, 100});
    mask->setInverted(true);
    // Reaches 50 units past the hole on each side, so there is blue to see around it.
    mask->addChild(panel({50, 250, 200, 200}, {0, 0, 255}));
    scene->addChild(mask);

    window->drawFrame();

    EXPECT_NEAR(at({70, 850}).r, 128, 2);
    EXPECT_NEAR(at({70, 850}).g, 128, 2);
    const Rgb red = at({250, 850});
    EXPECT_EQ(red.r, 255);
    EXPECT_EQ(red.g, 0);
    const auto green = [](Rgb c) { return c.g > 200 && c.r < 40; };
    // A strip well inside the upright bar has 10 * 180 = 1800 pixels, of which more than 1700 must
    // be green.
    EXPECT_GT(count({495, 660, 10, 180}, green), 10 * 170) << "upright after the turn";
    // Where the left arm of the unturned bar would lie, clear of the upright one.
    EXPECT_EQ(count({410, 745, 80, 10}, green), 0) << "not lying across";
    const auto blue = [](Rgb c) { return c.b > 200; };
    EXPECT_EQ(count({100, 300, 100, 100}, blue), 0) << "the hole is empty";
    // The strip under the hole, y 250 to 290, must be fully blue: 200 * 40 = 8000 pixels.
    EXPECT_EQ(count({50, 250, 200, 40}, blue), 200 * 40) << "around it the child shows";
}

}  // namespace

namespace {

TEST_F(RenderTest, WidgetsWithoutArtStillShowAndAPictureFontWithoutItsMapReadsAsItsCells) {
    openWindow();
    // A button and a check box that the layout gave no picture: each takes taps, so each must be seen.
    auto button = Button::create();
    button->setName("Button_close");
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize({70, 70});
    button->setPosition(100, 800);
    scene->addChild(button);
    auto box = CheckBox::create();
    box->setName("CheckBox_hide");
    box->setContentSize({40, 40});
    box->setPosition(300, 800);
    box->setSelected(true);
    scene->addChild(box);
    // The same damage number three times without its map: through the cells the art holds, written out,
    // and as the raw stand-ins.
    auto atlas = [&](const std::string& text, const std::string& cells, float y) {
        // Each cell is 20 by 30 and the first stands for "0", so a text of four characters is 80
        // wide.
        auto label = TextAtlas::create(text, "battle/text/word_red.png", 20, 30, "0");
        label->setCellCharacters(cells);
        label->setPosition(100, y);
        scene->addChild(label);
        return label;
    };
    // ';' comes 11 places after '0' in ASCII, and place 11 of "0123456789+-", counted from 0, is
    // '-'. So ";500" is shown as "-500".
    auto mapped = atlas(";500", "0123456789+-", 500);
    // With no cell characters the text is drawn as it is written, which makes this label the
    // pattern for the first and the next one the counterexample.
    atlas("-500", "", 400);
    atlas(";500", "", 300);

    window->drawFrame();
    const auto lit = [](Rgb c) { return !isBlack(c); };
    EXPECT_GT(count({100, 800, 70, 70}, lit), 70 * 70 / 2) << "the button shows as a placeholder";
    EXPECT_GT(count({300, 800, 40, 40}, lit), 40 * 40 / 2) << "so does the check box";
    const auto dark = [](Rgb c) { return c.r < 40 && c.g < 40 && c.b < 40; };
    // The middle 16 x 16 of the 40 x 40 box: 300 + 12 and 800 + 12.
    EXPECT_GT(count({312, 812, 16, 16}, dark), 16 * 16 / 2) << "with its tick in the middle";

    EXPECT_EQ(mapped->getShownString(), "-500");
    EXPECT_EQ(mapped->getString(), ";500") << "the cells the art picks stay as they are";
    // Reads the 80 x 30 pixels of the label at this height, from the top row down. The areas are
    // equally large, so labels can be compared pixel by pixel.
    const auto pixels = [&](float y) {
        std::vector<std::uint32_t> out;
        const Vec2 a = window->toWindow({100, y + 30});
        const Vec2 b = window->toWindow({180, y});
        for (int py = static_cast<int>(a.y); py < static_cast<int>(b.y); ++py) {
            for (int px = static_cast<int>(a.x); px < static_cast<int>(b.x); ++px) {
                out.push_back(window->pixel(px, py));
            }
        }
        return out;
    };
    // Needed before the comparison, as two empty areas would also be equal.
    EXPECT_GT(count({100, 500, 80, 30}, lit), 20) << "the number is drawn";
    EXPECT_EQ(pixels(500), pixels(400)) << "drawn as \"-500\"";
    EXPECT_NE(pixels(500), pixels(300)) << "not as \";500\"";
}

}  // namespace

namespace {

TEST_F(RenderTest, AMissingPictureOnATitledButtonLeavesItsTitleToRead) {
    openWindow();
    // Two titled buttons alike, one with a title picture that res/ does not hold.
    const auto titled = [&](float x) {
        auto button = Button::create("common/btn_blue.png");
        button->ignoreContentAdaptWithSize(false);
        button->setContentSize({160, 64});
        button->setTitleText("取消");
        button->setTitleFontSize(26);
        button->setPosition(x, 500);
        scene->addChild(button);
        return button;
    };
    titled(160);
    auto covered = titled(480);
    // Added as a child of the button, which is what ties it to the title it would cover.
    auto picture = ImageView::create("common/txt_quxiao.png");
    picture->ignoreContentAdaptWithSize(false);
    picture->setContentSize({120, 40});
    picture->setPosition(80, 32);
    covered->addChild(picture);
    window->drawFrame();
    // One for each button; a third would be the missing title picture drawn as a placeholder.
    EXPECT_EQ(window->renderer().lastStats().placeholders, 2)
        << "the two buttons' pictures alone: no placeholder with a file name over the title";
}

}  // namespace

namespace {

// The environment a test sets for itself, given back as it was.
class EnvironmentFor {
  public:
    void set(const char* name, const char* value) {
        // Only the first change of a name saves its value. The test below sets SDL_VIDEODRIVER
        // twice, and saving again would restore the test's own value.
        if (saved_.count(name) == 0) {
            const char* old = std::getenv(name);
            // Copied into a string because a later setenv may overwrite what getenv points to.
            // nullopt records a variable that was not set, which is not the same as an empty one.
            saved_[name] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    // As a destructor it also runs when a GTEST_SKIP or a failed ASSERT leaves the test early.
    ~EnvironmentFor() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

  private:
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST_F(RenderTest, AWindowWithNoDisplaySaysSoInsteadOfOpeningOnADriverThatShowsNothing) {
    EnvironmentFor environment;
    // SDL finds an X11 or Wayland session through these two; without them, and with no driver
    // named, there is no desktop to open on.
    environment.set("DISPLAY", nullptr);
    environment.set("WAYLAND_DISPLAY", nullptr);
    environment.set("SDL_VIDEODRIVER", nullptr);
    // No driver named, as for a player's run (an offscreen window before named one for the process).
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "");
    // The options keep their defaults, so this asks for an ordinary window and not an offscreen
    // one as openWindow does.
    engine::render::WindowOptions options;
    window = GameWindow::open(options);
    // Some machines let SDL open a window without a desktop session. Then the only thing to check
    // is that the driver is not one that shows nothing.
    if (window != nullptr) {
        const std::string driver = SDL_GetCurrentVideoDriver();
        EXPECT_NE(driver, "offscreen");
        EXPECT_NE(driver, "dummy");
        GTEST_SKIP() << "SDL opened a window on \"" << driver << "\" without a desktop session";
    }
    EXPECT_TRUE(logs.containsError("render: no display to open a window on"));

    // Named by the caller, the same driver is a choice: the window opens on it.
    environment.set("SDL_VIDEODRIVER", "offscreen");
    // Drops the messages of the first attempt, so the checks below read only those of the second.
    logs.clear();
    // The options are unchanged; the environment variable alone makes the difference.
    window = GameWindow::open(options);
    if (window == nullptr && logs.contains("EGL")) {
        GTEST_SKIP() << "SDL's offscreen driver needs EGL, which this machine lacks";
    }
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(logs.contains("render: the window opens on SDL's \"offscreen\" video driver"));
}

}  // namespace
