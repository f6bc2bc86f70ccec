/*
 * Shows one tower floor at three difficulties and starts the battle the player picks. The
 * OPEN_SJZD_PREVIEW event drives draw, which joins the monster named by the event with the floor
 * and the reward multiplier kept in SjzdState. A fight button runs fight, which stores the battle
 * window's settings, sends the request through SJZDMsg and hides the window. Both paths find the
 * recommended power through the same row lookup, so the number shown and the number compared agree
 * as long as the floor has not changed between them.
 */
#include "app/ui/shenjinzhidi/SJZDPreviewUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/MonsterTables.h"
#include "app/public/config/SjzdTables.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenjinzhidi/SJZDMainUI.h"
#include "app/ui/shenjinzhidi/SJZDMsg.h"
#include "app/ui/shenjinzhidi/ShenjinzhidiWindowIds.h"
#include "app/ui/wanfa/Wanfa.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <string>

HG_REGISTER_WINDOW(SJZDPreviewUI);

namespace {

constexpr float kPreviewWideScale = 0.8f;

// Any value other than 1 or 2 reads the three-star column; both callers pass a button number from
// 1 to 3.
std::int64_t previewRecommended(const gamedata::SjzdMonsterRow& row, int stars) {
    return stars == 1 ? row.nd1 : stars == 2 ? row.nd2 : row.nd3;
}

// The floor's `sjzdmonster` row, the last row for a floor beyond the table.
const gamedata::SjzdMonsterRow* previewFloorRow(std::uint32_t floor) {
    const std::uint32_t rows = SJZDMainUI::floorCount();
    // Must come before the clamp, whose low bound of 1 may not exceed the high one.
    if (rows == 0) {
        return nullptr;
    }
    // With 100 rows, floor 0 reads row 1 and floor 130 reads row 100.
    return gamedata::loader().row<gamedata::SjzdMonsterRow>(std::clamp<std::uint32_t>(floor, 1, rows));
}

}  // namespace

void SJZDPreviewUI::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent([this](const evt::OPEN_SJZD_PREVIEW& e) { draw(e.monsterId); });
}

void SJZDPreviewUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // Binds one difficulty by its number: n = 2 gives Label_star2, Label_money2 and so on up to
    // Button_fight2. The click handler copies n, because it runs long after this lambda has
    // returned.
    const auto level = [&binder, this](int n) {
        const std::string s = std::to_string(n);
        return Level{
            .star = binder.ref<engine::ui::Text>("//Label_star" + s),
            .money = binder.ref<engine::ui::Text>("//Label_money" + s),
            .score = binder.ref<engine::ui::Text>("//Label_score" + s),
            .recommend = binder.ref<engine::ui::Text>("//Label_recommend" + s),
            .fight = binder.onClickRef<engine::ui::Button>("//Button_fight" + s, [this, n] { fight(n); }),
        };
    };
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
        .title = binder.ref<engine::ui::Text>("//Label_title"),
        .condition = binder.ref<engine::ui::Text>("//Label_condition"),
        .talk = binder.ref<engine::ui::Text>("//Label_talk"),
        .monster = binder.ref<engine::ui::ImageView>("//Image_monster"),
        .levels = {level(1), level(2), level(3)},
    };
    binder.onClick("//Button_close", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    binder.onClick("//Panel_bg", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    binder.onClick("//Button_buzhen", [this] { showUI(eUI::UI_BuZhen); });
    const Widgets& w = *widgets_;
    if (GlobalFun::isWideScene()) {
        w.content->setScale(kPreviewWideScale);
    }
}

void SJZDPreviewUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // In a wide scene build has already scaled the content to 0.8, and the opening animation is
    // left out; elsewhere it runs on each show.
    if (!GlobalFun::isWideScene()) {
        GlobalFun::AttachMsgBoxAni(widgets_->content);
    }
}

engine::ui::Widget* SJZDPreviewUI::getBtn(int n) const {
    // The widgets are unset until build has run, so a caller that asks too early gets null.
    // Buttons count from 1 and the array from 0.
    if (n < 1 || n > 3 || !widgets_) {
        return nullptr;
    }
    return widgets_->levels[static_cast<std::size_t>(n - 1)].fight;
}

void SJZDPreviewUI::draw(std::int64_t monsterId) {
    const auto& record = SjzdState::get().sjzd;
    // Without a record both the floor and the multiplier are 0: the rewards read 0 and the row
    // lookup falls back to the first row.
    const std::uint32_t floor = record ? record->currlevel : 0;
    const std::int64_t k = record ? record->fanbei : 0;
    const Widgets& w = *widgets_;
    const gamedata::MonsterRow* monster = gamedata::monsterForReader(monsterId, "SJZDPreviewUI");
    w.title->setString(gamedata::getConsStr(
        kTextTitle, {static_cast<std::int64_t>(floor), monster != nullptr ? monster->name : std::string()}));
    const SJZDMainUI::WinTypeStr condition = SJZDMainUI::getWinTypeStr(floor);
    w.condition->setString(condition.title);
    w.talk->setString(condition.subtitle);
    // An unknown monster leaves the name in the title empty and the picture as it was.
    if (monster != nullptr) {
        GlobalFun::setHeroModle(w.monster, monster->modelID);
    }
    w.monster->setScale(kModelScale);
    const gamedata::SjzdMonsterRow* row = previewFloorRow(floor);
    if (row == nullptr) {
        engine::log::error("SJZDPreviewUI: no sjzdmonster row for floor {}; no recommended power", floor);
    }
    for (int n = 1; n <= 3; ++n) {
        const Level& level = w.levels[static_cast<std::size_t>(n - 1)];
        level.star->setString(std::to_string(n));
        // For three stars and a multiplier of 2 this gives 3 * 800 * 2 = 4800 money, and the line
        // below gives 3 * 40 * 2 = 240 score.
        level.money->setString(std::to_string(n * kMoneyPerStar * k));
        level.score->setString(std::to_string(n * kScorePerStar * k));
        const double power = row != nullptr ? static_cast<double>(previewRecommended(*row, n)) : 0;
        level.recommend->setString(gamedata::getConsStr(kTextRecommend, {GlobalFun::GetWan(power, 100000)}));
    }
}

void SJZDPreviewUI::fight(int stars) {
    const SjzdState& state = SjzdState::get();
    // A bonus choice is due first.
    if (state.sjzdprop && !state.sjzdprop->attrlist.empty()) {
        // The window stays open and nothing is sent.
        return;
    }
    const std::uint32_t floor = state.sjzd ? state.sjzd->currlevel : 0;
    const gamedata::SjzdMonsterRow* row = previewFloorRow(floor);
    // Without a row the needed power is 0, so the comparison below offers the jump to any
    // formation whose power is not negative.
    const std::int64_t needed = row != nullptr ? previewRecommended(*row, stars) : 0;
    // Stored before the request is sent, so the settings are in place however soon the reply
    // comes.
    BattleData::setBattleUiCfg(BattleUiCfg{
        .showDrop = true,
        .showJump = FormationRuntimeMgr::get().getZDL() >= needed,
        .Star = std::nullopt,
        .currlevel = static_cast<std::int64_t>(floor),
    });
    SJZDMsg::sendBattle(static_cast<std::uint32_t>(stars));
    hide();
    guide::touchEnd(eUI::UI_SJZDPreview);
}
