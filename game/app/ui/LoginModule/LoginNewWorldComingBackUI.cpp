/*
 * Builds two account-migration windows from one set of helpers: one takes the two codes and sends
 * them for binding, the other shows the codes that arrived in a server message. Both show a
 * notice, a figure and a reward list, but the first takes its rewards from the config table and
 * the second from the message. Verification ends outside this code path: the waiting panel goes up
 * after sending and comes down through hideWaitingPanel, called by the reply handler or by a
 * timer. The summoning window needs init before build, because build reads the message and address
 * that init stores.
 */
#include "app/ui/LoginModule/LoginNewWorldComingBackUI.h"

#include "app/Game.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/network/LoginMgr.h"
#include "app/public/LoginPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/LoginModule/LoginMsg.h"
#include "app/ui/LoginModule/LoginSettings.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "config/Config.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(LoginNewWorldComingBackUI);
HG_REGISTER_WINDOW(LoginNewWorldSummoningUI);

namespace {

// Adjacent literals join into one string, so the source line breaks do not show on screen. The
// text tells the player that a binding is final and that the new account must have no role on the
// same server as the old one.
constexpr const char* kComingBackNotice =
    "    "
    "亲爱的Vashtor，欢迎您的到来，新世界的大门已经开启，在上方验证两组重生秘纹后，原Vashtor的角色数据将自动恢"
    "复"
    "并绑定到当前账号上（绑定后将不能再次绑定到别的账号上），选择您之前的服务器区组就可正常游戏了。（新账号不"
    "能和原"
    "有账号有同服角色，请仔细保管好账号信息，包括您的账号、密码、以及角色名和服务器，成功绑定的玩家进入游戏可"
    "在领奖"
    "中心领取丰厚奖励）";
// Only the \n makes a new paragraph. The text asks the player to keep a screenshot of the two
// codes and to enter them in the newly downloaded client.
constexpr const char* kSummoningNotice =
    "    "
    "亲爱的Vashtor，因现有客户端无法继续充值，为了确保诸位喜欢Vashtor的玩家能继续游戏，现诚邀您下载新的客户端"
    "继续"
    "畅玩！\n    "
    "请牢记本界面中的两组重生秘纹（友情提示：截图或截屏保留），用于找回您的游戏数据，请各位Vashtor点击下方"
    "的【点击下载】进行新客户端的下载，下载安装后，进入游戏点击【找回数据】输入秘纹进行绑定，绑定成功后可继承"
    "原有账号"
    "的数据，并且将获得幸运红包、百万银币等丰厚奖励。";

// What both windows share: the figure, the blinking hint, the notice and the wide-screen scale.
void setUpCommon(WidgetBinder& binder, int heroPicture, float scale, const std::string& notice) {
    auto* figure = binder.need<engine::ui::ImageView>("//Image_role");
    figure->loadTexture("battle/hero/" + std::to_string(heroPicture) + ".png");
    figure->setScale(scale);
    GlobalFun::BlinkAni(binder.need<engine::Node>("//Text_dianjiguanbi"), 1);
    auto* list = binder.need<engine::ui::ListView>("//ListView_For_MsgTextToPlayer");
    auto label = engine::ui::Text::create(notice, "", 22);
    // The label is fitted to the list's width before it is pushed, so the long notice wraps and
    // the list scrolls over its full height.
    GlobalFun::FitLabelHeight(label.get(), notice, list->getContentSize().width);
    list->pushBackCustomItem(label);
    if (GlobalFun::isWideScene()) {
        binder.need<engine::Node>("//Panel_root")->setScale(0.9f);
    }
}

void fillRewards(GameUI& window, WidgetBinder& binder, const std::vector<MigrationReward>& rewards,
                 bool tapForInfo) {
    auto* model = binder.need<engine::Node>("//Panel_AwardIcon_Model");
    // The template is hidden only after the cells are cloned from it; fillRewardList makes each
    // clone visible itself, so the order does not affect the cells.
    fillRewardList(window, *binder.need<engine::ui::ListView>("//ListView_ForRewardIcon"), *model, rewards,
                   tapForInfo);
    model->setVisible(false);
}

}  // namespace

// Reads what it can and never fails for a missing part: without an awards array the list stays
// empty, without a benifit_desc object the title stays empty. The misspelt key is the table's own
// and must match it.
LoginNewWorldRow loginNewWorldRow() {
    LoginNewWorldRow row;
    const gamedata::Json* raw = nullptr;
    try {
        raw = gamedata::GameDataLoader::get().getConfigByID("loginNewWorld", 1);
    } catch (const engine::ScriptError& error) {
        engine::log::error("account migration: the table loginNewWorld cannot be read: {}", error.what());
        return row;
    }
    if (raw == nullptr || !raw->is_object()) {
        engine::log::error("account migration: loginNewWorld has no row 1");
        return row;
    }
    if (raw->contains("awards") && (*raw)["awards"].is_array()) {
        for (const auto& award : (*raw)["awards"]) {
            if (award.is_object()) {
                // A member missing from an award reads as 0; entries that are not objects are
                // skipped.
                row.awards.push_back(MigrationReward{award.value("type", std::int64_t{0}),
                                                     award.value("defineid", std::int64_t{0}),
                                                     award.value("count", std::int64_t{0})});
            }
        }
    }
    if (raw->contains("benifit_desc") && (*raw)["benifit_desc"].is_object()) {
        row.title = (*raw)["benifit_desc"].value("title", "");
    }
    return row;
}

// Clears the list first, so a second call replaces the cells instead of adding to them. The number
// of cells comes from shownRows, not straight from the size of the rewards.
void fillRewardList(GameUI& window, engine::ui::ListView& list, const engine::Node& cellTemplate,
                    const std::vector<MigrationReward>& rewards, bool tapForInfo) {
    list.removeAllItems();
    const std::size_t rows = engine::ui::ListView::shownRows(rewards.size(), "migration rewards");
    for (std::size_t i = 0; i < rows; ++i) {
        const MigrationReward& reward = rewards[i];
        auto cell = cellTemplate.clone();
        cell->setVisible(true);
        const GlobalFun::ShowInfo shown = GlobalFun::getRewardUiInfo(reward.type, reward.defineid);
        // The binder is rooted at the clone, so the same widget paths resolve inside this cell and
        // not in the template or a sibling.
        WidgetBinder binder(window, *cell, "migration reward cell");
        binder.need<engine::ui::ImageView>("//Image_icon")->loadTexture(shown.icon);
        binder.need<engine::ui::ImageView>("//Image_di")
            ->loadTexture(GlobalFun::getQuilityBorder(shown.color));
        binder.need<engine::ui::ImageView>("//Image_frame")
            ->loadTexture(GlobalFun::getQuilityBorder(shown.color));
        auto* count = binder.need<engine::ui::Text>("//Text_Count");
        count->setString(GlobalFun::numberChange(static_cast<double>(reward.count)));
        count->enableOutline({0, 0, 0, 255}, 2);
        // The template is handled as a plain Node, while touch belongs to Widget, hence the cast;
        // a cell that is no Widget is still shown but does not react to taps.
        if (auto* widget = dynamic_cast<engine::ui::Widget*>(cell.get()); widget && tapForInfo) {
            widget->setTouchEnabled(true);
            // The reward is captured by value because the caller's vector can be gone by the time
            // of a tap: the summoning window fills it as a local of build. Note the argument
            // order, defineid before type here but type before defineid in getRewardUiInfo.
            widget->addClickEventListener([reward](engine::ui::Widget*) {
                const auto [defineid, showType] =
                    GlobalFun::rewardType2ItemShowType(reward.defineid, reward.type);
                GlobalFun::showInfo(defineid, showType);
            });
        }
        list.pushBackCustomItem(cell);
    }
}

void LoginNewWorldComingBackUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // widgets_ must be filled before hideWaitingPanel runs at the end of build, since that call
    // dereferences it. The layout's text fields are swapped for edit boxes, and onVerify reads
    // those.
    widgets_ = Widgets{
        .code1 = *GlobalFun::replaceTextField(binder.need<engine::ui::TextField>("//TextField_in_1")),
        .code2 = *GlobalFun::replaceTextField(binder.need<engine::ui::TextField>("//TextField_in_2")),
        .waitingPanel = binder.ref<engine::Node>("//Panel_WaitingTip"),
    };
    binder.onClick("//Panel_4", [this] { close(); });
    binder.onClick("//Panel_root", [this] { close(); });
    binder.onClick("//Button_doYanZheng", [this] { onVerify(); });
    setUpCommon(binder, 30002, 1, kComingBackNotice);
    fillRewards(*this, binder, loginNewWorldRow().awards, false);
    hideWaitingPanel();
}

// Checks the codes in order and stops at the first empty one with a tip, which keeps the rule of
// CSConvertUser that both are non-empty.
void LoginNewWorldComingBackUI::onVerify() {
    const std::string code = widgets_->code1->getText();
    const std::string key = widgets_->code2->getText();
    if (code.empty()) {
        LoginWindows::showTip("请输入 秘纹1");
        return;
    }
    if (key.empty()) {
        LoginWindows::showTip("请输入 秘纹2");
        return;
    }
    CSConvertUser(code, key);
    widgets_->waitingPanel->setVisible(true);
    // The callback holds a weak reference, so the timer does not keep a closed window alive. If no
    // reply has hidden the panel after kWaitingSeconds (20), this does; if the window is gone,
    // lock gives null and nothing happens.
    std::weak_ptr<GameUI> self = weak_from_this();
    GlobalFun::delayPerform(
        frameNode.get(),
        [self] {
            if (auto window = std::static_pointer_cast<LoginNewWorldComingBackUI>(self.lock())) {
                window->hideWaitingPanel();
            }
        },
        kWaitingSeconds);
}

void LoginNewWorldComingBackUI::hideWaitingPanel() {
    widgets_->waitingPanel->setVisible(false);
}

// May be asked before build: with widgets_ still empty the answer is false.
bool LoginNewWorldComingBackUI::waiting() const {
    return widgets_.has_value() && widgets_->waitingPanel->isVisible();
}

std::string LoginNewWorldSummoningUI::downloadAddress(const pkt::SC_SendCodeAndKey& msg) {
    const Config& config = Config::get();
    // index counts from 1, and 0 means a platform without an entry. With two addresses in http,
    // jailbroken iOS gets index 2 and so http[1], while other iOS gets index 3, and 2 < 3 gives
    // the fallback text.
    std::size_t index = 0;
    if (isAndroid(config.platform)) {
        index = 1;
    } else if (isIos(config.platform)) {
        index = config.IOS_JAILBREAK ? 2 : 3;
    }
    if (index == 0 || msg.http.size() < index) {
        return "unknow";
    }
    return msg.http[index - 1];
}

// Keeps its own copy of the message, and settles the download address once so that build and
// download() agree.
void LoginNewWorldSummoningUI::init(const UIArgs& args) {
    message_ = readArgs<Args>(args).message;
    download_ = downloadAddress(message_);
}

void LoginNewWorldSummoningUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // The panels take every touch and close nothing: the window stays until its scene is left.
    binder.need<engine::ui::Widget>("//Panel_4")->setTouchEnabled(true);
    binder.need<engine::ui::Text>("//Text_1_in_miwen")->setString(message_.code);
    binder.need<engine::ui::Text>("//Text_2_in_miwen")->setString(message_.key);
    binder.need<engine::ui::Text>("//Text_Title234sdaf")->setString(loginNewWorldRow().title);
    auto* benefits = binder.need<engine::ui::ListView>("//ListView_forBeniTextContent");
    auto* benefitModel = binder.need<engine::ui::Text>("//Text_BeniContent_Model");
    // The text goes into a clone, which keeps the template's font and style; the template itself
    // is then hidden.
    auto label = std::dynamic_pointer_cast<engine::ui::Text>(benefitModel->clone());
    GlobalFun::FitLabelHeight(label.get(), message_.encdesc, benefits->getContentSize().width);
    benefits->pushBackCustomItem(label);
    benefitModel->setVisible(false);

    // Converts the message's rewards to the type that the table's awards use, so one fill function
    // serves both windows. Tapping is switched on here and off in the coming-back window.
    std::vector<MigrationReward> rewards;
    for (const auto& reward : message_.enclist) {
        rewards.push_back(MigrationReward{reward.RewardType, reward.defineid, reward.count});
    }
    fillRewards(*this, binder, rewards, true);
    // The click handlers capture copies of the addresses, not the window. The official site is
    // therefore the one set when the window was built.
    const std::string official = message_.officialhttp;
    const std::string site = LoginSettings::get().officialSite;
    const std::string download = download_;
    binder.onClick("//Text_Link1", [official] { LoginWindows::openWebAddress(official); });
    binder.onClick("//Text_Link2", [site] { LoginWindows::openWebAddress(site); });
    binder.onClick("//Button_goDownload", [download] { LoginWindows::openWebAddress(download); });
    auto* info = binder.need<engine::ui::Text>("//Text_3");
    info->setString("角色ID:" + PlayerData::get().getPalyerId() + "    服务器名：" +
                    LoginMgr::get().curSelectArea.name);
    info->setTextColor({255, 0, 0, 255});
    setUpCommon(binder, 30034, 1.3f, kSummoningNotice);
}
