/*
 * Shows both teams of the last battle side by side, with the data taken from DragonDataPool. init
 * copies the result and the MVP names, then build fills a column of cells for each side, pairing
 * members with win counts by index. That pairing needs the pool's preCalcBattleDetails to have
 * run, since it sorts the members and makes the counts in the same order. The first touch swaps
 * this window for the result window.
 */
#include "app/ui/dragonlegend/DragonBattleDetail.h"

#include "app/global/GlobaVar.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/dragonlegend/DragonDataPool.h"
#include "app/ui/dragonlegend/DragonDraw.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include <algorithm>

HG_REGISTER_WINDOW(DragonBattleDetail);

namespace dragondetail {

constexpr float kWideScale = 0.8f;
const engine::Color4B kMvpColour{255, 255, 0, 255};
const engine::Color4B kPlainColour{255, 255, 255, 255};

}  // namespace dragondetail

void DragonBattleDetail::init(const UIArgs& args) {
    GameUI::init(args);
    const DragonDataPool& pool = DragonDataPool::get();
    // The pool keeps the player's team as the lower side, so only a result of 1, the upper side's
    // win, counts as a defeat here.
    ownWon_ = pool.getWinResutlt() != 1;
    mvps_ = pool.getMvps();
}

void DragonBattleDetail::build() {
    WidgetBinder binder = bindLayout(kLayout);
    GlobalFun::BlinkAni(binder.need<engine::Node>("//Image_hint"), 1);
    if (GlobalFun::isWideScene()) {
        binder.need<engine::Node>("//Panel_content")->setScale(dragondetail::kWideScale);
    }
    updateSate(binder.need<engine::ui::ImageView>("//Image_ownResult"), ownWon_);
    updateSate(binder.need<engine::ui::ImageView>("//Image_enemyResult"), !ownWon_);
    const DragonDataPool& pool = DragonDataPool::get();
    // Keeps the order of the fighters, so that entry k of the result belongs to member k of the
    // same side.
    const auto kills = [](const std::vector<DragonDataPool::FighterState>& side) {
        std::vector<int> wins;
        for (const DragonDataPool::FighterState& fighter : side) {
            wins.push_back(fighter.wintimes);
        }
        return wins;
    };
    const std::optional<DragonDataPool::BattleInfo>& battle = pool.getBattleInfo();
    // Without a stored battle the member list is empty too, and updateData hides the whole column.
    updateData(bindColumn(binder, "//Panel_own"), pool.getDownMemberList(),
               battle ? kills(battle->down) : std::vector<int>{});
    updateData(bindColumn(binder, "//Panel_enemy"), pool.getUpMemberList(),
               battle ? kills(battle->up) : std::vector<int>{});
    binder.need<engine::ui::Widget>("//Panel_touch")
        ->addTouchEventListener([this](engine::ui::Widget*, engine::ui::TouchEventType type) {
            if (type != engine::ui::TouchEventType::Began || leaving_) {
                return;
            }
            // Set before the windows change, so that a further touch cannot open the result window
            // a second time.
            leaving_ = true;
            close();
            openWindow(eUI::UI_DRAGON_RESUALT);
        });
}

void DragonBattleDetail::updateSate(engine::ui::ImageView* picture, bool won) {
    picture->loadTexture(won ? "dragonlegend/shengli.png" : "dragonlegend/shibai.png");
    picture->ignoreContentAdaptWithSize(true);
}

DragonBattleDetail::Column DragonBattleDetail::bindColumn(WidgetBinder& layout, const std::string& column) {
    return partsOf<MemberCell, kCells>([&](std::size_t k) {
        // The layout counts cells from 1, so k = 0 binds Panel_cell1. Each cell gets its own
        // binder because the label names repeat in every cell and must be looked up inside that
        // cell alone.
        engine::Node& cell = layout.ref<engine::Node>(column + "/Panel_cell" + std::to_string(k + 1));
        WidgetBinder parts = binderFor(cell, std::string(kLayout) + " cell");
        return MemberCell{
            .root = cell,
            .name = parts.ref<engine::ui::Text>("//Text_name"),
            .title = parts.ref<engine::ui::Text>("//Text_title"),
            .kills = parts.ref<engine::ui::Text>("//Text_kills"),
        };
    });
}

void DragonBattleDetail::updateData(const Column& column, const std::vector<pkt::TeamMemberInfo>& members,
                                    const std::vector<int>& kills) {
    for (std::size_t k = 0; k < column.size(); ++k) {
        // With three members, cells 0 to 2 are filled and cells 3 and 4 hidden; members past the
        // last cell are not shown. A member without a matching count shows 0 kills.
        const bool shown = k < members.size();
        column[k].root->setVisible(shown);
        if (shown) {
            updateDateCell(column[k], members[k], k < kills.size() ? kills[k] : 0);
        }
    }
}

void DragonBattleDetail::updateDateCell(const MemberCell& cell, const pkt::TeamMemberInfo& member,
                                        int kills) {
    engine::ui::Text* name = cell.name;
    engine::ui::Text* title = cell.title;
    engine::ui::Text* killCount = cell.kills;
    // Plain labels: names and server names come from other players and servers.
    name->setString(member.name + dragonlegend::serverInBrackets(member.gsid));
    const DragonDataPool::TitleText titleText = DragonDataPool::getTitleName(member.sort, member.lwry);
    title->setString(titleText.name);
    killCount->setString(std::to_string(kills));
    // MVPs are matched by player name, since mvps_ holds names and no ids.
    const bool mvp = std::find(mvps_.begin(), mvps_.end(), member.name) != mvps_.end();
    if (mvp) {
        for (engine::ui::Text* text : {name, killCount, title}) {
            text->setTextColor(dragondetail::kMvpColour);
        }
        // Leaves before the colours below, which would paint over the yellow of all three labels.
        return;
    }
    name->setTextColor(dragondetail::kPlainColour);
    killCount->setTextColor(dragondetail::kPlainColour);
    // Only the title takes the colour from the title table; name and kills stay white.
    dragonlegend::paintQuality(title, titleText.color);
}
