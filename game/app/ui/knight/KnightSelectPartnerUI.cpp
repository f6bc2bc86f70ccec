/*
 * Offers the heroes that can take a battle position and sends the chosen one to the server with
 * the operation the window was opened with. The arguments are stored before the list is bound and
 * filled, and the list can call for a refill, which computes the candidates again. Each cell is
 * drawn from the hero record its candidate points to, with colour and portrait depending on
 * promotion and breakthrough. The choice leaves as a request, after which the window closes and
 * the guide is told.
 */
#include "app/ui/knight/KnightSelectPartnerUI.h"
#include "app/ui/knight/HeroInfoUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/knight/FormationStore.h"
#include "app/ui/knight/FormationTable.h"
#include "app/ui/knight/KnightMsg.h"
#include "app/ui/knight/KnightShared.h"
#include "app/ui/knight/LineupOpenRequests.h"
#include "app/ui/knight/LineupScreenParts.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(KnightSelectPartnerUI);
HG_REGISTER_GUIDE_TARGET(KnightSelectPartnerUI, eUI::UI_KnightSelectPartner, "getCellBtn",
                         [](KnightSelectPartnerUI& picker, const GuideTargetArgs& args) {
                             return picker.getCellBtn(static_cast<int>(args.integer(0, 1)));
                         });

namespace {

using knight::kOrange;
using knight::kRed;
// Lowest breakthrough level at which the badge can show.
constexpr std::int64_t kBadgeBreakthrough = 8;
constexpr std::size_t kDeificationOpen = 6;  // entry 7 of `isopen`

}  // namespace

void KnightSelectPartnerUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void KnightSelectPartnerUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    list_.bind(
        binder, [this] { close(); }, [this] { fill(); });
    fill();
}

void KnightSelectPartnerUI::fill() {
    // The operation takes part in choosing the candidates as well as in the request sent later, so
    // both must come from the same arguments.
    candidates_ = LineupPick::heroCandidates(args_.position, args_.operate, list_.hideUsed());
    list_.fill(candidates_, [this](engine::Node& cell, const LineupPick::HeroCandidate& candidate) {
        drawCell(cell, candidate);
    });
}

void KnightSelectPartnerUI::drawCell(engine::Node& cell, const LineupPick::HeroCandidate& candidate) {
    WidgetBinder parts = binderFor(cell, std::string(kLayout) + " cell");
    // Both the hero pointer and its row are dereferenced unchecked: heroCandidates must deliver
    // only entries that have them.
    const bag::HeroRecord& hero = *candidate.hero;
    const gamedata::PartnerBaseRow& row = *hero.row;
    const bool promoted = hero.data.jinjiang == 1;
    const GlobalFun::ShowInfo look =
        GlobalFun::getRewardUiInfo(RewardType::partner, hero.data.defineid, hero.data.fslevel);
    // Promotion raises the colour by one step before clamping, so a hero of colour 4 is drawn as 5
    // and one already at the top stays within the range.
    const std::int64_t colour = LineupParts::clampColour(look.color + (promoted ? 1 : 0));
    // A promoted hero uses the model from its row, whatever its levels; for the others the face
    // follows breakthrough and fslevel.
    const std::int64_t face =
        promoted ? row.goldmodelID
                 : GlobalFun::getTuPoFaceModel(row.defineid, hero.data.tplevel, hero.data.fslevel).face;

    auto* head = parts.need<engine::ui::ImageView>("//Image_head");
    head->loadTexture("icon/knight/" + std::to_string(face) + ".png");
    // Copied for the two handlers below, which run after the candidate reference may have gone
    // stale through a refill.
    const std::string uuid = hero.data.uuid;
    UIExtends::onClicked(head, [this, uuid](engine::ui::Widget*) {
        showUI(eUI::UI_KnightInfo, KnightInfoUI::Args{.guid = uuid});
    });
    parts.need<engine::ui::ImageView>("//Image_frame")->loadTexture(LineupParts::heroFrame(colour));
    parts.need<engine::ui::ImageView>("//Image_bg")->loadTexture(LineupParts::qualityBackground(colour));
    parts.need<engine::ui::Text>("//Text_level")->setString(std::to_string(hero.data.level) + "级");
    auto* name = parts.need<engine::ui::Text>("//Text_name");
    name->setString(GlobalFun::getNameByTpLevel(row.name, hero.data.tplevel));
    name->setColor(LineupParts::qualityColour(colour));

    auto* link = parts.need<engine::ui::Text>("//Text_link");
    // The partner pairing wins over fate links when both apply, as there is one text for the two;
    // 0 means no pairing. If the paired hero has no row, the text is built with an empty name.
    if (candidate.bothPartnerOf != 0) {
        const auto* partner = gamedata::loader().row<gamedata::PartnerBaseRow>(candidate.bothPartnerOf);
        link->setVisible(true);
        link->setString(gamedata::getConsStr(kTextBothPartner, {partner != nullptr ? partner->name : ""}));
    } else if (candidate.fateLinks > 0) {
        link->setVisible(true);
        link->setString(gamedata::getConsStr(kTextFateLink));
    } else {
        link->setVisible(false);
    }

    auto* badge = parts.need<engine::ui::ImageView>("//Image_badge");
    auto* badgeText = parts.need<engine::ui::Text>("//Text_badge");
    // Hidden first, because several of the conditions below can fail and each of them must leave
    // the badge off.
    badge->setVisible(false);
    badgeText->setVisible(false);
    // The size test comes first so the index is valid: seven entries are needed to read index 6.
    if (row.isopen.size() > kDeificationOpen && row.isopen[kDeificationOpen] == 1 &&
        hero.data.tplevel >= kBadgeBreakthrough) {
        const GlobalFun::FsLevel shown = GlobalFun::getFsLevel(row.color, hero.data.fslevel);
        const auto stageText = std::to_string(shown.stage) + "阶" + std::to_string(shown.step) + "级";
        // Other colours get no badge. Stage 2 and step 3 in orange read "橙色2阶3级"; red changes both
        // the picture and the prefix.
        if (shown.color == kOrange || shown.color == kRed) {
            badge->setVisible(true);
            badgeText->setVisible(true);
            badge->loadTexture(shown.color == kOrange ? "fengshen/hunshifenghsen1.png"
                                                      : "fengshen/hunshifengshen.png");
            badgeText->setString((shown.color == kOrange ? "橙色" : "红色") + stageText);
        }
    }

    auto* worn = parts.need<engine::Node>("//Image_worn");
    auto* select = parts.need<engine::ui::Button>("//Button_select");
    // Heroes already in the lineup are marked only while used ones are listed; the flag also goes
    // to the select button.
    const bool standing = !list_.hideUsed() && candidate.worn;
    worn->setVisible(standing);
    list_.addSelect(*select, standing, [this, uuid] { choose(uuid); });
}

// Unlike the equipment picker, which sends a fixed "up", this passes on the caller's operation.
// The slot is the partner slot in every case, and the lineup changes only once the reply is
// handled.
void KnightSelectPartnerUI::choose(const std::string& uuid) {
    KnightMsg::SendC2S_FormationOperatePacket(args_.operate, static_cast<std::uint32_t>(args_.position),
                                              FormationPosType::partner, uuid);
    close();
    guide::touchEnd(eUI::UI_KnightSelectPartner);
}

engine::ui::Button* KnightSelectPartnerUI::getCellBtn(int index) const {
    return list_.selectButton(index);
}
