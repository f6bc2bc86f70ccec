/*
 * Draws the running scene into a memory surface, shows it in an SDL window when there is one, and
 * turns SDL events into touches, keys and typed text. open() starts SDL, makes the window and
 * calls makeFrame, which builds the surface and the renderers on it. Events go first to a waiting
 * alert, then to the game. A resize is only noted by the event and carried out by the next
 * drawFrame. Positions are converted between window pixels and design points through the
 * renderer's viewport, so input needs a built frame.
 */
#include "engine/render/GameWindow.h"

#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/Log.h"
#include "engine/base/Scene.h"
#include "engine/platform/Native.h"
#include "engine/render/Fonts.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchDispatcher.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace engine::render {
namespace {

// The mouse is one finger.
constexpr int kMouseTouchId = 0;

// Gathers the boxes being edited in tree order, parents before children. A hidden node ends the
// walk for its whole subtree, so a box under a hidden panel cannot hold the keyboard.
void collectEditing(Node& node, std::vector<ui::EditBox*>& out) {
    if (!node.isVisible()) {
        return;
    }
    if (auto* box = dynamic_cast<ui::EditBox*>(&node); box != nullptr && box->isEditing()) {
        out.push_back(box);
    }
    for (const Node::Ptr& child : node.getChildren()) {
        collectEditing(*child, out);
    }
}

Size designSize() {
    const Director& director = Director::get();
    return {director.visibleWidth(), director.visibleHeight()};
}

// The alert's panel, in design points.
constexpr float kAlertWidth = 520;
constexpr float kAlertHeight = 300;
constexpr float kAlertMargin = 20;
constexpr float kAlertButtonWidth = 200;
constexpr float kAlertButtonHeight = 64;
constexpr float kAlertTitleSize = 28;
constexpr float kAlertTextSize = 24;
// A crash alert carries a whole trace; the panel shows its start.
constexpr std::size_t kAlertMostBytes = 600;

ui::Layout::Ptr colouredBox(Rect rect, Color3B colour, std::uint8_t opacity) {
    auto box = ui::Layout::create();
    box->setBackGroundColorType(ui::BackGroundColorType::Solid);
    box->setBackGroundColor(colour);
    box->setBackGroundColorOpacity(opacity);
    box->setContentSize(rect.size);
    box->setPosition(rect.origin);
    return box;
}

// Anchored at its lower left corner, so that a rectangle's origin can be given as its position, as
// the alert's captions do.
ui::Text::Ptr label(const std::string& text, float size, Size area, Color4B colour) {
    auto line = ui::Text::create(text, "", size);
    line->setTextAreaSize(area);
    line->setTextHorizontalAlignment(ui::TextHAlignment::Center);
    line->setTextVerticalAlignment(ui::TextVAlignment::Center);
    line->setTextColor(colour);
    line->setAnchorPoint({0, 0});
    return line;
}

// Cut at a character boundary, so that the font never sees half a character.
std::string shortened(const std::string& text) {
    if (text.size() <= kAlertMostBytes) {
        return text;
    }
    std::size_t end = kAlertMostBytes;
    // Bytes of the form 10xxxxxx continue a character. If a three-byte character starts at byte
    // 599, byte 600 is such a byte, `end` steps back to 599, and the text keeps bytes 0 to 598.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u) {
        --end;
    }
    return text.substr(0, end) + "…";
}

}  // namespace

std::unique_ptr<GameWindow> GameWindow::open(const WindowOptions& options) {
    // Each early return below destroys this half-built window, and its destructor releases just
    // what has been recorded in it so far. That is why subsystems_ is set as soon as SDL has
    // started.
    std::unique_ptr<GameWindow> window(new GameWindow());
    window->fontPath_ = options.fontPath.empty() ? Fonts::findCjkFont() : options.fontPath;
    const Size design = designSize();

    // A driver named in the environment is left to decide.
    if (options.offscreen && std::getenv("SDL_VIDEODRIVER") == nullptr) {
        // The dummy driver first: the offscreen one loads EGL, which a machine without graphics may lack.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    }
    bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!video && options.offscreen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    if (video) {
        window->subsystems_ = SDL_INIT_VIDEO;
        const char* current = SDL_GetCurrentVideoDriver();
        const std::string_view driver = current != nullptr ? current : "";
        // Without a display SDL falls back on its own to a driver that shows nothing: the window would be
        // neither seen nor closed. Asked for by name (SDL_VIDEODRIVER) it is the caller's choice.
        const bool showsNothing = driver == "offscreen" || driver == "dummy";
        if (!options.offscreen && showsNothing && std::getenv("SDL_VIDEODRIVER") == nullptr) {
            log::error(
                "render: no display to open a window on: SDL found only its \"{}\" video driver, which "
                "shows nothing (a desktop session sets DISPLAY or WAYLAND_DISPLAY; --screenshots DIR "
                "draws offscreen)",
                driver);
            return nullptr;
        }
        if (!options.offscreen) {
            log::info("render: the window opens on SDL's \"{}\" video driver", driver);
        }
    } else if (options.offscreen) {
        // No video driver at all: the frames are still drawn and saved, and events still queue.
        log::info("render: no SDL video driver ({}); drawing without a window", SDL_GetError());
        // The event queue is started by itself here, as the video subsystem that would have
        // brought it along did not start.
        if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
            log::error("render: SDL does not start: {}", SDL_GetError());
            return nullptr;
        }
        window->subsystems_ = SDL_INIT_EVENTS;
    } else {
        log::error("render: SDL video does not start: {}", SDL_GetError());
        return nullptr;
    }

    int width = options.width;
    int height = options.height;
    // Without a given size the window takes the design size, shrunk to fit nine tenths of the
    // usable display and never enlarged. A 1000x2000 design on a usable 1920x1000 gives the
    // smaller of 1.728 and 0.45, so a window of about 450x900.
    if (width <= 0 || height <= 0) {
        width = static_cast<int>(design.width);
        height = static_cast<int>(design.height);
        SDL_Rect usable;
        if (!options.offscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
            const float fit = std::min(1.0f, std::min(0.9f * static_cast<float>(usable.w) / design.width,
                                                      0.9f * static_cast<float>(usable.h) / design.height));
            width = static_cast<int>(design.width * fit);
            height = static_cast<int>(design.height * fit);
        }
    }
    if (video) {
        const Uint32 flags = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
        window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                           SDL_WINDOWPOS_CENTERED, width, height, flags);
        if (window->window_ == nullptr) {
            log::error("render: no window: {}", SDL_GetError());
            return nullptr;
        }
        // The system may grant another size than the one asked for; the frame must match the real
        // one, or the mouse positions and the copy to the window would not line up.
        SDL_GetWindowSize(window->window_, &width, &height);
    }
    if (!window->makeFrame(width, height)) {
        return nullptr;
    }
    SDL_StartTextInput();
    // Unless the caller says otherwise, a visible window lets the player answer and an offscreen
    // one keeps the scripted answer, as nobody is there to click.
    window->answersAlerts_ = options.playerAnswersAlerts.value_or(!options.offscreen);
    if (window->answersAlerts_) {
        // Alerts wait for the player instead of taking the scripted answer.
        window->scriptedAnswer_ = Native::get().alertAnswer();
        // The former answer has been saved first, for the destructor to put back.
        Native::get().setAlertAnswer(0);
    }
    log::info("render: {} {}x{} ({}), design {}x{}", options.offscreen ? "offscreen frame" : "window", width,
              height, video ? SDL_GetCurrentVideoDriver() : "no video driver", design.width, design.height);
    return window;
}

// Releases from the top down: renderer_ draws through sdlRenderer_, which draws into frame_, so
// each goes before what it stands on. The scripted alert answer is restored for whatever runs
// after the window.
GameWindow::~GameWindow() {
    if (answersAlerts_) {
        Native::get().setAlertAnswer(scriptedAnswer_);
    }
    alert_.reset();
    renderer_.reset();
    if (sdlRenderer_ != nullptr) {
        SDL_DestroyRenderer(sdlRenderer_);
    }
    if (frame_ != nullptr) {
        SDL_FreeSurface(frame_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    if (subsystems_ != 0) {
        SDL_QuitSubSystem(subsystems_);
    }
    // SDL as a whole is shut down only when no subsystem is left running, so that another user of
    // SDL in the process keeps it.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        IMG_Quit();
        SDL_Quit();
    }
}

// Replaces the surface and both renderers with ones of the given size, at the opening and after a
// resize. The size is raised to at least 1x1. On failure renderer_ stays empty: open() then gives
// up the window, and drawFrame() ends the run.
bool GameWindow::makeFrame(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // This goes first, as it draws through the SDL renderer destroyed next.
    renderer_.reset();
    if (sdlRenderer_ != nullptr) {
        SDL_DestroyRenderer(sdlRenderer_);
        sdlRenderer_ = nullptr;
    }
    if (frame_ != nullptr) {
        SDL_FreeSurface(frame_);
    }
    // pixel() reads the surface as 32-bit ARGB words, so this format and that method must change
    // together.
    frame_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (frame_ == nullptr) {
        log::error("render: no {}x{} frame: {}", width, height, SDL_GetError());
        return false;
    }
    sdlRenderer_ = SDL_CreateSoftwareRenderer(frame_);
    if (sdlRenderer_ == nullptr) {
        log::error("render: no software renderer: {}", SDL_GetError());
        return false;
    }
    renderer_ = std::make_unique<SceneRenderer>(sdlRenderer_, fontPath_);
    // The viewport depends on the output size, so it is fitted anew with each frame surface.
    renderer_->setViewport(Viewport::fit(designSize(), width, height));
    return true;
}

int GameWindow::width() const {
    return frame_ != nullptr ? frame_->w : 0;
}

int GameWindow::height() const {
    return frame_ != nullptr ? frame_->h : 0;
}

std::uint32_t GameWindow::windowId() const {
    return window_ != nullptr ? SDL_GetWindowID(window_) : 0;
}

Vec2 GameWindow::toDesign(int x, int y) const {
    // The half moves the point to the middle of the pixel: pixel 0 spans 0 to 1 and is taken at
    // 0.5.
    return renderer_->viewport().toDesign({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
}

Vec2 GameWindow::toWindow(Vec2 designPoint) const {
    return renderer_->viewport().toOutput(designPoint);
}

// The colour as 0xRRGGBB, with the alpha byte masked off: 0xFF336699 gives 0x336699. A point
// outside the frame gives 0, the same as black.
std::uint32_t GameWindow::pixel(int x, int y) const {
    if (frame_ == nullptr || x < 0 || y < 0 || x >= frame_->w || y >= frame_->h) {
        return 0;
    }
    // The pitch is the length of a row in bytes and may include padding, so the row is found in
    // bytes before it is read as words.
    const auto* row =
        static_cast<const std::uint8_t*>(frame_->pixels) + static_cast<std::ptrdiff_t>(y) * frame_->pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFFu;
}

void GameWindow::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        handleEvent(event);
    }
}

// Brings focus_ in line with the boxes that are being edited in the running scene. It is called
// after a touch ends and before text or an editing key is delivered, since game code may open or
// close a box at other times.
void GameWindow::updateFocus() {
    std::vector<ui::EditBox*> editing;
    if (Scene* scene = Director::get().getRunningScene()) {
        collectEditing(*scene, editing);
    }
    const std::shared_ptr<Node> current = focus_.lock();
    auto* currentBox = dynamic_cast<ui::EditBox*>(current.get());
    // A box that opened its keyboard takes it from the one that had it: one keyboard at a time.
    ui::EditBox* opened = nullptr;
    // If several boxes have been opened, the last one in tree order wins. The box that already has
    // the focus is passed over, so it keeps the keyboard only when no other one is being edited.
    for (ui::EditBox* box : editing) {
        if (box != currentBox) {
            opened = box;
        }
    }
    if (opened != nullptr) {
        if (currentBox != nullptr && currentBox->isEditing()) {
            currentBox->finishEditing();
        }
        // Held weakly: the focus does not keep a box alive, and it reads as none once the box is
        // gone.
        focus_ = opened->weak_from_this();
    } else if (currentBox == nullptr || !currentBox->isEditing()) {
        focus_.reset();
    }
}

// The area of button 1 (left) or 2 (right) in design points; nothing for another number or while
// no panel is built.
std::optional<Rect> GameWindow::alertButton(int button) const {
    if (!alert_ || (button != 1 && button != 2)) {
        return std::nullopt;
    }
    return alert_->buttons[static_cast<std::size_t>(button - 1)];
}

// Keeps alert_ in step with the alert that waits in Native: drops the panel when none waits, and
// builds it when the texts differ from those shown. It runs at each frame and before alert input
// is handled.
void GameWindow::refreshAlert() {
    const Native::Alert* waiting = answersAlerts_ ? Native::get().waitingAlert() : nullptr;
    if (waiting == nullptr) {
        alert_.reset();
        return;
    }
    // The same four texts keep the panel already built, so the nodes are not made again, nor the
    // line below logged, at every frame.
    if (alert_ && alert_->title == waiting->title && alert_->message == waiting->message &&
        alert_->button1 == waiting->button1 && alert_->button2 == waiting->button2) {
        return;
    }
    log::info("render: the alert \"{}\" waits for the player", waiting->message);
    AlertView view{waiting->title, waiting->message, waiting->button1, waiting->button2, nullptr, {}};
    const Size design = designSize();
    auto root = Node::create();
    // A translucent black sheet over the whole design area dims the game behind the panel.
    root->addChild(colouredBox({0, 0, design.width, design.height}, {0, 0, 0}, 150));
    // A design 500 points wide gives a panel of 460, leaving the margin on both sides.
    const float panelWidth = std::min(kAlertWidth, design.width - 2 * kAlertMargin);
    const Rect panel{(design.width - panelWidth) / 2, (design.height - kAlertHeight) / 2, panelWidth,
                     kAlertHeight};
    root->addChild(colouredBox(panel, {46, 40, 36}, 255));
    const Color4B light{250, 240, 220, 255};
    const float inner = panelWidth - 2 * kAlertMargin;
    // `top` is the upper edge of the room still free, with y growing upwards. Measured from the
    // panel's bottom it starts at 280, and a title takes it to 244. The buttons end at 84, so the
    // message fills 104 to 244, a height of 140, or 176 without a title.
    float top = panel.maxY() - kAlertMargin;
    if (!view.title.empty()) {
        auto title = label(view.title, kAlertTitleSize, {inner, kAlertTitleSize + 8}, light);
        top -= kAlertTitleSize + 8;
        title->setPosition({panel.minX() + kAlertMargin, top});
        root->addChild(title);
    }
    const float buttonsTop = panel.minY() + kAlertMargin + kAlertButtonHeight;
    auto message =
        label(shortened(view.message), kAlertTextSize, {inner, top - buttonsTop - kAlertMargin}, light);
    message->setPosition({panel.minX() + kAlertMargin, buttonsTop + kAlertMargin});
    root->addChild(message);
    // Three equal gaps, one between the buttons and one at each side. In a 520-point panel each is
    // 40, which puts the buttons at 40 and 280 from its left edge.
    const float gap = (panelWidth - 2 * kAlertButtonWidth) / 3;
    const std::string* captions[] = {&view.button1, &view.button2};
    const Color3B faces[] = {{196, 120, 40}, {96, 96, 104}};
    for (std::size_t i = 0; i < 2; ++i) {
        const Rect rect{panel.minX() + gap + static_cast<float>(i) * (kAlertButtonWidth + gap),
                        panel.minY() + kAlertMargin, kAlertButtonWidth, kAlertButtonHeight};
        // Kept for handleAlertInput, which tests clicks against the very rectangles that are
        // drawn.
        view.buttons[i] = rect;
        root->addChild(colouredBox(rect, faces[i], 255));
        auto caption = label(*captions[i], kAlertTextSize, rect.size, light);
        caption->setPosition(rect.origin);
        root->addChild(caption);
    }
    view.root = root;
    alert_ = std::move(view);
}

// True means the event is used up and must not reach the game. While an alert waits, presses, keys
// and text stop here, even those that answer nothing.
bool GameWindow::handleAlertInput(const SDL_Event& event) {
    if (!answersAlerts_ || Native::get().waitingAlert() == nullptr) {
        return false;
    }
    // The alert may have come, or changed, since the last frame. Building its panel now also
    // guarantees that alertButton has a rectangle to give below.
    refreshAlert();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: {
            if (event.button.button != SDL_BUTTON_LEFT) {
                return true;
            }
            const Vec2 at = toDesign(event.button.x, event.button.y);
            for (int button = 1; button <= 2; ++button) {
                if (alertButton(button)->containsPoint(at)) {
                    Native::get().answerAlert(button);
                    alert_.reset();
                    // The loop must end here: with alert_ reset, alertButton would return nothing
                    // to test the next button against.
                    break;
                }
            }
            return true;
        }
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONUP:
            // A touch the game had before the alert came still ends in the game.
            return !pressed_;
        case SDL_TEXTINPUT:
            return true;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            // A key held down answers one alert only, not the next one that opens while it is
            // still pressed.
            if (event.key.repeat != 0) {
                return true;
            }
            if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
                Native::get().answerAlert(1);
                alert_.reset();
            } else if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
                Native::get().answerAlert(2);
                alert_.reset();
            }
            return true;
        }
        // Closing, resizing and loss of focus still go to handleEvent while an alert waits.
        default:
            return false;
    }
}

// Passes one SDL event on to the game. pressed_ records that the game has a touch in progress:
// moves and releases are forwarded only while it is set, so every one of them follows a
// touchBegan.
void GameWindow::handleEvent(const SDL_Event& event) {
    if (handleAlertInput(event)) {
        return;
    }
    ui::TouchDispatcher& touches = ui::TouchDispatcher::get();
    switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            Director::get().end();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // Only noted here. Several size changes between two frames then cost one rebuild,
                // at the last size.
                pendingWidth_ = event.window.data1;
                pendingHeight_ = event.window.data2;
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && pressed_) {
                // The release may happen where this window does not hear of it, so the touch is
                // cancelled rather than left hanging.
                pressed_ = false;
                touches.touchCancelled(kMouseTouchId);
            } else if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                closed_ = true;
                Director::get().end();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                pressed_ = true;
                touches.touchBegan(toDesign(event.button.x, event.button.y), kMouseTouchId);
            }
            break;
        case SDL_MOUSEMOTION:
            if (pressed_) {
                touches.touchMoved(toDesign(event.motion.x, event.motion.y), kMouseTouchId);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && pressed_) {
                pressed_ = false;
                touches.touchEnded(toDesign(event.button.x, event.button.y), kMouseTouchId);
                // Comes after touchEnded, whose handlers may have opened an edit box.
                updateFocus();
            }
            break;
        case SDL_TEXTINPUT: {
            updateFocus();
            if (auto box = std::dynamic_pointer_cast<ui::EditBox>(focus_.lock())) {
                box->insertText(event.text.text);
            }
            break;
        }
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
                // One Back for each press, however long the key is held. Repeats are dropped too,
                // and neither reaches an edit box.
                if (event.key.repeat == 0) {
                    Director::get().eventDispatcher().dispatchKey(KeyCode::Back);
                }
                break;
            }
            updateFocus();
            auto box = std::dynamic_pointer_cast<ui::EditBox>(focus_.lock());
            if (!box) {
                break;
            }
            if (key == SDLK_BACKSPACE) {
                box->deleteBackward();
            } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
                // A line feed: a new line where the box takes several, the end of the editing otherwise.
                box->insertText("\n");
            } else if (key == SDLK_v && (event.key.keysym.mod & KMOD_CTRL) != 0 && SDL_HasClipboardText()) {
                // SDL hands over this copy of the clipboard, so it is freed here after use.
                char* text = SDL_GetClipboardText();
                if (text != nullptr) {
                    box->insertText(text);
                    SDL_free(text);
                }
            }
            break;
        }
        default:
            break;
    }
}

void GameWindow::drawFrame() {
    if (const Scene* scene = Director::get().getRunningScene()) {
        drawFrame(*scene);
        return;
    }
    // Without a scene an empty node is drawn, so that a pending resize, a waiting alert and the
    // copy to the window are still dealt with.
    const auto empty = Node::create();
    drawFrame(*empty);
}

// Makes one frame: first the resize, as it replaces the surface to draw on, then the alert's
// panel, the drawing and the copy to the window.
void GameWindow::drawFrame(const Node& root) {
    if (pendingWidth_ > 0 && pendingHeight_ > 0 && (pendingWidth_ != width() || pendingHeight_ != height())) {
        if (!makeFrame(pendingWidth_, pendingHeight_)) {
            // Without a surface nothing more can be drawn, so the game is ended as if the window
            // had been closed.
            closed_ = true;
            Director::get().end();
            return;
        }
    }
    pendingWidth_ = pendingHeight_ = 0;
    refreshAlert();
    // The panel is handed over beside the scene and is not a node in it, so scene code and the
    // search for edit boxes do not meet it.
    renderer_->draw(root, alert_ ? alert_->root.get() : nullptr);
    if (window_ != nullptr) {
        // Asked for at every frame, because a resize makes the earlier window surface invalid. If
        // there is none, the frame stays in memory and is not shown.
        if (SDL_Surface* shown = SDL_GetWindowSurface(window_)) {
            SDL_BlitSurface(frame_, nullptr, shown, nullptr);
            SDL_UpdateWindowSurface(window_);
        }
    }
}

// Writes the memory frame as last drawn, not what the screen shows, so it works without a window
// and with a covered one.
bool GameWindow::saveScreenshot(const std::string& path) const {
    if (frame_ == nullptr || IMG_SavePNG(frame_, path.c_str()) != 0) {
        log::error("render: screenshot '{}' not written: {}", path, IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine::render
