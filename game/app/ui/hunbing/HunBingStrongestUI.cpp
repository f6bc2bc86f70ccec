#include "app/ui/hunbing/HunBingStrongestUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/EquipmentTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/hunbing/HunBingDataPool.h"
#include "app/ui/hunbing/HunBingTables.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"

HG_REGISTER_WINDOW(HunBingStrongestUI);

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
    registMember<&HunBingStrongestUI::onList>();
}

void HunBingStrongestUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    UIExtends::onTouch(binder.need<engine::ui::Widget>("//Panel_bg"),
                       [this](const UIExtends::TouchEvent& event) {
                           if (event.name == "ended") {
                               close();
                           }
                       });
    pages_ = binder.need<engine::ui::PageView>("//PageView_pages");
    pages_->addEventListener([this](engine::ui::PageView*, engine::ui::PageViewEventType) { drawHeader(); });
    pageTemplate_ = binder.need<engine::Node>("//Panel_page");
    pageTemplate_->setVisible(false);
    power_ = binder.need<engine::ui::Text>("//Label_power");
    name_ = binder.need<engine::ui::Text>("//Label_name");
    left_ = binder.onClick<engine::ui::Widget>("//Button_left", [this] { turn(-1); });
    right_ = binder.onClick<engine::ui::Widget>("//Button_right", [this] { turn(1); });
    binder.need<engine::Node>("//Label_continue")
        ->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::FadeOut::create(0.8), engine::FadeIn::create(0.8))));
    drawHeader();
}

void HunBingStrongestUI::onList(const evt::HUNBING_STRONGEST_UPDATE& list) {
    if (pages_ == nullptr) {
        return;
    }
    for (const HunBingStrongestEntry& entry : list.list) {
        engine::Node::Ptr page = pageTemplate_->clone();
        page->setVisible(true);
        page->setPosition({0, 0});
        WidgetBinder parts = binderFor(*page, std::string(kLayout) + " page");
        parts.need<engine::ui::Text>("//Label_player")->setString(entry.playername);
        parts.need<engine::ui::Text>("//Label_server")->setString(entry.servername);
        // The skeleton of the type at 0.75, named by the animation it plays.
        auto skeleton = engine::Node::create();
        skeleton->setName(HunBingDataPool::getHunbingShowSpineByLevel(entry.defineid, entry.jjlevel));
        skeleton->setScale(0.75f);
        parts.need<engine::Node>("//Panel_spine")->addChild(skeleton);
        pages_->addPage(page);
        entries_.push_back(entry);
    }
    drawHeader();
}

bool HunBingStrongestUI::leftShown() const {
    return left_ != nullptr && left_->isVisible();
}

bool HunBingStrongestUI::rightShown() const {
    return right_ != nullptr && right_->isVisible();
}

void HunBingStrongestUI::turn(int by) {
    if (pages_ == nullptr || entries_.empty()) {
        return;
    }
    const long target = pages_->getCurrentPageIndex() + by;
    if (target >= 0 && target < static_cast<long>(entries_.size())) {
        pages_->setCurrentPageIndex(target);
        drawHeader();
    }
}

void HunBingStrongestUI::drawHeader() {
    const long index = pages_ != nullptr ? pages_->getCurrentPageIndex() : 0;
    const bool any = !entries_.empty() && index >= 0 && index < static_cast<long>(entries_.size());
    left_->setVisible(any && index > 0);
    right_->setVisible(any && index + 1 < static_cast<long>(entries_.size()));
    power_->setVisible(any);
    name_->setVisible(any);
    if (!any || headerOf_ == index) {
        return;
    }
    headerOf_ = index;
    const HunBingStrongestEntry& entry = entries_[static_cast<std::size_t>(index)];
    power_->setString(GlobalFun::GetWan(entry.zdl));
    name_->setString(headerName(entry));
    const std::int64_t colour = HunBingDataPool::getHunbingShowColorByLevel(entry.defineid, entry.jjlevel);
    const auto& rgb =
        GlobaVar::COLOR_ARRAY[colour >= 1 && colour <= 8 ? static_cast<std::size_t>(colour - 1) : 0];
    UIExtends::setColor(name_, {rgb.r, rgb.g, rgb.b});
}
