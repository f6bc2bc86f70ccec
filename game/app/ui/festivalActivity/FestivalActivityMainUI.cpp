#include "app/ui/festivalActivity/FestivalActivityMainUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/enum/ActivityEnums.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/activity/ActivityCommon.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include <algorithm>
#include <any>

HG_REGISTER_WINDOW(FestivalActivityMainUI);

namespace {

constexpr std::int64_t kFestivalTextRechargeTag = 110212;
constexpr std::int64_t kFestivalTextProgressTag = 110213;

bool festivalMainShows(const festival::Row& row, EncTabShowType state) {
    return row.item.avtlistitem.show == static_cast<std::uint32_t>(toInt(state));
}

bool festivalMainIsKind(const festival::Row& row, ActivityType kind) {
    return static_cast<std::int64_t>(row.item.avttype) == toInt(kind);
}

const festival::RowList& festivalMainPage() {
    static const festival::RowList kNone;
    const festival::RowList* page = FestivalActivityDataPool::get().getCurPage();
    return page != nullptr ? *page : kNone;
}

bool festivalMainRuns() {
    const festival::Festival* shown = FestivalActivityDataPool::get().getCurInfo();
    return shown != nullptr &&
           FestivalActivityDataPool::activityIsOpen(shown->info.starttime, shown->info.endtime);
}

void festivalMainButton(engine::ui::Widget* button, bool shown, bool touchable, bool bright) {
    button->setVisible(shown);
    button->setTouchEnabled(touchable);
    button->setBright(bright);
}

}  // namespace

void FestivalActivityMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    w_.topBar = binder.need<engine::Node>("//ProjectNode_1");
    w_.exchange = DialogParts::onClick(binder, "//Button_exchange",
                                       [this] { showUI(eUI::UI_FestivalActivityExchange); });
    w_.exchangeRed = binder.need<engine::Node>("//Button_exchange//Image_exchangeRed");
    w_.explain =
        DialogParts::onClick(binder, "//Button_explain", [this] { showUI(eUI::UI_FestivalActivityExplain); });
    DialogParts::onClick(binder, "//Button_left", [] { FestivalActivityDataPool::get().leftEvent(); });
    DialogParts::onClick(binder, "//Button_right", [] { FestivalActivityDataPool::get().rightEvent(); });
    for (std::size_t i = 0; i < w_.tabs.size(); ++i) {
        const std::string path = "//CheckBox_" + std::to_string(i + 1);
        Tab& tab = w_.tabs[i];
        tab.box = binder.need<engine::ui::CheckBox>(path);
        tab.checked = binder.need<engine::ui::Text>(path + "//Text_check");
        tab.unchecked = binder.need<engine::ui::Text>(path + "//Text_uncheck");
        tab.tip = binder.need<engine::Node>(path + "//Image_check_tip");
        const int page = static_cast<int>(i) + 1;
        tab.box->addClickEventListener([this, page](engine::ui::Widget*) { checkBoxEvent(page); });
    }
    w_.listPanel = binder.need<engine::Node>("//Panel_tablePanel");
    w_.taskModel = binder.need<engine::Node>("//Panel_model1");
    w_.exchangeModel = binder.need<engine::Node>("//Panel_model2");
    w_.iconModel = binder.need<engine::Node>("//Panel_itemModel");
    for (engine::Node* model : {w_.taskModel, w_.exchangeModel, w_.iconModel}) {
        model->setVisible(false);
    }
    w_.name = binder.need<engine::ui::Text>("//Text_festivalName");
    w_.time = binder.need<engine::ui::Text>("//Text_time");
    w_.leftRed = binder.need<engine::Node>("//Image_leftRed");
    w_.sign = binder.need<engine::ui::ImageView>("//Image_sign");
    w_.girl = binder.need<engine::ui::ImageView>("//Image_girl");

    delegate_ = std::make_shared<engine::ui::TableViewCallbacks>();
    delegate_->numberOfCells = [](engine::ui::TableView*) {
        const std::size_t rows = festivalMainPage().size();
        return rows == 0 ? 0 : rows + 1;
    };
    delegate_->cellSize = [this](engine::ui::TableView*, std::size_t index) {
        const engine::Size row = w_.taskModel->getContentSize();
        return index < festivalMainPage().size() ? row : engine::Size{row.width, kSpacerHeight};
    };
    delegate_->cellAtIndex = [this](engine::ui::TableView* table, std::size_t index) {
        engine::ui::TableViewCell::Ptr made = table->dequeueCell();
        if (!made) {
            made = makeCell();
        }
        Cell& cell = *std::any_cast<std::shared_ptr<Cell>>(made->getUserData());
        cell.index = index;
        drawCell(cell);
        return made;
    };
    table_ = GlobalFun::addTableView(w_.listPanel);
    table_->setDelegate(delegate_);

    registEvent(EVT::FESTIVALACTIVITY_UPDATEBASE, EventHandler([this](const EventArgs&) { setBaseInfo(); }),
                this);
    registEvent(EVT::FESTIVALACTIVITY_UPDATECELL, EventHandler([this](const EventArgs& args) {
                    updateCell(args.getOr<pkt::SC_ActivityGetEncRet>(0, {}));
                }),
                this);
    registEvent(
        EVT::FESTIVALACTIVITY_UPDATERED, EventHandler([this](const EventArgs& args) {
            const int page = args.getOr<int>(0, 0);
            if (page >= 1 && page <= festival::kPages) {
                w_.tabs[static_cast<std::size_t>(page) - 1].tip->setVisible(args.getOr<bool>(1, false));
            }
        }),
        this);
    registEvent(EVT::FESTIVALACTIVITY_UPDATEEXRED, EventHandler([this](const EventArgs& args) {
                    w_.exchangeRed->setVisible(args.getOr<bool>(0, false));
                }),
                this);
    registEvent(EVT::FESTIVALACTIVITY_UPDATEPAGE, EventHandler([this](const EventArgs&) {
                    checkBoxEvent(FestivalActivityDataPool::get().getPage());
                }),
                this);
    registEvent(EVT::FESTIVALACTIVITY_CLOSEMAINUI, EventHandler([this](const EventArgs&) {
                    GameScene* scene = getScene();
                    close();
                    if (scene != nullptr && scene->isBlack()) {
                        scene->showUI(eUI::UI_Main);
                    }
                }),
                this);
    registMember<&FestivalActivityMainUI::choiseResult>();
    setBaseInfo();
}

void FestivalActivityMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(w_.topBar, this, kTopBarStyle, false);
}

PurchaseHost::Ptr FestivalActivityMainUI::host() {
    return std::dynamic_pointer_cast<PurchaseHost>(shared_from_this());
}

engine::ui::TableViewCell::Ptr FestivalActivityMainUI::makeCell() {
    engine::ui::TableViewCell::Ptr made = engine::ui::TableViewCell::create();
    auto cell = std::make_shared<Cell>();
    engine::Node::Ptr task = w_.taskModel->clone();
    engine::Node::Ptr exchange = w_.exchangeModel->clone();
    for (const engine::Node::Ptr& node : {task, exchange}) {
        node->setPosition({0, 0});
        made->addChild(node);
    }
    cell->task = task.get();
    cell->exchange = exchange.get();
    Cell* raw = cell.get();

    WidgetBinder taskBinder = binderFor(*task, std::string(kLayout) + " task row");
    TaskParts& parts = cell->taskParts;
    parts.condition = taskBinder.need<engine::ui::Text>("//Text_condition");
    parts.processPro = taskBinder.need<engine::ui::Text>("//Text_processPro");
    parts.process = taskBinder.need<engine::ui::Text>("//Text_process");
    parts.get = DialogParts::onClick(taskBinder, "//Button_getBtn", [this, raw] { pressRow(raw->index); });
    parts.go = DialogParts::onClick(taskBinder, "//Button_goBtn", [this, raw] { pressGo(raw->index); });
    parts.claimed = taskBinder.need<engine::Node>("//Image_yilingqu");
    parts.notReached = taskBinder.need<engine::Node>("//Image_weidacheng");
    parts.strip = festival::RewardStrip(
        *this, taskBinder.need<engine::ui::ScrollView>("//Panel_scroll//ScrollView_scroll"), w_.iconModel);

    WidgetBinder exchangeBinder = binderFor(*exchange, std::string(kLayout) + " exchange row");
    cell->exchangeParts = festival::bindExchangeCell(*this, exchangeBinder, w_.iconModel, true);
    cell->exchangeParts.button->addClickEventListener(
        [this, raw](engine::ui::Widget*) { pressRow(raw->index); });
    made->setUserData(cell);
    return made;
}

void FestivalActivityMainUI::drawCell(Cell& cell) {
    const festival::RowList& page = festivalMainPage();
    const bool isRow = cell.index < page.size();
    const bool exchange = isRow && festival::isExchangeRow(page[cell.index]);
    cell.task->setVisible(isRow && !exchange);
    cell.exchange->setVisible(exchange);
    if (!isRow) {
        return;
    }
    if (exchange) {
        festival::drawExchangeCell(cell.exchangeParts, page[cell.index], festivalMainRuns());
    } else {
        drawTask(cell.taskParts, page[cell.index]);
    }
}

void FestivalActivityMainUI::drawTask(TaskParts& parts, const festival::Row& row) {
    const pkt::ActivityListItem& state = row.item.avtlistitem;
    const bool recharge = festivalMainIsKind(row, ActivityType::DanChong);
    parts.condition->setString(
        GlobalFun::getConsStr(row.item.liststrid, recharge ? state.param : state.total));
    parts.processPro->setString(
        GlobalFun::getConsStr(recharge ? kFestivalTextRechargeTag : kFestivalTextProgressTag));
    parts.process->setString(festival::progressText(state));
    festivalMainButton(parts.get, false, false, true);
    festivalMainButton(parts.go, false, false, true);
    parts.claimed->setVisible(false);
    parts.notReached->setVisible(false);
    if (festivalMainShows(row, EncTabShowType::Jump)) {
        if (festivalMainIsKind(row, ActivityType::Login)) {
            festivalMainButton(parts.get, true, false, false);
        } else if (festivalMainRuns()) {
            festivalMainButton(parts.go, true, true, true);
        } else {
            parts.notReached->setVisible(true);
        }
    } else if (festivalMainShows(row, EncTabShowType::GetEnc)) {
        festivalMainButton(parts.get, true, true, true);
    } else if (festivalMainShows(row, EncTabShowType::Already)) {
        parts.claimed->setVisible(true);
    }
    parts.strip.fill({}, false, false, state.reward);
}

void FestivalActivityMainUI::setBaseInfo() {
    const festival::Festival* shown = FestivalActivityDataPool::get().getCurInfo();
    if (shown == nullptr) {
        return;
    }
    const pkt::FestivalItem& info = shown->info;
    w_.name->setString(info.name);
    UIExtends::setImage(w_.sign, "festivalActivity/" + std::to_string(info.namepic) + ".png", true);
    UIExtends::setImage(w_.girl, "festivalActivity/" + std::to_string(info.facepic) + ".png", true);
    w_.time->setString(FestivalActivityDataPool::dateText(info.starttime) + "-" +
                       FestivalActivityDataPool::dateText(info.endtime));
    tabs_ = static_cast<int>(std::min<std::size_t>(info.tabnamelist.size(), festival::kPages));
    for (std::size_t i = 0; i < w_.tabs.size(); ++i) {
        const Tab& tab = w_.tabs[i];
        const bool used = static_cast<int>(i) < tabs_;
        tab.box->setVisible(used);
        if (used) {
            tab.checked->setString(info.tabnamelist[i]);
            tab.unchecked->setString(info.tabnamelist[i]);
        }
    }
    w_.explain->setVisible(info.desc != 0);
    w_.exchange->setVisible(!shown->exchangeList.empty() &&
                            FestivalActivityDataPool::activityIsOpen(info.exchangestart, info.exchangeend));
    w_.leftRed->setVisible(FestivalActivityDataPool::get().checkLeftRed());
    checkBoxEvent(1);
}

void FestivalActivityMainUI::checkBoxEvent(int page) {
    for (int i = 0; i < tabs_; ++i) {
        const Tab& tab = w_.tabs[static_cast<std::size_t>(i)];
        const bool selected = i + 1 == page;
        tab.box->setSelected(selected);
        tab.checked->setVisible(selected);
        tab.unchecked->setVisible(!selected);
    }
    FestivalActivityDataPool::get().setPage(page);
    table_->reloadData();
}

std::size_t FestivalActivityMainUI::listCells() const {
    return delegate_->numberOfCells(table_.get());
}

void FestivalActivityMainUI::pressRow(std::size_t index) {
    const festival::RowList& page = festivalMainPage();
    if (index >= page.size()) {
        return;
    }
    const festival::Row& row = page[index];
    // As a touch would: only a drawn button that takes touches claims.
    if (festival::isExchangeRow(row)) {
        const auto shown = shownExchange(index);
        if (shown && shown->enabled) {
            claimer_.pressExchange(row, host());
        }
    } else if (const auto shown = shownTask(index); shown && shown->get && shown->getTouchable) {
        claimer_.pressGet(row);
    }
}

void FestivalActivityMainUI::pressGo(std::size_t index) {
    const festival::RowList& page = festivalMainPage();
    if (index >= page.size() || page[index].item.jump == 0) {
        return;
    }
    pkt::ActivityOneItem record;
    record.id = page[index].item.id;
    record.jump = page[index].item.jump;
    ActivityCommon::goEvent(&record);
    if (GameScene* scene = getScene()) {
        scene->closeHigherUI(static_cast<eUI>(record.jump));
    }
}

PurchaseQuote FestivalActivityMainUI::calPrice(std::int64_t count, const PurchaseExtras&) {
    return claimer_.calPrice(count);
}

void FestivalActivityMainUI::purchase(std::int64_t count, const PurchaseExtras&) {
    claimer_.purchase(count);
}

void FestivalActivityMainUI::choiseResult(const evt::SEVEN_CHOISERESULT& result) {
    claimer_.choiseResult(result.key, result.chosen, host());
}

void FestivalActivityMainUI::redrawCells() {
    for (engine::ui::TableViewCell* used : table_->getUsedCells()) {
        drawCell(*std::any_cast<std::shared_ptr<Cell>>(used->getUserData()));
    }
}

void FestivalActivityMainUI::updateCell(const pkt::SC_ActivityGetEncRet& reply) {
    redrawCells();
    const festival::RowList& page = festivalMainPage();
    const auto row = std::find_if(page.begin(), page.end(), [&](const festival::Row& one) {
        return one.item.id == reply.avtid && one.item.avtlistitem.no == reply.no;
    });
    if (row == page.end() || reply.encno == -1) {
        return;
    }
    std::vector<RewardEntry> rewards = claimer_.rewardsOf(*row, reply);
    if (!rewards.empty()) {
        showUI(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = std::move(rewards)});
    }
}

const FestivalActivityMainUI::Cell* FestivalActivityMainUI::cellOf(std::size_t index) const {
    for (engine::ui::TableViewCell* used : table_->getUsedCells()) {
        const Cell& cell = *std::any_cast<std::shared_ptr<Cell>>(used->getUserData());
        if (cell.index == index) {
            return &cell;
        }
    }
    return nullptr;
}

std::optional<FestivalActivityMainUI::ShownTask> FestivalActivityMainUI::shownTask(std::size_t index) const {
    const Cell* cell = cellOf(index);
    if (cell == nullptr || !cell->task->isVisible()) {
        return std::nullopt;
    }
    const TaskParts& parts = cell->taskParts;
    return ShownTask{parts.condition->getString(), parts.process->getString(),
                     parts.get->isVisible(),       parts.get->isTouchEnabled(),
                     parts.get->isBright(),        parts.go->isVisible() && parts.go->isTouchEnabled(),
                     parts.claimed->isVisible(),   parts.notReached->isVisible(),
                     parts.strip.icons()};
}

std::optional<festival::ShownExchange> FestivalActivityMainUI::shownExchange(std::size_t index) const {
    const Cell* cell = cellOf(index);
    if (cell == nullptr || !cell->exchange->isVisible()) {
        return std::nullopt;
    }
    return festival::readExchangeCell(cell->exchangeParts);
}

bool FestivalActivityMainUI::tabShown(int page) const {
    return page >= 1 && page <= festival::kPages &&
           w_.tabs[static_cast<std::size_t>(page) - 1].box->isVisible();
}

bool FestivalActivityMainUI::tabMarked(int page) const {
    return page >= 1 && page <= festival::kPages &&
           w_.tabs[static_cast<std::size_t>(page) - 1].tip->isVisible();
}
