#include "app/ui/MainModule/RoleInfoUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/TimerMgr.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/config/AvatarTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ShopTables.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/AvatarFrames.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/designation/Designation.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/TopStatus.h"
#include "config/Config.h"

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"

#include <charconv>
#include <cmath>
#include <exception>

HG_REGISTER_WINDOW(RoleInfoUI);

namespace {

using engine::ui::Button;
using engine::ui::ImageView;
using engine::ui::Text;

constexpr int kLevelText = 110211;
constexpr engine::Color4B kFullColour{0, 145, 0, 255};
using AvatarFrames::kOpenSeconds;
constexpr float kBadgeRowHeight = 140;
constexpr float kBadgeListMargin = 20;
constexpr float kBadgeRowX = 268;
constexpr const char* kSvipImage = "text/txt-common/SVIP.png";

std::string whole(double value) {
    return std::to_string(engine::floorWhole(value));
}

std::string textFormat(std::int64_t a, std::int64_t b) {
    return std::to_string(a) + "/" + std::to_string(b);
}

// The get-way id a badge row names; nothing for an empty or broken cell.
std::optional<std::int64_t> getWayOf(const std::string& cell) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (error != std::errc() || end != cell.data() + cell.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

RoleInfoUI::RoleInfoUI() = default;
RoleInfoUI::~RoleInfoUI() = default;

void RoleInfoUI::init(const UIArgs& args) {
    GameUI::init(args);
    if (const std::int64_t id = designation::wornTitleId(); id != 0) {
        if (const auto row = designation::titleRow(id)) {
            titleId_ = id;
            titleIcon_ = row->Icon;
        }
    }
    registEvent(EVT::OPEN_ROLEINFO, [this](const EventArgs&) { refresh(); });
    registEvent([this](const evt::CAHNGE_HUI_ZHANG_EVENT& change) { onBadgeChanged(change); });
    registEvent(EVT::REFRESH_HUIZHANG_OPERATE, [this](const EventArgs&) { buildBadgeRows(); });
}

void RoleInfoUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    auto* vipDigits = binder.need<engine::ui::TextAtlas>("//LabelAtlas_VIP");
    const char* moneyLabels[] = {"Label_FightValue",    "Label_SilverValue", "Label_GoldValue",
                                 "Label_liquanValue",   "Label_FriendValue", "Label_corpContriValue",
                                 "Label_PrestigeValue", "Label_MedalValue",  "Label_JingPoValue",
                                 "Label_TowerValue"};
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Panel_20"),
        .level = binder.ref<Text>("//Label_Lv"),
        .name = binder.ref<Text>("//Label_Name"),
        .expBar = binder.ref<engine::ui::LoadingBar>("//LoadingBar_Exp"),
        .expValue = binder.ref<Text>("//Label_ExpValue"),
        .vipDigits = *vipDigits,
        .vipGroup = binder.ref<engine::Node>("//Panel_vip"),
        .vipImage = binder.ref<ImageView>("//ImageView_1504"),
        .money = refsOf<engine::ui::Text, 10>([&](std::size_t i) -> engine::ui::Text& {
            return binder.ref<Text>(std::string("//") + moneyLabels[i]);
        }),
        .counters = partsOf<Counter, 3>([&](std::size_t i) {
            static constexpr const char* kCounterNames[] = {"TiLi", "JingLi", "ChuZheng"};
            const std::string base = std::string("//Label_") + kCounterNames[i];
            auto& full = binder.ref<Text>(base + "RestoreAllTime");
            return Counter{
                .value = binder.ref<Text>(base + "Pro"),
                .next = binder.ref<Text>(base + "RestoreTime"),
                .full = full,
                .fullColour = full.getTextColor(),
            };
        }),
        .head = binder.ref<ImageView>("//ImageView_Head"),
        .headButton = binder.ref<Button>("//Button_knight"),
        .frame = binder.ref<ImageView>("//Image_headbg"),
        .badge = binder.ref<ImageView>("//Image_huizhang"),
        .title = binder.ref<Button>("//Button_designation"),
        .badgeList = binder.ref<ImageView>("//ImageView_hui"),
    };
    vipImageFile_ = widgets_->vipImage->getRenderFile();
    engine::Node* row = binder.need<engine::Node>("//Panel_item2");
    badgeTemplate_ = row->clone();
    row->setVisible(false);

    binder.onClick("//Button_Comfirm", [this] { onCloseButton(); });
    binder.onClick("//Button_modifName", [this] {
        showUI(eUI::UI_RoleChangeNameUI);
        close();
    });
    binder.onClick("//Button_knight", [this] {
        showUI(eUI::UI_SELECT_HEAD_TIP);
        close();
    });
    binder.onClick("//Button_designation", [this] {
        if (titleId_) {
            showUI(eUI::UI_DesignationInfo, designation::InfoArgs{*titleId_, true});
        }
    });
    buildBadgeRows();
}
void RoleInfoUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    EventManager::sendEvent(evt::BRRRAGE_CONTROL{false});
    engine::Node* panel = widgets_->panel;
    const float middle = engine::Director::get().visibleHeight() / 2;
    panel->stopAllActions();
    panel->setPositionY(middle + panel->getContentSize().height);
    panel->runAction(engine::MoveTo::create(kOpenSeconds, {panel->getPositionX(), middle}));
    widgets_->title->setVisible(titleId_.has_value());
    if (titleId_) {
        widgets_->title->loadTextureNormal(titleIcon_);
        widgets_->title->ignoreContentAdaptWithSize(true);
    }
    showWornBadge(designation::wornBadge());
}

void RoleInfoUI::teardown() {
    stopTimers();
}

void RoleInfoUI::onCloseButton() {
    stopTimers();
    close();
    EventManager::sendEvent(evt::BRRRAGE_CONTROL{true});
}

void RoleInfoUI::refresh() {
    const PlayerData& player = PlayerData::get();
    const bag::HeroPtr hero = BagServices::mainHero();
    widgets_->level->setString(gamedata::getConsStr(kLevelText, {player.getLevel()}));
    widgets_->name->setString(player.getName());
    const std::int64_t nameQuality = hero ? bag::colorOf(*hero) : 0;
    if (nameQuality >= 1 && nameQuality <= GlobaVar::kQualityCount) {
        const Color3B colour = GlobaVar::COLOR_ARRAY[static_cast<std::size_t>(nameQuality - 1)];
        widgets_->name->setTextColor({colour.r, colour.g, colour.b, 255});
    }
    // The experience stays as it was while no main hero is known.
    if (const std::optional<double> need = GlobalFun::nextLevelExp()) {
        const auto experience = engine::floorWhole(player.getExp());
        widgets_->expBar->setPercent(
            GlobalFun::experiencePercent(static_cast<double>(experience)).value_or(0));
        widgets_->expValue->setString(textFormat(experience, static_cast<std::int64_t>(*need)));
    }
    if (hero) {
        const std::int64_t quality = bag::colorOf(*hero);
        if (quality >= 1 && quality <= GlobaVar::kQualityCount) {
            widgets_->headButton->loadTextureNormal(
                std::string(GlobaVar::hero_color[static_cast<std::size_t>(quality - 1)]));
        }
    }

    widgets_->vipGroup->setVisible(!Config::get().IOSTISHEN);
    const std::int64_t vip = player.getVipLevel();
    const bool special = vip > gamedata::VIPGMFIRST;
    widgets_->vipDigits->setString(std::to_string(special ? vip - gamedata::VIPGMFIRST : vip));
    widgets_->vipImage->loadTexture(special ? std::string(kSvipImage) : vipImageFile_);

    const double values[] = {static_cast<double>(FormationRuntimeMgr::get().getZDL()),
                             player.getBind(),
                             player.getUnbind(),
                             player.getNewUnBind(),
                             player.getSH(),
                             player.getJTGX(),
                             player.getSW(),
                             player.getZG(),
                             player.getJH(),
                             player.getWM()};
    for (std::size_t i = 0; i < widgets_->money.size(); ++i) {
        // Power and the three main currencies in ten-thousands, the rest as whole numbers.
        widgets_->money[i]->setString(i < 4 ? GlobalFun::GetWan(std::floor(values[i])) : whole(values[i]));
    }

    fillCounter(0, player.staminaKind());
    fillCounter(1, player.energyKind());
    fillCounter(2, player.warTokenKind());

    if (const auto face = AvatarFrames::shownFace()) {
        widgets_->head->loadTexture(GlobalFun::getKnightIcon(std::to_string(*face)));
    }
    const std::int64_t frame = player.getAvatarbox();
    widgets_->frame->setVisible(frame > 0);
    if (frame > 0) {
        widgets_->frame->loadTexture(AvatarFrames::frameImage(frame));
    }
}

void RoleInfoUI::fillCounter(std::size_t index, std::optional<std::int64_t> kind) {
    const Counter& counter = widgets_->counters[index];
    TimerMgr::KillTimerMgr(timers_[index]);
    timers_[index] = 0;
    const PlayerData& player = PlayerData::get();
    if (!kind) {
        engine::log::error("player card: counter {} has no config row", index + 1);
        return;
    }
    const AutoIncRecord* record = player.getAutoIncInfo(*kind);
    counter.value->setString(
        textFormat(record != nullptr ? record->curcount : 0, player.getAutoIncAtrMaxLimit(*kind)));
    const auto [full, when] = player.getAutoIncValueTimeStr(*kind);
    counter.full->setString(when);
    counter.full->setTextColor(full ? kFullColour : counter.fullColour);
    const std::int64_t seconds = record != nullptr ? player.GetNextTime(*kind) : 0;
    counter.next->setString(GlobalFun::formatTime(seconds));
    if (seconds <= 0) {
        return;
    }
    auto timer = TimerData::create();
    timer->elapse = static_cast<double>(seconds);
    timer->ctrl = [label =
                       std::weak_ptr<engine::Node>(counter.next->weak_from_this())](const std::string& text) {
        if (auto node = label.lock()) {
            static_cast<Text*>(node.get())->setString(text);
        }
    };
    timer->TimerMgrFunc = [self = std::weak_ptr<GameUI>(weak_from_this()), index](int) {
        const auto window = std::static_pointer_cast<RoleInfoUI>(self.lock());
        if (window == nullptr || window->status == eUIStatus::UIS_Unload) {
            return;
        }
        // The timer is dropped after this call: forget its handle before the refresh arms the new ones.
        window->timers_[index] = 0;
        window->refresh();
    };
    timers_[index] = TimerMgr::SetTimer(timer);
}

void RoleInfoUI::stopTimers() {
    for (int& timer : timers_) {
        TimerMgr::KillTimerMgr(timer);
        timer = 0;
    }
}

void RoleInfoUI::buildBadgeRows() {
    for (const engine::Node::Ptr& row : badgeRows_) {
        row->removeFromParent();
    }
    badgeRows_.clear();
    if (badgeTemplate_ == nullptr) {
        return;
    }
    engine::ui::ImageView* badgeList = widgets_->badgeList;
    std::vector<const gamedata::BadgeRow*> rows;
    try {
        for (const auto& [key, row] : gamedata::GameDataLoader::get().table<gamedata::BadgeRow>().rows()) {
            rows.push_back(row.get());
        }
    } catch (const std::exception& error) {
        engine::log::error("player card: {}", error.what());
    }
    const float height = kBadgeRowHeight * static_cast<float>(rows.size()) + kBadgeListMargin;
    badgeList->setContentSize({badgeList->getContentSize().width, height});
    badgeList->setVisible(!rows.empty());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const gamedata::BadgeRow& row = *rows[i];
        engine::Node::Ptr cell = badgeTemplate_->clone();
        cell->setVisible(true);
        cell->setPosition(kBadgeRowX, height - kBadgeRowHeight * static_cast<float>(i + 1));
        badgeList->addChild(cell);
        badgeRows_.push_back(cell);
        WidgetBinder binder = binderFor(*cell, std::string(kLayout) + " badge row");
        UIExtends::setImage(binder.need<ImageView>("//Image_title"), gamedata::badgeListIcon(row));
        binder.need<Text>("//Text_name")->setString(row.name);
        binder.need<Text>("//Text_desc")->setString(row.Describe);
        binder.need<engine::Node>("//Image_already")->setVisible(false);
        auto* go = binder.need<Button>("//Button_goto");
        auto* wear = binder.need<Button>("//Button_dress");
        const auto owned = designation::ownedBadge(row.defineid);
        const bool worn = owned && owned->bEquip == 1;
        go->setVisible(!owned);
        wear->setVisible(owned.has_value());
        binder.need<engine::Node>("//Button_dress//Text_62")->setVisible(worn);
        binder.need<engine::Node>("//Button_dress//Text_63")->setVisible(!worn);
        const auto badgeId = static_cast<std::uint32_t>(row.defineid);
        if (owned) {
            const std::uint32_t operation = worn ? designation::kBadgeDrop : designation::kBadgeUse;
            GlobalFun::BindClickEventWithCtrl(
                wear, [operation, badgeId] { designation::sendBadgeOperate(operation, badgeId); });
        } else {
            const std::optional<std::int64_t> getWay = getWayOf(row.JumpTo);
            GlobalFun::BindClickEventWithCtrl(go, [this, getWay] {
                GlobalFun::closePopView();
                close();
                if (getWay) {
                    TransitionManager::jumpToUI(*getWay);
                }
            });
        }
    }
}

void RoleInfoUI::showWornBadge(const std::optional<std::int64_t>& badgeId) {
    const gamedata::BadgeRow* row = badgeId ? designation::badgeRow(*badgeId) : nullptr;
    widgets_->badge->setVisible(row != nullptr);
    if (row != nullptr) {
        widgets_->badge->loadTexture(gamedata::badgeWornIcon(*row));
    }
}

void RoleInfoUI::onBadgeChanged(const evt::CAHNGE_HUI_ZHANG_EVENT& change) {
    // The badge row now worn, or nothing when the badge came off.
    widgets_->badge->setVisible(change.row.has_value());
    if (change.row) {
        widgets_->badge->loadTexture(gamedata::badgeWornIcon(*change.row));
    }
}
