/*
 * Builds the referral page and its three popups and keeps the page in step with the data. Opening
 * the page goes through promotionSlot(), which builds it once; stage rows are drawn from the
 * shared PromotionData and the points from PlayerData. Claims and refreshes go out through
 * PromotionMsg, and the page is redrawn when REFRESH_PROMOTION_UI arrives. The widget handles
 * exist only after build(), so updateUI() and updatePoints() must not run before it. Dropping the
 * slot also clears the registration flag, so the entry can be registered again.
 */
#include "app/ui/activity/ActivityPromotion.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/sdkMgr/SdkMgr.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/activity/ActivityEvents.h"
#include "app/ui/activity/ActivityWindowIds.h"
#include "app/ui/activity/PromotionData.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/common/SafeMarkup.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"
#include "config/Config.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <exception>

HG_REGISTER_WINDOW(PromotionBox);
HG_REGISTER_WINDOW(PromotionHelp);
HG_REGISTER_WINDOW(PromotionIntegral);

namespace {

constexpr float kPromotionSpacer = 100;
constexpr float kPromotionIcon = 80;

// True while the page's entry is registered, which makes repeated regActivityPromotion() calls
// harmless. It is cleared along with the page instance; if it stayed set, the entry could not be
// registered again after ACTIVITY_REMOVEPAGE.
bool& promotionRegistered() {
    static bool registered = false;
    return registered;
}

ActivityPageSlot<ActivityPromotion>& promotionSlot() {
    static ActivityPageSlot<ActivityPromotion> pages([] { promotionRegistered() = false; });
    return pages;
}

// Falls back to an empty string when the table, its row 1 or a text `sharelink` is absent, and
// logs an exception instead of passing it on. The shared invitation then simply ends without a
// link.
std::string promotionShareLink() {
    try {
        const gamedata::ConfigTable* table = gamedata::GameDataLoader::get().getTable("fenxiang");
        const gamedata::Json* row = table == nullptr ? nullptr : table->row(1);
        if (row != nullptr && row->contains("sharelink") && (*row)["sharelink"].is_string()) {
            return (*row)["sharelink"].get<std::string>();
        }
    } catch (const std::exception& error) {
        engine::log::error("referral: the table fenxiang cannot be read: {}", error.what());
    }
    return "";
}

// One run of the invitation's wording. markup() and plain() both read the same list of parts, so
// the shown and the shared text cannot drift apart; `highlighted` matters only to markup().
struct InvitePart {
    std::string text;
    bool highlighted = false;
};

std::vector<InvitePart> invitationParts() {
    const std::optional<login::ServerChoice> area = login::chosenServer();
    const PlayerData& player = PlayerData::get();
    // With no chosen server the name is empty and the brackets are still written, so the sentence
    // keeps its shape.
    return {{"热血江湖，群雄逐鹿！我在", false},
            {"【" + (area ? area->name : std::string()) + "】", true},
            {"等你，我是", false},
            {player.getName(), true},
            {"，推广ID：", false},
            {player.getPalyerId(), true},
            {"。", false},
            {"30级前", true},
            {"在活动中心的新手礼包界面绑定我的推广ID，即可与我结为伙伴，领取丰厚奖励！", false}};
}

void promotionText(engine::ui::ListView* list, const std::string& text, int size) {
    auto label = engine::ui::Text::create();
    label->setFontSize(static_cast<float>(size));
    // The font size is set before this call so that the fit measures the text at the size it is
    // drawn with.
    GlobalFun::FitLabelHeight(label.get(), text, 500);
    list->pushBackCustomItem(label);
}

}  // namespace

// Registers the page only on iOS or desktop, and not while IOS_JAILBREAK or IOSTISHEN is set or
// the entry is already registered. The flag is set last, after the entry has been handed over.
void regActivityPromotion() {
    const Config& config = Config::get();
    if (!(isIos(config.platform) || isDesktop(config.platform)) || config.IOS_JAILBREAK ||
        promotionRegistered() || config.IOSTISHEN) {
        return;
    }
    g_regActivityPage(
        ActivityType::Promotion, [] { return promotionSlot().create(); }, toInt(ActivityType::Promotion),
        "推广福利",
        [](std::int64_t id) {
            // Data is requested only for this page's own id and only while the page exists, since
            // the reply would otherwise have nothing to redraw.
            if (id == toInt(ActivityType::Promotion) && ActivityPromotionPage::instance() != nullptr) {
                PromotionMsg::getPromotionInfo();
            }
        },
        true);
    promotionRegistered() = true;
}

// Reached through BagServices::promotionReached, which loadActivityPromotion sets. Registration
// comes first so that the type is known when it is added to the list.
void promotionLevelReached() {
    regActivityPromotion();
    g_addOneActivityToList(ActivityType::Promotion);
    ActivityDataPool::get().delActivityToList(toInt(ActivityType::Novice));
}

namespace PromotionInvite {

std::string markup() {
    std::string text;
    for (const InvitePart& part : invitationParts()) {
        // Each part is escaped before its font tag is put around it. Escaping the joined text
        // instead would also escape the tags, and leaving it out would let a player or server name
        // be read as markup.
        text += GlobalFun::makeRichTextFontData(SafeMarkup::escape(part.text), 22,
                                                part.highlighted ? "ffd800" : "ffffff");
    }
    return text;
}

std::string plain() {
    std::string text;
    for (const InvitePart& part : invitationParts()) {
        // Nothing is escaped here because the text leaves as plain words; escape sequences would
        // show up in the shared message.
        text += part.text;
    }
    return text + promotionShareLink();
}

}  // namespace PromotionInvite

namespace ActivityPromotionPage {
// Null before the page is first opened and again after the slot drops it, so callers test the
// result.
ActivityPromotion* instance() {
    return promotionSlot().instance().get();
}
}  // namespace ActivityPromotionPage

bool ActivityPromotion::checkShowRedPoint() {
    return PromotionMsg::checkShowRedPoint();
}

void ActivityPromotion::build() {
    WidgetBinder binder = ActivityPages::loadInto(*this, kLayout);
    widgets_ = Widgets{
        .points = binder.ref<engine::ui::Text>("//Label_jifen"),
        .count = binder.ref<engine::ui::Text>("//Label_num"),
    };
    // Read once per page instance: updateUI() redraws this same number of rows, and only a new
    // page picks up another stage count.
    stages_ = g_getPromotionData().stageCount();
    auto& cell = binder.ref<engine::Node>("//Panel_cell");
    // The cell in the layout serves only as the template for the rows, so it stays hidden itself.
    cell.setVisible(false);
    binder.onClick("//Button_help", [] { openWindow(eUI::UI_PromotionHelp); });
    binder.onClick("//Button_invite", [] { openWindow(eUI::UI_PromotionBox); });
    binder.onClick("//Button_shop", [] { SendOpenMarket(static_cast<int>(Enum_Shop::tuiguang)); });
    // The count is raised to 0 before the table uses it, because a negative int such as -1 would
    // turn into a huge unsigned row count.
    rows_.create(ActivityPages::host(), binder.ref<engine::Node>("//Panel_list"), cell.sharedPtr(),
                 {.count = [this] { return static_cast<std::size_t>(std::max(stages_, 0)); },
                  .bind = [](WidgetBinder& parts) { return bindRow(parts); },
                  .draw = [](StageRow& row, std::size_t index) { drawRow(row, index); }},
                 kPromotionSpacer);
    updatePoints();
}

// Looks a cell's widgets up once. drawRow then reuses these handles for whichever stage the cell
// shows, so it has to overwrite everything the previous stage left behind.
std::shared_ptr<ActivityPromotion::StageRow> ActivityPromotion::bindRow(WidgetBinder& parts) {
    return std::make_shared<StageRow>(StageRow{
        .node = parts.root(),
        .strip = parts.ref<engine::ui::ScrollView>("//ScrollView_rewards"),
        .condition = parts.ref<engine::ui::Text>("//Label_condition"),
        .progress = parts.ref<engine::ui::Text>("//Label_progress"),
        .claim = parts.ref<engine::ui::Button>("//Button_get"),
    });
}

void ActivityPromotion::drawRow(StageRow& shown, std::size_t index) {
    const int stage = static_cast<int>(index) + 1;
    const PromotionData& data = g_getPromotionData();
    // Stages count from 1 and index rows() directly: table index 0 is stage 1 and reads rows()[1],
    // while rows()[0] is never drawn.
    const PromotionStageRow& row = data.rows()[static_cast<std::size_t>(stage)];
    // The row of a stage goes by its stage's name, whichever cell shows it.
    shown.node->setName("Stage_" + std::to_string(stage));
    engine::ui::ScrollView* strip = shown.strip;
    // A reused cell still holds the icons of its last stage; without this they would pile up.
    strip->removeAllChildren();
    float x = 0;
    for (const RewardEntry& entry : row.enclist) {
        engine::Node::Ptr head =
            DialogParts::rewardHead(entry.type, entry.defineid, static_cast<double>(entry.count));
        // Scales each head to 80 wide. With the gap of 10 the icons start at 0, 90, 180 and so on.
        head->setScale(kPromotionIcon / DialogParts::kRewardHeadSize.width);
        head->setPosition({x, 0});
        x += kPromotionIcon + 10;
        strip->addChild(head);
    }
    // Whole-number division drops the remainder: 255000 is shown as 25万.
    shown.condition->setString("小伙伴战力达到" + std::to_string(row.battlevar / 10000) + "万可领取");
    shown.progress->setString(std::to_string(data.getCollectTimes(stage)) + "/" +
                              std::to_string(row.maxtimes));
    engine::ui::Button* button = shown.claim;
    const bool claimable = data.getIsCanCollect(stage);
    // Both settings are written on every draw, in either direction, since the cell may come from a
    // stage in the other state.
    button->setBright(claimable);
    button->setTouchEnabled(claimable);
    // The stage is captured by value, so the click keeps its number after this call has returned.
    button->addClickEventListener([stage](engine::ui::Widget*) { PromotionMsg::getPromotionReward(stage); });
}

// The reload runs drawRow again, which brings progress and claim buttons up to date with
// PromotionData. The count label is filled only here, not in build().
void ActivityPromotion::updateUI() {
    rows_.reload();
    updatePoints();
    widgets_->count->setString("已推广" + std::to_string(g_getPromotionData().getPromotionNumber()) + "位");
}

// Kept apart from updateUI() so that an UPDATE_PRO event can refresh this one label without
// reloading the rows.
void ActivityPromotion::updatePoints() {
    widgets_->points->setString(DialogParts::plainNumber(PlayerData::get().getJiFen()));
}

// Every popup's build() has to go through here, because onShow() uses the content handle it
// stores. The binder is returned so that the popup can go on binding its own widgets.
WidgetBinder PromotionPopup::bindPopup(const char* layout, std::string_view closeName) {
    WidgetBinder binder = bindLayout(layout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
    };
    binder.onClick(closeName, [this] { close(); });
    return binder;
}

void PromotionPopup::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

void PromotionBox::build() {
    WidgetBinder binder = bindPopup(kLayout, "//Panel_Root");
    GlobalFun::BlinkAni(binder.need<engine::Node>("//Image_tip"));
    auto* panel = binder.need<engine::Node>("//Panel_text");
    auto text = engine::ui::RichText::create();
    text->setName("RichText_invite");
    // Self-sizing is turned off before the size is set; otherwise the text would size itself to
    // its content and not wrap at 500.
    text->ignoreContentAdaptWithSize(false);
    text->setContentSize({500, panel->getContentSize().height});
    SafeMarkup::setString(*text, PromotionInvite::markup());
    panel->removeAllChildren();
    panel->addChild(text);
    binder.onClick("//Button_share", [this] { share(); });
}

// Does nothing on platforms other than iOS and desktop. It sends plain(), as the rich-text tags
// mean nothing outside the game.
void PromotionBox::share() {
    // The result changes nothing: the invitation pays only when a friend binds.
    if (isIos(Config::get().platform) || isDesktop(Config::get().platform)) {
        SdkMgr::shareWeChatText(
            PromotionInvite::plain(), [](int) {}, 1);
    }
}

void PromotionHelp::build() {
    WidgetBinder binder = bindPopup(kLayout, "//Panel_Root");
    GlobalFun::BlinkAni(binder.need<engine::Node>("//Image_tip"));
    auto* list = binder.need<engine::ui::ListView>("//ListView_1");
    list->removeAllItems();
    // Kept as an ordered list, since the loop below writes each title at size 22 and then its
    // rules at size 20 in exactly this order.
    const std::vector<std::pair<std::string, std::vector<std::string>>> sections{
        {"推广奖励",
         {"1.推广员的小伙伴战力达到一定阶段时，推广员即可领取一次该阶段的推广奖励。",
          "2.每推广1名小伙伴，推广员可领取次数+1。",
          "3.每个阶段的推广员奖励都有最大领将次数限制。超过该阶段的领奖次数后，就不可以再领取了。"}},
        {"推广积分",
         {"1.推广员的小伙伴们进行充值后，推广员都会获得一定比例的积分返还。",
          "2.积分可在积分商店换取稀有商品。"}},
        {"推广关系",
         {"1.推广员有一个唯一的推广ID。",
          "2.小伙伴在30级以前，在新手福利界面输入推广员ID，即可与推广员绑定关系，并领取推广奖励。",
          "3.一名小伙伴只能与一个推广员绑定关系。"}},
    };
    for (const auto& [title, lines] : sections) {
        promotionText(list, title, 22);
        for (const std::string& line : lines) {
            promotionText(list, line, 20);
        }
    }
    list->refreshView();
}

void PromotionIntegral::build() {
    bindPopup(kLayout, "//Button_close");
}

namespace {

void loadActivityPromotion() {
    promotionSlot().listen();
    // The handler is static so that it outlives this function and a repeated call registers the
    // same object, not a second one.
    static const EventHandler refresh([](const EventArgs&) {
        if (ActivityPromotion* page = ActivityPromotionPage::instance()) {
            page->updateUI();
        }
    });
    EventManager::registEvent(EVT::REFRESH_PROMOTION_UI, refresh);
    static const EventHandler points([](const evt::UPDATE_PRO&) {
        if (ActivityPromotion* page = ActivityPromotionPage::instance()) {
            page->updatePoints();
        }
    });
    EventManager::registEvent(points);
    BagServices::get().promotionReached = promotionLevelReached;
}

}  // namespace

// Leaves neither page nor flag behind, so the next registration starts from nothing and builds a
// new page.
HG_REGISTER_POOL("ActivityPromotion", [] {
    promotionSlot().drop();
    promotionRegistered() = false;
});
HG_REGISTER_MODULE("app/ui/activity/Promotion", loadActivityPromotion);
