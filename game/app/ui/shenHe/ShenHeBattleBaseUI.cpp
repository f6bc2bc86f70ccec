/*
 * Lets the player browse the battle bases and put one into use. init copies the server's states
 * and builds the id list; updateData then rebuilds the strip of items and calls drawDetails for
 * the selected base. bases_ holds the states and selected_ the current choice, and both the strip
 * and the details read them, so a change to either needs another updateData. use checks the state
 * again, stores the choice in the data pool and sends the request.
 */
#include "app/ui/shenHe/ShenHeBattleBaseUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/Knight.h"
#include "app/ui/shenHe/ShenHeMsg.h"
#include "app/ui/shenHe/ShenHeTables.h"
#include "app/ui/shenHe/ShenHeWindowParts.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <cstdio>

HG_REGISTER_WINDOW(ShenHeBattleBaseUI);
HG_WINDOW_SAMPLE(ShenHeBattleBaseUI, [] {
    return UIArgs::of(std::map<std::int64_t, pkt::battleBaseData>{{1001, {1001, 2}}, {1002, {1002, 1}}});
});

namespace {

constexpr float kBaseItemWidth = 130;

// Gives null for an id the table lacks, and both callers check for that.
const gamedata::ZhandoudizuoRow* shenHeBaseRow(std::int64_t id) {
    return gamedata::loader().row<gamedata::ZhandoudizuoRow>(id);
}

// The format must contain exactly two %lld conversions, matching the two long long arguments.
// Longer results are cut to fit the buffer.
std::string shenHeFormat(const char* format, long long a, long long b) {
    char text[96];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

}  // namespace

std::string ShenHeBattleBaseUI::pictureOf(std::int64_t id, const std::string& resource) {
    // The standard base has a fixed picture among the battle images, and its resource name is
    // ignored. For the others a resource of "abc" becomes "shenhe/zhandoudizuo/abc.png".
    if (id == ShenHeDataPool::kStandardBase) {
        return "battle/wofangdizuo_faguang.png";
    }
    return "shenhe/zhandoudizuo/" + resource + ".png";
}

void ShenHeBattleBaseUI::init(const UIArgs& args) {
    GameUI::init(args);
    bases_ = readArgs<BaseMap>(args);
    // The ids are counted up from the standard base rather than read from the table: three rows
    // give the standard id and the next two. This holds only while the table's ids run without
    // gaps, which updateData reports if broken.
    const std::size_t count = gamedata::loader().table<gamedata::ZhandoudizuoRow>().rows().size();
    for (std::size_t i = 0; i < count; ++i) {
        ids_.push_back(ShenHeDataPool::kStandardBase + static_cast<std::int64_t>(i));
    }
    // The standard base is the fallback when no entry is in use. Otherwise the first id with state
    // 2 is selected, so the window opens on the active base.
    selected_ = ShenHeDataPool::kStandardBase;
    for (const std::int64_t id : ids_) {
        const auto entry = bases_.find(id);
        if (entry != bases_.end() && entry->second.use == 2) {
            selected_ = id;
            break;
        }
    }
}

void ShenHeBattleBaseUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .strip = binder.ref<engine::Node>("//ScrollView_bases"),
        .itemTemplate = binder.ref<engine::Node>("//Panel_item"),
        .bigBase = binder.ref<engine::ui::ImageView>("//Image_bigBase"),
        .baseName = binder.ref<engine::ui::Text>("//Label_baseName"),
        .desc = binder.ref<engine::ui::Text>("//Label_desc"),
        .hero = binder.ref<engine::ui::ImageView>("//Image_hero"),
        .unlock = binder.ref<engine::ui::Text>("//Label_unlock"),
        .progress = binder.ref<engine::ui::Text>("//Label_progress"),
        .inUse = binder.ref<engine::Node>("//Image_inUse"),
        .useButton = binder.onClickRef("//Button_use", [this] { use(); }),
        .locked = binder.ref<engine::Node>("//Panel_locked"),
    };
    binder.onClick("//Button_close", [this] { close(); });
}

void ShenHeBattleBaseUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    updateData();
}

// Replaces the states and draws nothing. They appear with the next updateData, for example through
// onShow or select; the selection is kept.
void ShenHeBattleBaseUI::setDataInfo(const BaseMap& bases) {
    bases_ = bases;
}

// Rebuilds the whole strip, since the selection mark is set while the items are made, and then
// refreshes the details.
void ShenHeBattleBaseUI::select(std::int64_t id) {
    selected_ = id;
    updateData();
}

void ShenHeBattleBaseUI::updateData() {
    shenhe::clearCells(*widgets_->strip);
    float x = 0;
    engine::Vec2 selectedAt;
    for (const std::int64_t id : ids_) {
        const auto* row = shenHeBaseRow(id);
        if (row == nullptr) {
            engine::log::error(
                "ShenHeBattleBaseUI: zhandoudizuo has no row {}; the ids should run without gaps", id);
            // Skipped before x moves on, so the remaining items close up instead of leaving an
            // empty place.
            continue;
        }
        engine::ui::Widget* item = makeItem(id, *row);
        if (item == nullptr) {
            continue;
        }
        item->setPosition({x, 0});
        if (id == selected_) {
            selectedAt = {x, 0};
        }
        x += kBaseItemWidth;
    }
    // The strip is bound as a plain node, so scrolling is set up only if it really is a scroll
    // view. The inner width never drops below the visible width.
    if (auto* scroll = dynamic_cast<engine::ui::ScrollView*>(widgets_->strip.get())) {
        scroll->setInnerContainerSize(
            {std::max(x, scroll->getContentSize().width), scroll->getContentSize().height});
        // Turns the item's offset into a percentage of the scrollable distance. Ten items are 1300
        // wide; in a view of 600 that leaves 700, so the item at 390 scrolls to about 56 percent
        // and the one at 910 is capped at 100. The lower bound of 1 prevents a division by zero
        // when the items just fill the view.
        const float span = std::max(1.0F, x - scroll->getContentSize().width);
        scroll->scrollToPercentHorizontal(std::min(100.0F, selectedAt.x * 100 / span), 0.1F, false);
    }
    drawDetails();
}

engine::ui::Widget* ShenHeBattleBaseUI::makeItem(std::int64_t id, const gamedata::ZhandoudizuoRow& row) {
    engine::ui::Widget* item = shenhe::addCell(*widgets_->strip, *widgets_->itemTemplate);
    if (item == nullptr) {
        return nullptr;
    }
    WidgetBinder cell = binderFor(*item, std::string(kLayout) + " item");
    cell.need<engine::ui::ImageView>("//Image_base")->loadTexture(pictureOf(id, row.resource));
    auto* name = cell.need<engine::ui::Text>("//Label_name");
    name->setString(row.name);
    name->setTextColor(shenhe::qualityColour(row.color));
    const auto entry = bases_.find(id);
    // A base the server did not list is treated like one with state 0: both show the lock.
    cell.need<engine::Node>("//Image_lock")->setVisible(entry == bases_.end() || entry->second.use == 0);
    cell.need<engine::Node>("//Image_selected")->setVisible(id == selected_);
    item->setTouchEnabled(true);
    // The id is captured by value, as each item needs its own after the loop in updateData has
    // moved on.
    item->addClickEventListener([this, id](engine::ui::Widget*) { select(id); });
    return item;
}

void ShenHeBattleBaseUI::drawDetails() {
    const Widgets& w = *widgets_;
    const auto* row = shenHeBaseRow(selected_);
    // Without a table row the details stay as they were last drawn.
    if (row == nullptr) {
        return;
    }
    w.bigBase->loadTexture(pictureOf(selected_, row->resource));
    w.baseName->setString(row->name);
    w.baseName->setTextColor(shenhe::qualityColour(row->color));
    w.desc->setString(row->desc);
    engine::ui::ImageView* hero = w.hero;
    // The leading hero is drawn on the base as a preview. Without one the picture from the layout
    // stays.
    if (const bag::HeroPtr main = getMainPartner()) {
        std::int64_t model = 0;
        // A worn outfit decides the model. If none is worn, or its lookup finds nothing, the model
        // follows from the hero's id and its two levels.
        if (const auto outfit =
                getCurDressID() > 0 ? GlobalFun::getFashionFaceMode(getCurDressID()) : std::nullopt) {
            model = outfit->model;
        } else {
            model = GlobalFun::getTuPoFaceModel(main->data.defineid, main->data.tplevel, main->data.fslevel)
                        .model;
        }
        const std::string picture = GlobalFun::getKnightPictureByModelID(model);
        // An empty picture name falls back to a path built from the model id, so model 12 gives
        // "icon/knight/model_12.png".
        hero->loadTexture(picture.empty() ? "icon/knight/model_" + std::to_string(model) + ".png" : picture);
        hero->setScale(0.8F);
    }
    w.unlock->setString(shenHeFormat("第%lld章激活%lld条组合可获得", row->lockchapter, row->lock));
    const auto entry = bases_.find(selected_);
    // An unlisted base shows progress 0 without asking the pool. With a requirement of 5 and a
    // progress of 2 the label reads [2/5].
    const std::int64_t progress =
        entry == bases_.end() ? 0 : ShenHeDataPool::get().getCurZJProgress(row->lockchapter);
    w.progress->setString(shenHeFormat("[%lld/%lld]", progress, row->lock));
    const int use = entry == bases_.end() ? 0 : entry->second.use;
    // State 2 is in use, 1 is available, and anything else counts as locked. The three visibility
    // tests below follow the same split, so exactly one of mark, button and lock panel shows.
    state_ = use == 2 ? "in use" : (use == 1 ? "use" : "locked");
    w.inUse->setVisible(use == 2);
    w.useButton->setVisible(use == 1);
    w.locked->setVisible(use != 1 && use != 2);
}

void ShenHeBattleBaseUI::use() {
    // The state is looked up again here, so the method does not rely on the button having been
    // hidden for a locked or active base.
    const auto entry = bases_.find(selected_);
    if (entry == bases_.end() || entry->second.use == 0) {
        GlobalFun::showErroTips("该底座暂未解锁");
        return;
    }
    if (entry->second.use == 2) {
        GlobalFun::showErroTips("正在使用该底座！");
        return;
    }
    // The pool takes the choice before the request goes out, without waiting for a reply. bases_
    // is not touched, so this window keeps showing the old state until setDataInfo brings new data
    // and it is redrawn.
    ShenHeDataPool::get().setZDDZid(selected_);
    sendBattleBase_Use(selected_);
}
