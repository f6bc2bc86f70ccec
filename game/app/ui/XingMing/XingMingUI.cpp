/*
 * Draws the constellations and starts the lighting of the next star. updateUI is the hub: it
 * rereads the level from XMData, refreshes the strip and the built pages, then goes through
 * onTouchTopItem and showPage to the constellation to light next, ending in updateBottomPanel.
 * Star states, cost and texts are all worked out from level_, so it has to be refreshed before
 * they are drawn. Pages are built strictly in order, which makes pages_[n - 1] constellation n.
 * The light button sets updating_, and the next updateUI uses it up.
 */
#include "app/ui/XingMing/XingMingUI.h"

#include "app/ui/XingMing/QualityUp.h"

#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/ItemTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/XingMing/XMData.h"
#include "app/ui/XingMing/XingMingWindowIds.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include <algorithm>

HG_REGISTER_WINDOW(XingMingUI);

namespace {

constexpr int kXMTopBarStyle = 1;
// The order here fixes the order of attrRows: each key is both the suffix of a text widget, such
// as Text_def, and the key looked up in the attribute map.
constexpr std::array<const char*, 4> kXMAttrKeys = {"def", "mdef", "maxhp", "atk"};

std::int64_t xmHeldStones() {
    return static_cast<std::int64_t>(GlobalFun::getGoodsCount(ItemShowType::nomalcom, ITEM_ID_SGZ));
}

}  // namespace

void XingMingUI::init(const UIArgs& args) {
    GameUI::init(args);
    // Read here so that pages drawn by build, ahead of the first updateUI, already show the right
    // stars.
    level_ = XMData::getMainHeroSGZLevel();
    current_ = 0;
    registMember<&XingMingUI::showQualityUp>();
}

void XingMingUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick<engine::ui::Widget>("//Button_back", [this] { close(); });
    binder.onClick<engine::ui::Widget>("//Button_attr", [this] { showAttrLayer(); });
    engine::ui::Widget& attrLayer = binder.ref<engine::ui::Widget>("//Panel_attrLayer");
    WidgetBinder overlay = binderFor(attrLayer, "attribute overlay");
    widgets_ = Widgets{
        .light = binder.onClickRef<engine::ui::Widget>("//Button_light", [this] { LightBtnCallback(); }),
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .pageHolder = binder.ref<engine::Node>("//Panel_pages"),
        .stripHolder = binder.ref<engine::Node>("//Panel_strip"),
        .stripModel = binder.ref<engine::Node>("//Panel_topItem"),
        .litMark = binder.ref<engine::Node>("//Image_lit"),
        .notOpenMark = binder.ref<engine::Node>("//Image_notOpen"),
        .needPanel = binder.ref<engine::Node>("//Panel_need"),
        .need = binder.ref<engine::ui::Text>("//Text_need"),
        .info = binder.ref<engine::ui::Text>("//Text_info"),
        .flyAttr = binder.ref<engine::ui::Text>("//Text_flyAttr"),
        .attrLayer = attrLayer,
        .attrRows = refsOf<engine::ui::Text, 4>([&](std::size_t i) -> auto& {
            return overlay.ref<engine::ui::Text>(std::string("//Text_") + kXMAttrKeys[i]);
        }),
        .noAttr = overlay.ref<engine::Node>("//Text_noAttr"),
    };
    // The held / needed count names the material it counts.
    binder.need<engine::ui::Text>("//Text_needTitle")
        ->setString(GlobalFun::getCommodityIconName(ITEM_ID_SGZ).name);
    // This node is only the pattern for the strip entries; updateUI clones it and makes each clone
    // visible.
    widgets_->stripModel->setVisible(false);
    widgets_->flyAttr->setVisible(false);
    widgets_->attrLayer->setVisible(false);
    widgets_->attrLayer->setTouchEnabled(true);
    // A touch on the overlay itself closes it, which is why it is made touchable above.
    widgets_->attrLayer->addClickEventListener(
        [this](engine::ui::Widget*) { widgets_->attrLayer->setVisible(false); });
    // Builds the first two pages ahead of time. If the first cannot be built, the second call
    // returns at once, because page 2 is accepted only when exactly one page exists.
    addPageToPageView(1);
    addPageToPageView(2);
}

void XingMingUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    updateUI();
    TopBarUI::entrance(widgets_->topBar, this, kXMTopBarStyle, false);
}

void XingMingUI::onHide() {
    updating_ = false;
}

void XingMingUI::addPageToPageView(std::int64_t n) {
    // Accepts only the next page in sequence. With two pages built, n must be 3; a repeated or
    // skipped number is ignored, so the link between index and constellation cannot break.
    if (n < 1 || n > XMData::get().getXMCnt() || n != static_cast<std::int64_t>(pages_.size()) + 1) {
        return;
    }
    const std::string path = XMData::getPageItemPath(n);
    if (path.empty()) {
        return;
    }
    // Constellations with the same layout path share one loaded model. A failed load leaves a null
    // entry in the map, so the next call for that path tries to load again.
    engine::Node::Ptr& model = pageModels_[path];
    if (!model) {
        model = GlobalFun::loadUI(path);
    }
    if (!model) {
        return;
    }
    engine::Node::Ptr node = model->clone();
    node->setVisible(false);
    widgets_->pageHolder->addChild(node);
    WidgetBinder part = binderFor(*node, "constellation " + std::to_string(n));
    const auto named = [](const char* prefix, std::size_t i) { return prefix + std::to_string(i + 1); };
    Page page{
        .node = node,
        .stars = refsOf<engine::ui::ImageView, 5>([&](std::size_t i) -> auto& {
            return part.ref<engine::ui::ImageView>(named("//Image_star", i));
        }),
        .bubbles = refsOf<engine::ui::Text, 5>([&](std::size_t i) -> auto& {
            return part.ref<engine::ui::Text>(named("//Text_qipao", i));
        }),
        .highlights = refsOf<engine::Node, 5>([&](std::size_t i) -> auto& {
            return part.ref<engine::Node>(named("//Panel_light", i));
        }),
    };
    for (std::size_t i = 0; i < 5; ++i) {
        page.stars[i]->setTouchEnabled(true);
        // The listener keeps the widget pointer, not a reference to the local page, which is moved
        // into pages_ below.
        engine::ui::Text* bubble = page.bubbles[i];
        page.stars[i]->addClickEventListener([bubble](engine::ui::Widget*) { bubble->setVisible(true); });
    }
    pages_.push_back(std::move(page));
    setOnePageInfo(pages_.back(), n);
}

void XingMingUI::setOnePageInfo(Page& page, std::int64_t n) {
    for (std::size_t i = 0; i < 5; ++i) {
        // Stars are numbered through all constellations, five to each: the second star of
        // constellation 3 is 5 * 2 + 1 + 1 = 12.
        const std::int64_t s = 5 * (n - 1) + static_cast<std::int64_t>(i) + 1;
        page.bubbles[i]->setString(XMData::get().getDescByIdx(s));
        // Exactly the star after the level is highlighted. At level 7, page 2 shows stars 6 and 7
        // lit, star 8 highlighted but still grey and half transparent, and stars 9 and 10 grey.
        page.highlights[i]->setVisible(s == level_ + 1);
        GlobalFun::SetImageViewGray(page.stars[i], nullptr, s > level_);
        page.stars[i]->setOpacity(s <= level_ ? 255 : 120);
        // The last star's bubble stays; the others pop on a touch.
        page.bubbles[i]->setVisible(i == 4);
    }
}

bool XingMingUI::starLit(std::int64_t n, int star) const {
    // Answers true only for pages already built. At level 7, star 2 of constellation 2 is number 7
    // and lit, while star 3 is number 8 and not.
    return n >= 1 && static_cast<std::size_t>(n) <= pages_.size() && star >= 1 && star <= 5 &&
           5 * (n - 1) + star <= level_;
}

bool XingMingUI::starHighlighted(std::int64_t n, int star) const {
    if (n < 1 || static_cast<std::size_t>(n) > pages_.size() || star < 1 || star > 5) {
        return false;
    }
    return pages_[static_cast<std::size_t>(n - 1)]
        .highlights[static_cast<std::size_t>(star - 1)]
        ->isVisible();
}

bool XingMingUI::iconGrey(std::int64_t n) const {
    return n >= 1 && static_cast<std::size_t>(n) <= strip_.size() &&
           strip_[static_cast<std::size_t>(n - 1)].grey;
}

void XingMingUI::updateUI() {
    XMData& data = XMData::get();
    level_ = XMData::getMainHeroSGZLevel();
    const std::int64_t count = data.getXMCnt();
    const std::int64_t next = data.getCurNeedLightPart();
    for (std::int64_t n = 1; n <= count; ++n) {
        // Strip entries are created once, on the first pass that reaches them, and later calls
        // only refresh them. Entry n sits n - 1 model widths to the right of the model.
        if (static_cast<std::size_t>(n) > strip_.size()) {
            engine::Node::Ptr node = widgets_->stripModel->clone();
            node->setVisible(true);
            node->setPositionX(widgets_->stripModel->getPosition().x +
                               static_cast<float>(n - 1) * widgets_->stripModel->getContentSize().width);
            widgets_->stripHolder->addChild(node);
            WidgetBinder part = binderFor(*node, "strip " + std::to_string(n));
            strip_.push_back(StripEntry{
                .node = node,
                .icon =
                    *part.onClick<engine::ui::ImageView>("//Image_icon", [this, n] { onTouchTopItem(n); }),
                .name = part.ref<engine::ui::Text>("//Text_name"),
            });
        }
        StripEntry& entry = strip_[static_cast<std::size_t>(n - 1)];
        entry.name->setString(XMData::getXMPartNameByIdx(n));
        entry.icon->loadTexture(XMData::getPageIconPath(n));
        // A next part of 0 means none is left to light, so nothing is grey. With next at 4,
        // entries 1 to 4 keep their colour and 5 onwards are grey.
        entry.grey = next != 0 && n > next;
        GlobalFun::SetImageViewGray(entry.icon, nullptr, entry.grey);
    }
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        setOnePageInfo(pages_[i], static_cast<std::int64_t>(i) + 1);
    }
    // Each redraw moves the view to the constellation to light next, or to the last one when all
    // are lit, even if the player was looking at another.
    const std::int64_t target = next != 0 ? next : count;
    onTouchTopItem(target);
    if (updating_) {
        // The text of the star just lit flies up to the attribute button.
        widgets_->flyAttr->setString(data.getDescByIdx(level_));
        widgets_->flyAttr->setVisible(true);
        updating_ = false;
    }
}

void XingMingUI::onTouchTopItem(std::int64_t n) {
    if (n < 1 || n > XMData::get().getXMCnt()) {
        return;
    }
    while (static_cast<std::int64_t>(pages_.size()) < n) {
        // Pages before n are built first, since they can only be added in order. If a call adds no
        // page, the loop stops instead of trying forever.
        const std::size_t before = pages_.size();
        addPageToPageView(static_cast<std::int64_t>(pages_.size()) + 1);
        if (pages_.size() == before) {
            break;
        }
    }
    showPage(n);
}

void XingMingUI::showPage(std::int64_t n) {
    current_ = n;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        pages_[i].node->setVisible(static_cast<std::int64_t>(i) + 1 == n);
    }
    // The neighbours are ready for a swipe.
    if (n + 1 <= XMData::get().getXMCnt() && static_cast<std::int64_t>(pages_.size()) == n) {
        // Runs only when n is the last page built, so one further page is prepared at a time.
        addPageToPageView(n + 1);
    }
    updateBottomPanel();
}

void XingMingUI::updateBottomPanel() {
    const bool lit = XMData::getPartIsLighten(current_);
    // An already lit constellation is never also open, so exactly one of the three states holds.
    const bool open = !lit && XMData::getPartIsCanLight(current_);
    bottomState_ = lit ? 1 : open ? 2 : 3;
    widgets_->litMark->setVisible(lit);
    widgets_->notOpenMark->setVisible(!lit && !open);
    widgets_->needPanel->setVisible(open);
    widgets_->light->setVisible(open);
    if (open) {
        // The next star overall, not a star counted within the page: at level 7 the cost and text
        // are those of star 8.
        const std::int64_t star = level_ + 1;
        widgets_->need->setString(std::to_string(xmHeldStones()) + "/" +
                                  std::to_string(XMData::get().getNeedByIdx(star)));
        widgets_->info->setString(XMData::get().getDescByIdx(star));
    }
}

void XingMingUI::LightBtnCallback() {
    const std::int64_t star = level_ + 1;
    // The stones are compared here before anything is sent; holding exactly the needed number is
    // enough.
    if (xmHeldStones() >= XMData::get().getNeedByIdx(star)) {
        XMData::get().upLevel();
        updating_ = true;
    } else {
        GlobalFun::showTips(kTextShortOfStones);
    }
    // The guide hook is optional and is called whether or not there were enough stones.
    if (BagServices::get().guideTouchEnd) {
        BagServices::get().guideTouchEnd(static_cast<int>(eUI::UI_XingMingUI));
    }
}

void XingMingUI::showAttrLayer() {
    widgets_->attrLayer->setVisible(true);
    const bool any = XMData::getIsAttr();
    widgets_->noAttr->setVisible(!any);
    const gamedata::AttrMap attrs = XMData::get().getAttrData();
    for (std::size_t i = 0; i < kXMAttrKeys.size(); ++i) {
        const auto found = attrs.find(kXMAttrKeys[i]);
        // A row needs both a level above 0 and its key in the map; otherwise it is hidden, so no
        // old text remains. The value loses its fraction: 12.9 is shown as 12.
        const bool shown = any && found != attrs.end();
        widgets_->attrRows[i]->setVisible(shown);
        if (shown) {
            widgets_->attrRows[i]->setString(
                GlobalFun::getConsStr(kTextAttr, std::to_string(static_cast<std::int64_t>(found->second))));
        }
    }
}

void XingMingUI::showQualityUp(const evt::SHOW_MAIN_HERO_QUALITY_UP& up) {
    // Both heroes are copied out of the event, so the callback does not depend on the event object
    // still existing.
    const bag::HeroPtr before = up.before;
    const bag::HeroPtr after = up.after;
    GlobalFun::showFullLight([this, before, after] {
        showUI(eUI::UI_QualityUp, QualityUp::Args{.before = before, .after = after});
    });
}
