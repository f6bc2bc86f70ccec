#include "app/ui/LoginModule/LoginNewWorldComingBackUI.h"

#include "app/Game.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/network/LoginMgr.h"
#include "app/public/config/GameDataLoader.h"
#include "app/scene/GameScene.h"
#include "app/ui/LoginModule/LoginMsg.h"
#include "app/ui/LoginModule/LoginSettings.h"
#include "app/ui/LoginModule/LoginWindows.h"
#include "app/ui/LoginModule/PlayerData.h"
#include "app/ui/UIFactory.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "config/Config.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(LoginNewWorldComingBackUI);
HG_REGISTER_WINDOW(LoginNewWorldSummoningUI);

namespace {

constexpr const char* kComingBackNotice =
    "    "
    "亲爱的Vashtor，欢迎您的到来，新世界的大门已经开启，在上方验证两组重生秘纹后，原Vashtor的角色数据将自动恢"
    "复"
    "并绑定到当前账号上（绑定后将不能再次绑定到别的账号上），选择您之前的服务器区组就可正常游戏了。（新账号不"
    "能和原"
    "有账号有同服角色，请仔细保管好账号信息，包括您的账号、密码、以及角色名和服务器，成功绑定的玩家进入游戏可"
    "在领奖"
    "中心领取丰厚奖励）";
constexpr const char* kSummoningNotice =
    "    "
    "亲爱的Vashtor，因现有客户端无法继续充值，为了确保诸位喜欢Vashtor的玩家能继续游戏，现诚邀您下载新的客户端"
    "继续"
    "畅玩！\n    "
    "请牢记本界面中的两组重生秘纹（友情提示：截图或截屏保留），用于找回您的游戏数据，请各位Vashtor点击下方"
    "的【点击下载】进行新客户端的下载，下载安装后，进入游戏点击【找回数据】输入秘纹进行绑定，绑定成功后可继承"
    "原有账号"
    "的数据，并且将获得幸运红包、百万银币等丰厚奖励。";

void setFigure(const engine::Node* root, int heroPicture, float scale) {
    if (auto* figure = GlobalFun::findUIObject<engine::ui::ImageView>(root, "//Image_role")) {
        figure->loadTexture("battle/hero/" + std::to_string(heroPicture) + ".png");
        figure->setScale(scale);
    }
}

void addNotice(const engine::Node* root, const char* listName, const std::string& text) {
    auto* list = GlobalFun::findUIObject<engine::ui::ListView>(root, listName);
    if (list == nullptr) {
        return;
    }
    auto label = engine::ui::Text::create(text, "", 22);
    GlobalFun::FitLabelHeight(label.get(), text, list->getContentSize().width);
    list->pushBackCustomItem(label);
}

void scaleOnWideScreens(const engine::Node* root) {
    if (auto* panel = engine::ui::findByName(root, "//Panel_root"); panel && GlobalFun::isWideScene()) {
        panel->setScale(0.9f);
    }
}

}  // namespace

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

void fillRewardList(engine::ui::ListView* list, engine::Node* cellTemplate,
                    const std::vector<MigrationReward>& rewards, bool tapForInfo) {
    if (list == nullptr || cellTemplate == nullptr) {
        return;
    }
    list->removeAllItems();
    for (const MigrationReward& reward : rewards) {
        auto cell = cellTemplate->clone();
        cell->setVisible(true);
        const GlobalFun::ShowInfo shown = GlobalFun::getRewardUiInfo(reward.type, reward.defineid);
        if (auto* icon = GlobalFun::findUIObject<engine::ui::ImageView>(cell.get(), "//Image_icon")) {
            icon->loadTexture(shown.icon);
        }
        if (auto* back = GlobalFun::findUIObject<engine::ui::ImageView>(cell.get(), "//Image_di")) {
            back->loadTexture(GlobalFun::getQuilityBorder(shown.color));
        }
        if (auto* frame = GlobalFun::findUIObject<engine::ui::ImageView>(cell.get(), "//Image_frame")) {
            frame->loadTexture(GlobalFun::getQuilityBorder(shown.color));
        }
        if (auto* count = GlobalFun::findUIObject<engine::ui::Text>(cell.get(), "//Text_Count")) {
            count->setString(GlobalFun::numberChange(static_cast<double>(reward.count)));
            count->enableOutline({0, 0, 0, 255}, 2);
        }
        if (auto* widget = dynamic_cast<engine::ui::Widget*>(cell.get()); widget && tapForInfo) {
            widget->setTouchEnabled(true);
            widget->addClickEventListener([reward](engine::ui::Widget*) {
                const auto [defineid, showType] =
                    GlobalFun::rewardType2ItemShowType(reward.defineid, reward.type);
                GlobalFun::showInfo(defineid, showType);
            });
        }
        list->pushBackCustomItem(cell);
    }
}

void LoginNewWorldComingBackUI::build() {
    const engine::Node::Ptr root = GlobalFun::loadUI("login_newWorldComingBack.csb");
    if (!root) {
        return;
    }
    addCCNode(root);
    const engine::Node* r = root.get();
    for (const char* name : {"//Panel_4", "//Panel_root"}) {
        GlobalFun::BindClickEvent(r, name, [this] { close(); });
    }
    GlobalFun::BlinkAni(engine::ui::findByName(r, "//Text_dianjiguanbi"), 1);
    setFigure(r, 30002, 1);
    code1_ = GlobalFun::replaceTextField(GlobalFun::findUIObject<engine::ui::Widget>(r, "//TextField_in_1"));
    code2_ = GlobalFun::replaceTextField(GlobalFun::findUIObject<engine::ui::Widget>(r, "//TextField_in_2"));
    auto* model = engine::ui::findByName(r, "//Panel_AwardIcon_Model");
    fillRewardList(GlobalFun::findUIObject<engine::ui::ListView>(r, "//ListView_ForRewardIcon"), model,
                   loginNewWorldRow().awards, false);
    if (model != nullptr) {
        model->setVisible(false);
    }
    addNotice(r, "//ListView_For_MsgTextToPlayer", kComingBackNotice);
    scaleOnWideScreens(r);
    waitingPanel_ = engine::ui::findByName(r, "//Panel_WaitingTip");
    hideWaitingPanel();
    GlobalFun::BindClickEvent(r, "//Button_doYanZheng", [this] { onVerify(); });
}

void LoginNewWorldComingBackUI::onVerify() {
    const std::string code = code1_ != nullptr ? code1_->getText() : "";
    const std::string key = code2_ != nullptr ? code2_->getText() : "";
    if (code.empty()) {
        LoginWindows::showTip("请输入 秘纹1");
        return;
    }
    if (key.empty()) {
        LoginWindows::showTip("请输入 秘纹2");
        return;
    }
    CSConvertUser(code, key);
    if (waitingPanel_ != nullptr) {
        waitingPanel_->setVisible(true);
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
}

void LoginNewWorldComingBackUI::hideWaitingPanel() {
    if (waitingPanel_ != nullptr) {
        waitingPanel_->setVisible(false);
    }
}

bool LoginNewWorldComingBackUI::waiting() const {
    return waitingPanel_ != nullptr && waitingPanel_->isVisible();
}

std::string LoginNewWorldSummoningUI::downloadAddress(const pkt::SC_SendCodeAndKey& msg) {
    const Config& config = Config::get();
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

void LoginNewWorldSummoningUI::init(const UIArgs& args) {
    GameUI::init(args);
    if (args.has(0)) {
        message_ = args.get<pkt::SC_SendCodeAndKey>(0);
    }
    download_ = downloadAddress(message_);
}

void LoginNewWorldSummoningUI::build() {
    const engine::Node::Ptr root = GlobalFun::loadUI("login_newWorldSummoning.csb");
    if (!root) {
        return;
    }
    addCCNode(root);
    const engine::Node* r = root.get();
    // The panels take every touch and close nothing: the window stays until its scene is left.
    if (auto* panel = GlobalFun::findUIObject<engine::ui::Widget>(r, "//Panel_4")) {
        panel->setTouchEnabled(true);
    }
    GlobalFun::BlinkAni(engine::ui::findByName(r, "//Text_dianjiguanbi"), 1);
    setFigure(r, 30034, 1.3f);
    if (auto* code = GlobalFun::findUIObject<engine::ui::Text>(r, "//Text_1_in_miwen")) {
        code->setString(message_.code);
    }
    if (auto* key = GlobalFun::findUIObject<engine::ui::Text>(r, "//Text_2_in_miwen")) {
        key->setString(message_.key);
    }
    if (auto* title = GlobalFun::findUIObject<engine::ui::Text>(r, "//Text_Title234sdaf")) {
        title->setString(loginNewWorldRow().title);
    }
    if (auto* list = GlobalFun::findUIObject<engine::ui::ListView>(r, "//ListView_forBeniTextContent")) {
        auto* model = engine::ui::findByName(r, "//Text_BeniContent_Model");
        auto label = model != nullptr ? std::dynamic_pointer_cast<engine::ui::Text>(model->clone())
                                      : engine::ui::Text::create();
        if (label) {
            GlobalFun::FitLabelHeight(label.get(), message_.encdesc, list->getContentSize().width);
            list->pushBackCustomItem(label);
        }
        if (model != nullptr) {
            model->setVisible(false);
        }
    }
    std::vector<MigrationReward> rewards;
    for (const auto& reward : message_.enclist) {
        rewards.push_back(MigrationReward{reward.RewardType, reward.defineid, reward.count});
    }
    auto* model = engine::ui::findByName(r, "//Panel_AwardIcon_Model");
    fillRewardList(GlobalFun::findUIObject<engine::ui::ListView>(r, "//ListView_ForRewardIcon"), model,
                   rewards, true);
    if (model != nullptr) {
        model->setVisible(false);
    }
    addNotice(r, "//ListView_For_MsgTextToPlayer", kSummoningNotice);
    const std::string official = message_.officialhttp;
    const std::string site = LoginSettings::get().officialSite;
    const std::string download = download_;
    GlobalFun::BindClickEvent(r, "//Text_Link1", [official] { LoginWindows::openWebAddress(official); });
    GlobalFun::BindClickEvent(r, "//Text_Link2", [site] { LoginWindows::openWebAddress(site); });
    GlobalFun::BindClickEvent(r, "//Button_goDownload",
                              [download] { LoginWindows::openWebAddress(download); });
    if (auto* info = GlobalFun::findUIObject<engine::ui::Text>(r, "//Text_3")) {
        info->setString("角色ID:" + PlayerData::get().getPalyerId() + "    服务器名：" +
                        LoginMgr::get().curSelectArea.name);
        info->setTextColor({255, 0, 0, 255});
    }
    scaleOnWideScreens(r);
}
