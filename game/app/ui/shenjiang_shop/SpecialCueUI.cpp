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
#include "app/ui/shenjiang_shop/ShopEvents.h"

#include "engine/base/Log.h"

#include <algorithm>

HG_REGISTER_WINDOW(SpecialCueUI);

void SpecialCueUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    top_ = binder.need<engine::Node>("//Panel_top");
    name_ = binder.need<engine::ui::Text>("//Panel_top//Label_name");
    faction_ = binder.need<engine::ui::ImageView>("//Panel_top//Image_faction");
    occupation_ = binder.need<engine::ui::ImageView>("//Image_occupation");
    quality_ = binder.need<engine::ui::ImageView>("//Image_quality");
    hero_ = binder.need<engine::ui::Widget>("//Panel_hero");
    tip_ = binder.need<engine::Node>("//Label_tip");
    for (engine::Node* node :
         {top_, static_cast<engine::Node*>(occupation_), static_cast<engine::Node*>(quality_), tip_}) {
        node->setVisible(false);
    }
    if (auto* root = binder.need<engine::ui::Widget>("//Panel_Root")) {
        DialogParts::onClick(root, [this] { tapped(); });
    }
    registEvent(
        [this](const evt::SPECIAL_OPEN& open) {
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
    const std::int64_t color = row != nullptr ? row->color : 0;
    const auto quality =
        static_cast<std::size_t>(std::clamp<std::int64_t>(color, 1, GlobaVar::kQualityCount) - 1);
    name_->setString(row != nullptr ? row->name : std::to_string(hero));
    const auto tint = GlobaVar::COLOR_ARRAY[quality];
    name_->setTextColor({tint.r, tint.g, tint.b, 255});
    faction_->loadTexture(baseinfo::FactionTypeIcon(row != nullptr ? row->faction : 0));
    const std::int64_t occupation = row != nullptr ? row->occupation : 0;
    if (occupation >= 1 && occupation <= static_cast<std::int64_t>(GlobaVar::OccupationType.size())) {
        occupation_->loadTexture(
            std::string(GlobaVar::OccupationType[static_cast<std::size_t>(occupation - 1)]));
        occupation_->ignoreContentAdaptWithSize(true);
    }
    quality_->loadTexture(std::string(GlobaVar::ColorKnight[quality]));
    GlobalFun::setHeroModle(hero_, row != nullptr ? row->modelID : 0);
    hero_->setScale(1.25F);
    hero_->setPositionY(top_->getPositionY() - 200);
    GlobalFun::PlaySoundEffect(kSound);
    std::weak_ptr<GameUI> weak = weak_from_this();
    GlobalFun::showFullLight([weak] {
        const auto self = std::dynamic_pointer_cast<SpecialCueUI>(weak.lock());
        if (self) {
            // The tip's own action, so it ends with the window.
            SpecialCueUI* window = self.get();
            GlobalFun::delayPerform(
                window->tip_, [window] { window->settle(); }, kSettleSeconds);
        }
    });
}

void SpecialCueUI::settle() {
    for (engine::Node* node :
         {top_, static_cast<engine::Node*>(occupation_), static_cast<engine::Node*>(quality_), tip_}) {
        node->setVisible(true);
    }
    tip_->stopAllActions();
    GlobalFun::BlinkAni(tip_, 0.3);
    settled_ = true;
}

void SpecialCueUI::tapped() {
    if (!settled_) {
        return;
    }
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
