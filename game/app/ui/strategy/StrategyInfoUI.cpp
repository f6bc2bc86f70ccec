#include "app/ui/strategy/StrategyInfoUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/ui/UIFactory.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"

HG_REGISTER_WINDOW(StrategyInfoUI);

void StrategyInfoUI::init(const UIArgs& args) {
    GameUI::init(args);
    chapterId_ = args.getOr<std::int64_t>(0, 0);
    title_ = args.getOr<std::string>(1, "");
    if (const auto* rows = StrategyData::get().getCheckPointDataByChapter(chapterId_)) {
        entries_ = *rows;
    }
}

void StrategyInfoUI::build() {
    const engine::Node::Ptr root = GlobalFun::loadUI(kLayout);
    if (!root) {
        return;
    }
    addCCNode(root);
    auto* panelRoot = GlobalFun::findUIObject<engine::Node>(root.get(), "//Panel_Root");
    auto* backButton = GlobalFun::findUIObject<engine::ui::Button>(root.get(), "//Button_Back");
    rowTemplate_ = GlobalFun::findUIObject<engine::Node>(root.get(), "//Panel_5");
    auto* listArea = GlobalFun::findUIObject<engine::Node>(root.get(), "//Panel_List");
    if (panelRoot == nullptr || rowTemplate_ == nullptr || listArea == nullptr) {
        return;
    }
    // The window's own title, not the one inside the row template.
    titleLabel_ = engine::ui::seek<engine::ui::Text>(panelRoot, "Label_Title");
    rowTemplate_->setVisible(false);
    UIExtends::onClicked(backButton, [this](engine::ui::Widget*) { close(); });

    delegate_ = std::make_shared<engine::ui::TableViewCallbacks>();
    delegate_->numberOfCells = [this](engine::ui::TableView*) { return entries_.size(); };
    delegate_->cellSize = [this](engine::ui::TableView*, std::size_t) {
        return rowTemplate_->getContentSize();
    };
    delegate_->cellAtIndex = [this](engine::ui::TableView* table, std::size_t index) {
        return makeCell(table, index);
    };
    table_ = GlobalFun::addTableView(listArea);
    table_->setDelegate(delegate_);
    table_->reloadData();
}

void StrategyInfoUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (titleLabel_ != nullptr) {
        titleLabel_->setString(title_);
    }
}

engine::ui::TableViewCell::Ptr StrategyInfoUI::makeCell(engine::ui::TableView* table, std::size_t index) {
    engine::ui::TableViewCell::Ptr cell = table->dequeueCell();
    if (!cell) {
        cell = engine::ui::TableViewCell::create();
    }
    cell->removeAllChildren();
    cell->setContentSize(rowTemplate_->getContentSize());
    if (index >= entries_.size()) {
        return cell;
    }
    const GonglueCheckPointRow& entry = entries_[index];
    const engine::Node::Ptr content = rowTemplate_->clone();
    content->setVisible(true);
    content->setPosition({0, 0});
    if (auto* comment =
            dynamic_cast<engine::ui::Text*>(engine::ui::findByName(content.get(), "//Label_Comment"))) {
        comment->setString(entry.Description);
    }
    if (auto* name =
            dynamic_cast<engine::ui::Text*>(engine::ui::findByName(content.get(), "//Label_Title"))) {
        name->setString(entry.Name);
    }
    if (auto* icon =
            dynamic_cast<engine::ui::ImageView*>(engine::ui::findByName(content.get(), "//Image_icon"))) {
        icon->loadTexture(GlobalFun::getBasicIcon(std::to_string(entry.Icon)));
    }
    if (auto* goTo =
            dynamic_cast<engine::ui::Button*>(engine::ui::findByName(content.get(), "//Button_GoTo"))) {
        const std::int64_t getWay = entry.Transition;
        UIExtends::onClicked(goTo, [getWay](engine::ui::Widget*) { TransitionManager::jumpToUI(getWay); });
    }
    cell->addChild(content);
    return cell;
}
