/*
 * Requests a ranking when the window is initialised and shows each received entry as one page,
 * with a shared header for the page in view. onList() clones a page for an entry and appends the
 * entry to entries_ in the same pass, so a page index is also an index into entries_. Arrow
 * clicks, page view events and new data all end in drawHeader(), which works from the current page
 * index. widgets_ stays empty until build() fills it, and the methods that other code can call
 * check for that.
 */
#include "app/ui/hunbing/HunBingStrongestUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/EquipmentTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/hunbing/HunBingDataPool.h"
#include "app/ui/hunbing/HunBingMsg.h"
#include "app/ui/hunbing/HunBingTables.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"

HG_REGISTER_WINDOW(HunBingStrongestUI);

// An entry at plus-number 3 with a title reads as the name, then "+3 【title】". An unknown defineid
// leaves the name empty, so the text starts at the "+"; a tiltleid of 0 adds nothing after the
// number.
std::string HunBingStrongestUI::headerName(const HunBingStrongestEntry& entry) {
    const auto* row = gamedata::loader().row<gamedata::EquipmentBaseRow>(entry.defineid);
    std::string text = row != nullptr ? row->name : "";
    text +=
        "+" + std::to_string(HunBingDataPool::getCurShowIndexByLevel(entry.defineid, entry.jjlevel).second);
    if (entry.tiltleid != 0) {
        text += " ";
        if (const auto* title = gamedata::loader().row<gamedata::SoulWpTitleRow>(entry.tiltleid)) {
            text += "【" + title->swp_title + "】";
        }
    }
    return text;
}

void HunBingStrongestUI::init(const UIArgs& uiArgs) {
    GameUI::init(uiArgs);
    // The handler is registered before the request goes out, so the answer finds a listener.
    registMember<&HunBingStrongestUI::onList>();
    HunBingMsg::send_CS_SoulWpRequestRank();
}

void HunBingStrongestUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    UIExtends::onTouch(binder.need<engine::ui::Widget>("//Panel_bg"),
                       [this](const UIExtends::TouchEvent& event) {
                           if (event.name == "ended") {
                               close();
                           }
                       });
    widgets_ = Widgets{
        .pages = binder.ref<engine::ui::PageView>("//PageView_pages"),
        .pageTemplate = binder.ref<engine::Node>("//Panel_page"),
        .power = binder.ref<engine::ui::Text>("//Label_power"),
        .name = binder.ref<engine::ui::Text>("//Label_name"),
        .left = binder.onClickRef<engine::ui::Widget>("//Button_left", [this] { turn(-1); }),
        .right = binder.onClickRef<engine::ui::Widget>("//Button_right", [this] { turn(1); }),
    };
    widgets_->pages->addEventListener(
        [this](engine::ui::PageView*, engine::ui::PageViewEventType) { drawHeader(); });
    // The template only serves as a source for clones, which is why onList() makes each clone
    // visible again.
    widgets_->pageTemplate->setVisible(false);
    binder.need<engine::Node>("//Label_continue")
        ->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::FadeOut::create(0.8), engine::FadeIn::create(0.8))));
    // With no entries yet, this call hides the arrows, the power and the name.
    drawHeader();
}

void HunBingStrongestUI::onList(const evt::HUNBING_STRONGEST_UPDATE& list) {
    if (!widgets_) {
        return;
    }
    // Pages are appended and earlier ones are kept, so a second update continues the index after
    // the pages of the first.
    for (const HunBingStrongestEntry& entry : list.list) {
        engine::Node::Ptr page = widgets_->pageTemplate->clone();
        page->setVisible(true);
        page->setPosition({0, 0});
        // Binding to the clone makes the paths below find this page's own widgets.
        WidgetBinder parts = binderFor(*page, std::string(kLayout) + " page");
        parts.need<engine::ui::Text>("//Label_player")->setString(entry.playername);
        parts.need<engine::ui::Text>("//Label_server")->setString(entry.servername);
        // The skeleton of the type at 0.75, named by the animation it plays.
        auto skeleton = engine::Node::create();
        skeleton->setName(HunBingDataPool::getHunbingShowSpineByLevel(entry.defineid, entry.jjlevel));
        skeleton->setScale(0.75f);
        parts.need<engine::Node>("//Panel_spine")->addChild(skeleton);
        widgets_->pages->addPage(page);
        entries_.push_back(entry);
    }
    drawHeader();
}

bool HunBingStrongestUI::leftShown() const {
    return widgets_ && widgets_->left->isVisible();
}

bool HunBingStrongestUI::rightShown() const {
    return widgets_ && widgets_->right->isVisible();
}

// Steps outside the list are ignored instead of wrapping round: on page 0, a step of -1 gives
// target -1 and nothing changes.
void HunBingStrongestUI::turn(int by) {
    if (!widgets_ || entries_.empty()) {
        return;
    }
    const long target = widgets_->pages->getCurrentPageIndex() + by;
    if (target >= 0 && target < static_cast<long>(entries_.size())) {
        widgets_->pages->setCurrentPageIndex(target);
        drawHeader();
    }
}

void HunBingStrongestUI::drawHeader() {
    const long index = widgets_->pages->getCurrentPageIndex();
    const bool any = !entries_.empty() && index >= 0 && index < static_cast<long>(entries_.size());
    // With three entries, index 0 shows only the right arrow, index 1 both and index 2 only the
    // left.
    widgets_->left->setVisible(any && index > 0);
    widgets_->right->setVisible(any && index + 1 < static_cast<long>(entries_.size()));
    widgets_->power->setVisible(any);
    widgets_->name->setVisible(any);
    // The arrows above are refreshed on every call because the list may have grown, while the
    // texts are redrawn only when the index differs from the one last drawn.
    if (!any || headerOf_ == index) {
        return;
    }
    headerOf_ = index;
    const HunBingStrongestEntry& entry = entries_[static_cast<std::size_t>(index)];
    widgets_->power->setString(GlobalFun::GetWan(entry.zdl));
    widgets_->name->setString(headerName(entry));
    const std::int64_t colour = HunBingDataPool::getHunbingShowColorByLevel(entry.defineid, entry.jjlevel);
    // Colours 1 to 8 map to array indexes 0 to 7; other values fall back to index 0, which keeps
    // the access in range.
    const auto& rgb =
        GlobaVar::COLOR_ARRAY[colour >= 1 && colour <= 8 ? static_cast<std::size_t>(colour - 1) : 0];
    UIExtends::setColor(widgets_->name, {rgb.r, rgb.g, rgb.b});
}
