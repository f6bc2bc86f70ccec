/*
 * Shows the heroes of one camp by quality tab and the details of the picked hero on up to five
 * pages. `init` fixes the camp, `build` binds the layout and takes template nodes out of it, and
 * `onShow` starts the chain: `selectTab` calls `fillGrid`, which rebuilds the cells and calls
 * `selectHeroAt`, which calls `showHero` to redraw the pages. `selectedColor_` and `selectedHero_`
 * carry the choice to the button callbacks, and `pageIn_` records which pages the page view holds.
 */
#include "app/ui/handbook/HandBookPartnerUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/BagTables.h"
#include "app/public/bagsystem/HeroAwakening.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ItemTables.h"
#include "app/public/config/SkillTables.h"
#include "app/public/config/TalentTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/common/HeroGrowthShared.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/handbook/HandBookEvents.h"
#include "app/ui/handbook/HandBookRewardUI.h"
#include "app/ui/handbook/HandbookWindowIds.h"
#include "app/ui/handbook/NewHandBookData.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/GlobalFunSound.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

#include <algorithm>
#include <cmath>

HG_REGISTER_WINDOW(HandBookPartnerUI);

namespace {

// Runs parallel to `kTabNames`: tab i shows colour `kTabColours[i]`. The first entry is also the
// tab that `onShow` opens.
constexpr std::array<std::int64_t, 5> kTabColours{6, 5, 4, 3, 2};
constexpr std::array<const char*, 5> kTabNames{"CheckBox_hong", "CheckBox_cheng", "CheckBox_zi",
                                               "CheckBox_lan", "CheckBox_lv"};
struct CampImages {
    const char* title;
    const char* caption;
};
// Indexed by camp - 1, so camp 2 takes the second pair.
constexpr std::array<CampImages, 4> kCampImages{{{"handbook/shangliang.png", "handbook/shanliangjindu.png"},
                                                 {"handbook/xiee.png", "handbook/xieejindu.png"},
                                                 {"handbook/shouzhu.png", "handbook/shouzujinud.png"},
                                                 {"handbook/zhongli.png", "handbook/zhonglijindu.png"}}};
enum PageIndex : std::size_t { kPortrait, kSkills, kCombined, kFate, kFragment };
// The names, the labels and the `wanted` list in `placeOptionalPages` share one page order; a page
// moved in one of them must be moved in all.
constexpr std::array<const char*, 5> kPageNames{"Panel_page_hero", "Panel_page_skill", "Panel_page_heji",
                                                "Panel_page_yuanfen", "Panel_page_frag"};
constexpr std::array<const char*, 5> kPageLabels{"英雄", "技能", "合击", "缘分", "碎片"};
constexpr float kWideScale = 0.9f;
constexpr float kPortraitScale = 0.75f;

const gamedata::PartnerBaseRow* heroRow(std::int64_t id) {
    return gamedata::loader().row<gamedata::PartnerBaseRow>(id);
}

engine::Color4B opaque(const Color3B& colour) {
    return {colour.r, colour.g, colour.b, 255};
}

void setImage(engine::ui::ImageView* image, const std::string& path) {
    UIExtends::setImage(image, path, false);
}

bool hasSound(const gamedata::PartnerBaseRow& hero) {
    return hero.sound != 0;
}

// The skill's text at the level the atlas shows (0 for a normal attack, else 1); "" without one.
std::string skillText(std::int64_t skillId, std::int64_t type) {
    const std::int64_t level = type == SkillType::PuGong ? 0 : 1;
    const std::string* text = gamedata::skillDescription(skillId, level);
    return text != nullptr ? *text : std::string();
}

struct SkillLine {
    std::int64_t type = 0;
    std::string text;
};

// Slots 1 normal attack, 2 ultimate, 3 combined, 4 super combined; empty slots are skipped.
std::vector<SkillLine> atlasSkills(const gamedata::PartnerBaseRow& hero) {
    std::array<std::optional<SkillLine>, 4> slots{};
    for (const std::int64_t id : hero.skill) {
        const auto* row = gamedata::loader().row<baseinfo::SkillRow>(id);
        if (row == nullptr) {
            continue;
        }
        // The type picks the slot, so the order of ids in `hero.skill` does not matter, and a
        // later skill of the same type replaces an earlier one.
        if (row->SkillType == SkillType::PuGong || row->SkillType == SkillType::DaZhao) {
            slots[static_cast<std::size_t>(row->SkillType - 1)] =
                SkillLine{row->SkillType, skillText(id, row->SkillType)};
        } else if (row->SkillType == SkillType::ChaoHeJi) {
            // The slot is filled even when no config is found; the line then appears with an empty
            // text.
            const auto super = GlobalFun::getChaoHeJiSkillCfg(hero.defineid, id, 1);
            slots[3] = SkillLine{SkillType::ChaoHeJi, super ? super->skillDesc : std::string()};
        }
    }
    // The combined skill is looked up by hero and not taken from `hero.skill`. Without a config
    // its slot stays empty and the line is left out, unlike the super combined one above.
    if (!slots[2]) {
        if (const auto combined = GlobalFun::getHeJiSkillCfg(hero.defineid, 1)) {
            slots[2] = SkillLine{SkillType::HeJi, combined->skillDesc};
        }
    }
    std::vector<SkillLine> lines;
    for (const auto& slot : slots) {
        if (slot) {
            lines.push_back(*slot);
        }
    }
    return lines;
}

}  // namespace

void HandBookPartnerUI::init(const UIArgs& args) {
    GameUI::init(args);
    camp_ = readArgs<Args>(args).camp;
    // `build` uses `camp_ - 1` as an index into `kCampImages`, so a value outside 1 to 4 must not
    // get past this point. It is logged and replaced by camp 1.
    if (camp_ < 1 || camp_ > 4) {
        engine::log::error("atlas camp window for camp {}, which is no camp", camp_);
        camp_ = 1;
    }
}

void HandBookPartnerUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    const CampImages& images = kCampImages[static_cast<std::size_t>(camp_ - 1)];
    w_ = Widgets{
        .title = binder.ref<engine::ui::ImageView>("//CheckBox_Wei"),
        .progressCaption = binder.ref<engine::ui::ImageView>("//Image_sjJinDu"),
        .reward = binder.onClickRef<engine::ui::Button>(
            "//Button_reward",
            [this] {
                // Colour 0 means that no tab has been filled yet, so there is no reward to ask
                // for. The colour is read at the tap, so the window opens for the tab then
                // selected.
                if (selectedColor_ != 0) {
                    showUI(eUI::UI_HandBookRewardUI,
                           HandBookRewardUI::Args{.camp = camp_, .color = selectedColor_});
                }
            }),
        .grid = binder.ref<engine::ui::ScrollView>("//ScrollView_1"),
        .progress = binder.ref<engine::ui::LoadingBar>("//LoadingBar_Pro"),
        .progressText = binder.ref<engine::ui::Text>("//Label_Pro"),
        .pages = binder.ref<engine::ui::PageView>("//content_pageView"),
        .labels = binder.ref<engine::ui::Layout>("//Panel_icons"),
        .heroName = binder.ref<engine::ui::Text>("//Text_hero_name"),
        .heroPicture = binder.ref<engine::ui::ImageView>("//Image_hero"),
        .occupation = binder.ref<engine::ui::ImageView>("//Image_occupation"),
        .quality = binder.ref<engine::ui::ImageView>("//Image_quality"),
        .aptitude = binder.ref<engine::ui::Text>("//Text_zizhi"),
        .preview = binder.onClickRef<engine::ui::Button>(
            "//Button_preview",
            [this] {
                showUI(eUI::UI_WJFengShenYuLan,
                       HeroGrowthShared::PromotionPreviewArgs{.atlasKind = selectedHero_});
            }),
        .skillHolder = binder.ref<engine::ui::Layout>("//Panel_skill_holder"),
        .comboDesc = binder.ref<engine::ui::Text>("//Text_heji_desc"),
        .members = partsOf<Member, 3>([&](std::size_t i) {
            const std::string n = std::to_string(i + 1);
            auto& panel = binder.ref<engine::ui::Layout>("//Panel_member_" + n);
            WidgetBinder part = binderFor(panel, "Panel_member_" + n);
            return Member{
                .panel = panel,
                .back = part.ref<engine::ui::ImageView>("//Image_bg"),
                .icon = part.ref<engine::ui::ImageView>("//Image_icon"),
                .frame = part.ref<engine::ui::ImageView>("//Image_frame"),
                .name = part.ref<engine::ui::Text>("//Text_name"),
                .plus = i > 0 ? std::optional<WidgetRef<engine::ui::ImageView>>(
                                    binder.ref<engine::ui::ImageView>("//Image_plus_" + n))
                              : std::nullopt,
            };
        }),
        .fateBack = binder.ref<engine::ui::ImageView>("//Image_fate_bg"),
        .fateIcon = binder.ref<engine::ui::ImageView>("//Image_fate_icon"),
        .fateFrame = binder.ref<engine::ui::ImageView>("//Image_fate_frame"),
        .fateName = binder.ref<engine::ui::Text>("//Text_fate_name"),
        .fateType = binder.ref<engine::ui::Text>("//Text_fate_type"),
        .fateSlots = refsOf<engine::ui::Text, 6>([&](std::size_t i) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>("//Text_fate_" + std::to_string(i + 1));
        }),
        .fateList = binder.ref<engine::ui::ListView>("//ListView_fate"),
        .fragBack = binder.ref<engine::ui::ImageView>("//Image_frag_bg"),
        .fragIcon = binder.ref<engine::ui::ImageView>("//Image_frag_icon"),
        .fragFrame = binder.ref<engine::ui::ImageView>("//Image_frag_frame"),
        .fragType = binder.ref<engine::ui::Text>("//Text_frag_type"),
        .fragName = binder.ref<engine::ui::Text>("//Text_frag_name"),
        .fragDesc = binder.ref<engine::ui::Text>("//Text_frag_desc"),
        .fragCount = binder.ref<engine::ui::Text>("//Text_frag_count"),
        .sources = binder.ref<engine::ui::ListView>("//ListView_source"),
    };
    setImage(w_->title, images.title);
    setImage(w_->progressCaption, images.caption);
    setImage(binder.need<engine::ui::ImageView>("//preview_txt"), "fengshen/label_jinjiangyulan.png");
    if (GlobalFun::isWideScene()) {
        binder.need<engine::ui::Layout>("//Panel_20")->setScale(kWideScale);
    }
    binder.onClick<engine::ui::Button>("//Button_Back", [this] { close(); });
    tabs_.clear();
    for (std::size_t i = 0; i < kTabColours.size(); ++i) {
        auto& panel = binder.ref<engine::ui::Layout>(std::string("//") + kTabNames[i]);
        WidgetBinder part = binderFor(panel, kTabNames[i]);
        Tab& tab = tabs_.emplace_back(Tab{
            .color = kTabColours[i],
            .panel = panel,
            .check = part.ref<engine::Node>("//check"),
            .uncheck = part.ref<engine::Node>("//uncheck"),
            .red = part.ref<engine::ui::ImageView>("//Image_red"),
        });
        tab.panel->setTouchEnabled(true);
        // The callback keeps the colour by value, because `tab` refers into `tabs_` and the next
        // `emplace_back` may move the elements.
        const std::int64_t colour = tab.color;
        GlobalFun::BindClickEventWithCtrl(tab.panel, [this, colour] { selectTab(colour); });
    }
    // The shared pointer is taken before the node leaves its parent. In the other order the
    // parent's reference could be the last one, and the node would be gone before it was kept. The
    // same order is used for every template that is taken out of the layout.
    auto* frame = binder.need<engine::ui::ImageView>("//Image_select");
    selectFrame_ = frame->shared_from_this();
    frame->removeFromParent(false);
    auto* cell = binder.need<engine::ui::Layout>("//Panel_knight");
    cellTemplate_ = cell->shared_from_this();
    cell->removeFromParent(false);
    bindPages(binder);
    // `drawTabRedPoints` ends in `drawChest`, so this one handler brings both the tab dots and the
    // chest up to date after a claim.
    registEvent(EVT::HANDBOOK_UPDATE_RED_POINT, [this](const EventArgs&) { drawTabRedPoints(); });
}

// Binds what lies on the five pages and takes out their row templates. It runs at the end of
// `build`, since it needs the widgets in `w_`, and before any hero is shown, since the draw
// methods clone the templates kept here.
void HandBookPartnerUI::bindPages(WidgetBinder& binder) {
    for (std::size_t i = 0; i < allPages_.size(); ++i) {
        auto* page = binder.need<engine::ui::Layout>(std::string("//") + kPageNames[i]);
        // Each page is kept by a shared pointer of its own, so one that `placeOptionalPages`
        // removes from the view stays alive and can be inserted again for another hero.
        allPages_[i] = Page{page->shared_from_this(), kPageLabels[i]};
    }
    auto* label = binder.need<engine::ui::Layout>("//Panel_icon");
    labelTemplate_ = label->shared_from_this();
    label->removeFromParent(false);
    // Turning a page by hand changes the current index without passing through `showHero`, so the
    // labels are redrawn here to move the highlight.
    UIExtends::onEvent(
        w_->pages, [this](const UIExtends::PageEvent&) { drawLabels(); }, false);

    // The path names the page because the fate row, which is still in the layout at this point,
    // has a `Button_get` as well.
    binder.onClick<engine::ui::Button>("//Panel_page_hero/Button_get",
                                       [this] { openSources(selectedHero_, ItemShowType::partner); });
    binder.onClick<engine::ui::Button>("//Button_laba", [this] { pressVoice(); });

    // A clone is kept instead of the list itself, because `drawSkills` takes pieces out of its
    // copy and needs an intact one for the next hero.
    auto* content = binder.need<engine::ui::ListView>("//ListView_skill");
    skillContent_ = content->clone();
    content->removeFromParent();

    for (std::size_t i = 0; i < w_->members.size(); ++i) {
        Member& member = w_->members[i];
        member.panel->setTouchEnabled(true);
        // The callback keeps the index, not the hero id: `drawCombined` changes `heroId` with each
        // hero, and the id must be the one valid at the tap. An unused panel holds 0, which
        // `openSources` ignores.
        GlobalFun::BindClickEventWithCtrl(
            member.panel, [this, i] { openSources(w_->members[i].heroId, ItemShowType::partner); });
    }

    auto* fateRow = binder.need<engine::ui::Layout>("//Panel_fate_row");
    fateRowTemplate_ = fateRow->shared_from_this();
    fateRow->removeFromParent(false);

    binder.need<engine::ui::Text>("//Label_empty_tip")->setVisible(false);
    auto* sourceRow = binder.need<engine::ui::Layout>("//Panel_source_row");
    sourceRowTemplate_ = sourceRow->shared_from_this();
    sourceRow->removeFromParent(false);
}

void HandBookPartnerUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // On the first showing no colour is selected yet, so the `drawChest` inside this call returns
    // early; the chest is drawn by `selectTab` through `fillGrid`. Each later showing also goes
    // back to the first tab.
    drawTabRedPoints();
    selectTab(kTabColours[0]);
}

void HandBookPartnerUI::drawTabRedPoints() {
    const NewHandBookData& atlas = g_getNewHandBookData();
    for (const Tab& tab : tabs_) {
        tab.red->setVisible(atlas.checkOneColorByFaction(camp_, tab.color));
    }
    drawChest();
}

// Brings the chest of the selected tab into one of three states: claimed, ready to claim or not
// yet earned. It may be called any number of times; the effect is created on entering the ready
// state and removed on leaving it.
void HandBookPartnerUI::drawChest() {
    if (selectedColor_ == 0) {
        return;
    }
    const AtlasInfo info = g_getNewHandBookData().getHandBookInfo(camp_, selectedColor_);
    // A missing `isreward` counts as not claimed. So with `isreward` unset and `canCollect` true
    // the chest is open, and once `isreward` is true it shows as empty whatever `canCollect` says.
    const bool claimed = info.isreward.value_or(false);
    const bool open = !claimed && info.canCollect;
    chestImage_ = claimed ? "common/baoxiangjin_kong.png"
                          : (open ? "common/baoxiangjin_kai.png" : "common/baoxiangjin_guan.png");
    w_->reward->loadTextureNormal(chestImage_);
    if (!open) {
        if (chestEffect_) {
            chestEffect_->removeFromParent();
            chestEffect_.reset();
        }
        return;
    }
    // The effect is already on the button; going on would add a second one over it.
    if (chestEffect_) {
        return;
    }
    chestEffect_ = GlobalFun::createUiEffect("effect_baoxiang_normal");
    // Without the effect the chest still shows its open picture, set on the button above.
    if (!chestEffect_) {
        return;
    }
    // The effect's own chest layer is given the same picture as the button, so that the two match.
    if (engine::Bone* bone = chestEffect_->getBone("Layer1")) {
        bone->addDisplay(engine::ui::Sprite::create(chestImage_), 0);
        bone->changeDisplayWithIndex(0, true);
    }
    const engine::Size size = w_->reward->getContentSize();
    chestEffect_->setPosition({size.width / 2, size.height / 2});
    w_->reward->addChild(chestEffect_);
}

// Switches the look of the tabs; everything that depends on the colour, `selectedColor_` included,
// follows in `fillGrid`.
void HandBookPartnerUI::selectTab(std::int64_t color) {
    for (const Tab& tab : tabs_) {
        tab.check->setVisible(tab.color == color);
        tab.uncheck->setVisible(tab.color != color);
    }
    fillGrid(color);
}

void HandBookPartnerUI::fillGrid(std::int64_t color) {
    const NewHandBookData& atlas = g_getNewHandBookData();
    const AtlasInfo info = atlas.getHandBookInfo(camp_, color);
    // The selection frame is a child of the selected cell, so it is detached before the cells are
    // dropped. There is one frame for the whole grid, and `selectHeroAt` puts it into a new cell.
    if (selectFrame_->getParent() != nullptr) {
        selectFrame_->removeFromParent(false);
    }
    for (const Cell& cell : cells_) {
        cell.node->removeFromParent();
    }
    cells_.clear();
    const engine::Size cellSize = cellTemplate_->getContentSize();
    const std::size_t rows = (info.partners->size() + kCellsPerRow - 1) / kCellsPerRow;
    const engine::Size view = w_->grid->getContentSize();
    // The container is never lower than the view, so a short grid hangs from the top edge. With a
    // view of 400 and two rows of 120 the rows need 240, the height stays 400, and the rows sit at
    // y = 280 and y = 160.
    const float height = std::max(view.height, cellSize.height * static_cast<float>(rows));
    w_->grid->setInnerContainerSize({view.width, height});
    for (const auto& [defineid, entry] : *info.partners) {
        // The size before the push is the place this cell will take in `cells_`, which is what the
        // tap handler passes to `selectHeroAt`.
        const std::size_t index = cells_.size();
        engine::Node::Ptr node = cellTemplate_->clone();
        WidgetBinder cell = binderFor(*node, "hero cell");
        const GlobalFun::ShowInfo shown = GlobalFun::getPartnerIconName(defineid);
        auto* frame = cell.need<engine::ui::ImageView>("//Image_frame");
        auto* icon = cell.need<engine::ui::ImageView>("//Image_icon");
        auto* name = cell.need<engine::ui::Text>("//Text_name");
        setImage(icon, shown.icon);
        // The colour is held within 1 to `kQualityCount` before 1 is taken off, so the index
        // cannot leave the array.
        setImage(frame, std::string(GlobaVar::hero_color[static_cast<std::size_t>(
                            std::clamp<std::int64_t>(color, 1, GlobaVar::kQualityCount) - 1)]));
        baseinfo::setQualityName(name, shown.name, color);
        // An entry that is not active is greyed but can still be tapped. The grey text colour has
        // to come after `setQualityName`, which colours the name by quality.
        if (!entry.isActive) {
            UIExtends::setGray(frame, 1);
            UIExtends::setGray(icon, 1);
            name->setTextColor(opaque(GlobaVar::COLOR_3B::GRAY));
        }
        frame->setTouchEnabled(true);
        GlobalFun::BindClickEventWithCtrl(frame, [this, index] { selectHeroAt(index); });
        const auto column = static_cast<float>(index % kCellsPerRow);
        const auto row = static_cast<float>(index / kCellsPerRow);
        node->setPosition({column * cellSize.width, height - (row + 1) * cellSize.height});
        w_->grid->getInnerContainer()->addChild(node);
        cells_.push_back({node, defineid});
    }
    w_->grid->jumpToTop();
    // The bar is capped at 100 and starts at 0 when there is no progress value; the text beside it
    // is shown as the store gives it.
    w_->progress->setPercent(static_cast<float>(std::min(100.0, info.havePro.value_or(0))));
    w_->progressText->setString(info.haveProText);
    // Must be set before `drawChest`, which reads the colour from this member.
    selectedColor_ = color;
    drawChest();
    // A tab without heroes selects nothing, so the pages and `selectedHero_` keep what they had.
    if (!cells_.empty()) {
        selectHeroAt(0);
    }
}

// Moves the one selection frame into the cell and shows its hero. An index outside `cells_` is
// ignored, which also covers an empty grid.
void HandBookPartnerUI::selectHeroAt(std::size_t cell) {
    if (cell >= cells_.size()) {
        return;
    }
    // A node has one parent at a time, so the frame leaves its former cell before it is added to
    // the new one. The order 10 puts it above the cell's own content.
    if (selectFrame_->getParent() != nullptr) {
        selectFrame_->removeFromParent(false);
    }
    const engine::Size size = cells_[cell].node->getContentSize();
    selectFrame_->setPosition({size.width / 2, size.height / 2});
    cells_[cell].node->addChild(selectFrame_, 10);
    showHero(cells_[cell].defineid);
}

// Redraws all pages for one hero. Without a `partnerbase` row it returns before anything changes,
// so `selectedHero_` still names the hero that the pages show.
void HandBookPartnerUI::showHero(std::int64_t defineid) {
    const gamedata::PartnerBaseRow* hero = heroRow(defineid);
    if (hero == nullptr) {
        engine::log::error("atlas camp window: hero {} has no partnerbase row", defineid);
        return;
    }
    selectedHero_ = defineid;
    drawPortrait(*hero);
    drawSkills(*hero);
    // The two optional pages report whether they have anything to show. Both answers are needed
    // before the page view is changed.
    const bool combined = drawCombined(*hero);
    drawFate(*hero);
    const bool fragment = drawFragment(*hero);
    placeOptionalPages(combined, fragment);
    // Each hero starts on the first page. The labels are drawn explicitly afterwards, because the
    // set of pages may have changed even when the index was 0 already.
    w_->pages->setCurrentPageIndex(0);
    drawLabels();
}

// Adds or removes the combined and fragment pages so that the view holds just the wanted ones,
// always in the order of `allPages_`. Pages whose state is right already are not touched.
void HandBookPartnerUI::placeOptionalPages(bool combined, bool fragment) {
    const std::array<bool, 5> wanted{true, true, combined, true, fragment};
    for (std::size_t i = 0; i < allPages_.size(); ++i) {
        if (wanted[i] == pageIn_[i]) {
            continue;
        }
        if (!wanted[i]) {
            w_->pages->removePage(allPages_[i].node.get());
        } else {
            // Its place: after every page before it that is in the view.
            std::size_t at = 0;
            for (std::size_t j = 0; j < i; ++j) {
                at += pageIn_[j] ? 1 : 0;
            }
            // If the view holds pages 0, 1 and 3 and both optional pages are wanted, page 2 has
            // two pages before it and goes in at 2; page 4 then counts four and goes in at 4.
            w_->pages->insertPage(allPages_[i].node, at);
        }
        // Updated inside the loop, because the insert position of a later page counts this one.
        pageIn_[i] = wanted[i];
    }
}

// Takes the pages in the view in their order, so label i belongs to page i of the page view and
// can be compared with its current index.
std::vector<std::string> HandBookPartnerUI::pageLabels() const {
    std::vector<std::string> labels;
    for (std::size_t i = 0; i < allPages_.size(); ++i) {
        if (pageIn_[i]) {
            labels.push_back(allPages_[i].label);
        }
    }
    return labels;
}

void HandBookPartnerUI::drawLabels() {
    w_->labels->removeAllChildren();
    const std::vector<std::string> labels = pageLabels();
    const long current = w_->pages->getCurrentPageIndex();
    const engine::Size size = labelTemplate_->getContentSize();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        engine::Node::Ptr item = labelTemplate_->clone();
        WidgetBinder part = binderFor(*item, "page label");
        part.need<engine::ui::Text>("//Label_page_5")->setString(labels[i]);
        part.need<engine::ui::Text>("//Label_page_7")->setString(labels[i]);
        // Compared as signed numbers, so a current index below 0 highlights no label.
        const bool highlighted = static_cast<long>(i) == current;
        part.need<engine::Node>("//Panel_icon_normal")->setVisible(!highlighted);
        part.need<engine::Node>("//Panel_icon_red")->setVisible(highlighted);
        item->setPosition({static_cast<float>(i) * size.width, 0});
        w_->labels->addChild(item);
    }
}

void HandBookPartnerUI::drawPortrait(const gamedata::PartnerBaseRow& hero) {
    baseinfo::setQualityName(w_->heroName, hero.name, hero.color);
    GlobalFun::setHeroModle(w_->heroPicture, hero.modelID);
    w_->heroPicture->setScale(kPortraitScale);
    // The animation is given the scale that was just set, so that it moves around the picture's
    // size in this window and not around full size.
    GlobalFun::breatheAni(w_->heroPicture, kPortraitScale);
    setImage(w_->occupation, baseinfo::occupationIcon(hero.occupation));
    // Held within 1 to 8 and shifted to start at 0; the same index serves the quality picture and
    // the colour of the aptitude text.
    const auto quality = static_cast<std::size_t>(std::clamp<std::int64_t>(hero.color, 1, 8) - 1);
    setImage(w_->quality, std::string(GlobaVar::ColorKnight[quality]));
    w_->aptitude->setString("资质：" + std::to_string(heropower::heroAptitude(hero.color, false)));
    w_->aptitude->setTextColor(opaque(GlobaVar::COLOR_ARRAY[quality]));
    // The promotion preview is offered from colour 5 upwards: a hero of colour 4 has no button,
    // one of colour 6 has.
    w_->preview->setVisible(hero.color >= 5);
}

void HandBookPartnerUI::pressVoice() {
    const gamedata::PartnerBaseRow* hero = heroRow(selectedHero_);
    // A hero without a sound returns before the lock is set, so such a tap does not block the
    // voice of the next hero.
    if (hero == nullptr || !hasSound(*hero) || voiceLocked_) {
        return;
    }
    voiceLocked_ = true;
    GlobalFun::PlaySoundEffect(static_cast<int>(hero->sound));
    // The lock opens again after `kVoiceLockSeconds`, through a delay run on `frameNode`. Taps
    // until then do nothing, so the voice is not started over itself.
    GlobalFun::delayPerform(
        frameNode.get(), [this] { voiceLocked_ = false; }, kVoiceLockSeconds);
}

// Builds the skill page anew from `skillContent_` for each hero, since sections without text are
// cut out of the copy. The skill lines take two passes: the first fits the texts and adds up the
// heights, the second places the rows, which needs the total.
void HandBookPartnerUI::drawSkills(const gamedata::PartnerBaseRow& hero) {
    w_->skillHolder->removeAllChildren();
    engine::Node::Ptr fresh = skillContent_->clone();
    w_->skillHolder->addChild(fresh);
    auto* list = dynamic_cast<engine::ui::ListView*>(fresh.get());
    WidgetBinder part = binderFor(*fresh, "skill page");
    auto* skills = part.need<engine::ui::Layout>("//Panel_skills");
    auto* line = part.need<engine::ui::Layout>("//Panel_skill_line");
    // The sample line is taken out of this copy and serves as template for the rows, so it does
    // not appear itself.
    engine::Node::Ptr lineTemplate = line->shared_from_this();
    line->removeFromParent(false);
    const float width = lineTemplate->getContentSize().width;
    float y = 0;
    std::vector<engine::Node::Ptr> lines;
    for (const SkillLine& skill : atlasSkills(hero)) {
        engine::Node::Ptr row = lineTemplate->clone();
        WidgetBinder cell = binderFor(*row, "skill line");
        setImage(cell.need<engine::ui::ImageView>("//Image1"), baseinfo::SkillType_Image(skill.type));
        auto* text = cell.need<engine::ui::Text>("//Text1");
        // The text wraps at its own width from the layout, or at the width of the whole line if it
        // has none.
        GlobalFun::FitLabelHeight(text, skill.text,
                                  text->getContentSize().width > 0 ? text->getContentSize().width : width);
        // A row is never lower than in the layout and grows with a longer text: a row of 40 with a
        // text of 70 becomes 70.
        const float rowHeight = std::max(row->getContentSize().height, text->getContentSize().height);
        row->setContentSize({width, rowHeight});
        y += rowHeight;
        lines.push_back(row);
    }
    skills->setContentSize({width, y});
    // Rows are placed downwards from the total height. With heights 40 and 70 the total is 110;
    // the first row sits at 70 and the second at 0.
    float top = y;
    for (const engine::Node::Ptr& row : lines) {
        top -= row->getContentSize().height;
        row->setPosition({0, top});
        skills->addChild(row);
    }
    const auto textSection = [&part](const char* panel, const char* label,
                                     const std::vector<std::string>& rows) {
        auto* section = part.need<engine::ui::Layout>(panel);
        // Without rows the whole section goes, title included. The label is looked up only after
        // this check, when the section is known to stay.
        if (rows.empty()) {
            section->removeFromParent();
            return;
        }
        std::string text;
        for (const std::string& row : rows) {
            text += (text.empty() ? "" : "\n") + row;
        }
        auto* body = part.need<engine::ui::Text>(label);
        GlobalFun::FitLabelHeight(body, text, body->getContentSize().width);
    };
    std::vector<std::string> fates;
    // Ids without a table row are left out. If none remains, the list is empty and the section is
    // removed, as for a hero that has no links at all. The talents below work in the same way.
    for (const std::int64_t id : hero.yuanfen) {
        if (const auto* row = gamedata::loader().row<bag::YuanfenRow>(id)) {
            fates.push_back("[" + row->name + "] " + row->yuanfeninfo);
        }
    }
    std::vector<std::string> talents;
    for (const std::int64_t id : hero.tianfu) {
        if (const auto* row = gamedata::loader().row<gamedata::PartnerTianfuRow>(id)) {
            talents.push_back("[" + row->name + "] " + row->tianfuinfo);
        }
    }
    textSection("//Panel_yuanfen", "//Text_yuanfen",
                hero.yuanfen.empty() ? std::vector<std::string>{} : fates);
    textSection("//Panel_tianfu", "//Text_tianfu",
                hero.tianfu.empty() ? std::vector<std::string>{} : talents);
    // The content has changed height, so the list is laid out again before it jumps to the top.
    if (list != nullptr) {
        list->refreshView();
        list->jumpToTop();
    }
}

bool HandBookPartnerUI::drawCombined(const gamedata::PartnerBaseRow& hero) {
    const auto combined = GlobalFun::getHeJiSkillCfg(hero.defineid, 1);
    // Returns before any widget is touched; `showHero` then has the page taken out of the view, so
    // its old content is not seen.
    if (hero.bothpartner.empty() || !combined) {
        return false;
    }
    w_->comboDesc->setString(combined->skillDesc);
    // The shown hero always comes first and is not repeated when the skill lists it too: hero 12
    // with `composeid` {11, 12} gives {12, 11} and leaves the third panel hidden. Ids beyond the
    // number of panels are dropped. Without a skill row the hero stands alone.
    std::vector<std::int64_t> members{hero.defineid};
    if (const auto* skill = gamedata::loader().row<baseinfo::SkillRow>(combined->skillId)) {
        for (const std::int64_t id : skill->composeid) {
            if (id != hero.defineid && members.size() < w_->members.size()) {
                members.push_back(id);
            }
        }
    }
    for (std::size_t i = 0; i < w_->members.size(); ++i) {
        Member& member = w_->members[i];
        const bool used = i < members.size();
        member.panel->setVisible(used);
        if (member.plus) {
            (*member.plus)->setVisible(used);
        }
        // The tap handler reads this id, so an unused panel must be set to 0 or it would keep the
        // id of an earlier hero.
        member.heroId = used ? members[i] : 0;
        if (!used) {
            continue;
        }
        const GlobalFun::ShowInfo shown = GlobalFun::getPartnerIconName(members[i]);
        setImage(member.back, baseinfo::qualityBackground(shown.color));
        setImage(member.icon, shown.icon);
        baseinfo::setQualityName(member.name, shown.name, shown.color);
        GlobalFun::setFrameImg(member.frame, shown.color, ItemShowType::partner);
    }
    return true;
}

int HandBookPartnerUI::combinedMembersShown() const {
    // Reads the panels' own visible flags, which `drawCombined` sets only for a hero that has a
    // combined skill.
    return static_cast<int>(std::count_if(w_->members.begin(), w_->members.end(),
                                          [](const Member& member) { return member.panel->isVisible(); }));
}

void HandBookPartnerUI::drawFate(const gamedata::PartnerBaseRow& hero) {
    setImage(w_->fateIcon, GlobalFun::getPartnerIconName(hero.defineid).icon);
    GlobalFun::setFrameImg(w_->fateFrame, hero.color, ItemShowType::partner);
    baseinfo::setQualityName(w_->fateName, hero.name, hero.color);
    w_->fateType->setString(baseinfo::occupationText(hero.occupation));
    setImage(w_->fateBack, baseinfo::qualityBackground(hero.color));
    // Slot i belongs to link i. A link without a table row hides its slot and the later ones do
    // not move up; links beyond the six slots appear in the list below only.
    for (std::size_t i = 0; i < w_->fateSlots.size(); ++i) {
        const auto* row =
            i < hero.yuanfen.size() ? gamedata::loader().row<bag::YuanfenRow>(hero.yuanfen[i]) : nullptr;
        w_->fateSlots[i]->setVisible(row != nullptr);
        if (row != nullptr) {
            w_->fateSlots[i]->setString(row->name);
        }
    }
    struct FateRow {
        std::int64_t id = 0;
        std::int64_t kind = 0;
        GlobalFun::ShowInfo shown;
        std::string text;
    };
    // The groups are collected first so that the list can show them one after another, each sorted
    // by itself.
    std::array<std::vector<FateRow>, 3> groups;  // heroes, equipment, treasures
    for (const std::int64_t linkId : hero.yuanfen) {
        const auto* link = gamedata::loader().row<bag::YuanfenRow>(linkId);
        if (link == nullptr) {
            continue;
        }
        const std::string text = "[" + link->name + "]" + link->yuanfeninfo;
        // Each target of a link gets a row with the link's text, so a target named by two links
        // appears twice. The hero itself is left out of its own list, and a link of another
        // combination, or an equipment id without a row, adds nothing.
        for (const std::int64_t id : link->yuanfen) {
            if (link->combination == "partner" && id != hero.defineid) {
                groups[0].push_back({id, ItemShowType::partner, GlobalFun::getPartnerIconName(id), text});
            } else if (link->combination == "equip") {
                const auto* equip = gamedata::loader().row<gamedata::EquipmentBaseRow>(id);
                if (equip != nullptr && equip->typeId == "equip") {
                    groups[1].push_back({id, ItemShowType::equipment, GlobalFun::getEquipIconName(id), text});
                } else if (equip != nullptr && equip->typeId == "fabao") {
                    groups[2].push_back({id, ItemShowType::fabao, GlobalFun::getFaBaoIconName(id), text});
                }
            }
        }
    }
    w_->fateList->removeAllItems();
    for (auto& group : groups) {
        // Higher colours come first, and the stable sort keeps the link order among equals:
        // colours 4, 6, 4 become 6, then the first 4, then the second. Sorting stays within the
        // group, so heroes precede equipment whatever their colours.
        std::stable_sort(group.begin(), group.end(),
                         [](const FateRow& a, const FateRow& b) { return a.shown.color > b.shown.color; });
        for (const FateRow& fate : group) {
            engine::Node::Ptr node = fateRowTemplate_->clone();
            WidgetBinder cell = binderFor(*node, "fate row");
            setImage(cell.need<engine::ui::ImageView>("//Image_bg"),
                     baseinfo::qualityBackground(fate.shown.color));
            auto* icon = cell.need<engine::ui::ImageView>("//Image_icon");
            setImage(icon, fate.shown.icon);
            GlobalFun::setFrameImg(cell.need<engine::ui::ImageView>("//Image_frame"), fate.shown.color,
                                   fate.kind);
            cell.need<engine::ui::ImageView>("//Image_flag")
                ->setVisible(InventoryData::get().isSameDefineID(fate.id));
            baseinfo::setQualityName(cell.need<engine::ui::Text>("//Text_name"), fate.shown.name,
                                     fate.shown.color);
            cell.need<engine::ui::Text>("//Text_desc")->setString(fate.text);
            // Copied out for the callbacks, because `fate` refers into the local `groups`, which
            // no longer exists when the button or the icon is tapped.
            const std::int64_t id = fate.id;
            const std::int64_t kind = fate.kind;
            cell.onClick<engine::ui::Button>("//Button_get", [this, id, kind] { openSources(id, kind); });
            icon->setTouchEnabled(true);
            GlobalFun::BindClickEventWithCtrl(icon, [this, id, kind] { openSources(id, kind); });
            w_->fateList->pushBackCustomItem(node);
        }
    }
    w_->fateList->refreshView();
}

bool HandBookPartnerUI::drawFragment(const gamedata::PartnerBaseRow& hero) {
    // The rows and their count are cleared before the early return, so a hero without a fragment
    // does not keep the sources of the one before.
    w_->sources->removeAllItems();
    sourceRows_ = 0;
    const std::optional<std::int64_t> fragment = GlobalFun::getFragIDWithTargetID(hero.defineid);
    const gamedata::CommodityRow* row =
        fragment ? gamedata::loader().row<gamedata::CommodityRow>(*fragment) : nullptr;
    // Covers both cases, no fragment for this hero and a fragment without a table row. False makes
    // `showHero` take the page out of the view.
    if (row == nullptr) {
        return false;
    }
    const std::int64_t id = *fragment;
    setImage(w_->fragIcon, GlobalFun::getCommodityIconName(id).icon);
    setImage(w_->fragBack, baseinfo::qualityBackground(row->color));
    GlobalFun::setFrameImg(w_->fragFrame, row->color, ItemShowType::partner);
    w_->fragType->setString(baseinfo::occupationText(hero.occupation));
    baseinfo::setQualityName(w_->fragName, row->name, row->color);
    w_->fragDesc->setString(row->describe);
    // Shown as owned/needed, for example 12/30; the needed number depends on the fragment's
    // colour. The owned number is not capped, so it can exceed the needed one.
    const auto owned = static_cast<std::int64_t>(GlobalFun::getGoodsCount(ItemShowType::partnersp, id));
    w_->fragCount->setString(std::to_string(owned) + "/" +
                             std::to_string(baseinfo::composeNeed(ItemShowType::partnersp, row->color)));
    for (const TransitionManager::GetWayItem& way :
         TransitionManager::getWayList(id, std::nullopt, ItemShowType::partnersp)) {
        engine::Node::Ptr node = sourceRowTemplate_->clone();
        WidgetBinder cell = binderFor(*node, "source row");
        setImage(cell.need<engine::ui::ImageView>("//Image_icon"), way.icon);
        cell.need<engine::ui::Text>("//Text_title")->setString(way.title);
        cell.need<engine::ui::Text>("//Text_desc")->setString(way.desc);
        auto* go = cell.need<engine::ui::Button>("//Button_go");
        // A way that is open shows the go button, a closed one the lock. Handlers are bound for
        // open ways only, so tapping a closed row does nothing.
        go->setVisible(way.isOpen);
        cell.need<engine::ui::ImageView>("//Image_lock")->setVisible(!way.isOpen);
        if (way.isOpen) {
            // The handlers outlive this loop, so each keeps its own copy of the jump arguments.
            const std::vector<std::int64_t> jump = way.args;
            GlobalFun::BindClickEventWithCtrl(go, [this, jump] {
                GlobalFun::closePopView();
                TransitionManager::jumpToUI(jump);
                close();
            });
            if (auto* panel = dynamic_cast<engine::ui::Widget*>(node.get())) {
                panel->setTouchEnabled(true);
                // A tap on the row itself hands the jump to the scheduler with no delay, so it
                // runs after the tap handler has returned. It captures no `this`, so the jump does
                // not depend on this window still being there.
                GlobalFun::BindClickEventWithCtrl(panel, [jump] {
                    GlobalFun::closePopView();
                    engine::Director::get().scheduler().scheduleOnce(
                        [jump] { TransitionManager::jumpToUI(jump); }, 0);
                });
            }
        }
        w_->sources->pushBackCustomItem(node);
        // Counts closed ways as well, since they have a row too.
        ++sourceRows_;
    }
    w_->sources->refreshView();
    return true;
}

std::size_t HandBookPartnerUI::sourceRowCount() const {
    return sourceRows_;
}

void HandBookPartnerUI::openSources(std::int64_t defineid, std::int64_t showType) {
    // 0 stands for no hero: an unused member panel, or no hero selected yet.
    if (defineid == 0) {
        return;
    }
    showUI(eUI::UI_DropinfoAcquire, DropinfoAcquireUI::Args{.defineid = defineid, .showType = showType});
}

// A page outside the view is held by `allPages_` alone, so it is let go here, while the pages in
// the view are held there as well. After this `bindPages` has to run again before
// `placeOptionalPages` can insert a page.
void HandBookPartnerUI::teardown() {
    for (std::size_t i = 0; i < allPages_.size(); ++i) {
        if (!pageIn_[i]) {
            allPages_[i].node.reset();
        }
    }
    // `drawChest` takes a set pointer to mean that the effect is already on the button, so it is
    // cleared along with the window's nodes.
    chestEffect_.reset();
}
