#include "app/ui/wujiangchengzhang/ChooseHeroUI.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemExp.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/LoginModule/PlayerData.h"
#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"
#include "app/ui/guide/GuideManager.h"
#include "app/ui/guide/GuideTargets.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/wujiangchengzhang/GrowChooseData.h"
#include "app/ui/wujiangchengzhang/GrowthDisplay.h"
#include "app/ui/wujiangchengzhang/GrowthEvents.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <string>

HG_REGISTER_WINDOW(ChooseHeroUI);
HG_REGISTER_GUIDE_TARGET(ChooseHeroUI, eUI::UI_ChooseHeroUI, "getObjectBtn",
                         [](ChooseHeroUI& chooser, const GuideTargetArgs& args) {
                             return chooser.getObjectBtn(static_cast<std::size_t>(args.integer(0)));
                         });
HG_REGISTER_GUIDE_TARGET(ChooseHeroUI, eUI::UI_ChooseHeroUI, "getBtn",
                         [](ChooseHeroUI& chooser, const GuideTargetArgs&) { return chooser.getBtn(); });

namespace {

constexpr std::int64_t kHeroRareText = 110184;
constexpr std::int64_t kMarkText = 110233;
constexpr std::int64_t kPurple = 3;

bool isExperienceKind(std::int64_t defineid) {
    return defineid == 24511 || defineid == 24521 || defineid == 24531;
}

}  // namespace

void ChooseHeroUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void ChooseHeroUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    list_ = binder.need<engine::ui::ListView>("//ListView_list");
    engine::Node* model = binder.need<engine::Node>("//Panel_item");
    template_ = model->clone();
    model->removeFromParent();
    ok_ = binder.onClick<engine::ui::Button>("//Button_ok", [this] { confirm(); });
    binder.onClick("//Button_back", [this] { close(); });
    needLabel_ = binder.need<engine::ui::Text>("//Text_need");
    totalLabel_ = binder.need<engine::ui::Text>("//Text_total");
    registEvent([this](const evt::OPEN_CHOOSE& open) {
        chosen_ = open.chosen;
        target_ = open.target;
        needExp_ = open.needExp;
        max_ = open.maxCount.value_or(kDefaultMax);
        fill();
    });
}

std::int64_t ChooseHeroUI::totalExp() const {
    std::int64_t total = 0;
    for (const bag::HeroPtr& hero : chosen_) {
        total += itemmodel::GetPartnerAllExp(*hero);
    }
    return total;
}

void ChooseHeroUI::fill() {
    if (args_.kind != ItemShowType::partner) {
        engine::log::error("ChooseHeroUI: kind {} is not offered here", args_.kind);
        return;
    }
    candidates_ = GrowChooseData::get().getKnightData(target_);
    list_->removeAllItems();
    rows_.clear();
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        const bag::HeroPtr& hero = candidates_[i];
        const engine::Node::Ptr node = template_->clone();
        list_->pushBackCustomItem(node);
        WidgetBinder binder = binderFor(*node, std::string(kLayout) + " row");
        auto* name = binder.need<engine::ui::Text>("//Text_name");
        name->setString(hero->row->name);
        name->setTextColor(growth::qualityColor(bag::colorOf(*hero)));
        binder.need<engine::ui::Text>("//Text_level")->setString(std::to_string(hero->data.level));
        auto* mark = binder.need<engine::ui::Text>("//Text_mark");
        mark->setVisible(hero->data.tplevel > 0);
        mark->setString(GlobalFun::getConsStr(kMarkText, hero->data.tplevel));
        binder.need<engine::ui::Text>("//Text_exp")
            ->setString(std::to_string(itemmodel::GetPartnerAllExp(*hero)));
        auto* check = binder.need<engine::ui::CheckBox>("//CheckBox_select");
        check->setTouchEnabled(false);
        check->setSelected(std::any_of(chosen_.begin(), chosen_.end(), [&](const bag::HeroPtr& picked) {
            return picked->data.uuid == hero->data.uuid;
        }));
        binder.need<engine::Node>("//Image_worn")->setVisible(false);
        if (auto* row = dynamic_cast<engine::ui::Widget*>(node.get())) {
            GlobalFun::minMoveClick(row, [this, i](engine::ui::Widget*) { toggle(i + 1); });
        }
        rows_.push_back({node.get(), check});
    }
    needLabel_->setString(std::to_string(needExp_));
    totalLabel_->setString(std::to_string(totalExp()));
}

void ChooseHeroUI::toggle(std::size_t n) {
    if (n < 1 || n > candidates_.size()) {
        return;
    }
    const bag::HeroPtr hero = candidates_[n - 1];
    const auto found = std::find_if(chosen_.begin(), chosen_.end(), [&](const bag::HeroPtr& picked) {
        return picked->data.uuid == hero->data.uuid;
    });
    if (found != chosen_.end()) {
        chosen_.erase(found);
        rows_[n - 1].check->setSelected(false);
        totalLabel_->setString(std::to_string(totalExp()));
        return;
    }
    if (static_cast<std::int64_t>(chosen_.size()) >= max_) {
        GlobalFun::showTips(kFullText, {max_});
        return;
    }
    const bag::HeroPtr target = InventoryData::get().GetHeroDataWithUUID(target_);
    if (target) {
        const itemmodel::HeroKind kind = itemmodel::heroKindOf(*target->row);
        const std::int64_t reach = itemmodel::GetNeedExpAll(kind, target->data.level) + target->data.curexp +
                                   totalExp() + itemmodel::GetPartnerAllExp(*hero);
        if (itemmodel::GetMaxExp(kind, PlayerData::get().getLevel()) < reach) {
            const std::weak_ptr<GameUI> self = weak_from_this();
            showUI(eUI::UI_CommonNewMessage,
                   CommonNewMessageBox::Args{
                       .text = GlobalFun::getConsStr(kCapText), .kind = 2, .confirm = [self, hero, n] {
                           if (const auto chooser = std::dynamic_pointer_cast<ChooseHeroUI>(self.lock())) {
                               chooser->add(hero, n);
                           }
                       }});
            return;
        }
    }
    add(hero, n);
}

void ChooseHeroUI::add(const bag::HeroPtr& hero, std::size_t n) {
    rows_[n - 1].check->setSelected(true);
    chosen_.push_back(hero);
    totalLabel_->setString(std::to_string(totalExp()));
    GuideManager::getInstance().touchEnd(eUI::UI_ChooseHeroUI);
}

engine::Node* ChooseHeroUI::getObjectBtn(std::size_t n) const {
    return n >= 1 && n <= rows_.size() ? rows_[n - 1].node : nullptr;
}

void ChooseHeroUI::confirm() {
    const bool rare = std::any_of(chosen_.begin(), chosen_.end(), [](const bag::HeroPtr& hero) {
        return bag::colorOf(*hero) > kPurple && !isExperienceKind(hero->data.defineid);
    });
    GuideManager::getInstance().touchEnd(eUI::UI_ChooseHeroUI);
    if (rare) {
        const std::weak_ptr<GameUI> self = weak_from_this();
        showUI(eUI::UI_CommonNewMessage,
               CommonNewMessageBox::Args{
                   .text = GlobalFun::getConsStr(kHeroRareText), .kind = 2, .confirm = [self] {
                       if (const auto chooser = std::dynamic_pointer_cast<ChooseHeroUI>(self.lock())) {
                           chooser->deliver();
                       }
                   }});
        return;
    }
    deliver();
}

void ChooseHeroUI::deliver() {
    const std::shared_ptr<GameUI> self = shared_from_this();
    EventManager::sendEvent(evt::OPEN_WJCZ_BYCHOOSE{chosen_});
    close();
}
