#include "app/ui/strategy/StrategyMainUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/HelpTable.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/common/HelpUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/strategy/StrategyInfoUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <any>
#include <string>

HG_REGISTER_WINDOW(StrategyMainUI);

void StrategyMainUI::init(const UIArgs& args) {
    GameUI::init(args);
    chapters_ = StrategyData::get().getChapterData();
}

void StrategyMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .rowTemplate = binder.ref<engine::Node>("//Panel_5"),
    };
    widgets_->rowTemplate->setVisible(false);
    UIExtends::onClicked(binder.need<engine::ui::Button>("//Button_Back"),
                         [this](engine::ui::Widget*) { back(); });

    delegate_ = std::make_shared<engine::ui::TableViewCallbacks>();
    delegate_->numberOfCells = [this](engine::ui::TableView*) { return chapters_.size(); };
    delegate_->cellSize = [this](engine::ui::TableView*, std::size_t) {
        return widgets_->rowTemplate->getContentSize();
    };
    delegate_->cellAtIndex = [this](engine::ui::TableView* table, std::size_t index) {
        return makeCell(table, index);
    };
    delegate_->cellTouched = [this](engine::ui::TableView*, engine::ui::TableViewCell* cell) {
        if (cell != nullptr && cell->getIdx() >= 0) {
            openChapter(static_cast<std::size_t>(cell->getIdx()));
        }
    };
    table_ = GlobalFun::addTableView(binder.need<engine::Node>("//Panel_List"));
    table_->setDelegate(delegate_);
    table_->reloadData();
}

engine::ui::TableViewCell::Ptr StrategyMainUI::makeCell(engine::ui::TableView* table, std::size_t index) {
    engine::ui::TableViewCell::Ptr cell = table->dequeueCell();
    if (!cell) {
        cell = engine::ui::TableViewCell::create();
        cell->setContentSize(widgets_->rowTemplate->getContentSize());
        const engine::Node::Ptr content = widgets_->rowTemplate->clone();
        content->setPosition({0, 0});
        WidgetBinder binder = binderFor(*content, std::string(kLayout) + " row");
        content->setUserData(Row{.comment = binder.ref<engine::ui::Text>("//Label_Comment"),
                                 .icon = binder.ref<engine::ui::ImageView>("//Image_icon")});
        cell->addChild(content);
    }
    engine::Node& content = *cell->getChildren().front();
    content.setVisible(index < chapters_.size());
    const Row* row = std::any_cast<Row>(&content.getUserData());
    if (row == nullptr || index >= chapters_.size()) {
        return cell;
    }
    const GonglueChapterRow& chapter = chapters_[index];
    row->comment->setString(chapter.Description);
    row->icon->loadTexture(GlobalFun::getBasicIcon(std::to_string(chapter.Icon)));
    return cell;
}

void StrategyMainUI::openChapter(std::size_t index) {
    if (index >= chapters_.size()) {
        return;
    }
    const GonglueChapterRow& chapter = chapters_[index];
    if (chapter.Type != kRuleChapterType) {
        showUI(eUI::UI_StrategyInfo,
               StrategyInfoUI::Args{.chapterId = chapter.defineid, .title = chapter.Name});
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
