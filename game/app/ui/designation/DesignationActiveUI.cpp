/*
 * Asks the player to confirm activating one title and sends the request; closing waits for the
 * server's answer. The store handles a successful reply by sending NOTICE_DESIGNATIONACTIVE_CLOSE,
 * which the window turns into its own close and a redraw of the title's row. The pictures and the
 * sentence are drawn once, in build, from the store's live row.
 */
#include "app/ui/designation/DesignationActiveUI.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/designation/DesignationData.h"
#include "app/ui/designation/DesignationEvents.h"
#include "app/ui/designation/DesignationMsg.h"
#include "app/ui/designation/DesignationUI.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <algorithm>

HG_REGISTER_WINDOW(DesignationActiveUI);

namespace {

constexpr std::int64_t kSentenceStart = 110514;
constexpr std::int64_t kSentenceEnd = 110515;
constexpr std::int64_t kHeading = 110516;
constexpr std::int64_t kHeadingName = 110523;
constexpr const char* kPermanentEnd = " 】称号 永久";

}  // namespace

void DesignationActiveUI::init(const UIArgs& args) {
    GameUI::init(args);
    // build draws from this id and copies it into the button handler, so it has to be set before
    // build runs.
    titleId_ = readArgs<Args>(args);
}

void DesignationActiveUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Image_content"),
    };
    binder.onClick("//Button_close", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    const std::int64_t titleId = titleId_;
    binder.onClick("//Button_active",
                   [titleId] { DesignationMsg::SendC2S_TitleOperate(titleId, TitleOperate::Activate); });
    // The id for the redraw comes from the event, so nothing of this window is read after close().
    registEvent(EventHandler([this](const evt::NOTICE_DESIGNATIONACTIVE_CLOSE& event) {
                    close();
                    EventManager::sendEvent(evt::UPDATE_DESIGNATION_CELL{event.titleId});
                }),
                this);
    // The layout's own sentence stays hidden and serves as a model: its colour, font size,
    // position and parent go to the rich text built below.
    auto* sentence = binder.need<engine::ui::Text>("//Text_6_0");
    sentence->setVisible(false);
    const DesignationRow* row = DesignationData::get().rowOf(titleId_);
    // For an unknown id the close button and the notice handler are bound already, so the window
    // can still be dismissed.
    if (row == nullptr) {
        return;
    }
    binder.need<engine::ui::ImageView>("//Image_title")->loadTexture(row->Icon);
    binder.need<engine::ui::Text>("//Text_6")
        ->setString(gamedata::getConsStr(kHeading, {gamedata::getConsStr(kHeadingName, {row->Name})}));

    // The title's name is a run of its own, in its quality's colour; every run is plain text.
    const engine::Color4B base = sentence->getTextColor();
    const engine::Color3B plain{base.r, base.g, base.b};
    const engine::Color4B named = designation::qualityColour(row->Color);
    const float size = sentence->getFontSize();
    auto text = engine::ui::RichText::create();
    text->setName("RichText_active");
    text->pushBackElement(engine::ui::RichElement::makeText(0, plain, 255, gamedata::getText(kSentenceStart),
                                                            std::string(GAME_FONT), size));
    text->pushBackElement(engine::ui::RichElement::makeText(0, {named.r, named.g, named.b}, 255, row->Name,
                                                            std::string(GAME_FONT), size));
    // A permanent title ends the sentence with a fixed phrase; another title puts its number of
    // days into text 110515.
    const std::string ending = row->EffectiveTime == gamedata::kPermanentTitleDays
                                   ? std::string(kPermanentEnd)
                                   : gamedata::getConsStr(kSentenceEnd, {row->EffectiveTime});
    text->pushBackElement(
        engine::ui::RichElement::makeText(0, plain, 255, ending, std::string(GAME_FONT), size));
    text->formatText();
    text->setAnchorPoint({0.5f, 0.5f});
    text->setPosition(sentence->getPosition());
    if (engine::Node* parent = sentence->getParent()) {
        parent->addChild(text);
    }

    // Clamping before the cast keeps the index within 0 to 7: colour 0 becomes 1 and picks entry
    // 0, colour 12 becomes 8 and picks entry 7. A negative colour would otherwise turn into a huge
    // index.
    const auto quality = static_cast<std::size_t>(std::clamp<std::int64_t>(row->Color, 1, 8) - 1);
    binder.need<engine::ui::ImageView>("//Image_diban")
        ->loadTexture(std::string(GlobaVar::icon_equip_bg[quality]));
    GlobalFun::setFrameImg(binder.need<engine::ui::ImageView>("//Image_frame"), row->Color,
                           ItemShowType::nomalcom);
    binder.need<engine::ui::ImageView>("//Image_icon")
        ->loadTexture(
            GlobalFun::getCommodityShowInfoWithShowType(row->CommodityID, ItemShowType::nomalcom).icon);
}

// Reads widgets_, which build fills, so build must have run first.
void DesignationActiveUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}
