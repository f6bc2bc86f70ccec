/*
 * Shows the two players of a match with their formations and sends the player's cheer for one of
 * them. init copies the arguments into sides_, onShow requests the formations, and each reply
 * reaches onFormation, which stores it and has drawSide paint that side. A cheer runs through
 * checks and a confirmation box to a request, and the counts change only when onCheered receives
 * the answer. Sides are numbered 1 and 2 in the methods and widget names, so every array access
 * subtracts one.
 */
#include "app/ui/PeakArena/PeakArenaPowerUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/PeakArena/PeakArenaDataPool.h"
#include "app/ui/PeakArena/PeakArenaMsg.h"
#include "app/ui/PeakArena/PeakArenaView.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/helper/GlobalFunLayout.h"

HG_REGISTER_WINDOW(PeakArenaPowerUI);

namespace {

using PeakArenaView::kTopBarStyle;
constexpr std::int64_t kGold = 7;
constexpr float kIconSize = 96;

}  // namespace

// Gives the first side's part of all cheers: 30 against 10 is 75, and 0 against 5 is 0. The test
// for equal counts comes first because it also catches 0 against 0, which would otherwise divide
// by zero.
float PeakArenaPowerUI::sharePercent(std::int32_t first, std::int32_t second) {
    if (first == second) {
        return 50;
    }
    if (second == 0) {
        return 100;
    }
    return static_cast<float>(first) / static_cast<float>(first + second) * 100.0f;
}

// Fills both sides before the handlers are registered, so a handler finds player ids to compare
// with. The running cheer total lives in count from here on; record.betsnum keeps the value from
// the arguments.
void PeakArenaPowerUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
    sides_[0].record = args_.one;
    sides_[1].record = args_.two;
    sides_[0].count = args_.one.betsnum;
    sides_[1].count = args_.two.betsnum;
    registMember<&PeakArenaPowerUI::onFormation>();
    registMember<&PeakArenaPowerUI::onCheered>();
}

void PeakArenaPowerUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_topBar"),
        .slider = binder.ref<engine::ui::Slider>("//likeSlider"),
        .sides = {bindSide(binder, 1), bindSide(binder, 2)},
    };
    binder.onClick("//Button_close", [this] { close(); });
    // The slider serves only as a share bar, so the user must not be able to drag it.
    widgets_->slider->setTouchEnabled(false);
    // The counts come with the arguments, so the share can be drawn before any formation has
    // arrived.
    drawShare();
}

// Uses a separate binder for the side panel, the bottom panel and each hero slot, because names
// such as "//Text_name" occur in more than one of them and must be looked up within the right
// part.
PeakArenaPowerUI::SideWidgets PeakArenaPowerUI::bindSide(WidgetBinder& binder, int s) {
    const std::string n = std::to_string(s);
    WidgetBinder panel = binderFor(binder.ref<engine::Node>("//Panel_" + n), std::string(kLayout) + " side");
    WidgetBinder bottom =
        binderFor(binder.ref<engine::Node>("//Panel_bottom_" + n), std::string(kLayout) + " bottom");
    SideWidgets side{
        .picture = panel.ref<engine::ui::Widget>("//Panel_hero"),
        .name = panel.ref<engine::ui::Text>("//Text_name"),
        .level = panel.ref<engine::ui::Text>("//Text_level"),
        .countLabel = panel.ref<engine::ui::Text>("//Text_count"),
        .mark = panel.ref<engine::Node>("//Image_bet"),
        .heroes = partsOf<HeroSlot, 6>([&](std::size_t h) {
            // Slots are counted from 0 here but named hero1 to hero6 in the layout.
            auto& node = bottom.ref<engine::Node>("//hero" + std::to_string(h + 1));
            WidgetBinder parts = binderFor(node, std::string(kLayout) + " hero slot");
            if (GlobalFun::isWideScene()) {
                node.setScale(0.8f);
            }
            return HeroSlot{
                .icon = parts.ref<engine::ui::ImageView>("//Image_icon"),
                .frame = parts.ref<engine::ui::ImageView>("//Image_frame"),
                .bg = parts.ref<engine::ui::ImageView>("//Image_bg"),
                .name = parts.ref<engine::ui::Text>("//Text_name"),
                .node = node,
            };
        }),
    };
    // Stays hidden until drawSide knows whether the player cheered for this side.
    side.mark->setVisible(false);
    panel.onClick("//Button_like", [this, s] { cheer(s); });
    return side;
}

void PeakArenaPowerUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, kTopBarStyle, false);
    // Uses the players kept by init, not the arguments of this call. The answers come back through
    // onFormation.
    reqPeakArenaFormation(args_.one.pid, args_.two.pid);
}

// A reply for any player other than the first is taken as side 2. The name is replaced by the one
// in the formation, while level, icon and the player's own cheer still come from the arguments.
void PeakArenaPowerUI::onFormation(const evt::PEAKARENA_UPDATE_POWERTUI& formation) {
    const int s = formation.reply.PlayerId == args_.one.pid ? 1 : 2;
    Side& side = sides_[static_cast<std::size_t>(s - 1)];
    side.formation = formation.reply.Formation;
    side.record.pid = formation.reply.PlayerId;
    side.record.name = formation.reply.Formation.name;
    drawSide(s);
}

// Requires side.formation to be set, as it is read without a test: onFormation sets it just
// before, and onCheered checks it. It may run again for the same side, so it sets visibility both
// ways instead of relying on an earlier state.
void PeakArenaPowerUI::drawSide(int s) {
    Side& side = sides_[static_cast<std::size_t>(s - 1)];
    SideWidgets& parts = widgets_->sides[static_cast<std::size_t>(s - 1)];
    side.drawn = true;
    const pkt::SC_LookPlayer& formation = *side.formation;
    // Remains the name colour when the formation is empty or the first partner has no config row.
    std::int64_t color = 1;
    if (!formation.partnerlist.empty()) {
        const pkt::OnePartner& first = formation.partnerlist.front();
        if (const auto* row = gamedata::loader().row<gamedata::PartnerBaseRow>(first.defineid)) {
            color = row->color;
        }
        std::int64_t model = GlobalFun::getTuPoFaceModel(first.defineid, first.tplevel, first.fslevel).model;
        // A fashion dress, if one is found for the player's job, takes precedence over the first
        // partner's own model.
        if (const auto dress = GlobalFun::getFashionFaceModeByJob(formation.dressid, formation.job)) {
            model = dress->model;
        }
        GlobalFun::setHeroModle(parts.picture, model);
    }
    PeakArenaView::drawName(parts.name, side.record.name, color);
    parts.level->setString("Lv." + std::to_string(side.record.level));
    parts.mark->setVisible(side.record.mybet == 1);
    parts.countLabel->setString(std::to_string(side.count));
    // Only ever raised here, never cleared, so drawing the side without a cheer cannot undo it.
    // One cheer blocks both sides.
    if (side.record.mybet == 1) {
        hadBet_ = true;
    }
    for (std::size_t h = 0; h < parts.heroes.size(); ++h) {
        HeroSlot& slot = parts.heroes[h];
        slot.node->setVisible(true);
        // With four partners, slots 0 to 3 are filled and slots 4 and 5 keep only the lowest frame
        // and background. Partners after the sixth are not drawn.
        if (h >= formation.partnerlist.size()) {
            slot.icon->setVisible(false);
            slot.name->setVisible(false);
            slot.frame->loadTexture(std::string(GlobaVar::hero_color[0]));
            slot.bg->loadTexture(std::string(GlobaVar::icon_equip_bg[0]));
            continue;
        }
        const pkt::OnePartner& hero = formation.partnerlist[h];
        GlobalFun::ShowInfo shown = GlobalFun::getPartnerIconName(hero.defineid, hero.fslevel);
        // Such a partner gets its gold face and the gold colour in place of the usual ones;
        // without a config row the icon path falls back to number 0.
        if (hero.jinjiang == 1) {
            const auto* row = gamedata::loader().row<gamedata::PartnerBaseRow>(hero.defineid);
            shown.icon = "icon/knight/" + std::to_string(row != nullptr ? row->goldfaceID : 0) + ".png";
            shown.color = kGold;
        }
        // The first slot stands for the player, so the player's head and name replace the
        // partner's. This must follow the gold face step to win over its icon, while the colour
        // chosen so far is kept.
        if (h == 0) {
            shown.icon = GlobalFun::getKnightHead(std::to_string(side.record.icon));
            shown.name = side.record.name;
        }
        // Qualities start at 1 and the texture arrays at 0, so quality 3 reads index 2.
        const auto quality = static_cast<std::size_t>(PeakArenaView::qualityOf(shown.color) - 1);
        // Icon and name may have been hidden by an earlier draw with a shorter formation.
        slot.icon->setVisible(true);
        slot.icon->loadTexture(shown.icon);
        // Sizing by the texture is switched off first, so that the fixed 96 by 96 size holds for
        // every icon.
        slot.icon->ignoreContentAdaptWithSize(false);
        slot.icon->setContentSize({kIconSize, kIconSize});
        slot.frame->loadTexture(std::string(GlobaVar::hero_color[quality]));
        slot.bg->loadTexture(std::string(GlobaVar::icon_equip_bg[quality]));
        slot.name->setVisible(true);
        PeakArenaView::drawName(slot.name, shown.name, shown.color);
    }
}

// Counts visible icons, which match the partners drawn once drawSide has run, at most six.
std::size_t PeakArenaPowerUI::heroesShown(int s) const {
    std::size_t shown = 0;
    for (const HeroSlot& slot : widgets_->sides[static_cast<std::size_t>(s - 1)].heroes) {
        shown += slot.icon->isVisible() ? 1 : 0;
    }
    return shown;
}

void PeakArenaPowerUI::drawShare() {
    widgets_->slider->setPercent(sharePercent(sides_[0].count, sides_[1].count));
}

// The tests run in order: a side not drawn yet is ignored silently, a running battle and an
// earlier cheer each show a tip, and only then is the player asked. An unknown state does not
// block the cheer.
void PeakArenaPowerUI::cheer(int s) {
    const Side& side = sides_[static_cast<std::size_t>(s - 1)];
    if (!side.drawn) {
        return;
    }
    const std::optional<std::uint32_t> state = PeakArenaDataPool::get().nowState();
    if (state && PeakArenaRounds::isBattleState(*state)) {
        GlobalFun::showErroTips(PeakArenaMsg::kTipBattleRunning);
        return;
    }
    if (hadBet_) {
        GlobalFun::showErroTips(kTipHadBet);
        return;
    }
    // The box's callbacks run later, when this window may be gone. They therefore hold a copy of
    // the player id and a weak reference, and do nothing if it can no longer be locked.
    const std::string target = side.record.pid;
    const std::weak_ptr<GameUI> self = weak_from_this();
    showUI(eUI::UI_CommonUIMsgBox,
           CommonUIMsBox::Args{.text = kAskCheer,
                               .kind = 2,
                               .confirm =
                                   [self, target] {
                                       auto window = self.lock();
                                       if (!window) {
                                           return;
                                       }
                                       // Tested on confirmation and not when the box opens, so the
                                       // balance at that moment counts.
                                       if (PlayerData::get().getUnbind() < kCheerPrice) {
                                           window->showUI(eUI::UI_ShopGoldNotEnough);
                                           return;
                                       }
                                       // Changes nothing in the window; mark, count and share wait
                                       // for onCheered.
                                       reqPeakArenaPower(target, kCheerPrice);
                                   },
                               .cancel =
                                   [self] {
                                       // Declining closes the cheering window itself.
                                       if (auto window = self.lock()) {
                                           window->close();
                                       }
                                   }});
}

// Applies a confirmed cheer locally without asking for the data again. From 3 against 1, a cheer
// for the second side makes it 3 against 2 and moves the bar from 75 to 60.
void PeakArenaPowerUI::onCheered(const evt::PEAKARENA_POWER_OKUI& cheered) {
    const int s = cheered.targetId == sides_[0].record.pid ? 1 : 2;
    Side& side = sides_[static_cast<std::size_t>(s - 1)];
    side.record.mybet = 1;
    side.count += 1;
    drawShare();
    // drawSide refreshes the mark and count label and raises hadBet_ from mybet. Without a
    // formation it cannot run, so the flag is set directly and the new count appears when the
    // formation arrives.
    if (side.formation) {
        drawSide(s);
    } else {
        hadBet_ = true;
    }
}
