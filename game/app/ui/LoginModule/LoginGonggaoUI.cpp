/*
 * Shows the login announcement and plays the opening film, each in its own window. The
 * announcement starts with a built-in text, then hands the address to a phone's web view or
 * fetches the page and reduces it to plain text; closing it in the login scene sends `LOGINSDK`,
 * which carries the login on. The film ends by itself or by the skip button, and both ways lead
 * through `finish` to the create-role window. Callbacks that can outlive a window hold it weakly.
 */
#include "app/ui/LoginModule/LoginGonggaoUI.h"

#include "app/ResLoadMgr.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/LoginModule/LoginModuleWindowIds.h"
#include "app/ui/LoginModule/LoginSettings.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "config/Config.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Native.h"

#include <cctype>
#include <string_view>
#include <utility>

HG_REGISTER_WINDOW(LoginGonggaoUI);
HG_REGISTER_WINDOW(OpeningVideo);

// An empty result means there is no page to load, and `build` then keeps the built-in text. The
// changing timestamp makes the address differ between openings, so a cached copy isn't served.
std::string LoginGonggaoUI::pageAddress(std::int64_t now) {
    const std::string& host = LoginSettings::get().announcementHost;
    if (host.empty()) {
        return "";
    }
    return host + "/hrpg/announcement/rk5/1013/index.html?timestamp=" + std::to_string(now);
}

void LoginGonggaoUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Panel_root"),
        .ok = binder.ref<engine::ui::Button>("//Button_ok"),
        .page = binder.ref<engine::ui::Text>("//Panel_browser/Text_page"),
    };
    widgets_->ok->setLocalZOrder(255);
    address_ = pageAddress(engine::Clock::nowSeconds());
    // No web view here: the panel shows the page's text, or the built-in page while it comes or when it
    // cannot be had, so the player never meets an empty announcement. The platform's web view opens web
    // addresses only, so without an address a phone shows the built-in page in the panel too.
    widgets_->page->setString(kBuiltInPage);
    if (address_.empty()) {
        return;
    }
    if (runsOnPhone()) {
        // The panel's text gives way to the web view, and `shownText` reports nothing from then
        // on.
        widgets_->page->setVisible(false);
        engine::Native::get().openWebView(address_);
        return;
    }
    std::weak_ptr<GameUI> self = weak_from_this();
    pageRequest_ = engine::HttpClient::get().get(address_, 0, [self](const engine::HttpResponse& response) {
        auto window = std::static_pointer_cast<LoginGonggaoUI>(self.lock());
        if (!window) {
            return;
        }
        // The request is over, so `teardown` must not cancel it.
        window->pageRequest_.reset();
        // Any 2xx status counts: 200 / 100 is 2, while 304 and 404 give 3 and 4 and leave the
        // built-in page.
        const std::string text = response.ok && response.status / 100 == 2 ? pageText(response.body) : "";
        if (text.empty()) {
            engine::log::info("announcement: the page at {} gave no text ({}); the built-in page stays",
                              window->address_,
                              response.ok ? std::to_string(response.status) : response.error);
            return;
        }
        window->widgets_->page->setString(text);
    });
}

// Reads the page once, collecting either a tag or visible text, then decodes a few entities and
// trims the ends. "<p>a&lt;b</p>" followed by a line break and "<p>c</p>" becomes "a<b" and "c" on
// two lines.
std::string LoginGonggaoUI::pageText(const std::string& html) {
    std::string text;
    bool inTag = false;
    std::string tag;
    // What a browser would not show as text.
    bool hidden = false;
    for (const char c : html) {
        if (inTag) {
            if (c != '>') {
                tag += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                continue;
            }
            inTag = false;
            // A leading slash is skipped in the search so that it stays part of the name: "/p"
            // stays "/p", while "br/" is cut to "br".
            const std::size_t from = !tag.empty() && tag[0] == '/' ? 1 : 0;
            const std::string name = tag.substr(0, tag.find_first_of(" \t\n/", from));
            if (name == "title" || name == "style" || name == "script" || name == "head") {
                hidden = true;
            } else if (name == "/title" || name == "/style" || name == "/script" || name == "/head") {
                hidden = false;
            }
            if (name == "br" || name == "/p" || name == "/h1" || name == "/h2" || name == "/h3" ||
                name == "/div" || name == "/li") {
                // Adds no break at the start or after another, so nested closing tags don't pile
                // up blank lines.
                if (!text.empty() && text.back() != '\n') {
                    text += '\n';
                }
            }
            continue;
        }
        if (c == '<') {
            inTag = true;
            tag.clear();
            continue;
        }
        // A line break in the source is only white space: it becomes a space, or is dropped at the
        // start and after a break.
        if (hidden || c == '\r' || (c == '\n' && (text.empty() || text.back() == '\n'))) {
            continue;
        }
        text += c == '\n' ? ' ' : c;
    }
    // "&amp;" is decoded last. Earlier, "&amp;lt;" would turn into "&lt;" and then into "<",
    // though the page means the text "&lt;".
    for (const auto& [entity, character] : {std::pair<std::string_view, std::string_view>{"&nbsp;", " "},
                                            {"&lt;", "<"},
                                            {"&gt;", ">"},
                                            {"&quot;", "\""},
                                            {"&amp;", "&"}}) {
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at)) {
            text.replace(at, entity.size(), character);
            // Steps past the inserted character, so a decoded "&" doesn't start a second match and
            // "&amp;amp;" gives "&amp;".
            at += character.size();
        }
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    const std::size_t first = text.find_first_not_of(" \n");
    // A page with nothing but blanks yields an empty string, which the caller treats as no text.
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string LoginGonggaoUI::shownText() const {
    return widgets_ && widgets_->page->isVisible() ? widgets_->page->getString() : std::string();
}

void LoginGonggaoUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    std::weak_ptr<GameUI> self = weak_from_this();
    GlobalFun::AttachMsgBoxAni(widgets_->panel, [self] {
        if (auto window = std::static_pointer_cast<LoginGonggaoUI>(self.lock())) {
            window->onPageShown();
        }
    });
}

void LoginGonggaoUI::onPageShown() {
    // The button copy and the resource loading must be started once, even if the window is shown
    // again.
    if (pageShown_) {
        return;
    }
    pageShown_ = true;
    GameScene* scene = GameScene::current();
    const engine::ui::Button* ok = widgets_->ok;
    if (scene != nullptr && !closeButton_) {
        // The copy sits on the scene above the window (and a web view), so it takes the touch at the
        // button's place; the window's own button has no action.
        closeButton_ = std::dynamic_pointer_cast<engine::ui::Button>(ok->clone());
        if (closeButton_) {
            // The position is relative to the button's parent, and the copy hangs on the scene, so
            // it is converted to world space to land on the same spot.
            const engine::Vec2 world = ok->getParent() != nullptr
                                           ? ok->getParent()->convertToWorldSpace(ok->getPosition())
                                           : ok->getPosition();
            closeButton_->setPosition(world);
            closeButton_->setTouchEnabled(true);
            std::weak_ptr<GameUI> self = weak_from_this();
            closeButton_->addClickEventListener([self](engine::ui::Widget*) {
                if (auto window = std::static_pointer_cast<LoginGonggaoUI>(self.lock())) {
                    window->onClose();
                }
            });
            // The copy is the scene's child and doesn't go away with the window; `teardown`
            // removes it.
            scene->addChild(closeButton_, 10000);
        }
    }
    if (LoginWindows::isLoginScene()) {
        ResLoadMgr::start();
    }
}

void LoginGonggaoUI::onClose() {
    // The scene is checked before closing, and the event goes out afterwards, so its listeners run
    // with the announcement already closed.
    const bool loginScene = LoginWindows::isLoginScene();
    close();
    if (loginScene) {
        EventManager::sendEvent(EVT::LOGINSDK);
    }
}

void LoginGonggaoUI::teardown() {
    if (pageRequest_) {
        engine::HttpClient::get().cancel(*pageRequest_);
        pageRequest_.reset();
    }
    if (closeButton_) {
        closeButton_->removeFromParent();
        closeButton_.reset();
    }
}

void OpeningVideo::build() {
    // Paired with the resume in `teardown`, so the music returns however the window goes away.
    engine::Audio::get().pauseMusic();
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_1", [this] { onSkip(); });
}

void OpeningVideo::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // A repeated show must not start the film a second time.
    if (playing_ || finished_) {
        return;
    }
    playing_ = true;
    const std::string film = engine::FileUtils::get().fullPathForFilename(kFilm);
    std::weak_ptr<GameUI> self = weak_from_this();
    // A pause is never offered by the player here, so the film runs to its end or to the skip.
    engine::Native::get().playVideo(film.empty() ? kFilm : film, [self] {
        if (auto window = std::static_pointer_cast<OpeningVideo>(self.lock())) {
            window->onFilmEnded();
        }
    });
}

// The film's end and the skip button can both report; `finished_` lets the first through and drops
// the second.
void OpeningVideo::onFilmEnded() {
    if (finished_) {
        return;
    }
    finish();
}

void OpeningVideo::onSkip() {
    if (finished_) {
        return;
    }
    finish();
}

void OpeningVideo::finish() {
    // Set before `close`, so an end report arriving during or after it doesn't open the
    // create-role window twice.
    finished_ = true;
    playing_ = false;
    close();
    openWindow(eUI::UI_Login_CreateRole);
}

void OpeningVideo::teardown() {
    playing_ = false;
    engine::Audio::get().resumeMusic();
}
