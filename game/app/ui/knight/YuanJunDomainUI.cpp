/*
 * Shows the reinforcement heroes and the domain bonus that their levels unlock, for the current
 * level and the next. computeLevels sets curlevel_ and nextlevel_, and the two draw methods read
 * them, so it has to run before any drawing. UPDATE_LINGYU_LAYER leads to onDomainUpdate, which
 * compares the new level with the stored one, leaves both for the tips popup and redraws. When the
 * player left through a hero item to raise that hero, the popup waits until this window is shown
 * again; gotoLevelUp_ and needattrtips_ carry that state.
 */
#include "app/ui/knight/YuanJunDomainUI.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/SafeMarkup.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/AttrTips.h"
#include "app/ui/knight/FormationStore.h"
#include "app/ui/knight/FormationTable.h"
#include "app/ui/knight/ItemTempMgr.h"
#include "app/ui/knight/Knight.h"
#include "app/ui/knight/KnightEvents.h"
#include "app/ui/knight/KnightSelectPartnerUI.h"
#include "app/ui/knight/KnightWindowIds.h"

#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"

#include <algorithm>
#include <cmath>
#include <string>

HG_REGISTER_WINDOW(KnightLingYu);

namespace {

// The same green as the "14a101" in the next level's title: 0x14 is 20, 0xa1 is 161 and 0x01 is 1.
constexpr engine::Color4B kNextGreen{20, 161, 1, 255};

std::string whole(double value) {
    return std::to_string(engine::floorWhole(value));
}

// Takes a fraction and drops the part below one percent: 0.125 becomes 12.5 and shows as "12%".
std::string percent(double fraction) {
    return whole(fraction * 100) + "%";
}

// "所有伙伴等级" the level "级", the level in its own colour.
std::string titleMarkup(std::int64_t level, std::string_view levelColour) {
    return GlobalFun::makeRichTextFontData("所有伙伴等级", 22, "FFE56C") +
           GlobalFun::makeRichTextFontData(std::to_string(level), 22, levelColour) +
           GlobalFun::makeRichTextFontData("级", 22, "FFE56C");
}

}  // namespace

void KnightLingYu::init(const UIArgs& args) {
    GameUI::init(args);
    gotoLevelUp_ = false;
    needattrtips_ = false;
    computeLevels();
    registEvent(EVT::UPDATE_LINGYU_LAYER, [this](const EventArgs&) { onDomainUpdate(); });
}

// Level 0 stands for a domain not yet activated. The next level stops at the maximum: with a
// maximum of 10, level 9 gives 10 and level 10 gives 10 again, so the level requirement in
// drawHeroes stays that of the last level.
void KnightLingYu::computeLevels() {
    curlevel_ = isLingYuActivated() ? getLingYuLevel() : 0;
    nextlevel_ = std::min(curlevel_ + 1, getLingYuMaxLevel());
}

void KnightLingYu::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick<engine::ui::Button>("//Button_back", [this] {
        EventManager::sendEvent(EVT::REPORT_LINGYU_LAYER_CLOSE);
        close();
    });
    w_ = Widgets{
        .list = binder.ref<engine::ui::ListView>("//ListView_knight"),
        .items = {},
        .curTitle = binder.ref<engine::ui::RichText>("//Text_title_cur"),
        .nextTitle = binder.ref<engine::ui::RichText>("//Text_title_next"),
        .curLife = binder.ref<engine::ui::Text>("//curlife_add"),
        .curAtk = binder.ref<engine::ui::Text>("//curatk_add"),
        .curDef = binder.ref<engine::ui::Text>("//curdef_add"),
        .curMdef = binder.ref<engine::ui::Text>("//curmdef_add"),
        .next = binder.ref<engine::ui::Layout>("//Panel_next"),
        .nextLife = binder.ref<engine::ui::Text>("//nextlife_add"),
        .nextAtk = binder.ref<engine::ui::Text>("//nextatk_add"),
        .nextDef = binder.ref<engine::ui::Text>("//nextdef_add"),
        .nextMdef = binder.ref<engine::ui::Text>("//nextmdef_add"),
        .topNotice = binder.ref<engine::ui::Text>("//Text_tishi"),
        .lowQuality = binder.ref<engine::ui::Text>("//Text_tips"),
    };
    // One entry is added per index even when the list lacks the item. Skipping one would shift the
    // later entries, and with them the lineup position that drawHeroes and pressItem derive from
    // the index.
    for (std::size_t i = 0; i < kItems; ++i) {
        engine::Node* node = w_->list->getItem(i);
        // A missing item binds over an empty panel, so that its parts are recorded as misses.
        engine::Node::Ptr missing;
        if (node == nullptr) {
            engine::log::error("KnightLingYu: {} has no hero item {}", kLayout, i + 1);
            missing = engine::ui::Layout::create();
            node = missing.get();
        }
        WidgetBinder part = binderFor(*node, "hero item " + std::to_string(i + 1));
        w_->items.push_back(Item{
            .hero = part.ref<engine::ui::Layout>("//Panel_knight"),
            .picture = part.ref<engine::ui::ImageView>("//Image_knight"),
            .name = part.ref<engine::ui::Text>("//Text_name"),
            .level = part.ref<engine::ui::Text>("//Text_level"),
            .exp = part.ref<engine::ui::LoadingBar>("//LoadingBar_exp"),
            .add = part.ref<engine::ui::ImageView>("//Image_add"),
        });
    }
    w_->list->addEventListener([this](engine::ui::ListView* list, engine::ui::ListViewEventType type) {
        // A negative index means that no item is selected; cast to size_t it would turn into a
        // huge index.
        if (type == engine::ui::ListViewEventType::OnSelectedItemEnd && list->getCurSelectedIndex() >= 0) {
            pressItem(static_cast<std::size_t>(list->getCurSelectedIndex()));
        }
    });
    // Registers the current level's labels under this window's id for the tips popup; teardown
    // removes them under the same id.
    AttrTips::regWidget(eUI::UI_KnightLingYu, "atk", w_->curAtk);
    AttrTips::regWidget(eUI::UI_KnightLingYu, "def", w_->curDef);
    AttrTips::regWidget(eUI::UI_KnightLingYu, "maxhp", w_->curLife);
    AttrTips::regWidget(eUI::UI_KnightLingYu, "mdef", w_->curMdef);
    drawHeroes();
    drawBonuses();
}

void KnightLingYu::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (needattrtips_) {
        // Cleared before opening, so that one level change brings up the popup once and not on
        // each later show.
        needattrtips_ = false;
        openPopup();
    }
}

void KnightLingYu::openPopup() {
    showUI(eUI::UI_AttrTips, AttrTips::Args{.window = eUI::UI_KnightLingYu});
}

// Handles a change of the domain while the window exists. The old level is still in curlevel_
// here, so the comparison and the stored pair must come before computeLevels overwrites it; going
// from 3 to 4 stores {3, 4}. The redraw runs even when the level is unchanged, since a hero or a
// hero's level may have changed.
void KnightLingYu::onDomainUpdate() {
    needattrtips_ = false;
    const std::int64_t level = isLingYuActivated() ? getLingYuLevel() : 0;
    if (level != curlevel_) {
        // Stored before either branch, so the pair is in place whether the popup opens now or from
        // a later onShow.
        ItemTempMgr::get().setTempData(LingYuLevelTemp{curlevel_, level});
        // Set by pressItem when the player went off to raise a hero. The popup is then put off
        // until onShow; otherwise it opens at once.
        if (gotoLevelUp_) {
            gotoLevelUp_ = false;
            needattrtips_ = true;
        } else {
            openPopup();
        }
        computeLevels();
    }
    drawHeroes();
    drawBonuses();
}

void KnightLingYu::drawHeroes() {
    // Heroes are measured against the requirement of the next level, not the one already reached.
    const std::int64_t need = getLingYuNeedLevel(nextlevel_);
    for (std::size_t i = 0; i < w_->items.size(); ++i) {
        Item& item = w_->items[i];
        // The list index counts from 0, so the first item is the lineup position
        // kFirstReinforcement.
        const bag::HeroPtr hero = getOnePartner(static_cast<int>(i) + FormationTable::kFirstReinforcement);
        item.hero->setVisible(hero != nullptr);
        item.add->setVisible(hero == nullptr);
        if (!hero) {
            continue;
        }
        const bag::HeroData& data = hero->data;
        // The gold model needs both jinjiang at 1 and a table row to read it from; in the other
        // cases the model follows from the hero's id, tplevel and fslevel.
        const std::int64_t model =
            data.jinjiang == 1 && hero->row != nullptr
                ? hero->row->goldmodelID
                : GlobalFun::getTuPoFaceModel(data.defineid, data.tplevel, data.fslevel).model;
        GlobalFun::setHeroModle(item.picture, model);
        std::string name =
            GlobalFun::getNameByTpLevel(hero->row != nullptr ? hero->row->name : "", data.tplevel);
        if (data.tplevel > 0) {
            name += "+" + std::to_string(data.tplevel);
        }
        item.name->setString(name);
        // A hero with jinjiang at 1 is coloured one quality step higher than its icon data says.
        const std::int64_t quality =
            GlobalFun::getPartnerIconName(data.defineid, data.fslevel, data.tplevel).color +
            (data.jinjiang == 1 ? 1 : 0);
        const Color3B colour = GlobaVar::qualityColor(static_cast<int>(quality));
        item.name->setTextColor({colour.r, colour.g, colour.b, 255});
        item.level->setString(std::to_string(data.level) + "/" + std::to_string(need));
        // Level 45 with a requirement of 60 shows "45/60" and a bar at 75. The casts keep the
        // division from being cut to whole numbers, and a requirement of 0 leaves the bar empty
        // instead of dividing by zero.
        item.exp->setPercent(need > 0 ? static_cast<float>(data.level) * 100.0f / static_cast<float>(need)
                                      : 0.0f);
    }
}

void KnightLingYu::drawBonuses() {
    SafeMarkup::setString(*w_->curTitle, titleMarkup(getLingYuNeedLevel(curlevel_), "FFFFFF"));
    // Entries are read by fixed index: 0 attack, 1 life, 2 defence and 4 the fraction shown as a
    // percentage. There is no size check, so getAttrAddByLv has to return at least five values for
    // level 0 as well.
    const std::vector<double> current = getAttrAddByLv(curlevel_);
    w_->curLife->setString(whole(current[1]));
    w_->curAtk->setString(whole(current[0]));
    w_->curDef->setString(whole(current[2]));
    w_->curMdef->setString(percent(current[4]));
    // At the top level the notice replaces the next-level panel, whose texts are then left as they
    // were because they are hidden.
    const bool top = curlevel_ >= getLingYuMaxLevel();
    w_->topNotice->setVisible(top);
    w_->next->setVisible(!top);
    if (!top) {
        SafeMarkup::setString(*w_->nextTitle, titleMarkup(getLingYuNeedLevel(nextlevel_), "14a101"));
        const std::vector<double> next = getAttrAddByLv(nextlevel_);
        const std::array<std::pair<engine::ui::Text*, std::string>, 4> values{
            std::pair{w_->nextLife, "+" + whole(next[1])}, std::pair{w_->nextAtk, "+" + whole(next[0])},
            std::pair{w_->nextDef, "+" + whole(next[2])}, std::pair{w_->nextMdef, "+" + percent(next[4])}};
        for (const auto& [label, text] : values) {
            label->setString(text);
            label->setTextColor(kNextGreen);
        }
    }
    w_->lowQuality->setVisible(isHaveLowQuality());
}

// A filled position leads to raising its hero, an empty one to choosing a hero for it. Only the
// first sets gotoLevelUp_, because only there should the tips popup wait for the return to this
// window.
void KnightLingYu::pressItem(std::size_t index) {
    const int position = static_cast<int>(index) + FormationTable::kFirstReinforcement;
    if (const bag::HeroPtr hero = getOnePartner(position)) {
        gotoLevelUp_ = true;
        // The window is opened before the event is sent, so that it exists when the event tells it
        // which hero and page to show.
        showUI(eUI::UI_ChengZhangMain);
        EventManager::sendEvent(evt::OPEN_WJCZ_CHILD_UI{hero, 1, position});
        return;
    }
    showUI(eUI::UI_KnightSelectPartner, KnightSelectPartnerUI::Args{.position = position, .operate = "up"});
}

// Closes the tips popup belonging to this window and drops the labels registered in build, so that
// the registry does not hold on to widgets of a window that is going away.
void KnightLingYu::teardown() {
    EventManager::sendEvent(evt::CLOSE_ATTR_TIPS_UI{eUI::UI_KnightLingYu});
    AttrTips::removeWigetByUiType(eUI::UI_KnightLingYu);
}
