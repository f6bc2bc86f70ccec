/*
 * Draws one list row per entry of the command table and turns a row into a chat message. The row
 * number is the link between the parts: the same index reads commands(), rows_ and the closures
 * made in build(), so table and rows must stay in step. Values reach a row through confirm(),
 * which redraws its description, and sendRow() later puts them or the defaults into the template.
 * Whatever arrives afterwards as a chat event is written to the same output label that sendRow()
 * uses for its own status.
 */
#include "app/ui/Debug/DebugUI.h"

#include "app/global/EventManager.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/chat/Chat.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/EditBox.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>

HG_REGISTER_WINDOW(DebugUI);

namespace {
constexpr float kFieldSpacing = 100;
// Name text starts from this size and is divided by a whole number when it is wider than
// kNameWidth.
constexpr float kNameFontSize = 36;
constexpr float kNameWidth = 580;
}  // namespace

// Hands out the string itself, so an assignment by a caller changes the prefix of every later
// send.
std::string& DebugUI::commandPrefix() {
    // kept across resets: registrations made when the program or a module loads
    static std::string prefix = "gm:";
    return prefix;
}

// Templates and descriptions share the marks "[1]" to "[3]", and defaults[k] belongs to mark k +
// 1. An entry with marks but no defaults can be sent only after all its fields are confirmed. The
// views point at string literals; text built at run time would have to outlive the table.
const std::vector<DebugCommand>& DebugUI::commands() {
    static const std::vector<DebugCommand> table{
        {"t_gettime()", "读取服务器时间", {}},
        {"t_newday([1])",
         "t_newday = [1]:设置服务器时间为今日23:55:55(即将跨天) (如果参数为5，则为第4日23:55:55)",
         {}},
        {"t_newhour([1])", "设置服务器时间为今日7点 [1]", {}},
        {"t_bind([1])", "增加金币 [1]", {"1000"}},
        {"t_unbind([1])", "增加钻石 [1]", {"1000"}},
        {"item_add([1],[2])", "增加道具 id [1] 数量 [2]", {}},
        {"t_level([1])", "设置等级 [1]", {"50"}},
        {"openallsjzd()", "开启禁地所有层", {}},
        {"attr()", "恢复正常属性", {}},
        {"attr(1)", "变强", {}},
        {"attr(2)", "变弱", {}},
        {"attr(3)", "高血低攻", {}},
        {"t_addhb([1],[2])", "增加英雄 id [1] 数量 [2]", {"20301", "1"}},
        {"addexp([1])", "增加经验 [1]", {"100"}},
        {"setjl([1])", "设置精力 [1]", {"20"}},
        {"setztl([1])", "设置征讨令 [1]", {}},
        {"incs([1])", "增加体力 [1]", {"10"}},
        {"decs([1])", "减少体力 [1]", {"10"}},
        {"tgm(1)", "增加强化材料各1000", {}},
        {"tgm(2)", "增加精炼材料各1000", {}},
        {"addfexp([1])", "增加公会经验 [1]", {"1000"}},
        {"t_facdup([1])", "公会副本章节 [1]", {"5"}},
        {"addfpray([1])", "公会祭祀进度 [1]", {"1"}},
        {"t_jtgx([1])", "公会贡献 [1]", {"2000"}},
        {"tsign(29)", "签到29天(重新登录生效)", {}},
        {"tdress([1])", "增加时装 [1]", {}},
        {"setvip([1],[2])", "设置VIP等级 [1] 时间 [2]", {"12", "1000"}},
        {"tAddTitle([1])", "增加称号 [1]", {"101"}},
        {"t_facset([1])", "重置公会副本到章节 [1]", {}},
        {"setmulevel([1])", "兽族入侵进度 [1]", {}},
        {"setgx([1])", "兽族入侵今日功勋 [1]", {}},
        {"t_jf([1])", "晋升积分 [1]", {"500"}},
        {"t_addreward([1],[2])", "增加奖励类型 [1](58-63) 数量 [2]", {}},
        {"t_decreward([1],[2])", "扣除奖励类型 [1](58-63) 数量 [2]", {}},
        {"sendchatcmd(reload)", "聊天服重读配置", {}},
        {"t_money(bind,[1])", "发放金钱 [1]", {"100"}},
        {"setlwry(100)", "组队荣誉设为100(不更新排行)", {}},
        {"t_addjxitem()", "为阵容英雄增加觉醒装备", {}},
        {"EncCenter_OnPlayerEntry()", "重新获取奖励中心数据", {}},
        {"OnPlayerEnterGame_FenXiang()", "重新发送分享数据", {}},
        {"tResetTimeLimitPreferentialData()", "重置限时优惠", {}},
        {"tResetTimeLimitPreferentialShop()", "重新生成限时优惠商品", {}},
        {"tSetTimeLimitPreferentialTotalBuyTime([1])", "限时优惠全服购买次数 [1]", {}},
        {"tSelectTimeLimitProduct()", "生成限时优惠", {}},
        {"tSubmitArenaSetBounty([1],[2])", "巅峰之路固定悬赏 [1] 浮动悬赏 [2]", {}},
        {"tOnChangeName(1,RH)", "角色改名", {}},
        {"tOnChangeName(2,RH)", "公会改名", {}},
        {"tAddTitle([1])", "增加称号 [1]", {"101"}},
        {"tRemoveTitle([1])", "删除称号 [1]", {"101"}},
        {"tGetWeekBenefitsReward([1],[2],[3])", "每周福利 [1] [2] [3]", {"30001", "1", "1"}},
        {"tAddTotalGroupBuyCount([1],[2])", "团购次数 [1] [2]", {}},
        {"tResetDupTime([1])", "重置副本次数 类型[1](1普通 2精英 3日常 4名将)", {"3"}},
        {"tResetFoeInvasionData()", "蛮族入侵第一步", {}},
        {"tGetFoeInvasionData()", "蛮族入侵第二步", {}},
        {"tChallengeFoe()", "蛮族入侵第三步", {}},
        {"tSetDupProcess([1],[2])", "设置副本进度 [1] [2]", {}},
        {"CheckDravikCDKey()", "检查兑换码", {}},
        {"startavt([1])", "开启活动 [1]", {}},
        {"t_SubYhzjPlantTime()", "缩短神秘之井生长时间", {}},
    };
    return table;
}

// Gives the highest mark found, not the number of marks: "setvip([1],[2])" gives 2,
// "t_money(bind,[1])" gives 1 and "attr(1)" gives 0. A fourth argument needs a higher loop bound
// here, or it gets no field.
int DebugUI::placeholders(std::string_view templ) {
    int count = 0;
    for (int k = 1; k <= 3; ++k) {
        if (templ.find("[" + std::to_string(k) + "]") != std::string_view::npos) {
            count = k;
        }
    }
    return count;
}

// Unset values leave their mark standing, which is how a half-filled description still shows what
// is missing: "t_addhb([1],[2])" with only the first value 20301 becomes "t_addhb(20301,[2])".
// Marks without an entry in values stay as well.
std::string DebugUI::fill(std::string_view templ, const std::vector<std::optional<std::string>>& values) {
    std::string text(templ);
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (!values[k]) {
            continue;
        }
        const std::string mark = "[" + std::to_string(k + 1) + "]";
        // The search goes on behind the inserted text, so a value that contains its own mark
        // cannot make the loop run for ever.
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + values[k]->size())) {
            text.replace(at, mark.size(), *values[k]);
        }
    }
    return text;
}

void DebugUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{.output = binder.ref<engine::ui::Text>("//ShowText")};
    auto* list = binder.need<engine::ui::ListView>("//ListView");
    auto* model = binder.need<engine::ui::Widget>("//PanelItem");
    // The row model is copied before the list is emptied, so the rows do not depend on what
    // removeAllItems() does to the list's content.
    const engine::Node::Ptr rowModel = model->clone();
    list->removeAllItems();
    binder.onClick("//CloseBtn", [this] { hide(); });
    const std::vector<DebugCommand>& table = commands();
    rows_.reserve(table.size());
    // Closures below capture r and k as numbers and look the row up when they run, so they hold no
    // pointer into rows_.
    for (std::size_t r = 0; r < table.size(); ++r) {
        const DebugCommand& command = table[r];
        engine::Node::Ptr row = rowModel->clone();
        WidgetBinder cell = binderFor(*row, std::string(kLayout) + " row");
        // The entry must exist before the field loop and drawDescription(r), since both read
        // rows_[r]. Its values vector gets one unset slot per argument, and that size is later the
        // limit confirm() checks against.
        rows_.push_back({.name = cell.ref<engine::ui::Text>("//NameTx"),
                         .values = std::vector<std::optional<std::string>>(
                             static_cast<std::size_t>(placeholders(command.templ)), std::nullopt)});
        auto* defaults = cell.need<engine::ui::Text>("//DefaultArgTx");
        defaults->setVisible(!command.defaults.empty());
        std::string listed;
        // Runs from the last default to the first, so {"20301", "1"} is listed as "[2]:1
        // [1]:20301  ". The decrement inside the condition keeps the unsigned index from passing
        // below zero within the body.
        for (std::size_t k = command.defaults.size(); k-- > 0;) {
            listed += "[" + std::to_string(k + 1) + "]:" + std::string(command.defaults[k]) + "  ";
        }
        defaults->setString(listed);
        auto* fieldModel = cell.need<engine::ui::Widget>("//TextFieldModel");
        fieldModel->setVisible(false);
        for (std::size_t k = 0; k < rows_[r].values.size(); ++k) {
            auto copy = engine::ui::cloneAs<engine::ui::Widget>(*fieldModel);
            // Without a copy the row keeps fewer fields, but its values stay unset, so sendRow()
            // falls back to the defaults or reports failure.
            if (!copy) {
                break;
            }
            copy->setVisible(true);
            copy->setName("TextField_" + std::to_string(k + 1));
            // The first field takes the hidden model's place, and each further one sits 100 to the
            // right of the one before.
            copy->setPositionX(fieldModel->getPositionX() + kFieldSpacing * static_cast<float>(k));
            if (fieldModel->getParent() != nullptr) {
                fieldModel->getParent()->addChild(copy);
            }
            engine::ui::EditBox* box = GlobalFun::replaceTextField(copy.get());
            box->setPlaceHolder("int");
            // Only the return key stores a value; text typed and left without it is not used by
            // sendRow(). Fields count from 1 in confirm(), hence k + 1.
            box->addEventListener(
                [this, r, k](engine::ui::EditBox* edited, engine::ui::EditBoxEventType type) {
                    if (type == engine::ui::EditBoxEventType::Return) {
                        confirm(r, k + 1, edited->getText());
                    }
                });
        }
        cell.onClick("//SendBtn", [this, r] { sendRow(r); });
        drawDescription(r);
        list->pushBackCustomItem(row);
    }
    list->refreshView();
    // Not limited to a channel or to answers: every added chat line whose record is found replaces
    // the output text.
    registEvent(EventHandler([this](const evt::CHAT_ADDCHAT& added) {
                    if (const ChatRecord* record =
                            ChatLines::getChatInfo(static_cast<std::uint32_t>(added.channel))) {
                        widgets_->output->setString(record->msg.chatstring);
                    }
                }),
                this);
}

void DebugUI::drawDescription(std::size_t row) {
    engine::ui::Text& name = *rows_[row].name;
    name.setString(fill(commands()[row].description, rows_[row].values));
    // The divisor is the width in units of 580, rounded up: a measured width of 1000 gives 2 and
    // size 18. The lower bound of 1 avoids a division by zero for an empty text.
    name.setFontSize(kNameFontSize / std::max(1.0f, std::ceil(name.getContentSize().width / kNameWidth)));
}

std::string DebugUI::description(std::size_t row) const {
    return row < rows_.size() ? rows_[row].name->getString() : std::string();
}

// Field 0 is refused before the subtraction below could wrap. An empty string counts as a
// confirmed value, so confirming one for "t_bind([1])" makes sendRow() send "t_bind()".
void DebugUI::confirm(std::size_t row, std::size_t field, const std::string& value) {
    if (row >= rows_.size() || field == 0 || field > rows_[row].values.size()) {
        return;
    }
    rows_[row].values[field - 1] = value;
    drawDescription(row);
}

void DebugUI::sendRow(std::size_t row) {
    // Also guards widgets_, because rows_ has entries only after build() has bound the output
    // label.
    if (row >= rows_.size()) {
        return;
    }
    widgets_->output->setString(kSending);
    const DebugCommand& command = commands()[row];
    const std::vector<std::optional<std::string>>& values = rows_[row].values;
    std::string text;
    // All or nothing: one unset field makes the whole row use its defaults, including the fields
    // that were confirmed. A command without arguments passes this test with its empty list and
    // goes out as written.
    if (std::all_of(values.begin(), values.end(), [](const auto& v) { return v.has_value(); })) {
        // With 15 and 30 confirmed, "setvip([1],[2])" leaves as "gm:setvip(15,30)" under the
        // initial prefix; with nothing confirmed it is "gm:setvip(12,1000)".
        text = fill(command.templ, values);
    } else if (command.defaults.size() >= values.size()) {
        std::vector<std::optional<std::string>> defaults;
        for (std::string_view d : command.defaults) {
            defaults.emplace_back(std::string(d));
        }
        text = fill(command.templ, defaults);
    } else {
        // Reached for rows such as "item_add([1],[2])" that have no defaults; nothing is sent, and
        // the failure text replaces the sending text.
        widgets_->output->setString(kFailed);
        return;
    }
    ChatLines::sendChatMsg(CT_World, commandPrefix() + text, "");
}
