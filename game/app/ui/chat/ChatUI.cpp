/*
 * Runs the chat window: channel tabs with their message lists, the input line with its preview and
 * face picker, and the wait between two sends. Tab numbers are channel numbers counted from 1, and
 * channel_ holds the selected one, which decides where send delivers and which tabs get a red dot.
 * The text being written lives in typed_; the edit box and the preview are refilled from it. Typed
 * text also goes to a word check whose answer comes back as an event, so counters tell answers for
 * the present text from those for a text already sent.
 */
#include "app/ui/chat/ChatUI.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/Openers.h"
#include "app/public/config/ShopTables.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/SceneServices.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/chat/Chat.h"
#include "app/ui/common/CommonServices.h"
#include "app/ui/common/shop/ShopGoldNotEnoughUI.h"
#include "app/ui/designation/Designation.h"
#include "app/ui/friend/Friend.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "config/Config.h"

#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "engine/ui/LayoutLoader.h"

#include <algorithm>
#include <cmath>

HG_REGISTER_WINDOW(ChatUI);

namespace {

// Lines up to 400 wide stay on one line; wider ones are wrapped at 380. A line of 390 is therefore
// shown wider than a wrapped one.
constexpr float kWideText = 400;
constexpr float kWrapWidth = 380;
constexpr float kPrivateFaceShift = 20;
constexpr float kTeamFaceShift = 40;
constexpr float kNameBoxHeight = 60;
// While one of these windows is visible, placeButtons hides the barrage button and moves the face
// button.
constexpr const WindowId kTeamBattleWindows[] = {
    eUI::UI_DRAGON_ENTRY,        eUI::UI_DRAGON_AOTU,     eUI::UI_DRAGON_TEAM,
    eUI::UI_DRAGON_MENU,         eUI::UI_DRAGON_INVITE,   eUI::UI_DRAGON_INVITATION,
    eUI::UI_DRAGON_BATTLEDETAIL, eUI::UI_DRAGON_RESUALT,  eUI::UI_DRAGON_BATTLEREPLAY,
    eUI::UI_DRAGON_AOTU_ENEMY,   eUI::UI_DRAGON_FIGHT,    eUI::UI_DRAGON_RANKUI,
    eUI::UI_DRAGON_CONFIRM,      eUI::UI_DRAGON_ADD_BUFF,
};

bool reviewMode() {
    return Config::get().IOSTISHEN;
}

// Goes by name, like the red point test in ChatMsg, and decides which half of a row is shown.
bool isOwn(const pkt::S2C_ChatRespone& msg) {
    return msg.speaker == PlayerData::get().getName();
}

// Element i of an array of values that cannot be default-made: make(i), made in index order.
template <std::size_t N, class Make>
auto arrayOf(Make&& make) {
    // The braces of the array fix the order of the make calls from left to right, and each element
    // is built in place from its result.
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array{make(I)...};
    }
    (std::make_index_sequence<N>{});
}

}  // namespace

// The order matters towards the end: the input area's height and the face button's place are noted
// before anything moves them, and selectTab comes last because it uses both.
void ChatUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .tabs = arrayOf<kTabs>([&](std::size_t at) {
            const std::string box = "//CheckBox_" + std::to_string(at + 1);
            engine::ui::CheckBox& checkBox = binder.ref<engine::ui::CheckBox>(box);
            return Tab{
                .box = checkBox,
                .red = binder.ref<engine::ui::Widget>(box + "/Image_chatred"),
                .disabledLabel = binderFor(checkBox, std::string(kLayout) + " tab")
                                     .maybeRef<engine::Node>("//Label_disable"),
                .list = binder.ref<engine::ui::ListView>("//ListView_" + std::to_string(at + 1)),
            };
        }),
        .panel = binder.ref<engine::ui::Widget>("//Panel_chatmain"),
        .inputArea = binder.ref<engine::ui::Widget>("//Panel_chatinput"),
        .input = GlobalFun::replaceTextField(binder.ref<engine::ui::TextField>("//TextField_input_content")),
        .recipient = GlobalFun::replaceTextField(binder.ref<engine::ui::TextField>("//TextField_input_name")),
        .recipientLabel = binder.ref<engine::ui::Widget>("//Text_chatto"),
        .preview = binder.ref<engine::ui::Widget>("//Panel_chatpreview"),
        .faceButton =
            binder.onClickRef("//Button_chatface", [this] { widgets_->facePanel->setVisible(true); }),
        .barrageButton = binder.onClickRef("//Button_chatbarrage", [this] { pressBarrage(); }),
        .sendButton = binder.onClickRef("//Button_chatsend", [this] { send(); }),
        .sendCaption = binder.ref<engine::ui::Widget>("//Button_chatsend/Image_chatsend"),
        .sendSeconds = binder.ref<engine::ui::Text>("//Button_chatsend/Text_chattime"),
        .facePanel = binder.onClickRef("//Panel_facebg", [this] { widgets_->facePanel->setVisible(false); }),
        .faces = binder.ref<engine::ui::ScrollView>("//ScrollView_face"),
        .faceModel = binder.ref<engine::ui::Widget>("//Image_chatface"),
    };
    for (int n = 1; n <= kTabs; ++n) {
        Tab& tab = widgets_->tabs[static_cast<std::size_t>(n - 1)];
        tab.red->setVisible(false);
        tab.box->addEventListener(
            [this, n](engine::ui::CheckBox*, engine::ui::CheckBoxEventType) { selectTab(n); });
    }
    inputAreaHeight_ = widgets_->inputArea->getContentSize().height;
    widgets_->input->setMaxLength(100);
    // Editing starts from typed_, and the preview is hidden meanwhile. When it ends, the box's
    // text becomes typed_ and is sent to the word check under this window's id, by which
    // onSensitiveWord knows its own answers.
    widgets_->input->addEventListener([this](engine::ui::EditBox* box, engine::ui::EditBoxEventType type) {
        if (type == engine::ui::EditBoxEventType::Began) {
            box->setText(typed_);
            widgets_->preview->setVisible(false);
        } else if (type == engine::ui::EditBoxEventType::Ended) {
            typed_ = box->getText();
            rebuildPreview();
            if (!typed_.empty()) {
                // Counted before the request, so the count is right even if the answer comes at
                // once.
                ++checksPending_;
                SceneServices::get().SensittiveWord(typed_, id());
            }
        }
    });
    facePlace_ = widgets_->faceButton->getPositionX();
    binder.onClick("//Button_chatclose", [this] { pressClose(); });
    widgets_->facePanel->setVisible(false);
    auto* model = binder.need<engine::ui::Widget>("//Panel_model");
    // Cloned while the template is still held by its parent; the clone is what onAddChat copies
    // for each row.
    rowModel_ = model->clone();
    // Only the copies are rows: the template leaves the tree.
    model->removeFromParent();
    buildFaces();
    registMember<&ChatUI::onAddChat>();
    registMember<&ChatUI::onPrivate>();
    registMember<&ChatUI::onSetChannel>();
    registMember<&ChatUI::onSensitiveWord>();
    // The cooldown runs on while the window is hidden.
    registHearbeat();
    selectTab(CT_World);
}

// Ends the heartbeat that build registered.
void ChatUI::teardown() {
    unregistHearbeat();
}

// Lays the faces out from the top left in as many columns as fit, stretching the cells over the
// full width. For an area 600 wide and faces of 90 by 90, 600 / 90 gives 6 columns of 100; 20
// faces need (20 + 5) / 6 = 4 rows of 100, so the inner height is 400 or the area's own, if
// larger.
void ChatUI::buildFaces() {
    const int count = ChatMarkup::faceCount();
    const engine::Size area = widgets_->faces->getContentSize();
    const engine::Size face = widgets_->faceModel->getContentSize();
    // A width of zero would make the column count a division by zero.
    if (count == 0 || face.width <= 0) {
        return;
    }
    const int columns = std::max(1, engine::floorWhole<int>(area.width / face.width));
    const float cellWidth = area.width / static_cast<float>(columns);
    const float cellHeight = face.height + 10;
    const int rows = (count + columns - 1) / columns;
    const float height = std::max(area.height, static_cast<float>(rows) * cellHeight);
    widgets_->faces->setInnerContainerSize({area.width, height});
    for (int n = 1; n <= count; ++n) {
        auto cell = engine::ui::cloneAs<engine::ui::ImageView>(*widgets_->faceModel);
        if (!cell) {
            break;
        }
        cell->loadTexture(ChatMarkup::facePath(n));
        cell->setName("Image_face_" + std::to_string(n));
        cell->setVisible(true);
        const int row = (n - 1) / columns;
        const int column = (n - 1) % columns;
        // The centre of the cell, with y counted up from the bottom. In a grid of 6 columns, cells
        // of 100 and a height of 400, face 8 is in row 1, column 1 and sits at 150, 250.
        cell->setPosition(cellWidth * (static_cast<float>(column) + 0.5f),
                          height - cellHeight * (static_cast<float>(row) + 0.5f));
        // The cell is looked up by its own name, so setName has to come before this.
        binderFor(*cell, "face").onClick("//Image_face_" + std::to_string(n), [this, n] { addFace(n); });
        widgets_->faces->addChild(cell);
    }
}

// The token goes to the end of the text, as "[12]" for face 12, in the form ChatMarkup::split
// reads back.
void ChatUI::addFace(int face) {
    typed_ += "[" + std::to_string(face) + "]";
    widgets_->input->setText(typed_);
    rebuildPreview();
    widgets_->facePanel->setVisible(false);
}

// Each showing starts with an empty text and recipient. The guild and team tabs depend on the
// player's state at this moment, so they are set again here, and if the selected tab is no longer
// available the world tab takes its place.
void ChatUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    clearInput();
    widgets_->recipient->setText("");
    const bool guild = CommonServices::features().inGuild();
    Tab& guildTab = widgets_->tabs[CT_Faction - 1];
    guildTab.box->setTouchEnabled(guild);
    guildTab.box->setBright(guild);
    if (guildTab.disabledLabel) {
        (*guildTab.disabledLabel)->setVisible(!guild);
    }
    if (!guild && channel_ == CT_Faction) {
        selectTab(CT_World);
    }
    RedPoint::sendRedPoint(false, eUI::UI_CHAT);
    // While this is true, ChatMsg lights neither the red point nor the dot on the chat button for
    // new lines.
    ChatDataPool::get().setChatUIState(true);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
    if (barrageOverlayWanted()) {
        showUI(eUI::UI_CHATBARRAGE, kBarrageTimeScale);
    }
    const bool team = GlobalFun::isUiVisible(eUI::UI_DRAGON_TEAM);
    widgets_->tabs[CT_FORMATION - 1].box->setVisible(team);
    if (!team && channel_ == CT_FORMATION) {
        selectTab(CT_World);
    }
    placeButtons();
}

// From here on, lines by others light the red point again.
void ChatUI::onHide() {
    ChatDataPool::get().setChatUIState(false);
}

// From kBarrageLevel on, the overlay is wanted when neither the main city nor a battle is visible.
// A visible UI_StrategyMain is enough by itself, even with the main city showing.
bool ChatUI::barrageOverlayWanted() const {
    if (PlayerData::get().getLevel() < kBarrageLevel) {
        return false;
    }
    return (!GlobalFun::isUiVisible(eUI::UI_Main) && !GlobalFun::isUiVisible(eUI::UI_BATTLE)) ||
           GlobalFun::isUiVisible(eUI::UI_StrategyMain);
}

void ChatUI::pressClose() {
    // Decided before hiding: the windows under the chat show again once it is hidden.
    const bool overlay = barrageOverlayWanted();
    hide();
    if (overlay) {
        close(eUI::UI_CHATBARRAGE);
    }
}

// Covers both ways onShow withdraws a tab: the team tab is hidden, the guild tab stays visible but
// takes no touch. The tab must be within 1 to kTabs.
bool ChatUI::usable(int tab) const {
    const engine::ui::CheckBox* box = widgets_->tabs[static_cast<std::size_t>(tab - 1)].box;
    return box->isVisible() && box->isTouchEnabled();
}

// Makes the boxes act as one group by setting each of them, so tapping the selected tab again
// leaves it selected. A number outside 1 to kTabs changes nothing.
void ChatUI::selectTab(int tab) {
    if (tab < 1 || tab > kTabs) {
        return;
    }
    for (int n = 1; n <= kTabs; ++n) {
        const auto index = static_cast<std::size_t>(n - 1);
        widgets_->tabs[index].box->setSelected(n == tab);
        widgets_->tabs[index].list->setVisible(n == tab);
        widgets_->tabs[index].list->setEnabled(n == tab);
    }
    const bool privateTab = tab == CT_Private;
    const engine::Size size = widgets_->inputArea->getContentSize();
    // The private tab has the full height with the name box; the others are 60 lower. Both are
    // taken from the height noted in build, so going back and forth, say 180, 120, 180, never adds
    // up.
    widgets_->inputArea->setContentSize(
        {size.width, privateTab ? inputAreaHeight_ : inputAreaHeight_ - kNameBoxHeight});
    widgets_->recipient->setVisible(privateTab);
    widgets_->recipient->setTouchEnabled(privateTab);
    widgets_->recipientLabel->setVisible(privateTab);
    // The private tab has no barrage button and a face place of its own, so placeButtons is left
    // out there.
    if (privateTab) {
        widgets_->barrageButton->setVisible(false);
        widgets_->faceButton->setPositionX(facePlace_ + kPrivateFaceShift);
    } else {
        placeButtons();
    }
    channel_ = tab;
    widgets_->tabs[static_cast<std::size_t>(tab - 1)].red->setVisible(false);
}

void ChatUI::placeButtons() {
    const bool teamBattle = std::any_of(std::begin(kTeamBattleWindows), std::end(kTeamBattleWindows),
                                        [](WindowId id) { return GlobalFun::isUiVisible(id); });
    widgets_->barrageButton->setVisible(!teamBattle && !reviewMode());
    // Measured from the place noted in build, not from the present one, so repeated calls do not
    // push the button further.
    widgets_->faceButton->setPositionX(teamBattle ? facePlace_ + kTeamFaceShift : facePlace_);
}

void ChatUI::clearInput() {
    typed_.clear();
    widgets_->input->setText("");
    rebuildPreview();
}

// Built anew from typed_ each time: without removing the old children, the new text would lie over
// the previous one. An empty text hides the preview.
void ChatUI::rebuildPreview() {
    widgets_->preview->removeAllChildren();
    widgets_->preview->setVisible(!typed_.empty());
    if (typed_.empty()) {
        return;
    }
    auto text = engine::ui::RichText::create();
    text->setName("RichText_preview");
    ChatMarkup::setRichString(*text, ChatMarkup::split(typed_));
    text->setAnchorPoint({0, 0.5f});
    text->setPosition(0, widgets_->preview->getContentSize().height / 2);
    widgets_->preview->addChild(text);
}

// A press during the wait does nothing, and an empty text gets a tip without starting the wait.
// The recipient is read on the private tab and left empty for the other channels.
void ChatUI::send() {
    if (cooldown_ > 0) {
        return;
    }
    if (typed_.empty()) {
        GlobalFun::showErroTips(kEmptyTip);
        return;
    }
    const std::string recipient = channel_ == CT_Private ? widgets_->recipient->getText() : std::string();
    ChatDataPool::get().sendChatMsg(static_cast<eChannelType>(channel_), typed_, recipient);
    // All checks still unanswered belong to the text just sent, so as many answers must be
    // ignored. This is set and not added, because the pending count still includes earlier answers
    // that were stale and have not arrived.
    checksStale_ = checksPending_;
    cooldown_ = kCooldownSeconds;
    gathered_ = 0;
    widgets_->sendButton->setEnabled(false);
    widgets_->sendButton->setBright(false);
    widgets_->sendCaption->setVisible(false);
    widgets_->sendSeconds->setVisible(true);
    widgets_->sendSeconds->setString(std::to_string(cooldown_) + "秒");
    clearInput();
}

// Counts the wait down by whole seconds, each taken off once more than one second has gathered.
// With a beat every 0.4 seconds, the third brings 1.2 and takes one off.
void ChatUI::heartbeat(double seconds) {
    GameUI::heartbeat(seconds);
    if (cooldown_ <= 0) {
        return;
    }
    gathered_ += seconds;
    if (gathered_ <= 1) {
        return;
    }
    // The excess over the counted second is dropped, so the wait is a little over five seconds.
    gathered_ = 0;
    --cooldown_;
    widgets_->sendSeconds->setString(std::to_string(cooldown_) + "秒");
    // Undoes what send did to the button: it can be pressed again and shows its caption instead of
    // the seconds.
    if (cooldown_ == 0) {
        widgets_->sendButton->setEnabled(true);
        widgets_->sendButton->setBright(true);
        widgets_->sendSeconds->setVisible(false);
        widgets_->sendCaption->setVisible(true);
    }
}

// Both limits count from the value itself, and both must be met; if either is missing, the shop
// window opens instead.
void ChatUI::pressBarrage() {
    const PlayerData& player = PlayerData::get();
    if (player.getVipLevel() >= kBarrageVip && player.getLevel() >= kBarrageLevel) {
        showUI(eUI::UI_BARRAGE_SEND);
        return;
    }
    showUI(eUI::UI_ShopGoldNotEnough, ShopGoldNotEnoughUI::Args{.title = GlobalFun::getConsStr(110874)});
}

void ChatUI::onPrivate(const evt::CHAT_PRIVATE& talk) {
    selectTab(CT_Private);
    widgets_->recipient->setText(talk.name);
}

// Switching on notes the current tab before changing it, and switching off goes back there: from
// world to team and back to world. Switching off without an earlier switch on selects the current
// tab again.
void ChatUI::onSetChannel(const evt::CHAT_SET_CHANNEL& set) {
    if (set.on) {
        remembered_ = channel_;
        selectTab(set.channel);
    } else {
        selectTab(remembered_.value_or(channel_));
    }
}

void ChatUI::onSensitiveWord(const evt::SENSITTIVEWORD& checked) {
    if (checked.asker != id()) {
        return;
    }
    // Relies on answers coming in the order of the requests. With two checks open at sending and a
    // third for the next text, 3 are pending and 2 stale: the first two answers are dropped and
    // the third replaces the new text.
    checksPending_ = std::max(0, checksPending_ - 1);
    if (checksStale_ > 0) {
        // The text was sent and cleared meanwhile: its checked form must not come back into the box.
        --checksStale_;
        return;
    }
    typed_ = checked.text;
    widgets_->input->setText(typed_);
    rebuildPreview();
}

// Rows count from 0. The result is empty for a row that does not exist, for one whose user data is
// not a name label, and for a hidden label; the pointer form of any_cast gives null on a wrong
// type instead of throwing.
std::string ChatUI::nameLine(int tab, std::size_t row) const {
    engine::ui::ListView* rows = list(tab);
    if (row >= rows->getItemCount()) {
        return {};
    }
    const auto* name = std::any_cast<WidgetRef<engine::ui::Text>>(&rows->getItem(row)->getUserData());
    return name != nullptr && (*name)->isVisible() ? (*name)->getString() : std::string();
}

// Builds a row for the line that ChatMsg has just stored: copies the template, keeps the speaker's
// half, fills in pictures and name, then fits the bubble to the text and appends the row. Channels
// without a tab here are passed over.
void ChatUI::onAddChat(const evt::CHAT_ADDCHAT& added) {
    const int channel = added.channel;
    if (channel < 1 || channel > kTabs || !rowModel_) {
        return;
    }
    const ChatRecord* record = ChatDataPool::get().getChatInfo(static_cast<std::uint32_t>(channel));
    if (record == nullptr) {
        return;
    }
    const pkt::S2C_ChatRespone& msg = record->msg;
    engine::Node::Ptr row = rowModel_->clone();
    row->setVisible(true);
    const bool own = isOwn(msg);
    const std::string s = own ? "_s" : "";
    // A row has an own half and an other half; either may lack a part.
    WidgetBinder parts = binderFor(*row, std::string(kLayout) + " row");
    // The half of the other side goes.
    for (const char* name : {"Image_icon", "Text_name", "Panel_textbg", "Image_chattitle", "Image_chatvip"}) {
        // For the player's own line the parts ending in "_s" stay and the plain ones are hidden;
        // for anyone else it is the other way round.
        if (auto* other = parts.maybe<engine::Node>("//" + std::string(name) + (own ? "" : "_s"))) {
            other->setVisible(false);
        }
    }
    auto* icon = parts.maybe<engine::ui::ImageView>("//Image_icon" + s);
    auto* name = parts.maybe<engine::ui::Text>("//Text_name" + s);
    auto* bubble = parts.maybe<engine::ui::Widget>("//Panel_textbg" + s);
    // These three parts are needed for a row, and without them the line is not shown. The title,
    // frames and VIP badge may be missing and are then skipped.
    if (icon == nullptr || name == nullptr || bubble == nullptr) {
        engine::log::error("ChatUI: the row template lacks its {} half", own ? "own" : "other");
        return;
    }
    WidgetBinder iconParts = binderFor(*icon, std::string(kLayout) + " row icon");
    if (auto* title = parts.maybe<engine::ui::ImageView>("//Image_chattitle" + s)) {
        // The title picture is hidden both for title 0 and for a number without a table row.
        const std::optional<DesignationRow> known =
            msg.title != 0 ? designation::titleRow(msg.title) : std::nullopt;
        title->setVisible(known.has_value());
        if (known) {
            title->loadTexture(known->Icon);
        }
    }
    if (auto* frame = iconParts.maybe<engine::ui::ImageView>("//Image_chatvipframe" + s)) {
        frame->setVisible(msg.avatarbox > 0);
        if (msg.avatarbox > 0) {
            frame->loadTexture("vipframe/vip" + std::to_string(msg.avatarbox) + ".png");
        }
    }
    icon->loadTexture(std::string(config::dirRes::icon) + "knight/" + std::to_string(msg.icon) + ".png");
    // Clamped before the 1 is taken off, since 0 - 1 would wrap round in an unsigned number.
    // Colour 0 and colour 1 both give index 0, and anything above kQualityCount gives the last
    // one.
    const auto colour =
        static_cast<std::size_t>(std::clamp<std::uint32_t>(msg.color, 1, GlobaVar::kQualityCount) - 1);
    if (auto* headFrame = iconParts.maybe<engine::ui::ImageView>("//Image_chatheadframe" + s)) {
        headFrame->loadTexture(std::string(GlobaVar::hero_color[colour]));
    }
    if (auto* vip = parts.maybe<engine::ui::ImageView>("//Image_chatvip" + s)) {
        vip->setVisible(!reviewMode() && msg.vip > 0);
        vip->loadTexture(
            std::string(config::dirRes::common) + "text/" +
            (static_cast<std::int64_t>(msg.vip) > gamedata::VIPGMFIRST ? "SVIP.png" : "VIP.png"));
    }
    // The click handler outlives this call, so it keeps a copy of the id instead of a reference
    // into the pool's record.
    const std::string speakerid = msg.speakerid;
    binderFor(*icon, "ChatPanel_MainPanel row").onClick("//Image_icon" + s, [speakerid] {
        if (speakerid == PlayerData::get().getPalyerId()) {
            GlobalFun::showErroTips(kSelfTip);
            return;
        }
        FriendMsg::reqPalyerInfo(speakerid);
    });
    std::string line = msg.speaker;
    // In a private talk the player's own line names the recipient and the partner's line names the
    // speaker.
    if (channel == CT_Private) {
        line = own ? GlobalFun::getConsStr(110259, record->recipient)
                   : GlobalFun::getConsStr(110260, msg.speaker);
    }
    name->setString(line);
    const auto rgb = GlobaVar::COLOR_ARRAY[colour];
    name->setTextColor({rgb.r, rgb.g, rgb.b, 255});

    auto text = engine::ui::RichText::create();
    text->setName("RichText_chat");
    ChatMarkup::setRichString(*text, ChatMarkup::split(msg.chatstring));
    const engine::Size inner = bubble->getContentSize();
    engine::Size laid = text->getLaidOutSize();
    // Too wide for one line, so it is laid out again at the wrap width and measured anew. If the
    // wrapped text is 78 high in a bubble of 40, the bubble and the row grow by 38, and the icon
    // and name move up by 38 to stay at the top.
    if (laid.width > kWideText) {
        text->ignoreContentAdaptWithSize(false);
        text->setContentSize({kWrapWidth, 0});
        text->formatText();
        laid = text->getLaidOutSize();
        const float taller = std::max(0.0f, laid.height - inner.height);
        bubble->setContentSize({inner.width, inner.height + taller});
        row->setContentSize({row->getContentSize().width, row->getContentSize().height + taller});
        icon->setPositionY(icon->getPositionY() + taller);
        name->setPositionY(name->getPositionY() + taller);
    }
    const engine::Size grown = bubble->getContentSize();
    // Wrapping changes the height alone, so grown.width equals inner.width and the new width comes
    // to laid.width: a text 120 wide in a bubble of 200 makes it 120.
    bubble->setContentSize({grown.width + (laid.width - inner.width), grown.height});
    text->setAnchorPoint({0, 0.5f});
    text->setPosition(0, bubble->getContentSize().height / 2);
    bubble->addChild(text);

    // The speaker's line, for reading a row back.
    row->setUserData(WidgetRef<engine::ui::Text>(*name));
    engine::ui::ListView* rows = list(channel);
    // The oldest row goes before the new one is added, which keeps the list at kMostRows.
    if (rows->getItemCount() >= kMostRows) {
        rows->removeItem(0);
    }
    rows->pushBackCustomItem(row);
    // Refreshed before the jump, so that the bottom already takes in the new row.
    rows->refreshView();
    rows->jumpToBottom();
    // Stays lit until selectTab opens that tab; the player's own lines light nothing.
    if (channel != channel_ && !own) {
        widgets_->tabs[static_cast<std::size_t>(channel - 1)].red->setVisible(true);
    }
}
