/*
 * Lists the held cards with a suggested number to decompose, and lets the player decompose a
 * single stack or all suggestions at once. redraw is the centre: it rebuilds rows_ and batch_ from
 * the inventory and the data pool, sorts them and makes the cells. It runs at each show and after
 * each decompose result. askBatch quotes the yield from rows_ and sends a copy of batch_, so the
 * two lists must come from the same redraw.
 */
#include "app/ui/shenHe/ShenHeBagUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/MsgBoxMgr/CommonYesOrNoUI.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/shenHe/ShenHeDataPool.h"
#include "app/ui/shenHe/ShenHeEvents.h"
#include "app/ui/shenHe/ShenHeMsg.h"
#include "app/ui/shenHe/ShenHeWindowIds.h"
#include "app/ui/shenHe/ShenHeWindowParts.h"

#include "engine/ui/ImageView.h"

#include <algorithm>
#include <cstdio>

HG_REGISTER_WINDOW(ShenHeBagUI);

namespace {

constexpr float kBagRowHeight = 125;

}  // namespace

// The id decides ties, so with distinct ids no two rows compare equal and the order is the same
// after each redraw, although std::sort is not stable. Example: quality 5 with 0 suggested comes
// before quality 4 with 9 suggested.
void ShenHeBagUI::sortRows(std::vector<Row>& rows) {
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        if (a.color != b.color) {
            return a.color > b.color;
        }
        if (a.suggested != b.suggested) {
            return a.suggested > b.suggested;
        }
        return a.id < b.id;
    });
}

std::string ShenHeBagUI::batchText(const std::vector<Row>& rows) {
    long long sum = 0;
    for (const Row& row : rows) {
        // money is the yield of one card. Two rows with money 10 and 25 and suggestions 3 and 0
        // give 30: a row without a suggestion adds nothing, so the whole list can be passed in.
        // The widening keeps the product in 64 bits.
        sum += static_cast<long long>(row.money) * row.suggested;
    }
    char text[160];
    std::snprintf(text, sizeof text, "是否分量批解掉所有建议分解的神核？\n本次批量分解可获得魂晶：%lld", sum);
    return text;
}

void ShenHeBagUI::init(const UIArgs& args) {
    GameUI::init(args);
    // The bag is rebuilt before the award tip opens, so the counts behind the tip are already the
    // new ones.
    registEvent(EventHandler([this](const evt::SHENHE_FENJIE_RESULT& result) {
                    redraw();
                    showUI(eUI::UI_CommonAwardTips,
                           CommonAwardTips::Args{.rewards = {CommonAwardTips::make(RewardType::soulcrystal, 0,
                                                                                   result.addNum)}});
                }),
                this);
    // A change of balance touches just this label; the rows are not rebuilt for it.
    registEvent(EVT::UPDATE_PRO, EventHandler([this](const EventArgs&) {
                    w_->hunjing->setString(
                        std::to_string(static_cast<std::int64_t>(ShenHeDataPool::get().getHunJing())));
                }),
                this);
}

void ShenHeBagUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    w_ = Widgets{
        .top = binder.ref<engine::Node>("//ProjectNode_top"),
        .list = binder.ref<engine::Node>("//ScrollView_list"),
        .rowTemplate = binder.ref<engine::Node>("//Panel_row"),
        .batch = binder.onClickRef("//Button_batch", [this] { askBatch(); }),
        .hunjing = binder.ref<engine::ui::Text>("//Label_hunjing"),
    };
    binder.need<engine::ui::ImageView>("//Image_hunjing")
        ->loadTexture(GlobalFun::getMoneyTypeMiniIcon(RewardType::soulcrystal, 0));
    binder.onClick("//Button_back", [this] { close(); });
}

void ShenHeBagUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(w_->top, this, 1, false);
    redraw();
}

// The empty page is a window of its own in the scene, so hiding the bag does not hide it. Without
// a current scene there is nothing to do.
void ShenHeBagUI::onHide() {
    GameUI::onHide();
    if (GameScene* scene = GameScene::current()) {
        scene->hideUI(eUI::UI_NoGoods);
    }
}

// Where onHide merely hides the empty page, this closes it. The lookup comes first because the
// page need not exist when the bag goes.
void ShenHeBagUI::teardown() {
    // The empty page belongs to the bag and goes with it.
    if (GameScene* scene = GameScene::current(); scene != nullptr && scene->getUI(eUI::UI_NoGoods)) {
        scene->closeUI(eUI::UI_NoGoods);
    }
}

void ShenHeBagUI::redraw() {
    ShenHeDataPool& pool = ShenHeDataPool::get();
    // Both lists are members and redraw runs repeatedly, so without clearing them each card would
    // appear once more per call.
    rows_.clear();
    batch_.clear();
    for (const auto& [id, stack] : InventoryData::get().stacks(ItemShowType::shenhe)) {
        Row row;
        row.id = id;
        row.count = stack->data.count;
        // A stack without a table row still gets a line, with quality and yield 0. It then sorts
        // below the cards of higher quality and adds nothing to the batch sum.
        row.color = stack->row != nullptr ? stack->row->color : 0;
        row.money = stack->row != nullptr ? stack->row->money : 0;
        row.suggested = pool.getShenHeDecomposeNum(id);
        rows_.push_back(row);
    }
    sortRows(rows_);
    for (const Row& row : rows_) {
        // Built after sorting, so the batch has the order of the list. The test also keeps zero
        // and negative numbers away from the unsigned cast.
        if (row.suggested > 0) {
            batch_.push_back({static_cast<std::uint32_t>(row.id), static_cast<std::uint32_t>(row.suggested)});
        }
    }
    // Called with the count on each redraw, zero or not, so the empty page is told when the bag
    // runs empty or fills again.
    GlobalFun::showNoGoodsUI(kEmptyPage, static_cast<std::int64_t>(rows_.size()));
    shenhe::clearCells(*w_->list);
    // Cells are placed from the top down with y growing upwards: three rows start at 375 and land
    // at 250, 125 and 0. A row whose cell could not be made takes no space.
    float y = static_cast<float>(rows_.size()) * kBagRowHeight;
    for (const Row& row : rows_) {
        if (engine::ui::Widget* cell = makeRow(row)) {
            y -= kBagRowHeight;
            cell->setPosition({0, y});
        }
    }
    w_->batch->setVisible(!batch_.empty());
    w_->hunjing->setString(std::to_string(static_cast<std::int64_t>(pool.getHunJing())));
}

engine::ui::Widget* ShenHeBagUI::makeRow(const Row& row) {
    engine::ui::Widget* cell = shenhe::addCell(*w_->list, *w_->rowTemplate);
    if (cell == nullptr) {
        return nullptr;
    }
    WidgetBinder binder = binderFor(*cell, std::string(kLayout) + " row");
    shenhe::drawItem(binder, RewardType::commodity, row.id);
    binder.need<engine::ui::Text>("//Label_name")->enableOutline({0, 0, 0, 255});
    binder.need<engine::ui::Text>("//Label_count")->setString(std::to_string(row.count));
    // The label shows the pair as a fraction: a second value of 1 with three charts reads 1/3.
    const auto relation = ShenHeDataPool::get().getShenHeRelationZhenTu(row.id);
    binder.need<engine::ui::Text>("//Label_relation")
        ->setString(std::to_string(relation.second) + "/" + std::to_string(relation.first.size()));
    binder.need<engine::ui::Text>("//Label_suggest")
        ->setString(row.suggested > 0 ? "[建议分解" + std::to_string(row.suggested) + "个]" : "");
    // The click handlers keep a copy of the id, because row refers into rows_, which the next
    // redraw clears while the handlers may still exist.
    const std::int64_t id = row.id;
    binder.onClick("//Button_decompose", [this, id] { showUI(eUI::UI_SHENHE_DECOMPOSEUI, id); });
    binder.onClick("//Button_view", [id] { GlobalFun::showInfo(id, ItemShowType::shenhe); });
    return cell;
}

void ShenHeBagUI::askBatch() {
    if (batch_.empty()) {
        return;
    }
    // The dialog gets its own copy. batch_ may be rebuilt while the question is open, and the
    // confirmed request must match the yield quoted in the text.
    const std::vector<pkt::shenHeItem> batch = batch_;
    showUI(eUI::UI_CommonYesOrNo,
           CommonYesOrNoUI::Args{.text = batchText(rows_),
                                 .first = {gamedata::getConsStr(shenhe::kTextCancel), {}},
                                 .second = {"分解", [batch] { sendShenHeFenJie(batch); }}});
}
