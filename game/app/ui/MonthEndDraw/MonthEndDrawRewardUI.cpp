/*
 * Shows one box's rewards in rows cloned from a template and lets the player claim it. The box
 * comes in through the window arguments, but the draws made are read from the data pool, once,
 * while building. The claim button therefore reflects the moment of opening, and a claim closes
 * the window at once instead of waiting for the reply.
 */
#include "app/ui/MonthEndDraw/MonthEndDrawRewardUI.h"

#include "app/global/helper/Openers.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/MonthEndDraw/MonthEndDrawDataPool.h"
#include "app/ui/MonthEndDraw/MonthEndDrawMsg.h"
#include "app/ui/common/shop/DialogParts.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(MonthEndDrawRewardUI);

void MonthEndDrawRewardUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void MonthEndDrawRewardUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//closebtn", [this] { close(); });
    widgets_ = Widgets{
        .root = binder.ref<engine::ui::Widget>("//Panel_Root"),
    };
    engine::Node* model = binder.need<engine::Node>("//Panel_model");
    // Taken out of the layout and held for the rows.
    model_ = model->shared_from_this();
    model->removeFromParent(false);
    binder.need<engine::ui::Text>("//Label_Desc")
        ->setString(gamedata::getConsStr(kNeedText, {args_.box.times}));
    auto* list = binder.need<engine::ui::ListView>("//listView");
    engine::Node::Ptr row;
    std::optional<WidgetBinder> rowBinder;
    for (std::size_t k = 0; k < args_.box.enclist.size(); ++k) {
        // A new row starts at every fourth reward, so six rewards make two rows and an empty box
        // makes none. row and rowBinder live outside the loop because the next three rewards go
        // into the same row.
        if (k % kPerRow == 0) {
            row = model_->clone();
            row->setVisible(true);
            list->pushBackCustomItem(row);
            rowBinder.emplace(binderFor(*row, std::string(kLayout) + " row"));
            // All cells start hidden and are shown one by one as they are filled; with six
            // rewards, cells 3 and 4 of the second row stay hidden.
            for (int cell = 1; cell <= kPerRow; ++cell) {
                rowBinder->need<engine::Node>("//Item" + std::to_string(cell))->setVisible(false);
            }
        }
        const pkt::OneReward& reward = args_.box.enclist[k];
        // Cells are numbered from 1: reward k = 5 goes to Item2 of the second row.
        const std::string cell = "//Item" + std::to_string(k % kPerRow + 1);
        rowBinder->need<engine::Node>(cell)->setVisible(true);
        const DialogParts::ItemLook look = DialogParts::lookOf(reward.RewardType, reward.defineid);
        auto* icon = rowBinder->need<engine::ui::ImageView>(cell + "/Image_icon");
        DialogParts::paintHead({rowBinder->need<engine::ui::ImageView>(cell + "/Image_diban"), icon,
                                rowBinder->need<engine::ui::ImageView>(cell + "/Image_frame")},
                               look, reward.RewardType, reward.defineid);
        // look is captured by value because the local one is gone by the time the icon is pressed.
        DialogParts::onClick(icon, [look] { GlobalFun::showInfo(look.defineid, look.showType); });
        auto* count = rowBinder->need<engine::ui::Text>(cell + "/bounsnum");
        count->setString("x" + std::to_string(reward.count));
        DialogParts::paintName(count, count->getString(), look.color);
        DialogParts::paintName(rowBinder->need<engine::ui::Text>(cell + "/bounsname"), look.name, look.color);
    }
    const std::uint32_t draws = MonthEndDrawDataPool::get().getDrawTimes();
    auto* claim = binder.onClick("//getbounsbtn", [this] {
        // Sends the number from the arguments, not a field of the box, so whoever opens the window
        // must pass the number the server knows the box by.
        sendGetCountEnc(static_cast<std::uint32_t>(args_.number));
        close();
    });
    auto* claimed = binder.need<engine::Node>("//ImageView_AleadyGet");
    // Three outcomes: unclaimed and reached shows the button, claimed shows the mark, and
    // unclaimed but not reached shows neither, as with 15 draws made for a box needing 20.
    if (args_.box.isget == 0) {
        const bool reached = args_.box.times <= draws;
        claim->setVisible(reached);
        claim->setTouchEnabled(reached);
        claimed->setVisible(false);
    } else {
        claim->setVisible(false);
        claimed->setVisible(true);
    }
}

void MonthEndDrawRewardUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    DialogParts::onClick(widgets_->root, [this] { close(); });
}

void MonthEndDrawRewardUI::teardown() {
    // Drops the window's own hold on the template, which has had no parent since build detached
    // it.
    model_.reset();
}
