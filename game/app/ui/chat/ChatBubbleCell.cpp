/*
 * Fills one chat entry from a stored line and stretches it to fit the text. The speaker's name
 * decides which side of the template is used, and the other side is hidden. Pictures and colours
 * are set first; then the rich text is laid out, measured and, if too wide, wrapped, and its
 * excess over the template's text area enlarges the bubble and the cell. Sizes are added to what
 * the cell already has, so each call needs a fresh copy of the template.
 */
#include "app/ui/chat/Chat.h"

#include "app/global/GlobaVar.h"
#include "app/public/config/ShopTables.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/chat/ChatDataPool.h"
#include "app/ui/designation/Designation.h"
#include "config/Config.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <optional>

namespace ChatBubbleCell {
namespace {

constexpr float kBubbleWideText = 400;
constexpr float kBubbleWrapWidth = 380;
constexpr float kBubbleImageExtra = 29;

}  // namespace

void fill(GameUI& window, engine::ui::Widget& cell, const ChatRecord& record,
          const std::vector<ChatMarkup::Run>& pieces, const std::string& layout) {
    const pkt::S2C_ChatRespone& msg = record.msg;
    const bool own = msg.speaker == PlayerData::get().getName();
    const std::string s = own ? "_s" : "";
    WidgetBinder binder(window, cell, layout + " chat line");
    // Hides the side not in use: the plain names for an own line, the "_s" names for another
    // player's.
    for (const char* name : {"Image_icon", "Text_name", "Panel_textbg"}) {
        if (engine::Node* other = binder.maybe<engine::Node>(std::string(name) + (own ? "" : "_s"))) {
            other->setVisible(false);
        }
    }
    auto* icon = binder.need<engine::ui::ImageView>("//Image_icon" + s);
    auto* name = binder.need<engine::ui::Text>("//Text_name" + s);
    auto* bubble = binder.need<engine::ui::Widget>("//Panel_textbg" + s);
    auto* richBg = binder.need<engine::ui::Widget>("//Panel_textbg" + s + "/Panel_richbg");
    auto* bubbleImage = binder.need<engine::ui::Widget>("//Panel_textbg" + s + "/Image_textbg");
    if (auto* title = binder.maybe<engine::ui::ImageView>("//Image_icon" + s + "/Image_title")) {
        // No title (0) and a title without a row both hide the picture.
        const std::optional<DesignationRow> known =
            msg.title != 0 ? designation::titleRow(msg.title) : std::nullopt;
        title->setVisible(known.has_value());
        if (known) {
            title->loadTexture(known->Icon);
        }
    }
    if (auto* frame = binder.maybe<engine::ui::ImageView>("//Image_icon" + s + "/Image_vipframe")) {
        frame->setVisible(msg.avatarbox > 0);
        if (msg.avatarbox > 0) {
            frame->loadTexture("vipframe/vip" + std::to_string(msg.avatarbox) + ".png");
        }
    }
    icon->loadTexture(std::string(config::dirRes::icon) + "knight/" + std::to_string(msg.icon) + ".png");
    // Colours 1 to 7 map to indexes 0 to 6, and anything else falls back to index 2, so 5 gives 4
    // while 0 and 9 both give 2. The bounds test keeps the lookups in both colour tables below
    // away from a wild index.
    const bool knownColour = msg.color >= 1 && msg.color <= 7;
    const auto colour = static_cast<std::size_t>(knownColour ? msg.color - 1 : 2);
    if (auto* quality = binder.maybe<engine::ui::ImageView>("//Image_icon" + s + "/Image_color")) {
        quality->loadTexture(std::string(config::dirRes::common) + std::string(GlobaVar::COLOR_FRAM[colour]));
    }
    if (auto* vip = binder.maybe<engine::ui::ImageView>("//Image_vip")) {
        vip->setVisible(!Config::get().IOSTISHEN && msg.vip > 0);
        vip->loadTexture(
            std::string(config::dirRes::common) + "text/" +
            (static_cast<std::int64_t>(msg.vip) > gamedata::VIPGMFIRST ? "SVIP.png" : "VIP.png"));
    }
    name->setString(msg.speaker);
    const auto rgb = GlobaVar::COLOR_ARRAY[colour];
    name->setTextColor({rgb.r, rgb.g, rgb.b, 255});

    auto rich = engine::ui::RichText::create();
    rich->setName("RichText_chat");
    ChatMarkup::setRichString(*rich, pieces);
    const engine::Size inner = richBg->getContentSize();
    engine::Size laid = rich->getLaidOutSize();
    float taller = 0;
    // The first layout is unwrapped and gives the natural width. A text of exactly 400 stays on
    // one line; a wider one is laid out again at 380, and `laid` must be read anew because the
    // height has changed.
    if (laid.width > kBubbleWideText) {
        rich->ignoreContentAdaptWithSize(false);
        rich->setContentSize({kBubbleWrapWidth, 0});
        rich->formatText();
        laid = rich->getLaidOutSize();
        taller = std::max(0.0f, laid.height - inner.height);
        rich->setAnchorPoint({0, 0});
        rich->setPosition(0, 0);
    } else {
        // A single line is centred vertically in the text area, whereas a wrapped one starts from
        // the bottom corner and fills the grown height.
        rich->setAnchorPoint({0, 0.5f});
        rich->setPosition(0, inner.height / 2);
    }
    // Never negative, so a short text leaves the template's size alone. With a text area 100 wide
    // and a text 250 wide, `wider` is 150: the area and the bubble grow by 150, the bubble image
    // by 150 + 29 = 179.
    const float wider = std::max(0.0f, laid.width - inner.width);
    const auto grow = [wider, taller](engine::Node* node, float extraWidth) {
        const engine::Size size = node->getContentSize();
        node->setContentSize({size.width + wider + extraWidth, size.height + taller});
    };
    grow(richBg, 0);
    grow(bubble, 0);
    grow(bubbleImage, kBubbleImageExtra);
    cell.setContentSize({cell.getContentSize().width, cell.getContentSize().height + taller});
    // The cell gains its height at the top, so icon and name move up by the same amount to stay
    // level with the top of the bubble.
    icon->setPositionY(icon->getPositionY() + taller);
    name->setPositionY(name->getPositionY() + taller);
    bubble->setTouchEnabled(false);
    richBg->addChild(rich);
}

}  // namespace ChatBubbleCell
