#include "app/ui/MainModule/RoleInfoUI.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/TimerMgr.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/global/helper/TopStatus.h"
#include "app/global/helper/standins/BadgeData.h"
#include "app/global/helper/standins/DesignationData.h"
#include "app/global/helper/standins/FormationStore.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/config/AvatarTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ShopTables.h"
#include "app/public/config/TextTable.h"
#include "app/scene/GameScene.h"
#include "app/ui/LoginModule/PlayerData.h"
#include "app/ui/MainModule/AvatarFrames.h"
#include "app/ui/UIFactory.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "config/Config.h"

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/ui/LayoutLoader.h"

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
constexpr double kOpenSeconds = 0.3;
constexpr float kBadgeRowHeight = 140;
constexpr float kBadgeListMargin = 20;
constexpr float kBadgeRowX = 268;
constexpr const char* kSvipImage = "text/txt-common/SVIP.png";

template <class T>
T* widget(const engine::Node* root, std::string_view name) {
    return GlobalFun::findUIObject<T>(root, std::string("//") + std::string(name));
}

std::string whole(double value) {
    return std::to_string(static_cast<std::int64_t>(std::floor(value)));
}

void setText(Text* label, const std::string& text) {
    if (label != nullptr) {
        label->setString(text);
    }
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
    if (const std::int64_t id = DesignationData::get().getCurTitleID(); id != 0) {
        if (const auto row = DesignationData::get().getDataWithDefineid(id)) {
            titleId_ = id;
            titleIcon_ = row->Icon;
        }
    }
    registEvent(EVT::OPEN_ROLEINFO, [this](const EventArgs&) { refresh(); });
    registEvent(EVT::CAHNGE_HUI_ZHANG_EVENT, [this](const EventArgs& event) { onBadgeChanged(event); });
    registEvent(EVT::REFRESH_HUIZHANG_OPERATE, [this](const EventArgs&) { buildBadgeRows(); });
}

void RoleInfoUI::build() {
    root_ = GlobalFun::loadUI(kLayout);
    if (!root_) {
        return;
    }
    addCCNode(root_);
    const engine::Node* root = root_.get();
    panel_ = widget<engine::Node>(root, "Panel_20");
    level_ = widget<Text>(root, "Label_Lv");
    name_ = widget<Text>(root, "Label_Name");
    expBar_ = widget<engine::ui::LoadingBar>(root, "LoadingBar_Exp");
    expValue_ = widget<Text>(root, "Label_ExpValue");
    vipDigits_ = widget<engine::ui::TextAtlas>(root, "LabelAtlas_VIP");
    vipImage_ = widget<ImageView>(root, "ImageView_1504");
    if (vipImage_ != nullptr) {
        vipImageFile_ = vipImage_->getRenderFile();
    }
    const char* moneyLabels[] = {"Label_FightValue",    "Label_SilverValue", "Label_GoldValue",
                                 "Label_liquanValue",   "Label_FriendValue", "Label_corpContriValue",
                                 "Label_PrestigeValue", "Label_MedalValue",  "Label_JingPoValue",
                                 "Label_TowerValue"};
    for (std::size_t i = 0; i < money_.size(); ++i) {
        money_[i] = widget<Text>(root, moneyLabels[i]);
    }
    const char* counterNames[] = {"TiLi", "JingLi", "ChuZheng"};
    for (std::size_t i = 0; i < counters_.size(); ++i) {
        const std::string base = std::string("Label_") + counterNames[i];
        Counter& counter = counters_[i];
        counter.value = widget<Text>(root, base + "Pro");
        counter.next = widget<Text>(root, base + "RestoreTime");
        counter.full = widget<Text>(root, base + "RestoreAllTime");
        if (counter.full != nullptr) {
            counter.fullColour = counter.full->getTextColor();
        }
    }
    head_ = widget<ImageView>(root, "ImageView_Head");
    headButton_ = widget<Button>(root, "Button_knight");
    frame_ = widget<ImageView>(root, "Image_headbg");
    badge_ = widget<ImageView>(root, "Image_huizhang");
    title_ = widget<Button>(root, "Button_designation");
    badgeList_ = widget<ImageView>(root, "ImageView_hui");
    if (engine::Node* row = widget<engine::Node>(root, "Panel_item2")) {
        badgeTemplate_ = row->clone();
        row->setVisible(false);
    }

    GlobalFun::BindClickEvent(root, "//Button_Comfirm", [this] { onCloseButton(); });
    GlobalFun::BindClickEvent(root, "//Button_modifName", [this] {
        showUI(eUI::UI_RoleChangeNameUI);
        close();
    });
    GlobalFun::BindClickEvent(root, "//Button_knight", [this] {
        showUI(eUI::UI_SELECT_HEAD_TIP);
        close();
    });
    GlobalFun::BindClickEvent(root, "//Button_designation", [this] {
        if (titleId_) {
            showUI(eUI::UI_DesignationInfo, *titleId_, true);
        }
    });
    buildBadgeRows();
}

void RoleInfoUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    EventManager::sendEvent(EVT::BRRRAGE_CONTROL, false);
    if (panel_ != nullptr) {
        const float middle = engine::Director::get().visibleHeight() / 2;
        panel_->stopAllActions();
        panel_->setPositionY(middle + panel_->getContentSize().height);
        panel_->runAction(engine::MoveTo::create(kOpenSeconds, {panel_->getPositionX(), middle}));
    }
    if (title_ != nullptr) {
        title_->setVisible(titleId_.has_value());
        if (titleId_) {
            title_->loadTextureNormal(titleIcon_);
            title_->ignoreContentAdaptWithSize(true);
        }
    }
    showWornBadge(BadgeData::get().getActiveBadge());
}

void RoleInfoUI::teardown() {
    stopTimers();
}

void RoleInfoUI::onCloseButton() {
    stopTimers();
    close();
    EventManager::sendEvent(EVT::BRRRAGE_CONTROL, true);
}

void RoleInfoUI::refresh() {
    if (!root_) {
        return;
    }
    const PlayerData& player = PlayerData::get();
    const bag::HeroPtr hero = getMainPartner();
    setText(level_, gamedata::getConsStr(kLevelText, {player.getLevel()}));
    if (name_ != nullptr) {
        name_->setString(player.getName());
        const std::int64_t quality = hero ? bag::colorOf(*hero) : 0;
        if (quality >= 1 && quality <= GlobaVar::kQualityCount) {
            const Color3B colour = GlobaVar::COLOR_ARRAY[static_cast<std::size_t>(quality - 1)];
            name_->setTextColor({colour.r, colour.g, colour.b, 255});
        }
    }
    // The experience stays as it was while no main hero is known.
    if (const std::optional<double> need = GlobalFun::nextLevelExp()) {
        const auto experience = static_cast<std::int64_t>(std::floor(player.getExp()));
        if (expBar_ != nullptr) {
            expBar_->setPercent(GlobalFun::experiencePercent(static_cast<double>(experience)).value_or(0));
        }
        setText(expValue_, textFormat(experience, static_cast<std::int64_t>(*need)));
    }
    if (hero && headButton_ != nullptr) {
        const std::int64_t quality = bag::colorOf(*hero);
        if (quality >= 1 && quality <= GlobaVar::kQualityCount) {
            headButton_->loadTextureNormal(
                std::string(GlobaVar::hero_color[static_cast<std::size_t>(quality - 1)]));
        }
    }

    if (vipDigits_ != nullptr) {
        if (engine::Node* group = vipDigits_->getParent()) {
            group->setVisible(!Config::get().IOSTISHEN);
        }
        const std::int64_t vip = player.getVipLevel();
        const bool special = vip > gamedata::VIPGMFIRST;
        vipDigits_->setString(std::to_string(special ? vip - gamedata::VIPGMFIRST : vip));
        if (vipImage_ != nullptr) {
            vipImage_->loadTexture(special ? std::string(kSvipImage) : vipImageFile_);
        }
    }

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
    for (std::size_t i = 0; i < money_.size(); ++i) {
        // Power and the three main currencies in ten-thousands, the rest as whole numbers.
        setText(money_[i], i < 4 ? GlobalFun::GetWan(std::floor(values[i])) : whole(values[i]));
    }

    fillCounter(0, player.staminaKind());
    fillCounter(1, player.energyKind());
    fillCounter(2, player.warTokenKind());

    if (head_ != nullptr) {
        if (const auto face = AvatarFrames::shownFace()) {
            head_->loadTexture(GlobalFun::getKnightIcon(std::to_string(*face)));
        }
    }
    if (frame_ != nullptr) {
        const std::int64_t frame = player.getAvatarbox();
        frame_->setVisible(frame > 0);
        if (frame > 0) {
            frame_->loadTexture(AvatarFrames::frameImage(frame));
        }
    }
}

void RoleInfoUI::fillCounter(std::size_t index, std::optional<std::int64_t> kind) {
    Counter& counter = counters_[index];
    TimerMgr::KillTimerMgr(counter.timer);
    counter.timer = 0;
    const PlayerData& player = PlayerData::get();
    if (!kind) {
        engine::log::error("player card: counter {} has no config row", index + 1);
        return;
    }
    const AutoIncRecord* record = player.getAutoIncInfo(*kind);
    setText(counter.value,
            textFormat(record != nullptr ? record->curcount : 0, player.getAutoIncAtrMaxLimit(*kind)));
    const auto [full, when] = player.getAutoIncValueTimeStr(*kind);
    if (counter.full != nullptr) {
        counter.full->setString(when);
        counter.full->setTextColor(full ? kFullColour : counter.fullColour);
    }
    const std::int64_t seconds = record != nullptr ? player.GetNextTime(*kind) : 0;
    setText(counter.next, GlobalFun::formatTime(seconds));
    if (seconds <= 0) {
        return;
    }
    auto timer = TimerData::create();
    timer->elapse = static_cast<double>(seconds);
    if (counter.next != nullptr) {
        timer->ctrl =
            [label = std::weak_ptr<engine::Node>(counter.next->weak_from_this())](const std::string& text) {
                if (auto node = label.lock()) {
                    static_cast<Text*>(node.get())->setString(text);
                }
            };
    }
    timer->TimerMgrFunc = [self = std::weak_ptr<GameUI>(weak_from_this()), index](int, const std::any&) {
        const auto window = std::static_pointer_cast<RoleInfoUI>(self.lock());
        if (window == nullptr || window->status == eUIStatus::UIS_Unload) {
            return;
        }
        // The timer is dropped after this call: forget its handle before the refresh arms the new ones.
        window->counters_[index].timer = 0;
        window->refresh();
    };
    counter.timer = TimerMgr::SetTimer(timer);
}

void RoleInfoUI::stopTimers() {
    for (Counter& counter : counters_) {
        TimerMgr::KillTimerMgr(counter.timer);
        counter.timer = 0;
    }
}

void RoleInfoUI::buildBadgeRows() {
    for (const engine::Node::Ptr& row : badgeRows_) {
        row->removeFromParent();
    }
    badgeRows_.clear();
    if (badgeList_ == nullptr || badgeTemplate_ == nullptr) {
        return;
    }
    std::vector<const gamedata::BadgeRow*> rows;
    try {
        for (const auto& [key, row] : gamedata::GameDataLoader::get().table<gamedata::BadgeRow>().rows()) {
            rows.push_back(row.get());
        }
    } catch (const std::exception& error) {
        engine::log::error("player card: {}", error.what());
    }
    const float height = kBadgeRowHeight * static_cast<float>(rows.size()) + kBadgeListMargin;
    badgeList_->setContentSize({badgeList_->getContentSize().width, height});
    badgeList_->setVisible(!rows.empty());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const gamedata::BadgeRow& row = *rows[i];
        engine::Node::Ptr cell = badgeTemplate_->clone();
        cell->setVisible(true);
        cell->setPosition(kBadgeRowX, height - kBadgeRowHeight * static_cast<float>(i + 1));
        badgeList_->addChild(cell);
        badgeRows_.push_back(cell);
        if (auto* picture = widget<ImageView>(cell.get(), "Image_title")) {
            UIExtends::setImage(picture, gamedata::badgeListIcon(row));
        }
        setText(widget<Text>(cell.get(), "Text_name"), row.name);
        setText(widget<Text>(cell.get(), "Text_desc"), row.Describe);
        if (auto* already = widget<engine::Node>(cell.get(), "Image_already")) {
            already->setVisible(false);
        }
        auto* go = widget<Button>(cell.get(), "Button_goto");
        auto* wear = widget<Button>(cell.get(), "Button_dress");
        const auto owned = BadgeData::get().getOneBadgeData(row.defineid);
        const bool worn = owned && owned->bEquip == 1;
        if (go != nullptr) {
            go->setVisible(!owned);
        }
        if (wear != nullptr) {
            wear->setVisible(owned.has_value());
            if (auto* takeOff = widget<engine::Node>(wear, "Text_62")) {
                takeOff->setVisible(worn);
            }
            if (auto* putOn = widget<engine::Node>(wear, "Text_63")) {
                putOn->setVisible(!worn);
            }
        }
        const auto badgeId = static_cast<std::uint32_t>(row.defineid);
        if (owned && wear != nullptr) {
            const std::uint32_t operation = worn ? BadgeData::OP_DROP : BadgeData::OP_USE;
            GlobalFun::BindClickEventWithCtrl(
                wear, [operation, badgeId] { BadgeData::send_C2S_BadgeOperate(operation, badgeId); });
        } else if (go != nullptr) {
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
    if (badge_ == nullptr) {
        return;
    }
    const gamedata::BadgeRow* row = badgeId ? BadgeData::get().getBaseBadgeData(*badgeId) : nullptr;
    badge_->setVisible(row != nullptr);
    if (row != nullptr) {
        badge_->loadTexture(gamedata::badgeWornIcon(*row));
    }
}

void RoleInfoUI::onBadgeChanged(const EventArgs& args) {
    if (badge_ == nullptr) {
        return;
    }
    // The badge row now worn, or nothing when the badge came off.
    if (!args.has(0)) {
        badge_->setVisible(false);
        return;
    }
    const std::any& value = args.raw(0);
    const gamedata::BadgeRow* row = nullptr;
    if (const auto* pointer = std::any_cast<const gamedata::BadgeRow*>(&value)) {
        row = *pointer;
    } else if (const auto* copy = std::any_cast<gamedata::BadgeRow>(&value)) {
        row = copy;
    }
    badge_->setVisible(row != nullptr);
    if (row != nullptr) {
        badge_->loadTexture(gamedata::badgeWornIcon(*row));
    }
}
