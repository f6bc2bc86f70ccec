/*
 * Shows one hidden-weapon piece and the weapon it composes into on two pages. init settles the
 * start page, build resolves the weapon and fills both pages, and onShow marks the start page,
 * rebuilds the source rows and schedules the scroll. Pages count from 1 in this class but from 0
 * in the page view, so values shift by one between them. The source list is queried once, in
 * build; the rows, touchSource and pressGet read that stored list. When build gives up, w_ stays
 * empty, which onShow, turnTo and isMarkLit check before touching widgets.
 */
#include "app/ui/boxEquipment/ui/BaseInfoAnqiMainUI.h"

#include "app/global/helper/Openers.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/boxEquipment/service/BoxEquip_Service.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/ShopTypes.h"

#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"

#include <cmath>

HG_REGISTER_WINDOW(BaseInfoAnqiMainUI);
HG_WINDOW_SAMPLE(BaseInfoAnqiMainUI,
                 [] { return UIArgs::of(BaseInfoAnqiMainUI::Args{.piece = 45001, .page = 2}); });

namespace S = BoxEquip_Service;

void BaseInfoAnqiMainUI::init(const UIArgs& uiArgs) {
    GameUI::init(uiArgs);
    args_ = readArgs<Args>(uiArgs);
    // Any value other than 2 falls back to the piece page, so a request for page 5 opens page 1
    // and onShow gets an index of 0 or 1 to scroll to.
    args_.page = args_.page == kWeaponPage ? kWeaponPage : kPiecePage;
    page_ = args_.page;
}

void BaseInfoAnqiMainUI::build() {
    target_ = S::getBoxPieceComposeTargetDefineid(args_.piece);
    // A piece is refused when it composes into nothing or when its target has quality 0. Returning
    // before the layout is bound leaves w_ unset, and onShow relies on that to skip its work.
    if (target_ == 0 || S::getBoxEquipQualityByDefineid(target_) == 0) {
        engine::log::error("BaseInfoAnqiMainUI: {} is no hidden-weapon piece", args_.piece);
        close();
        return;
    }
    sources_ = TransitionManager::getWayList(args_.piece, std::nullopt, ItemShowType::boxequipsp);
    WidgetBinder binder = bindLayout(kLayout);
    // Index 0 looks up Panel_mark1. Each mark gets its own binder because both contain children
    // with the same names, Image_normal and Image_light.
    const auto mark = [&](std::size_t i) {
        return binderFor(binder.ref<engine::Node>("//Panel_mark" + std::to_string(i + 1)), "mark");
    };
    // Must be filled before markPage runs at the end of build, since markPage dereferences w_
    // without a check.
    w_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
        .pages = binder.ref<engine::ui::PageView>("//PageView_info"),
        .marksNormal = refsOf<engine::Node, 2>(
            [&](std::size_t i) -> engine::Node& { return mark(i).ref<engine::Node>("//Image_normal"); }),
        .marksLit = refsOf<engine::Node, 2>(
            [&](std::size_t i) -> engine::Node& { return mark(i).ref<engine::Node>("//Image_light"); }),
        .sources = binder.ref<engine::ui::ListView>("//ListView_sources"),
        .emptyHint = binder.ref<engine::Node>("//Text_empty"),
        .hint = binder.ref<engine::Node>("//Text_continue"),
    };
    const auto dismiss = [this] { GlobalFun::closeMsgBoxAni(this, w_->content); };
    binder.onClick("//Button_close", dismiss);
    binder.onClick("//Panel_bg", dismiss);
    binder.onClick("//Button_left", [this] { turnTo(page_ - 1); });
    binder.onClick("//Button_right", [this] { turnTo(page_ + 1); });
    // page_ follows the page view through this event: turnTo only asks for a scroll, and the index
    // reported here, 0 for page 1, then updates page_ and the marks.
    UIExtends::onEvent(
        w_->pages,
        [this](const UIExtends::PageEvent& event) {
            markPage(static_cast<int>(event.target->getCurrentPageIndex()) + 1);
        },
        false);
    fillPiecePage(binder);
    fillWeaponPage(binder);
    // Gives page_ and the marks a defined state; onShow replaces it with the requested page.
    markPage(kPiecePage);
}

void BaseInfoAnqiMainUI::fillPiecePage(WidgetBinder& binder) {
    // Background and frame use the quality of the composed weapon, while the piece's name below is
    // coloured by the piece's own name quality.
    const std::int64_t quality = S::getBoxEquipQualityByDefineid(target_);
    UIExtends::setImage(binder.need<engine::ui::ImageView>("//Image_bg"),
                        baseinfo::qualityBackground(quality), false);
    UIExtends::setImage(binder.need<engine::ui::ImageView>("//Image_frame"), baseinfo::qualityFrame(quality),
                        false);
    UIExtends::setImage(binder.need<engine::ui::ImageView>("//Image_icon"),
                        S::getBoxPieceIconFullPath(args_.piece), false);
    baseinfo::setQualityName(binder.need<engine::ui::Text>("//Text_pieceName"),
                             S::getBoxPieceName(args_.piece), S::getBoxPieceNameQuality(args_.piece));
    // Owned count over the count needed: 3 of 10 reads "3/10". The owned part is not capped, so 12
    // reads "12/10".
    binder.need<engine::ui::Text>("//Text_count")
        ->setString(std::to_string(S::getBoxPieceCount(args_.piece)) + "/" +
                    std::to_string(S::getBoxPieceCountNeedForCompose(args_.piece)));
    binder.need<engine::ui::Text>("//Text_des")->setString(S::getBoxPieceDescription(args_.piece));
    engine::Node* model = binder.need<engine::Node>("//Panel_sourceRow");
    // Kept as a member because reloadSources clones it for each row on every show. The copy is
    // made visible and the layout's own row hidden, so reloadSources does not have to set row
    // visibility itself.
    sourceModel_ = model->clone();
    sourceModel_->setVisible(true);
    model->setVisible(false);
}

void BaseInfoAnqiMainUI::fillWeaponPage(WidgetBinder& binder) {
    // Without a figure the panel simply stays empty and the rest of the page is still filled.
    if (engine::Armature::Ptr figure = S::createBoxEquipArmatureByDefineid(target_)) {
        binder.need<engine::Node>("//Panel_ani")->addChild(figure);
    }
    baseinfo::setQualityName(binder.need<engine::ui::Text>("//Text_weaponName"),
                             S::getBoxEquipNameByDefineid(target_), S::getBoxEquipQualityByDefineid(target_));
    binder.onClick("//Button_get", [this] { pressGet(); });

    auto* attrs = binder.need<engine::ui::ListView>("//ListView_attr");
    engine::Node* attrLine = binder.need<engine::Node>("//Panel_attrLine");
    attrLine->setVisible(false);
    const std::vector<S::AttrEntry> base = S::getBoxEquipBaseProperty(target_);
    // Two attributes share a line. With three entries, i = 0 fills left and right with entries 0
    // and 1, then i = 2 puts entry 2 on the left and hides the right label, because 2 + 1 is not
    // below 3.
    for (std::size_t i = 0; i < base.size(); i += 2) {
        engine::Node::Ptr line = attrLine->clone();
        line->setVisible(true);
        WidgetBinder part = binderFor(*line, "attribute line");
        for (std::size_t half = 0; half < 2; ++half) {
            auto* label = part.need<engine::ui::Text>(half == 0 ? "//Text_left" : "//Text_right");
            const bool used = i + half < base.size();
            label->setVisible(used);
            if (used) {
                label->setString(base[i + half].proName + ":" +
                                 std::to_string(engine::floorWhole(base[i + half].value)));
            }
        }
        attrs->pushBackCustomItem(line);
    }

    auto* skills = binder.need<engine::ui::ListView>("//ListView_skill");
    engine::Node* skillLine = binder.need<engine::Node>("//Panel_skillLine");
    skillLine->setVisible(false);
    for (const std::int64_t skill : S::getBoxEquipActivedSkillList(target_, 0)) {
        const S::SkillInfo info = S::getSkillInfoBySkillDefineid(skill);
        engine::Node::Ptr line = skillLine->clone();
        line->setVisible(true);
        WidgetBinder part = binderFor(*line, "skill line");
        UIExtends::setImage(part.need<engine::ui::ImageView>("//Image_type"),
                            baseinfo::SkillType_Image(info.skillType), false);
        // The placeholder for an empty description is also stored in skillLines_, so that list
        // matches the rows on screen one for one.
        const std::string text = info.des.empty() ? "没有配描述" : info.des;
        part.need<engine::ui::Text>("//Text_des")->setString(text);
        skillLines_.push_back(text);
        skills->pushBackCustomItem(line);
    }
}

void BaseInfoAnqiMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (!w_) {
        return;
    }
    GlobalFun::AttachMsgBoxAni(w_->content);
    // Sets page_ and the marks at once, while the scroll itself is handed to delayPerform further
    // down; the arrows therefore already count from the requested page.
    markPage(args_.page);
    GlobalFun::clickContinueAni(w_->hint);
    reloadSources();
    GlobalFun::delayPerform(
        w_->pages, [this] { UIExtends::scrollToPageEx(w_->pages, args_.page - 1, false); }, 0);
}

void BaseInfoAnqiMainUI::reloadSources() {
    // onShow can run more than once, so the old rows go first; otherwise each show would append a
    // second set.
    w_->sources->removeAllItems();
    const bool empty = sources_.empty();
    w_->sources->setVisible(!empty);
    w_->emptyHint->setVisible(empty);
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        const TransitionManager::GetWayItem& source = sources_[i];
        engine::Node::Ptr row = sourceModel_->clone();
        WidgetBinder part = binderFor(*row, "source row");
        UIExtends::setImage(part.need<engine::ui::ImageView>("//Image_icon"), source.icon, false);
        part.need<engine::ui::Text>("//Text_title")->setString(source.title);
        part.need<engine::ui::Text>("//Text_des")->setString(source.desc);
        part.need<engine::Node>("//Image_lock")->setVisible(!source.isOpen);
        // The handler captures the index, not the entry. That holds because sources_ is assigned
        // only in build and the rows keep its order.
        part.onClick("//Button_go", [this, i] { touchSource(i); })->setVisible(source.isOpen);
        // If the row is itself a widget, the whole row reacts as well. A closed source hides its
        // button but still receives this click, which touchSource then ignores.
        if (auto* widget = dynamic_cast<engine::ui::Widget*>(row.get())) {
            UIExtends::onClicked(widget, [this, i](engine::ui::Widget*) { touchSource(i); });
        }
        w_->sources->pushBackCustomItem(row);
    }
}

void BaseInfoAnqiMainUI::touchSource(std::size_t index) {
    if (index >= sources_.size() || !sources_[index].isOpen) {
        return;
    }
    // Copied so that the deferred lambda carries its own jump arguments instead of a reference
    // into sources_.
    const std::vector<std::int64_t> jump = sources_[index].args;
    GlobalFun::delayPerform(
        w_->pages,
        [this, jump] {
            GlobalFun::closePopView();
            TransitionManager::jumpToUI(jump);
            close();
        },
        0);
}

void BaseInfoAnqiMainUI::pressGet() {
    // Only the presence of a source counts here, not whether one is open. With none, a tip appears
    // and the window stays; otherwise it closes before the shop opens, and the last call uses no
    // member.
    if (sources_.empty()) {
        GlobalFun::showErroTips(GlobalFun::getConsStr(kTextNoSource));
        return;
    }
    GlobalFun::closePopView();
    close();
    GlobalFun::OpenShopScore(static_cast<int>(Enum_Shop::anqi));
}

void BaseInfoAnqiMainUI::turnTo(int page) {
    // The arrows pass page_ - 1 and page_ + 1 unchecked, so 0 from the first page and 3 from the
    // last end here.
    if (page < kPiecePage || page > kWeaponPage || !w_) {
        return;
    }
    UIExtends::scrollToPageEx(w_->pages, page - 1, true);
}

void BaseInfoAnqiMainUI::markPage(int page) {
    page_ = page;
    for (std::size_t i = 0; i < 2; ++i) {
        // For page 2, index 0 shows its normal image and index 1 its lit one. A page outside 1 and
        // 2 would light neither.
        const bool lit = static_cast<int>(i) + 1 == page;
        w_->marksLit[i]->setVisible(lit);
        w_->marksNormal[i]->setVisible(!lit);
    }
}

bool BaseInfoAnqiMainUI::isMarkLit(int page) const {
    // The range test comes first so that page - 1 is a valid array index, and the w_ test makes
    // the answer false before build has succeeded.
    return page >= 1 && page <= 2 && w_.has_value() &&
           w_->marksLit[static_cast<std::size_t>(page - 1)]->isVisible();
}
