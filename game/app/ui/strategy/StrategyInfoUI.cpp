#include "app/ui/strategy/StrategyInfoUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

#include <any>

HG_REGISTER_WINDOW(StrategyInfoUI);

void StrategyInfoUI::init(const UIArgs& args) {
    GameUI::init(args);
    Args request = readArgs<Args>(args);
    chapterId_ = request.chapterId;
    title_ = std::move(request.title);
    if (const auto* rows = StrategyData::get().getCheckPointDataByChapter(chapterId_)) {
        entries_ = *rows;
    }
}

void StrategyInfoUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // The window's own title, not the one inside the row template.
    widgets_ = Widgets{
        .titleLabel = binder.ref<engine::ui::Text>("Label_Title"),
        .rowTemplate = binder.ref<engine::Node>("//Panel_5"),
    };
    widgets_->rowTemplate->setVisible(false);
    UIExtends::onClicked(binder.need<engine::ui::Button>("//Button_Back"),
                         [this](engine::ui::Widget*) { close(); });

    delegate_ = std::make_shared<engine::ui::TableViewCallbacks>();
    delegate_->numberOfCells = [this](engine::ui::TableView*) { return entries_.size(); };
    delegate_->cellSize = [this](engine::ui::TableView*, std::size_t) {
        return widgets_->rowTemplate->getContentSize();
    };
    delegate_->cellAtIndex = [this](engine::ui::TableView* table, std::size_t index) {
        return makeCell(table, index);
    };
    table_ = GlobalFun::addTableView(binder.need<engine::Node>("//Panel_List"));
    table_->setDelegate(delegate_);
    table_->reloadData();
}

void StrategyInfoUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    widgets_->titleLabel->setString(title_);
}

engine::ui::TableViewCell::Ptr StrategyInfoUI::makeCell(engine::ui::TableView* table, std::size_t index) {
    engine::ui::TableViewCell::Ptr cell = table->dequeueCell();
    if (!cell) {
        cell = engine::ui::TableViewCell::create();
        cell->setContentSize(widgets_->rowTemplate->getContentSize());
        const engine::Node::Ptr content = widgets_->rowTemplate->clone();
        content->setPosition({0, 0});
        WidgetBinder binder = binderFor(*content, std::string(kLayout) + " row");
        content->setUserData(Row{.title = binder.ref<engine::ui::Text>("//Label_Title"),
                                 .comment = binder.ref<engine::ui::Text>("//Label_Comment"),
                                 .icon = binder.ref<engine::ui::ImageView>("//Image_icon"),
                                 .goTo = binder.ref<engine::ui::Button>("//Button_GoTo")});
        cell->addChild(content);
    }
    engine::Node& content = *cell->getChildren().front();
    content.setVisible(index < entries_.size());
    const Row* row = std::any_cast<Row>(&content.getUserData());
    if (row == nullptr || index >= entries_.size()) {
        return cell;
    }
    const GonglueCheckPointRow& entry = entries_[index];
    row->comment->setString(entry.Description);
    row->title->setString(entry.Name);
    row->icon->loadTexture(GlobalFun::getBasicIcon(std::to_string(entry.Icon)));
    const std::int64_t getWay = entry.Transition;
    UIExtends::onClicked(row->goTo, [getWay](engine::ui::Widget*) { TransitionManager::jumpToUI(getWay); });
    return cell;
}
