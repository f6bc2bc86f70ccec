#include "app/ui/shenjiang_shop/ResultWindows.h"

#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/LoginModule/PlayerData.h"
#include "app/ui/bag/BagEvents.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/common/shop/ShopGoldNotEnoughUI.h"
#include "app/ui/shenjiang_shop/ShopEvents.h"
#include "app/ui/shenjiang_shop/ShopMgr.h"
#include "app/ui/shenjiang_shop/StoreUI.h"
#include "app/ui/shenjiang_shop/ZhaoJiangUI.h"

#include "engine/base/Log.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <random>

HG_REGISTER_WINDOW(ZhaoJiangResultUI);
HG_REGISTER_WINDOW(TenResultUI);

namespace {

constexpr std::int64_t kRareQuality = 4;

struct HeroLook {
    std::string name;
    std::int64_t color = 0;
};

HeroLook lookOf(std::int64_t hero) {
    const gamedata::Json* row = gamedata::loader().getConfigByID("partnerbase", hero);
    if (row == nullptr || !row->is_object()) {
        engine::log::error("recruit result: hero {} has no partnerbase row", hero);
        return {std::to_string(hero), 0};
    }
    HeroLook look;
    look.name = row->value("name", std::to_string(hero));
    const auto color = row->find("color");
    look.color = color != row->end() && color->is_number() ? color->get<std::int64_t>() : 0;
    return look;
}

std::mt19937& randomEngine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

}  // namespace

void ZhaoJiangResultUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    name_ = binder.need<engine::ui::Text>("//Label_name");
    bottom_ = binder.need<engine::Node>("//Panel_bottom");
    tip_ = binder.need<engine::Node>("//Label_tip");
    DialogParts::onClick(binder, "//Panel_bottom//Button_close", [this] { close(); });
    DialogParts::onClick(binder, "//Panel_bottom//Button_again", [this] { again(); });
    if (auto* root = dynamic_cast<engine::ui::Widget*>(binder.need<engine::Node>("//Panel_Root"))) {
        DialogParts::onClick(root, [this] {
            if (kind_ == 1) {
                close();
            }
        });
    }
    registEvent([this](const evt::RECV_ZHAOJIANGRESULT& result) { onResult(result.defineid, result.kind); },
                this);
}

void ZhaoJiangResultUI::onResult(std::int64_t hero, int kind) {
    close(eUI::UI_ZhaoJiang);
    kind_ = kind;
    const HeroLook look = lookOf(hero);
    name_->setString(look.name);
    bottom_->setVisible(kind == 0);
    tip_->setVisible(kind == 1);
    if (look.color >= kRareQuality) {
        showUI(eUI::UI_SpecialCueUI);
        EventManager::sendEvent(evt::SPECIAL_OPEN{hero});
    }
}

void ZhaoJiangResultUI::again() {
    const std::optional<int> pool = ShopMgr::get().zhaojiangtype;
    if (!pool || kind_ != 0) {
        return;
    }
    if (InventoryData::get().HeroStoreFull()) {
        close();
        return;
    }
    const std::optional<pkt::SC_XBBaseInfo>& pools = ShopMgr::get().zhaojiangdata;
    if (ZhaoJiangUI::check(
            *pool, 1, pools ? *pools : pkt::SC_XBBaseInfo{}, PlayerData::get().getNewUnBind(),
            InventoryData::get().GetItemCount(ItemShowType::nomalcom, ZhaoJiangUI::kPremiumToken),
            InventoryData::get().GetItemCount(ItemShowType::nomalcom, ZhaoJiangUI::kTwentyTicket)) ==
        ZhaoJiangUI::Check::Short) {
        showUI(eUI::UI_ShopGoldNotEnough,
               ShopGoldNotEnoughUI::Args{.title = std::string(), .moneyType = RewardType::liquan});
        close();
        return;
    }
    sendZhaoJiang(1, *pool);
    bottom_->setVisible(false);
}

void ZhaoJiangResultUI::onHide() {
    GameUI::onHide();
    StoreUI::setIsZhaoJiang(false);
}

void ZhaoJiangResultUI::teardown() {
    StoreUI::setIsZhaoJiang(false);
}

std::size_t TenResultUI::panelFor(std::size_t rank, std::size_t pageSize) {
    return pageSize == 10 && rank >= 4 ? rank + 2 : rank;
}

std::vector<std::int64_t> TenResultUI::rankOrder(const std::vector<std::int64_t>& heroes) {
    std::vector<std::int64_t> ordered;
    std::vector<std::int64_t> common;
    for (const std::int64_t hero : heroes) {
        (lookOf(hero).color >= kRareQuality ? ordered : common).push_back(hero);
    }
    ordered.insert(ordered.end(), common.begin(), common.end());
    return ordered;
}

void TenResultUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    for (std::size_t i = 1; i <= kPanels; ++i) {
        panels_.push_back(binder.need<engine::Node>("//Panel_" + std::to_string(i)));
    }
    tip_ = binder.need<engine::Node>("//Label_tip");
    if (auto* root = dynamic_cast<engine::ui::Widget*>(binder.need<engine::Node>("//Panel_Root"))) {
        DialogParts::onClick(root, [this] { tapped(); });
    }
    registEvent([this](const evt::TENRESULT_OPEN& open) { onResult(open.heroes); }, this);
}

void TenResultUI::onResult(const std::vector<std::uint32_t>& heroes) {
    close(eUI::UI_ZhaoJiang);
    std::vector<std::int64_t> all(heroes.begin(), heroes.end());
    std::shuffle(all.begin(), all.end(), randomEngine());
    std::vector<std::int64_t> page;
    secondPage_.clear();
    for (std::size_t i = 0; i < all.size(); ++i) {
        (i < kPanels ? page : secondPage_).push_back(all[i]);
    }
    showPage(page);
}

void TenResultUI::showPage(const std::vector<std::int64_t>& page) {
    for (engine::Node* panel : panels_) {
        panel->setVisible(false);
    }
    std::vector<std::int64_t> shuffled = page;
    std::shuffle(shuffled.begin(), shuffled.end(), randomEngine());
    const std::vector<std::int64_t> ordered = rankOrder(shuffled);
    for (std::size_t rank = 1; rank <= ordered.size() && rank <= kPanels; ++rank) {
        const std::size_t panel = panelFor(rank, ordered.size());
        if (panel > panels_.size()) {
            continue;
        }
        engine::Node* node = panels_[panel - 1];
        node->setVisible(true);
        if (auto* name = dynamic_cast<engine::ui::Text*>(engine::ui::findByName(node, "//Label_name"))) {
            name->setString(lookOf(ordered[rank - 1]).name);
        }
    }
    shown_ = true;
    tip_->setVisible(true);
}

void TenResultUI::tapped() {
    if (!shown_) {
        return;
    }
    if (!secondPage_.empty()) {
        const std::vector<std::int64_t> page = std::move(secondPage_);
        secondPage_.clear();
        showPage(page);
        return;
    }
    close();
}

void TenResultUI::onHide() {
    GameUI::onHide();
    StoreUI::setIsZhaoJiang(false);
}

void TenResultUI::teardown() {
    StoreUI::setIsZhaoJiang(false);
}
