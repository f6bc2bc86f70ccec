/*
 * Celebrates one hero in a full-screen window. `build` binds the layout and hides the plates and
 * the tap hint; `SPECIAL_OPEN` then brings the hero and a callback to `onOpen`, which fills the
 * plates, places the model and starts the light. After the light and a short delay `settle`
 * reveals everything and lets taps through. The next tap runs the callback and closes the window.
 */
#include "app/ui/shenjiang_shop/SpecialCueUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunSound.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"

#include "engine/base/Log.h"

#include <algorithm>

HG_REGISTER_WINDOW(SpecialCueUI);

void SpecialCueUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .top = binder.ref<engine::Node>("//Panel_top"),
        .name = binder.ref<engine::ui::Text>("//Panel_top//Label_name"),
        .faction = binder.ref<engine::ui::ImageView>("//Panel_top//Image_faction"),
        .occupation = binder.ref<engine::ui::ImageView>("//Image_occupation"),
        .quality = binder.ref<engine::ui::ImageView>("//Image_quality"),
        .hero = binder.ref<engine::ui::Widget>("//Panel_hero"),
        .tip = binder.ref<engine::Node>("//Label_tip"),
    };
    for (engine::Node* node : std::initializer_list<engine::Node*>{widgets_->top, widgets_->occupation,
                                                                   widgets_->quality, widgets_->tip}) {
        node->setVisible(false);
    }
    if (auto* root = binder.need<engine::ui::Widget>("//Panel_Root")) {
        DialogParts::onClick(root, [this] { tapped(); });
    }
    registEvent(
        [this](const evt::SPECIAL_OPEN& open) {
            // An opener that passes no `done` gives an empty function, and the tap then only
            // closes the window.
            onOpen(open.partnerid, open.done.value_or(evt::SpecialDone{}));
        },
        this);
}

void SpecialCueUI::onOpen(std::int64_t hero, std::function<void()> done) {
    done_ = std::move(done);
    settled_ = false;
    const auto* row = gamedata::loader().row<gamedata::PartnerBaseRow>(hero);
    if (row == nullptr) {
        engine::log::error("special hero: hero {} has no partnerbase row", hero);
    }
    // A hero without a config row is still shown: color 0 clamps to 1, so index 0, and the id
    // stands in for the name. Color 4 gives index 3 in both quality arrays.
    const std::int64_t color = row != nullptr ? row->color : 0;
    const auto quality =
        static_cast<std::size_t>(std::clamp<std::int64_t>(color, 1, GlobaVar::kQualityCount) - 1);
    widgets_->name->setString(row != nullptr ? row->name : std::to_string(hero));
    const auto tint = GlobaVar::COLOR_ARRAY[quality];
    widgets_->name->setTextColor({tint.r, tint.g, tint.b, 255});
    widgets_->faction->loadTexture(baseinfo::FactionTypeIcon(row != nullptr ? row->faction : 0));
    const std::int64_t occupation = row != nullptr ? row->occupation : 0;
    // `OccupationType` is indexed from 0 while occupations count from 1; a value outside the array
    // keeps the layout's picture.
    if (occupation >= 1 && occupation <= static_cast<std::int64_t>(GlobaVar::OccupationType.size())) {
        widgets_->occupation->loadTexture(
            std::string(GlobaVar::OccupationType[static_cast<std::size_t>(occupation - 1)]));
        widgets_->occupation->ignoreContentAdaptWithSize(true);
    }
    widgets_->quality->loadTexture(std::string(GlobaVar::ColorKnight[quality]));
    GlobalFun::setHeroModle(widgets_->hero, row != nullptr ? row->modelID : 0);
    widgets_->hero->setScale(1.25F);
    widgets_->hero->setPositionY(widgets_->top->getPositionY() - 200);
    GlobalFun::PlaySoundEffect(kSound);
    // The light's callback may come after the window has closed, so it holds only a weak reference
    // and does nothing once the window is gone.
    std::weak_ptr<GameUI> weak = weak_from_this();
    GlobalFun::showFullLight([weak] {
        const auto self = std::dynamic_pointer_cast<SpecialCueUI>(weak.lock());
        if (self) {
            // The tip's own action, so it ends with the window.
            SpecialCueUI* window = self.get();
            GlobalFun::delayPerform(
                window->widgets_->tip, [window] { window->settle(); }, kSettleSeconds);
        }
    });
}

void SpecialCueUI::settle() {
    for (engine::Node* node : std::initializer_list<engine::Node*>{widgets_->top, widgets_->occupation,
                                                                   widgets_->quality, widgets_->tip}) {
        node->setVisible(true);
    }
    widgets_->tip->stopAllActions();
    GlobalFun::BlinkAni(widgets_->tip, 0.3);
    settled_ = true;
}

void SpecialCueUI::tapped() {
    if (!settled_) {
        return;
    }
    // Cleared before the callback runs, so a second tap meanwhile is ignored. `done_` is moved out
    // and set to null because a moved-from function has no defined content.
    settled_ = false;
    std::function<void()> done = std::move(done_);
    done_ = nullptr;
    if (done) {
        done();
    }
    close();
}

void SpecialCueUI::teardown() {
    GlobalFun::removeArmatureData(GlobalFun::effectFilePath(kEffect));
}
