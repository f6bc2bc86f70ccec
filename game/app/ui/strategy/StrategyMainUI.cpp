#include "app/ui/strategy/StrategyMainUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/HelpTable.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/ui/UIFactory.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/common/HelpUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

#include <string>

HG_REGISTER_WINDOW(StrategyMainUI);

void StrategyMainUI::init(const UIArgs& args) {
    GameUI::init(args);
    chapters_ = StrategyData::get().getChapterData();
}

void StrategyMainUI::build() {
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
    rowTemplate_->setVisible(false);
    UIExtends::onClicked(backButton, [this](engine::ui::Widget*) { back(); });

    delegate_ = std::make_shared<engine::ui::TableViewCallbacks>();
    delegate_->numberOfCells = [this](engine::ui::TableView*) { return chapters_.size(); };
    delegate_->cellSize = [this](engine::ui::TableView*, std::size_t) {
        return rowTemplate_->getContentSize();
    };
    delegate_->cellAtIndex = [this](engine::ui::TableView* table, std::size_t index) {
        return makeCell(table, index);
    };
    delegate_->cellTouched = [this](engine::ui::TableView*, engine::ui::TableViewCell* cell) {
        if (cell != nullptr && cell->getIdx() >= 0) {
            openChapter(static_cast<std::size_t>(cell->getIdx()));
        }
    };
    table_ = GlobalFun::addTableView(listArea);
    table_->setDelegate(delegate_);
    table_->reloadData();
}

engine::ui::TableViewCell::Ptr StrategyMainUI::makeCell(engine::ui::TableView* table, std::size_t index) {
    engine::ui::TableViewCell::Ptr cell = table->dequeueCell();
    if (!cell) {
        cell = engine::ui::TableViewCell::create();
    }
    cell->removeAllChildren();
    cell->setContentSize(rowTemplate_->getContentSize());
    if (index >= chapters_.size()) {
        return cell;
    }
    const GonglueChapterRow& chapter = chapters_[index];
    const engine::Node::Ptr content = rowTemplate_->clone();
    content->setVisible(true);
    content->setPosition({0, 0});
    if (auto* comment =
            dynamic_cast<engine::ui::Text*>(engine::ui::findByName(content.get(), "//Label_Comment"))) {
        comment->setString(chapter.Description);
    }
    if (auto* icon =
            dynamic_cast<engine::ui::ImageView*>(engine::ui::findByName(content.get(), "//Image_icon"))) {
        icon->loadTexture(GlobalFun::getBasicIcon(std::to_string(chapter.Icon)));
    }
    cell->addChild(content);
    return cell;
}

void StrategyMainUI::openChapter(std::size_t index) {
    if (index >= chapters_.size()) {
        return;
    }
    const GonglueChapterRow& chapter = chapters_[index];
    if (chapter.Type != kRuleChapterType) {
        showUI(eUI::UI_StrategyInfo, chapter.defineid, chapter.Name);
        return;
    }
    HelpEntry topics;
    if (const auto* rows = StrategyData::get().getCheckPointDataByChapter(chapter.defineid)) {
        for (const GonglueCheckPointRow& row : *rows) {
            HelpSection section;
            section.title = row.Name;
            section.desc = row.Description;
            topics.push_back(std::move(section));
        }
    }
    showUI(eUI::UI_HELP, HelpUI::Args{.entries = std::move(topics)});
}

void StrategyMainUI::back() {
    hide();
    EventManager::sendEvent(evt::BRRRAGE_CONTROL{true});
}
