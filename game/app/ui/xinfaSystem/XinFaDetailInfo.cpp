/*
 * Shows up to three attribute rows of one heart-method record and lets the player change which are
 * in effect. Ticks edit working_, a local copy of the rows; draw() rebuilds that copy from the
 * last confirmed switch, or from the opening record before there is one. A new tick that passes
 * the rules asks for confirmation, and only the confirm button sends the rows to the server.
 * Covers over the boxes block a switch and explain why; they are worked out again after each
 * change.
 */
#include "app/ui/xinfaSystem/XinFaDetailInfo.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/bagsystem/BagTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonYesOrNoUI.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/xinfaSystem/XinFaStrengthenInfo.h"
#include "app/ui/xinfaSystem/XinfaDataPool.h"
#include "app/ui/xinfaSystem/XinfaEvents.h"
#include "app/ui/xinfaSystem/XinfaMsg.h"
#include "app/ui/xinfaSystem/XinfaRules.h"
#include "app/ui/xinfaSystem/XinfaSystemWindowIds.h"

#include "engine/base/Log.h"

#include <algorithm>

HG_REGISTER_WINDOW(XinFaDetailInfo);

namespace {

constexpr engine::Color3B kGrey{125, 125, 125};

}  // namespace

void XinFaDetailInfo::init(const UIArgs& args) {
    args_ = readArgs<Args>(args);
    // Positions start at 1 here, because the strengthen window opened from this one treats 0 as
    // having no lineup place to return to.
    if (args_.position < 1) {
        args_.position = 1;
    }
}

void XinFaDetailInfo::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_exit", [this] { close(); });
    binder.onClick("//Button_strengthen", [this] {
        showUI(eUI::UI_XINFA_STRENGTHEN, XinFaStrengthenInfo::Args{args_.record, args_.position});
        close();
    });
    widgets_ = Widgets{
        .icon = binder.ref<engine::ui::ImageView>("//Image_icon"),
        .cooldown = binder.ref<engine::ui::Text>("//Text_cd"),
    };
    widgets_->cooldown->setVisible(false);
    lines_.clear();
    for (std::size_t index = 0; index < kLines; ++index) {
        const int slot = static_cast<int>(index) + 1;
        const std::string panel = "//Panel_line" + std::to_string(slot);
        // The reference is good only until the next emplace_back, which may move the vector's
        // elements; the handlers therefore capture the slot number and not the line.
        Line& line = lines_.emplace_back(Line{
            .panel = binder.ref<engine::Node>(panel),
            .text = binder.ref<engine::ui::Text>(panel + "/Text_attr"),
            .box = binder.ref<engine::ui::CheckBox>(panel + "/CheckBox_use"),
            .lockMark = binder.ref<engine::Node>(panel + "/Image_lockmark"),
            .cover = *binder.onClick<engine::ui::Widget>(panel + "/Panel_cover",
                                                         [this, slot] { touchCover(slot); }),
            .lockText = binder.ref<engine::Node>("//Text_locked" + std::to_string(slot)),
        });
        line.box->addEventListener([this, slot](engine::ui::CheckBox*, engine::ui::CheckBoxEventType type) {
            setInEffect(slot, type == engine::ui::CheckBoxEventType::Selected);
        });
        // Slots 2 and 3 start out locked; draw() unlocks a slot when it finds a row for it.
        if (slot > 1) {
            line.panel->setVisible(false);
            line.lockText->setVisible(true);
        }
    }
    registEvent(EVT::XINFA_CHANGE_TIME, EventHandler([this](const EventArgs&) {
                    // The label is hidden as soon as no time is left, so a finished cooldown
                    // leaves no stale text on screen.
                    const std::int64_t left = XinfaDataPool::get().getChangeTime();
                    widgets_->cooldown->setVisible(left > 0);
                    if (left > 0) {
                        widgets_->cooldown->setString(GlobalFun::changeCDStr_new(left));
                    }
                }));
    registEvent(EVT::XINFA_CHANGEBACK, EventHandler([this](const EventArgs&) { draw(); }));
    draw();
}

void XinFaDetailInfo::draw() {
    const pkt::SC_HeartSystemMainRet& record = args_.record;
    bought_ = xinfa::boughtPrivileges(record);
    // Starting again from the confirmed rows is what undoes a cancelled or refused tick: its
    // change lived in working_ alone.
    working_ = switched_ ? *switched_ : record.threeattr;
    const std::int64_t n = static_cast<std::int64_t>(record.breachlevel) + 1;
    widgets_->icon->loadTexture("xinfa/widgets_->icon" + std::to_string(n) + ".png");
    for (const pkt::HearSystype& row : working_) {
        // Slots count from 1 while lines_ counts from 0. A row in slot 0 or 4 is logged and
        // skipped, as it would index outside the three lines.
        if (row.row < 1 || row.row > lines_.size()) {
            engine::log::error("heart method row in slot {}; not shown", row.row);
            continue;
        }
        Line& line = lines_[row.row - 1u];
        line.panel->setVisible(true);
        line.lockText->setVisible(false);
        line.text->setString(xinfa::attributeLine(row.onetypeid, record.uplevel));
        engine::Color3B color{255, 255, 255};
        if (const auto* stock = gamedata::loader().row<bag::XinfaAttributeRow>(row.onetypeid)) {
            // The colour table is read with quality 1 to 7 moved to index 0 to 6. A quality of 9
            // is clamped to 7 and takes index 6; without a table row the text stays white.
            const auto tint =
                GlobaVar::XF_COLOR[static_cast<std::size_t>(std::clamp<std::int64_t>(stock->quality, 1, 7)) -
                                   1];
            color = {tint.r, tint.g, tint.b};
        }
        const bool inEffect = row.useing == 1;
        line.text->setColor(inEffect ? color : kGrey);
        line.box->setSelected(inEffect);
        line.lockMark->setVisible(!inEffect);
        // Slot 1 is always in effect.
        line.box->setVisible(row.row != 1);
    }
    refreshCovers();
}

// Rows are found by their slot field, since their order in working_ need not be the slot order.
std::optional<std::size_t> XinFaDetailInfo::indexOfSlot(int slot) const {
    for (std::size_t index = 0; index < working_.size(); ++index) {
        if (working_[index].row == slot) {
            return index;
        }
    }
    return std::nullopt;
}

void XinFaDetailInfo::refreshCovers() {
    // The result runs parallel to working_, not to the slots, so below each entry is carried over
    // to the line its row names.
    const std::vector<bool> covers = xinfa::switchCovers(working_, args_.record.breachlevel, bought_,
                                                         XinfaDataPool::get().getAttrChangeCD());
    for (Line& line : lines_) {
        // Covering each line first leaves a slot without a row covered.
        line.cover->setVisible(true);
    }
    for (std::size_t index = 0; index < working_.size(); ++index) {
        const std::uint8_t slot = working_[index].row;
        if (slot >= 1 && slot <= lines_.size()) {
            lines_[slot - 1u].cover->setVisible(covers[index]);
        }
    }
    // A covered box takes no press: its cover says why it cannot switch.
    for (Line& line : lines_) {
        line.box->setTouchEnabled(!line.cover->isVisible());
    }
}

void XinFaDetailInfo::touchCover(int slot) {
    if (!lines_[static_cast<std::size_t>(std::clamp(slot, 1, 3)) - 1].cover->isVisible()) {
        return;
    }
    GlobalFun::showErroTips(
        xinfa::coverTip(args_.record.breachlevel, bought_, XinfaDataPool::get().getAttrChangeCD()));
}

void XinFaDetailInfo::setInEffect(int slot, bool inEffect) {
    const std::optional<std::size_t> index = indexOfSlot(slot);
    if (!index) {
        return;
    }
    // The copy changes before refreshCovers(), which computes the covers from it.
    working_[*index].useing = inEffect ? 1 : 0;
    lines_[static_cast<std::size_t>(slot) - 1].box->setSelected(inEffect);
    refreshCovers();
    // Clearing a box stays local; a request can follow only from ticking one. To move the effect
    // from slot 2 to slot 3, the player clears 2 and then ticks 3, and both changes travel
    // together.
    if (!inEffect) {
        return;
    }
    if (!xinfa::switchAllowed(working_, XinfaDataPool::get().getXinfaAttr(), bought_)) {
        GlobalFun::showErroTips(kWrongChoice);
        return;
    }
    // The dialog can outlive this window, so its actions hold a weak pointer and do nothing once
    // the window is gone.
    std::weak_ptr<GameUI> weak = weak_from_this();
    const auto redraw = [weak] {
        if (const auto self = weak.lock()) {
            static_cast<XinFaDetailInfo&>(*self).draw();
        }
    };
    CommonYesOrNoUI::Args ask;
    ask.text = kAskSwitch;
    ask.first = {GlobalFun::getConsStr(110735), redraw};
    ask.second = {GlobalFun::getConsStr(154033), [weak] {
                      if (const auto self = weak.lock()) {
                          auto& window = static_cast<XinFaDetailInfo&>(*self);
                          XinfaMsg::send_CS_HeartSystemChange(window.args_.record.defineid, window.working_);
                          // From here on draw() starts from these rows instead of those the window
                          // was opened with.
                          window.switched_ = window.working_;
                      }
                  }};
    // Tapping beside the dialog counts as the first button: the redraw drops the unconfirmed tick.
    ask.background = CommonYesOrNoUI::Action{redraw};
    showUI(eUI::UI_CommonYesOrNo, ask);
}
