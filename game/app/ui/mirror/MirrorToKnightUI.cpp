/*
 * Leads from a camp tab to a candidate, its fee and the conversion request. build finds the source
 * through MirrorManager, stores its candidates and shows its own camp; touchCamp applies the level
 * gate, then showCamp filters the list and rebuilds the cells. touchCandidate records the choice
 * and prices it, and convert hands it to the confirmation. shown_ and cells_ share one index, so
 * they have to be rebuilt together.
 */
#include "app/ui/mirror/MirrorToKnightUI.h"

#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/mirror/MirrorCells.h"
#include "app/ui/mirror/MirrorConfirmUI.h"
#include "app/ui/mirror/MirrorEvents.h"
#include "app/ui/mirror/MirrorManager.h"
#include "app/ui/mirror/MirrorRules.h"
#include "app/ui/mirror/MirrorWindowIds.h"

#include "engine/ui/ImageView.h"

HG_REGISTER_WINDOW(MirrorToKnightUI);

namespace {

// Looks the source up by uuid at each call instead of keeping a pointer, so the window draws what
// the inventory holds at that moment. The result can be null.
bag::HeroPtr mirrorToSource() {
    return InventoryData::get().GetHeroDataWithUUID(MirrorManager::getKnightId());
}

}  // namespace

void MirrorToKnightUI::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent(EVT::MIRROR_SUCCESS,
                EventHandler([this](const EventArgs&) { showUI(eUI::UI_MIRROR_SUCCESS); }), this);
    // The cost is requested as the window is made, before a candidate can be touched; drawFee
    // reads it later and leaves the labels alone while there is none.
    MirrorManager::send_CS_MirrorCost(MirrorManager::getKnightId());
}

void MirrorToKnightUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // Camps count from 1 and the array from 0: index 2 is //Button_camp_3 and calls touchCamp(3).
    // The array is built ahead of Widgets because each title is looked up inside its camp button.
    const auto camps = refsOf<engine::ui::Widget, 4>([&](std::size_t i) -> engine::ui::Widget& {
        const int camp = static_cast<int>(i) + 1;
        return binder.onClickRef<engine::ui::Widget>("//Button_camp_" + std::to_string(camp),
                                                     [this, camp] { touchCamp(camp); });
    });
    widgets_ = Widgets{
        .picture = binder.ref<engine::ui::Widget>("//Image_source"),
        .convert = binder.onClickRef<engine::ui::Widget>("//Button_convert", [this] { convert(); }),
        .preview = binder.onClickRef<engine::ui::Widget>("//Button_preview",
                                                         [this] { showUI(eUI::UI_MIRROR_PREVIEW); }),
        .fee = binder.ref<engine::Node>("//Panel_fee"),
        .coupon = binder.ref<engine::ui::Text>("//Text_coupon"),
        .essence = binder.ref<engine::ui::Text>("//Text_essence"),
        .redPanel = binder.ref<engine::Node>("//Panel_red"),
        .redEssence = binder.ref<engine::ui::Text>("//Text_red"),
        .talisman = binder.ref<engine::Node>("//Panel_talisman"),
        .topBar = binder.ref<engine::Node>("//ProjectNode_top"),
        .rowModel = binder.ref<engine::Node>("//Panel_row"),
        .camps = camps,
        .campTitles = refsOf<engine::ui::Text, 4>([&](std::size_t i) -> engine::ui::Text& {
            return binderFor(*camps[i], "camp " + std::to_string(i + 1))
                .ref<engine::ui::Text>("//Text_title");
        }),
    };
    Widgets& w = *widgets_;
    w.rowModel->setVisible(false);
    binder.onClick<engine::ui::Widget>("//Button_back", [this] { close(); });
    binder.onClick<engine::ui::Widget>("//Button_help", [] { GlobalFun::showHelp(MirrorRules::kHelpEntry); });
    // Hidden before the source is tested, so a missing source leaves a window with nothing to
    // convert. touchCandidate reveals the first three; drawFee decides on the other two.
    for (engine::Node* node :
         std::initializer_list<engine::Node*>{w.convert, w.preview, w.fee, w.redPanel, w.talisman}) {
        node->setVisible(false);
    }
    const bag::HeroPtr source = mirrorToSource();
    if (!source || source->row == nullptr) {
        return;
    }
    const bag::HeroData& d = source->data;
    // A source with jinjiang equal to 1 uses the gold face from its row; otherwise the model
    // follows from its tplevel and fslevel.
    GlobalFun::setHeroModle(
        w.picture, d.jinjiang == 1 ? source->row->goldfaceID
                                   : GlobalFun::getTuPoFaceModel(d.defineid, d.tplevel, d.fslevel).model);
    // Kept for the gate in touchCamp. The first tab is the source's own camp and is shown
    // directly, without passing that gate.
    sourceCamp_ = source->row->faction;
    all_ = MirrorRules::candidates(d.defineid);
    showCamp(static_cast<int>(sourceCamp_));
}

void MirrorToKnightUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 1);
}

void MirrorToKnightUI::touchCamp(int camp) {
    const bag::HeroPtr source = mirrorToSource();
    if (!source || source->row == nullptr || camp < 1 || camp > 4) {
        return;
    }
    const std::int64_t level = PlayerData::get().getLevel();
    // A refused camp leaves the shown tab and the current choice as they were.
    if (!MirrorRules::campOpen(source->row->color, sourceCamp_, camp, level)) {
        std::string tip = kOtherCampTip;
        // Swaps the two characters of "%d" for the level, so 60 gives a tip that starts with
        // "60级后". The tip text must keep its "%d": without it find returns npos and replace
        // throws.
        tip.replace(tip.find("%d"), 2, std::to_string(GlobalFun::getOpenLevel(MirrorRules::kFuncOtherCamp)));
        GlobalFun::showErroTips(tip);
        return;
    }
    showCamp(camp);
}

// Rebuilds the grid for one camp. The old rows are detached from the layout first, then cells_ is
// cleared because it refers to widgets inside them, and marked_ is reset because it is an index
// into cells_. chosen_ is not touched, so a candidate picked on one tab stays the target while
// another tab is viewed.
void MirrorToKnightUI::showCamp(int camp) {
    const bag::HeroPtr source = mirrorToSource();
    if (!source || source->row == nullptr || camp < 1 || camp > 4) {
        return;
    }
    shownCamp_ = camp;
    mirrorcells::lightTab(widgets_->camps, widgets_->campTitles, camp);
    for (const engine::Node::Ptr& row : rows_) {
        row->removeFromParent();
    }
    rows_.clear();
    cells_.clear();
    marked_.reset();
    shown_ = MirrorRules::campCandidates(all_, camp, source->row->color);
    // Rounds up to whole rows: 5 candidates give (5 + 1) / 2 = 3, the third row half filled. The
    // loop below runs once more for the spacer, so an empty camp still gets one row.
    const std::size_t rowCount = (shown_.size() + 1) / 2;
    // The last row is an empty spacer.
    for (std::size_t r = 0; r <= rowCount; ++r) {
        rows_.push_back(makeRow(r));
    }
}

// A row of two candidates of the shown camp, bound and drawn as it is made.
engine::Node::Ptr MirrorToKnightUI::makeRow(std::size_t r) {
    engine::Node::Ptr row = mirrorcells::cloneRow(*widgets_->rowModel, r);
    WidgetBinder part = binderFor(*row, "row " + std::to_string(r + 1));
    for (std::size_t c = 0; c < 2; ++c) {
        // Row 2, column 1 is index 5. With 5 candidates that index is out of range, so its panel
        // is hidden and gets neither a cell nor a listener.
        const std::size_t index = r * 2 + c;
        auto* panel = part.need<engine::ui::Widget>("//Panel_cell_" + std::to_string(c + 1));
        panel->setVisible(index < shown_.size());
        if (index >= shown_.size()) {
            continue;
        }
        drawCell(*panel, *shown_[index], "cell " + std::to_string(index + 1));
        panel->setTouchEnabled(true);
        panel->addClickEventListener([this, index](engine::ui::Widget*) { touchCandidate(index); });
    }
    return row;
}

// Draws what the source would look like as this candidate: name, face and rarity come from the
// candidate, while level, destiny, awakening and colour come from the source. The source must
// exist; showCamp tests it before making rows.
void MirrorToKnightUI::drawCell(engine::Node& panel, const gamedata::PartnerBaseRow& candidate,
                                const std::string& name) {
    const bag::HeroPtr source = mirrorToSource();
    const bag::HeroData& d = source->data;
    WidgetBinder cell = binderFor(panel, name);
    const std::int64_t face =
        d.jinjiang == 1 ? candidate.goldfaceID
                        : GlobalFun::getTuPoFaceModel(candidate.defineid, d.tplevel, d.fslevel).face;
    const std::int64_t colour = MirrorRules::displayColour(*source);
    mirrorcells::drawHead(cell.need<engine::ui::ImageView>("//Image_head_bg"),
                          cell.need<engine::ui::ImageView>("//Image_head"),
                          cell.need<engine::ui::ImageView>("//Image_head_frame"), face, colour);
    auto* label = cell.need<engine::ui::Text>("//Text_name");
    label->setString(candidate.name);
    label->setTextColor(mirrorcells::qualityColour(colour));
    cell.need<engine::ui::Text>("//Text_level")->setString(std::to_string(d.level));
    cell.need<engine::ui::Text>("//Text_destiny")->setString(std::to_string(d.tmlevel));
    // The awakening labels appear once the source's level reaches the level at which that function
    // opens.
    const bool awakening = d.level >= GlobalFun::getOpenLevel(MirrorRules::kFuncAwakening);
    auto* awaken = cell.need<engine::ui::Text>("//Text_awaken");
    awaken->setVisible(awakening);
    cell.need<engine::Node>("//Text_awaken_title")->setVisible(awakening);
    awaken->setString(mirrorcells::awakeningText(d.jxlevel));
    cell.need<engine::Node>("//Image_rare")->setVisible(candidate.israre == 1);
    engine::Node& mark = cell.ref<engine::Node>("//Image_mark");
    mark.setVisible(false);
    // Appending keeps cells_ in step with shown_ only because rows are made in ascending order and
    // panels without a candidate add nothing.
    cells_.push_back({panel, mark});
}

void MirrorToKnightUI::touchCandidate(std::size_t index) {
    const bag::HeroPtr source = mirrorToSource();
    if (!source || index >= shown_.size() || index >= cells_.size()) {
        return;
    }
    // The old mark goes off before the new one comes on, so touching the marked cell again leaves
    // it marked.
    if (marked_ && *marked_ < cells_.size()) {
        cells_[*marked_].mark->setVisible(false);
    }
    cells_[index].mark->setVisible(true);
    marked_ = index;
    const gamedata::PartnerBaseRow& candidate = *shown_[index];
    GlobalFun::setHeroModle(widgets_->picture, MirrorRules::candidateModel(candidate, *source));
    widgets_->convert->setVisible(true);
    widgets_->preview->setVisible(true);
    widgets_->fee->setVisible(true);
    // Must be set before drawFee, which looks the cost up by chosen_.
    chosen_ = candidate.defineid;
    MirrorManager::setTargetDefineId(chosen_);
    drawFee();
}

// Fills the fee panel for the source and chosen_. A figure turns red only when the player holds
// less than it: for a fee of 100, holding 99 is red and holding 100 is white.
void MirrorToKnightUI::drawFee() {
    const auto fee = MirrorManager::getMirrorCost(MirrorManager::getKnightId(), chosen_);
    if (!fee) {
        return;
    }
    const PlayerData& player = PlayerData::get();
    const auto held = [](std::int64_t item) {
        return static_cast<double>(InventoryData::get().GetItemCount(ItemShowType::nomalcom, item));
    };
    widgets_->coupon->setString(std::to_string(static_cast<std::int64_t>(fee->coupons)));
    widgets_->coupon->setTextColor(player.getUnbind() < fee->coupons ? mirrorcells::kRed
                                                                     : mirrorcells::kWhite);
    widgets_->essence->setString(std::to_string(static_cast<std::int64_t>(fee->essence)));
    widgets_->essence->setTextColor(player.getJH() < fee->essence ? mirrorcells::kRed : mirrorcells::kWhite);
    // The red essence panel shows only when the fee includes some.
    widgets_->redPanel->setVisible(fee->redEssence > 0);
    widgets_->redEssence->setString(std::to_string(static_cast<std::int64_t>(fee->redEssence)));
    widgets_->redEssence->setTextColor(
        held(MirrorManager::ITEM_ID_HSJH) < fee->redEssence ? mirrorcells::kRed : mirrorcells::kWhite);
    // Depends on the bag alone, not on the fee: holding one of the item is enough.
    widgets_->talisman->setVisible(held(MirrorManager::ITEM_ID_HSJHTS) >= 1);
}

void MirrorToKnightUI::convert() {
    // 0 means that no candidate has been touched yet.
    if (chosen_ == 0) {
        return;
    }
    MirrorManager::setTargetDefineId(chosen_);
    // Copied into the callback, so the answer applies to the pair confirmed here even if the
    // selection changes, and it does not need this window.
    const std::string uuid = MirrorManager::getKnightId();
    const std::int64_t target = chosen_;
    showUI(eUI::UI_MIRROR_CONFIRM, MirrorConfirmUI::Args{.onAnswer = [uuid, target](std::uint8_t usetype) {
               MirrorManager::reqMirror(uuid, target, usetype);
           }});
}
