/*
 * Runs the soul-wash window, from binding its widgets to sending the reroll request and redrawing
 * on the reply. `fill` copies the hero's grids from the inventory into `grids_`, and row i,
 * `grids_[i]` and slot number i + 1 stand for the same grid everywhere. `tick` keeps the slot
 * numbers to spare in `locked_`, whose size sets the price through `needed`. `wash` checks stones
 * and rare grids before `send`, and the reply event ends the round by refilling the rows and
 * releasing the button.
 */
#include "app/ui/wujiangchengzhang/WJHunGeXiHunUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/wujiangchengzhang/GrowthDisplay.h"
#include "app/ui/wujiangchengzhang/GrowthEvents.h"
#include "app/ui/wujiangchengzhang/WJHunGeService.h"

#include <algorithm>
#include <cstdio>

HG_REGISTER_WINDOW(WJHunGeXiHunUI);

namespace {

using growth::kTextBrown;
using growth::kTextRed;
using growth::plain;
using growth::qualityColor;

constexpr double kReleaseDelay = 0.2;

std::int64_t washStonesHeld() {
    return InventoryData::get().GetItemCount(ItemShowType::nomalcom, hunge::kWashStone);
}

}  // namespace

void WJHunGeXiHunUI::init(const UIArgs& args) {
    GameUI::init(args);
    // `fill` looks the hero up by `args_.uuid`, so the arguments have to be read before `build`
    // runs.
    args_ = readArgs<Args>(args);
}

void WJHunGeXiHunUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // Rows count from 0 here but from 1 in the layout, so `row(0)` binds `Panel_row_1`. Text and
    // lock box are looked up inside the row's own panel because their names repeat in each row.
    const auto row = [&](std::size_t i) {
        auto& panel = binder.ref<engine::Node>("//Panel_row_" + std::to_string(i + 1));
        WidgetBinder inner = binderFor(panel, std::string(kLayout) + " row");
        return Row{
            .panel = panel,
            .text = inner.ref<engine::ui::Text>("//Text_desc"),
            .lock = inner.ref<engine::ui::CheckBox>("//CheckBox_lock"),
        };
    };
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Panel_bg"),
        .icon = binder.onClickRef<engine::ui::ImageView>(
            "//Image_icon",
            [this] {
                showUI(eUI::UI_DropinfoAcquire, DropinfoAcquireUI::Args{.defineid = hunge::kWashStone,
                                                                        .rewardType = RewardType::commodity});
            }),
        .frame = binder.ref<engine::ui::ImageView>("//Image_frame"),
        .stoneName = binder.ref<engine::ui::Text>("//Text_stone_name"),
        .stoneCount = binder.ref<engine::ui::Text>("//Text_stone_count"),
        .washButton = binder.onClickRef<engine::ui::Button>("//Button_LianHun", [this] { wash(); }),
        .rows = {row(0), row(1), row(2), row(3), row(4)},
    };
    for (std::size_t i = 0; i < widgets_->rows.size(); ++i) {
        widgets_->rows[i].lock->addEventListener(
            [this, i](engine::ui::CheckBox*, engine::ui::CheckBoxEventType type) {
                tick(i + 1, type == engine::ui::CheckBoxEventType::Selected);
            });
    }
    binder.onClick("//Button_close", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->panel); });
    // A refused wash gives the button back at once. After a good one it stays dead for
    // `kReleaseDelay`, and the delayed call holds only a weak pointer because the window may be
    // closed by then.
    registEvent([this](const evt::HUNGE_RANDON& reply) {
        if (!reply.ok) {
            GlobalFun::showErroTips(reply.failure);
            widgets_->washButton->setTouchEnabled(true);
            return;
        }
        const std::weak_ptr<GameUI> self = weak_from_this();
        GlobalFun::delayPerform(
            widgets_->panel,
            [self] {
                if (const auto window = std::dynamic_pointer_cast<WJHunGeXiHunUI>(self.lock())) {
                    window->widgets_->washButton->setTouchEnabled(true);
                }
            },
            kReleaseDelay);
        // Kinds have changed on the server, so the rows are read again. `locked_` is left as it
        // is, so the next wash keeps the same slots and costs the same.
        fill();
    });
    fill();
}

void WJHunGeXiHunUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}

// Draws one row per grid and hides the rest. A hero the inventory no longer has gives an empty
// list, which hides all rows and makes `tick` refuse locks.
void WJHunGeXiHunUI::fill() {
    const bag::HeroPtr hero = InventoryData::get().GetHeroDataWithUUID(args_.uuid);
    grids_ = hero ? hunge::gridsOf(*hero) : std::vector<hunge::Entry>{};
    const WJHunGet_Service& service = WJHunGet_Service::getInstance();
    for (std::size_t i = 0; i < widgets_->rows.size(); ++i) {
        const Row& row = widgets_->rows[i];
        row.panel->setVisible(i < grids_.size());
        if (i >= grids_.size()) {
            continue;
        }
        const hunge::Entry& grid = grids_[i];
        std::string name(hunge::hungeName(service.getHunGeType(grid.pos, grid.level)));
        if (name.empty()) {
            name = "攻击";
        }
        // Both shares are fractions and are multiplied by 100 for display: a current 0.12 with a
        // maximum of 0.3 reads as 12% with 30% as full.
        row.text->setString(
            name + "+" +
            plain(service.getHungeAllPro(grid.pos, grid.level, static_cast<double>(grid.exp)) * 100) + "%(" +
            plain(service.getHungeAllMaxPro(grid.pos) * 100) + "%满)");
        row.text->setTextColor(qualityColor(service.getHungeRare(grid.pos)));
        GlobalFun::addOutLine(row.text);
    }
    drawCost();
}

void WJHunGeXiHunUI::drawCost() {
    const GlobalFun::ShowInfo stone = GlobalFun::getCommodityIconName(hunge::kWashStone);
    widgets_->stoneName->setString(stone.name);
    widgets_->stoneName->setTextColor(qualityColor(stone.color));
    widgets_->icon->loadTexture(stone.icon);
    widgets_->frame->loadTexture(GlobalFun::getQuilityBorder(stone.color));
    const std::int64_t held = washStonesHeld();
    widgets_->stoneCount->setString(std::to_string(held) + "/" + std::to_string(needed()));
    // With two grids locked the price is 3, so 2 stones held show as "2/3" in red.
    widgets_->stoneCount->setTextColor(held < needed() ? kTextRed : kTextBrown);
}

// Keeps `locked_` and the check boxes in step, then redraws the price. The box is set here as well
// as by the tap, so a call from code looks the same as a tap.
void WJHunGeXiHunUI::tick(std::size_t slot, bool locked) {
    if (slot < 1 || slot > widgets_->rows.size()) {
        return;
    }
    const auto value = static_cast<std::int64_t>(slot);
    if (locked) {
        // One grid has to stay open to be rerolled: with 3 grids the third lock is refused and its
        // box cleared. The casts to signed matter for an empty list, where 0 - 1 must be -1 and
        // not a huge unsigned number.
        if (static_cast<std::int64_t>(locked_.size()) >= static_cast<std::int64_t>(grids_.size()) - 1) {
            widgets_->rows[slot - 1].lock->setSelected(false);
            // A slot is stored once only, since a second copy would raise the price by a stone.
            GlobalFun::showTips(kLockLimitText);
        } else if (std::find(locked_.begin(), locked_.end(), value) == locked_.end()) {
            widgets_->rows[slot - 1].lock->setSelected(true);
            locked_.push_back(value);
        }
    } else {
        widgets_->rows[slot - 1].lock->setSelected(false);
        std::erase(locked_, value);
    }
    drawCost();
}

void WJHunGeXiHunUI::wash() {
    if (washStonesHeld() < needed()) {
        showUI(eUI::UI_DropinfoAcquire,
               DropinfoAcquireUI::Args{.defineid = hunge::kWashStone, .rewardType = RewardType::commodity});
        return;
    }
    const WJHunGet_Service& service = WJHunGet_Service::getInstance();
    std::int64_t rare = 0;
    for (std::size_t i = 0; i < grids_.size(); ++i) {
        // `locked_` holds slot numbers from 1, hence the + 1 on the row index.
        const bool isLocked =
            std::find(locked_.begin(), locked_.end(), static_cast<std::int64_t>(i) + 1) != locked_.end();
        if (!isLocked && service.getHungeRare(grids_[i].pos) >= kRareLevel) {
            ++rare;
        }
    }
    // Unlocked grids of rarity `kRareLevel` or higher would lose their kind, so the player is told
    // how many there are and the request waits for the confirmation.
    if (rare > 0) {
        const std::weak_ptr<GameUI> self = weak_from_this();
        showUI(eUI::UI_CommonUIMsgBox,
               CommonUIMsBox::Args{
                   .text = GlobalFun::getConsStr(kRareText, rare), .kind = 2, .confirm = [self] {
                       if (const auto window = std::dynamic_pointer_cast<WJHunGeXiHunUI>(self.lock())) {
                           window->send();
                       }
                   }});
        return;
    }
    // The button goes dead before the request leaves, so a second tap can't pay twice; the
    // `HUNGE_RANDON` handler enables it again.
    widgets_->washButton->setTouchEnabled(false);
    send();
}

void WJHunGeXiHunUI::send() {
    WJHunGet_Service::getInstance().sendRandomHunge(args_.uuid, locked_);
}
