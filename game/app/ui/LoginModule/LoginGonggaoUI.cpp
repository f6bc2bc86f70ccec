#include "app/ui/LoginModule/LoginGonggaoUI.h"

#include "app/ResLoadMgr.h"
#include "app/global/EventManager.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/LoginModule/LoginSettings.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "config/Config.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Native.h"

HG_REGISTER_WINDOW(LoginGonggaoUI);
HG_REGISTER_WINDOW(OpeningVideo);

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
    };
    widgets_->ok->setLocalZOrder(255);
    address_ = pageAddress(engine::Clock::nowSeconds());
    if (runsOnPhone()) {
        // The web view is the platform's; it loads the page (or the built-in one) and stays hidden until the
        // pop-in ends.
        engine::Native::get().openWebView(address_.empty() ? "Login" : address_);
    }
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
            scene->addChild(closeButton_, 10000);
        }
    }
    if (LoginWindows::isLoginScene()) {
        ResLoadMgr::start();
    }
}

void LoginGonggaoUI::onClose() {
    const bool loginScene = LoginWindows::isLoginScene();
    close();
    if (loginScene) {
        EventManager::sendEvent(EVT::LOGINSDK);
    }
}

void LoginGonggaoUI::teardown() {
    if (closeButton_) {
        closeButton_->removeFromParent();
        closeButton_.reset();
    }
}

void OpeningVideo::build() {
    engine::Audio::get().pauseMusic();
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_1", [this] { onSkip(); });
}

void OpeningVideo::onShow(const UIArgs& args) {
    GameUI::onShow(args);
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
    finished_ = true;
    playing_ = false;
    close();
    openWindow(eUI::UI_Login_CreateRole);
}

void OpeningVideo::teardown() {
    playing_ = false;
    engine::Audio::get().resumeMusic();
}
