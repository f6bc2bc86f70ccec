#include "app/ui/dayTask/DayTaskrewardPreviousUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <any>

HG_REGISTER_WINDOW(DayTaskrewardPreviousUI);

std::string DayTaskrewardPreviousUI::describeOf(const Entry& entry) {
    const auto [id, showType] = GlobalFun::rewardType2ItemShowType(entry.defineid, entry.rewardType);
    if (!showType) {
        return "";
    }
    const auto* row = gamedata::loader().getConfigByID(GlobalFun::tableOfShowType(*showType), id);
    if (row == nullptr || !row->is_object() || !row->contains("describe") ||
        !(*row)["describe"].is_string()) {
        return "";
    }
    return (*row)["describe"].get<std::string>();
}

void DayTaskrewardPreviousUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void DayTaskrewardPreviousUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
        .rowTemplate = binder.ref<engine::Node>("//Panel_model"),
    };
    widgets_->rowTemplate->setVisible(false);
    binder.onClick("//Button_close", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    delegate_ = std::make_shared<engine::ui::TableViewCallbacks>();
    delegate_->numberOfCells = [this](engine::ui::TableView*) { return args_.entries.size(); };
    delegate_->cellSize = [this](engine::ui::TableView*, std::size_t) {
        return widgets_->rowTemplate->getContentSize();
    };
    delegate_->cellAtIndex = [this](engine::ui::TableView* table, std::size_t index) {
        engine::ui::TableViewCell::Ptr made = table->dequeueCellFrom(*widgets_->rowTemplate);
        const Entry& entry = args_.entries[index];
        WidgetBinder parts = binderFor(*made->getChildren().front(), std::string(kLayout) + " row");
        DialogParts::paintReward({parts.need<engine::ui::ImageView>("//Image_iconbg"),
                                  parts.need<engine::ui::ImageView>("//Image_icon"),
                                  parts.need<engine::ui::ImageView>("//Image_color")},
                                 parts.need<engine::ui::Text>("//Label_num"), entry.rewardType,
                                 entry.defineid, static_cast<double>(entry.count), false);
        const DialogParts::ItemLook look = DialogParts::lookOf(entry.rewardType, entry.defineid);
        DialogParts::paintName(parts.need<engine::ui::Text>("//Label_name"), look.name, look.color);
        parts.need<engine::ui::Text>("//Label_desc")->setString(describeOf(entry));
        return made;
    };
    table_ = GlobalFun::addTableView(binder.need<engine::Node>("//Panel_list"));
    table_->setDelegate(delegate_);
}

void DayTaskrewardPreviousUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
    table_->reloadData();
}
