/*
 * Fills the invitation window once from `CrossServerDataPoll` and then keeps only its countdown
 * running. `build` turns the stored invite rank into a `Qualification` with `decode`, and both the
 * place label and the message are made from that one value. The hero's name colour and figure are
 * drawn only when a main hero exists. The begin time drives the rest: while it is non-zero
 * `heartbeat` redraws it, and zero ends the ticking.
 */
#include "app/ui/crossserver/CrossServerInviteUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/LineupServices.h"
#include "app/ui/crossserver/CrossServerDataPoll.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"

HG_REGISTER_WINDOW(CrossServerInviteUI);

namespace {

constexpr engine::Color3B kInviteFixedColour{0xD0, 0xA5, 0x72};
constexpr engine::Color3B kInviteVariableColour{0xFF, 0x00, 0x00};
constexpr float kInviteFontSize = 22;

}  // namespace

// The rank packs camp and place into one number. With F for `kInviteCampFactor` and F above 5, a
// rank of 5 gives camp 0, place 5, while 2F + 5 gives camp 2, place 5.
CrossServerInviteUI::Qualification CrossServerInviteUI::decode(std::uint32_t inviteRank) {
    // The bound is inclusive: a rank of exactly the factor is a place in the own arena, where the
    // division below would make it camp 1, place 0.
    if (inviteRank <= CrossServerDataPoll::kInviteCampFactor) {
        return {0, inviteRank};
    }
    return {static_cast<int>(inviteRank / CrossServerDataPoll::kInviteCampFactor),
            inviteRank % CrossServerDataPoll::kInviteCampFactor};
}

// The label tells only which contest qualified the player; the camp itself is named in the
// message.
std::string CrossServerInviteUI::placeLabel(const Qualification& qualification) {
    return (qualification.camp == 0 ? "斗武场" : "预选赛") + std::to_string(qualification.place) + "名";
}

// The runs join into one sentence, so their order matters; the flag picks the colour in `build`.
std::vector<std::pair<std::string, bool>> CrossServerInviteUI::messageRuns(const Qualification& qualification,
                                                                           const std::string& serverName) {
    const std::string place = "第" + std::to_string(qualification.place);
    if (qualification.camp == 0) {
        return {{"恭喜Vashtor大人在", false},
                {"（" + serverName + "）", true},
                {"服斗武场中排名", false},
                {place, true},
                {"，获得本次跨服争霸赛参赛资格。", false}};
    }
    return {{"恭喜Vashtor大人在本次跨服预选赛", false},
            {"(" + crossServerCampName(qualification.camp) + ")阵营", true},
            {"中排名", false},
            {place, true},
            {"，获得本次跨服争霸赛参赛资格。", false}};
}

void CrossServerInviteUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_close", [this] { close(); });
    const CrossServerDataPoll& pool = CrossServerDataPoll::get();
    widgets_ = Widgets{
        .time = binder.ref<engine::ui::Text>("//Text_time"),
    };
    // Zero means the championship has begun, so no heartbeat is registered. Otherwise the text is
    // set here as well, so that it is right before the first tick.
    if (pool.getArenaBeginTime() == 0) {
        widgets_->time->setString("已开始");
    } else {
        widgets_->time->setString(CrossServerDataPoll::getEndTimeStr(pool.getArenaBeginTime()));
        registHearbeat();
    }
    auto* name = binder.need<engine::ui::Text>("//Text_name");
    name->setString(PlayerData::get().getName());
    const bag::HeroPtr hero = BagServices::mainHero();
    if (hero) {
        // A hero without a config row counts as quality 1. A quality below 0 or not below the
        // array's size takes entry 0, which keeps the index in bounds.
        const std::int64_t quality = hero->row != nullptr ? hero->row->color : 1;
        const auto colours = static_cast<std::int64_t>(GlobaVar::COLOR_ARRAY.size());
        const auto& shade =
            GlobaVar::COLOR_ARRAY[static_cast<std::size_t>(quality >= 0 && quality < colours ? quality : 0)];
        name->setTextColor({shade.r, shade.g, shade.b, 255});
    }
    binder.need<engine::ui::Text>("//Text_server")->setString(pool.getServerName());
    const Qualification qualification = decode(pool.getInviteRank());
    binder.need<engine::ui::Text>("//Text_place")->setString(placeLabel(qualification));
    // Runs pushed as elements, not markup: the server name is never read as rich text.
    auto* message = binder.need<engine::ui::RichText>("//RichText_message");
    // The runs are appended, so elements already in the widget would otherwise stay in front of
    // them.
    message->clearElements();
    int tag = 0;
    for (const auto& [text, variable] : messageRuns(qualification, pool.getServerName())) {
        message->pushBackElement(engine::ui::RichElement::makeText(
            ++tag, variable ? kInviteVariableColour : kInviteFixedColour, 255, text, "", kInviteFontSize));
    }
    auto* figure = binder.need<engine::ui::ImageView>("//Image_hero");
    if (hero) {
        // A worn dress decides the figure; with dress id 0, or a dress that yields no outfit, the
        // model follows from the hero's id and its two levels.
        const std::int64_t dress = LineupServices::get().wornDressId();
        const auto outfit = dress != 0 ? GlobalFun::getFashionFaceMode(dress) : std::nullopt;
        const GlobalFun::FaceModel model =
            outfit ? *outfit
                   : GlobalFun::getTuPoFaceModel(hero->data.defineid, hero->data.tplevel, hero->data.fslevel);
        GlobalFun::setHeroModle(figure, model.model);
    }
    figure->setScale(kHeroScale);
}

// The begin time is read anew on every tick, so a change in the pool shows at the next one.
void CrossServerInviteUI::heartbeat(double) {
    const std::int32_t begin = CrossServerDataPoll::get().getArenaBeginTime();
    if (begin != 0) {
        widgets_->time->setString(CrossServerDataPoll::getEndTimeStr(begin));
        return;
    }
    unregistHearbeat();
    widgets_->time->setString("已开始");
}
