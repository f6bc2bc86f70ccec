/*
 * Keeps a map of skill levels, seeded from the config table and overwritten by the server's reply,
 * and paints the rows of the open tab from it. init fills the map and the two id lists, build
 * binds the widgets and reads the manager flag init stored, and onShow opens the study tab, so
 * they must run in that order. A press on a row only sends a request; the levels change when the
 * UPDATE_LEGION_SKILL event reaches onSkill, which stores them and repaints. The static functions
 * hold the level arithmetic and work on their arguments alone, so they need no open window.
 */
#include "app/ui/legion/legonSkillStudy.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/LegionPacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionEvents.h"
#include "app/ui/legion/LegionSkillMsg.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"

HG_REGISTER_WINDOW(legonSkillStudy);

namespace {

constexpr int kSkillStudyTopBarStyle = 1;
constexpr float kIconScale = 0.8f;
constexpr const char* kTop = "已满级";
constexpr const char* kNotLearnt = "未学习";
constexpr const char* kNotResearched = "未研究";

// A failed read is logged here and becomes null, so callers test the pointer instead of catching.
// init then leaves both id lists empty and the tabs have no rows.
const gamedata::TableView<gamedata::FactionStudyClientRow>* table() {
    try {
        return &gamedata::loader().table<gamedata::FactionStudyClientRow>();
    } catch (const std::exception& error) {
        engine::log::error("guild skills: table faction_study_client cannot be read: {}", error.what());
        return nullptr;
    }
}

const gamedata::FactionStudyClientRow* skillRow(std::int64_t id) {
    const auto* rows = table();
    return rows != nullptr ? rows->find(id) : nullptr;
}

// Widgets the row template lacks are skipped, which lets both tabs share this painter. One
// side_color picks the background, the border and the name's colour, so the three stay in step.
void paintHead(WidgetBinder& row, const gamedata::FactionStudyLevel& shown) {
    if (auto* background = row.maybe<engine::ui::ImageView>("//Image_iconBg")) {
        background->loadTexture(DialogParts::qualityBackground(shown.side_color));
    }
    if (auto* icon = row.maybe<engine::ui::ImageView>("//Image_icon")) {
        icon->loadTexture(GlobalFun::getLegonSkillIcon(std::to_string(shown.icon)));
        icon->setScale(kIconScale);
    }
    if (auto* frame = row.maybe<engine::ui::ImageView>("//Image_frame")) {
        frame->loadTexture(GlobalFun::getQuilityBorder(shown.side_color));
    }
    DialogParts::paintName(row.maybe<engine::ui::Text>("//Label_name"), shown.soul_skill_name,
                           shown.side_color);
}

// The picture is looked up below the button, so Button_learn leads to //Button_learn//Image_btn.
// Enabled and bright are set together, so a button that takes no press also looks dimmed.
void paintButton(WidgetBinder& row, const char* name, const std::string& image, bool enabled) {
    auto* button = row.maybe<engine::ui::Widget>(std::string("//") + name);
    if (button == nullptr) {
        return;
    }
    if (!image.empty()) {
        if (auto* picture = row.maybe<engine::ui::ImageView>(std::string("//") + name + "//Image_btn")) {
            picture->loadTexture("legion/" + image);
        }
    }
    button->setEnabled(enabled);
    button->setBright(enabled);
}

}  // namespace

// Levels count from 1 and the vector from 0: level 3 reads levels[2]. The test for n < 1 is needed
// because 0 would pass the size test and then index far outside. The pointer refers into the row,
// so it is valid only as long as the row is.
legonSkillStudy::Entry legonSkillStudy::entry(const gamedata::FactionStudyClientRow& row, std::int64_t n) {
    if (n < 1 || static_cast<std::size_t>(n) > row.levels.size()) {
        return nullptr;
    }
    return &row.levels[static_cast<std::size_t>(n - 1)];
}

// A skill not yet learnt (p of -1 or 0) falls back to entry 1, so its row still has an icon and a
// name. The result is null when the row has no levels or p lies beyond them.
legonSkillStudy::Entry legonSkillStudy::shownStudy(const gamedata::FactionStudyClientRow& row,
                                                   const Levels& l) {
    return entry(row, l.p > 0 ? l.p : 1);
}

// For a skill not yet learnt this is entry 1, the same one shownStudy gives; p = 2 gives entry 3.
// Null means there is nothing above the current level, which the row shows as kTop.
legonSkillStudy::Entry legonSkillStudy::nextStudy(const gamedata::FactionStudyClientRow& row,
                                                  const Levels& l) {
    return entry(row, l.p < 1 ? 1 : l.p + 1);
}

// The study rule applied to the guild's level: f of -1 or 0 shows entry 1, f = 4 shows entry 4.
legonSkillStudy::Entry legonSkillStudy::shownResearch(const gamedata::FactionStudyClientRow& row,
                                                      const Levels& l) {
    return entry(row, l.f > 0 ? l.f : 1);
}

legonSkillStudy::Entry legonSkillStudy::nextResearch(const gamedata::FactionStudyClientRow& row,
                                                     const Levels& l) {
    return entry(row, l.f < 1 ? 1 : l.f + 1);
}

// The price is that of the level to be gained, not the one held: with f = 3 and p = 2 it is entry
// 3's learn_contribution_cast, and with p = 3 the guild's level stops the player whatever the
// contribution. Having exactly the price is enough.
bool legonSkillStudy::canLearn(const gamedata::FactionStudyClientRow& row, const Levels& l,
                               double contribution) {
    const Entry cost = nextStudy(row, l) != nullptr ? nextStudy(row, l) : shownStudy(row, l);
    return l.f != -1 && l.p < l.f && cost != nullptr &&
           contribution >= static_cast<double>(cost->learn_contribution_cast);
}

// Level f equal to the number of entries is the top and is refused outright; without that test the
// fallback to the shown entry would price a level already held. With 5 entries, f = 4 is priced by
// entry 5 and f = 5 is refused. Experience and guild level may just equal what the entry asks.
bool legonSkillStudy::canResearch(const gamedata::FactionStudyClientRow& row, const Levels& l,
                                  std::int64_t guildExp, std::int64_t guildLevel) {
    const Entry cost = nextResearch(row, l) != nullptr ? nextResearch(row, l) : shownResearch(row, l);
    return l.f != static_cast<std::int64_t>(row.levels.size()) && cost != nullptr &&
           guildExp >= cost->research_exp_cast && guildLevel >= cost->research_level_require;
}

// The containers are cleared first, so running it again leaves no ids from before. Table defaults
// go in before the reply, so a skill the reply leaves out still has levels and a row.
void legonSkillStudy::init(const UIArgs& args) {
    reply_ = readArgs<Args>(args);
    levels_.clear();
    studySkills_.clear();
    allSkills_.clear();
    if (const auto* rows = table()) {
        for (const auto& [id, row] : rows->rows()) {
            levels_[id] = Levels{row->faction_skill_level, row->player_skill_level};
            allSkills_.push_back(id);
            // The study tab lists just the rows marked learn == 1, while the research tab lists
            // them all.
            if (row->learn == 1) {
                studySkills_.push_back(id);
            }
        }
    }
    for (const pkt::ItemSkill& skill : reply_.skill_list) {
        const auto found = levels_.find(skill.skill_id);
        // A skill without a table row has no name, icon or costs to draw, so it is logged and
        // dropped instead of being added to the map.
        if (found == levels_.end()) {
            engine::log::error("guild skills: skill {} of the reply is not in faction_study_client",
                               skill.skill_id);
            continue;
        }
        found->second = Levels{skill.faction_skill_level, skill.player_skill_level};
    }
}

void legonSkillStudy::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .study = binder.ref<engine::ui::ListView>("//ListView_study"),
        .research = binder.ref<engine::ui::ListView>("//ListView_research"),
        .exp = binder.ref<engine::ui::Text>("//Panel_research//Label_exp"),
        .researchButton = binder.onClickRef("//Button_tabResearch", [this] { selectTab(kResearchTab); }),
        .contribution = {binder.ref<engine::ui::Text>("//Panel_study//Label_gongxian"),
                         binder.ref<engine::ui::Text>("//Panel_research//Label_gongxian")},
        .pages = {binder.ref<engine::Node>("//Panel_study"), binder.ref<engine::Node>("//Panel_research")},
    };
    // Each list gets its own clone of its hidden template as the model for new rows. reloadTab
    // makes a row visible once it has a skill to put in it.
    for (auto [name, view] : {std::pair{"//Panel_studyItem", widgets_->study},
                              std::pair{"//Panel_researchItem", widgets_->research}}) {
        engine::Node* model = binder.need<engine::Node>(name);
        model->setVisible(false);
        view->setItemModel(model->clone());
    }
    binder.onClick("//Button_tabStudy", [this] { selectTab(kStudyTab); });
    // Reads the reply, so init must have run. Hiding the button is not the only guard: selectTab
    // applies the same test.
    widgets_->researchButton->setVisible(reply_.is_manager);
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(kHelpRow); });
    binder.onClick("//Button_return", [this] { close(); });

    registEvent(EVT::UPDATE_PRO, EventHandler([this](const EventArgs&) { updateHeader(); }), this);
    registEvent(EVT::LEGION_UPDATE_INFO, EventHandler([this](const EventArgs&) { updateHeader(); }), this);
    // This event carries the changed skill and leads to a repaint of the rows; the two above only
    // refresh the numbers in the header.
    registEvent(EventHandler([this](const evt::UPDATE_LEGION_SKILL& changed) { onSkill(changed.skill); }),
                this);
    updateHeader();
}

// The rows are first drawn here, through selectTab; build only prepares the empty lists.
void legonSkillStudy::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, kSkillStudyTopBarStyle, false);
    selectTab(kStudyTab);
}

// An unknown id gives the defaults of -1 and -1, which the rest of the code reads as neither
// researched nor learnt.
legonSkillStudy::Levels legonSkillStudy::levelsOf(std::int64_t skillId) const {
    const auto found = levels_.find(skillId);
    return found != levels_.end() ? found->second : Levels{};
}

void legonSkillStudy::updateHeader() {
    const std::string contribution = GlobalFun::GetWan(PlayerData::get().getJTGX());
    for (engine::ui::Text* label : widgets_->contribution) {
        DialogParts::setText(label, contribution);
    }
    DialogParts::setText(widgets_->exp, GlobalFun::GetWan(static_cast<double>(g_getLegionActor().getExp())));
}

// Whatever is asked for, the result is one of the two tabs: research needs a manager, and any
// other number ends on study. That keeps the index t - 1 into pages within its two entries.
void legonSkillStudy::selectTab(int tab) {
    tab_ = tab == kResearchTab && reply_.is_manager ? kResearchTab : kStudyTab;
    for (const int t : {kStudyTab, kResearchTab}) {
        DialogParts::setVisible(list(t), t == tab_);
        DialogParts::setVisible(widgets_->pages[static_cast<std::size_t>(t - 1)], t == tab_);
    }
    list(tab_)->stopAutoScroll();
    reloadTab();
}

// Only the open tab is repainted; the other one catches up when selectTab opens it. Row i belongs
// to ids[i], so a skill that cannot be found leaves its row untouched and does not shift those
// after it.
void legonSkillStudy::reloadTab() {
    engine::ui::ListView* view = list(tab_);
    const std::vector<std::int64_t>& ids = skills(tab_);
    GlobalFun::ListViewFitNum(view, ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        engine::Node* row = view->getItem(i);
        const gamedata::FactionStudyClientRow* skill = skillRow(ids[i]);
        if (row == nullptr || skill == nullptr) {
            continue;
        }
        row->setVisible(true);
        if (tab_ == kStudyTab) {
            drawStudyRow(*row, *skill);
        } else {
            drawResearchRow(*row, *skill);
        }
    }
    view->refreshView();
}

// Before the first level the current texts say kNotLearnt while the next effect and price come
// from entry 1. At p = 2 they come from entries 2 and 3, and at the top both next and price read
// kTop.
void legonSkillStudy::drawStudyRow(engine::Node& rowNode, const gamedata::FactionStudyClientRow& skill) {
    WidgetBinder row = binderFor(rowNode, std::string(kLayout) + " row");
    const Levels l = levelsOf(skill.defineid);
    const Entry shown = shownStudy(skill, l);
    const Entry next = nextStudy(skill, l);
    if (shown == nullptr) {
        engine::log::error("guild skills: skill {} has no levels", skill.defineid);
        return;
    }
    paintHead(row, *shown);
    DialogParts::setText(row.maybe<engine::ui::Text>("//Label_level"),
                         l.p < 1 ? kNotLearnt : std::to_string(shown->skill_level));
    DialogParts::setText(row.maybe<engine::ui::Text>("//Label_cur"),
                         l.p < 1 ? kNotLearnt : shown->att_add_intro);
    DialogParts::setText(row.maybe<engine::ui::Text>("//Label_next"),
                         next != nullptr ? next->att_add_intro : kTop);
    DialogParts::setText(row.maybe<engine::ui::Text>("//Label_cost"),
                         next != nullptr ? "公会贡献" + std::to_string(next->learn_contribution_cast) : kTop);
    paintButton(row, "Button_learn", l.f == -1 ? "weiyanjiu.png" : "xuexi.png",
                canLearn(skill, l, PlayerData::get().getJTGX()));
    // The handler keeps the id and not the row or its levels, so pressLearn looks up the levels as
    // they are at the press.
    const std::int64_t id = skill.defineid;
    DialogParts::onClick(row.maybe<engine::ui::Widget>("//Button_learn"), [this, id] { pressLearn(id); });
}

void legonSkillStudy::drawResearchRow(engine::Node& rowNode, const gamedata::FactionStudyClientRow& skill) {
    WidgetBinder row = binderFor(rowNode, std::string(kLayout) + " row");
    const Levels l = levelsOf(skill.defineid);
    const Entry shown = shownResearch(skill, l);
    const Entry next = nextResearch(skill, l);
    if (shown == nullptr) {
        engine::log::error("guild skills: skill {} has no levels", skill.defineid);
        return;
    }
    // The needed guild level has no kTop text, so at the top it is taken from the entry already
    // reached.
    const Entry cost = next != nullptr ? next : shown;
    const LegionActor& legion = g_getLegionActor();
    paintHead(row, *shown);
    DialogParts::setText(row.maybe<engine::ui::Text>("//Label_cur"),
                         l.f == -1 ? kNotResearched : shown->att_add_intro);
    DialogParts::setText(row.maybe<engine::ui::Text>("//Label_cost"),
                         next != nullptr ? "公会经验" + std::to_string(next->research_exp_cast) : kTop);
    DialogParts::setText(row.maybe<engine::ui::Text>("//Label_next"),
                         next != nullptr ? next->att_add_intro : kTop);
    DialogParts::setText(row.maybe<engine::ui::Text>("//Label_needLevel"),
                         std::to_string(cost->research_level_require));
    std::string statusLine = kNotResearched;
    // For a learnable skill the guild's level is the cap on what members can learn, the same limit
    // canLearn applies. Other skills show the guild's current member limit instead.
    if (l.f != -1) {
        statusLine = shown->learn == 1 ? "当前上限：" + std::to_string(l.f)
                                       : "当前成员上限: " + std::to_string(legion.getCurLvMemCnt());
    }
    DialogParts::setText(row.maybe<engine::ui::Text>("//Label_status"), statusLine);
    // At level 0 the template's picture stays.
    const std::string image = l.f == -1 ? "yanjiu.png" : (l.f > 0 ? "shengji.png" : "");
    paintButton(row, "Button_research", image,
                canResearch(skill, l, static_cast<std::int64_t>(legion.getExp()), legion.getLv()));
    const std::int64_t id = skill.defineid;
    DialogParts::onClick(row.maybe<engine::ui::Widget>("//Button_research"),
                         [this, id] { pressResearch(id); });
}

// Sends the request without touching the levels, which wait for onSkill. Contribution and the
// guild's cap are not looked at here; they decide in drawStudyRow whether the button is enabled.
void legonSkillStudy::pressLearn(std::int64_t skillId) {
    const gamedata::FactionStudyClientRow* skill = skillRow(skillId);
    if (skill == nullptr) {
        return;
    }
    const Entry shown = shownStudy(*skill, levelsOf(skillId));
    if (shown != nullptr && shown->learn == 1) {
        LegionSkillMsg::sendFactionLearnSkill(static_cast<std::uint32_t>(skillId));
    } else {
        GlobalFun::showErroTips("该技能不能学习！");
    }
}

// Only -1 counts as never researched; level 0 already goes out as an upgrade.
void legonSkillStudy::pressResearch(std::int64_t skillId) {
    if (levelsOf(skillId).f == -1) {
        LegionSkillMsg::sendFactionResearchSkill(static_cast<std::uint32_t>(skillId));
    } else {
        LegionSkillMsg::sendFactionUpdateSkill(static_cast<std::uint32_t>(skillId));
    }
}

// Both levels are replaced together by those of the message, so it must carry the full pair even
// when one of them changed.
void legonSkillStudy::onSkill(const pkt::ItemSkill& skill) {
    const auto found = levels_.find(skill.skill_id);
    if (found == levels_.end()) {
        engine::log::error("guild skills: a reply names skill {}, which the table lacks", skill.skill_id);
        return;
    }
    found->second = Levels{skill.faction_skill_level, skill.player_skill_level};
    reloadTab();
}
