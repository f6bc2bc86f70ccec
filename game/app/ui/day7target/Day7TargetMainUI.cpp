#include "app/ui/day7target/Day7TargetMainUI.h"

#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/LoginModule/PlayerData.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/day7target/Day7TargetDataPool.h"
#include "app/ui/extends/UIExtends.h"

#include <algorithm>
#include <cstdio>

HG_REGISTER_WINDOW(Day7TargetMainUI);

namespace {

constexpr const char* kWeekBoxMetals[] = {"tong", "yin", "jin"};

bool weekTargetScoreKind(std::int64_t kind) {
    return kind <= static_cast<std::int64_t>(WeekTagetType::Fabao);
}

std::string weekTargetFormat(const std::string& format, std::int64_t value) {
    std::string text = format;
    if (const auto at = text.find("%d"); at != std::string::npos) {
        text.replace(at, 2, std::to_string(value));
    }
    return text;
}

}  // namespace

float Day7TargetMainUI::barPercent(std::int64_t value, const std::array<std::int64_t, kBoxes>& thresholds) {
    const std::array<std::int64_t, kBoxes + 1> t{0, thresholds[0], thresholds[1], thresholds[2]};
    const std::array<double, kBoxes + 1> marker{0, 100.0 / 3, 200.0 / 3, 100};
    if (value >= t[3]) {
        return 100;
    }
    std::size_t i = 0;
    for (std::size_t k = 2; k > 0; --k) {
        if (t[k] <= value) {
            i = k;
            break;
        }
    }
    const double span = static_cast<double>(t[i + 1] - t[i]);
    const double part = span > 0 ? static_cast<double>(value - t[i]) / span : 0;
    return static_cast<float>(std::clamp(marker[i] + part * (marker[i + 1] - marker[i]), 0.0, 100.0));
}

std::string Day7TargetMainUI::bandText(std::size_t band, std::int64_t minlevel, std::int64_t maxlevel) {
    if (band <= 3) {
        return "第" + std::to_string(band) + "名";
    }
    return "第" + std::to_string(minlevel) + "-" + std::to_string(maxlevel) + "名";
}

void Day7TargetMainUI::init(const UIArgs& args) {
    GameUI::init(args);
    kind_ = args.getOr<std::int64_t>(0, 1);
}

void Day7TargetMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    topBar_ = binder.need<engine::Node>("//ProjectNode_topBar");
    DialogParts::onClick(binder, "//Button_back", [this] { close(); });
    DialogParts::onClick(binder, "//Button_help", [this] {
        if (const auto* row = gamedata::loader().row<gamedata::WeekTargetRow>(kind_)) {
            GlobalFun::showHelp(row->Helpid);
        }
    });
    title_ = binder.need<engine::ui::ImageView>("//Image_title");
    tips_ = binder.need<engine::ui::Text>("//Label_tips");
    caption_ = binder.need<engine::ui::Text>("//Label_caption");
    time_ = binder.need<engine::ui::Text>("//Label_time");
    first_ = binder.need<engine::Node>("//Panel_first");
    firstName_ = binder.need<engine::ui::Text>("//Label_firstName");
    silhouette_ = binder.need<engine::Node>("//Image_silhouette");
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        tabs_[i] = binder.need<engine::ui::CheckBox>("//CheckBox_tab" + std::to_string(i + 1));
        const int tab = static_cast<int>(i) + 1;
        tabs_[i]->addClickEventListener([this, tab](engine::ui::Widget*) { selectTab(tab); });
    }
    targets_ = binder.need<engine::Node>("//Panel_targets");
    ranking_ = binder.need<engine::Node>("//Panel_ranking");
    bar_ = binder.need<engine::ui::LoadingBar>("//LoadingBar_target");
    under_ = binder.need<engine::ui::Text>("//Label_under");
    bands_ = binder.need<engine::Node>("//Panel_bands");
    for (std::size_t i = 0; i < kBoxes; ++i) {
        boxImages_[i] = binder.need<engine::ui::ImageView>("//Image_box" + std::to_string(i + 1));
        boxLabels_[i] = binder.need<engine::ui::Text>("//Label_box" + std::to_string(i + 1));
        const std::size_t position = i + 1;
        DialogParts::onClick(boxImages_[i], [this, position] { touchBox(position); });
    }
    noRank_ = binder.need<engine::Node>("//Label_noRank");
    ownRank_ = binder.need<engine::ui::Text>("//Label_ownRank");
    ownValue_ = binder.need<engine::ui::Text>("//Label_ownValue");
    registEvent(EVT::DAY7TARGET_UPDATEUI, EventHandler([this](const EventArgs& args) { onRanking(args); }),
                this);
    registEvent(EVT::DAY7TARGET_GETREWARDSUCC, EventHandler([this](const EventArgs& args) { onBox(args); }),
                this);
    registEvent(EVT::DAY7TARGET_SHOWUI, EventHandler([this](const EventArgs&) {
                    const auto& shown = Day7TargetDataPool::get().getShowUITypeList();
                    if (std::none_of(shown.begin(), shown.end(),
                                     [this](const WeekTargetEvent& e) { return e.openintype == kind_; })) {
                        close();
                    }
                }),
                this);
    registHearbeat();
    selectTab(1);
}

void Day7TargetMainUI::teardown() {
    unregistHearbeat();
}

void Day7TargetMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(topBar_, this, 1, false);
}

void Day7TargetMainUI::heartbeat(double seconds) {
    GameUI::heartbeat(seconds);
    if (reply_ && reply_->openstate == 1) {
        clock_ += seconds;
        if (clock_ >= kRefreshSeconds) {
            clock_ -= kRefreshSeconds;
            sendCS_WeekTargetRank(kind_);
        }
    }
    if (reply_) {
        drawTop();
    }
}

void Day7TargetMainUI::onRanking(const EventArgs& args) {
    const auto reply = args.getOr<pkt::SC_WeekTargetRank>(0, {});
    const auto* row = gamedata::loader().row<gamedata::WeekTargetRow>(kind_);
    const auto* boxes = gamedata::loader().row<gamedata::WeekTargetBaodiRow>(kind_);
    if (reply.ranktype != kind_ || row == nullptr || boxes == nullptr ||
        gamedata::loader().row<gamedata::WeekTargetRankRow>(kind_) == nullptr) {
        return;
    }
    UIExtends::setImage(title_, "day7target/" + row->titileStr + ".png", false);
    reply_ = reply;
    boxes_.fill(0);
    for (std::size_t i = 0; i < kBoxes && i < boxes->boxes.size(); ++i) {
        if (boxes->boxes[i].DrawConditon <= static_cast<std::int64_t>(reply.rankvalue)) {
            boxes_[i] = 1;
        }
    }
    for (const std::uint32_t position : reply.getbxlist) {
        if (position >= 1 && position <= kBoxes) {
            boxes_[position - 1] = 2;
        }
    }
    drawTop();
    if (tab_ == 2) {
        drawRanking();
    } else if (!targetsDrawn_) {
        drawTargets();
        targetsDrawn_ = true;
    }
}

void Day7TargetMainUI::onBox(const EventArgs& args) {
    const auto reply = args.getOr<pkt::SC_WeekTargetOpenBox>(0, {});
    if (reply.openintype != kind_ || reply.openindex < 1 || reply.openindex > kBoxes) {
        return;
    }
    boxes_[reply.openindex - 1U] = 2;
    if (tab_ == 1) {
        drawTargets();
    }
}

void Day7TargetMainUI::drawTop() {
    const auto* row = gamedata::loader().row<gamedata::WeekTargetRow>(kind_);
    tips_->setString(row != nullptr ? row->Tips : "");
    const std::int64_t left = static_cast<std::int64_t>(reply_->timetmp) - GlobalFun::getServerTime();
    const bool running = (reply_->openstate == 1 || reply_->openstate == 2) && left > 0;
    caption_->setString(!running ? "活动已结束" : reply_->openstate == 1 ? "活动时间:" : "展示时间:");
    time_->setVisible(running);
    time_->setString(running ? GlobalFun::changeCDStr_new(left) : "");
    const auto first = std::find_if(reply_->weekranklist.begin(), reply_->weekranklist.end(),
                                    [](const pkt::WeekTargetRank& entry) { return entry.rank == 1; });
    first_->setVisible(first != reply_->weekranklist.end());
    silhouette_->setVisible(first == reply_->weekranklist.end());
    if (first != reply_->weekranklist.end()) {
        firstName_->setString(first->playername);
    }
}

void Day7TargetMainUI::selectTab(int tab) {
    tab_ = tab == 2 ? 2 : 1;
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        tabs_[i]->setSelected(static_cast<int>(i) + 1 == tab_);
    }
    targets_->setVisible(tab_ == 1);
    ranking_->setVisible(tab_ == 2);
    if (tab_ == 1) {
        drawTargets();
    } else {
        drawRanking();
    }
}

void Day7TargetMainUI::drawTargets() {
    const auto* boxes = gamedata::loader().row<gamedata::WeekTargetBaodiRow>(kind_);
    const auto* row = gamedata::loader().row<gamedata::WeekTargetRow>(kind_);
    std::array<std::int64_t, kBoxes> thresholds{};
    for (std::size_t i = 0; boxes != nullptr && i < kBoxes && i < boxes->boxes.size(); ++i) {
        thresholds[i] = boxes->boxes[i].DrawConditon;
    }
    const std::int64_t value = reply_ ? reply_->rankvalue : 0;
    bar_->setPercent(boxes != nullptr ? barPercent(value, thresholds) : 0);
    for (std::size_t i = 0; i < kBoxes; ++i) {
        const std::string look = boxes_[i] == 0 ? "_guan" : "_kong";
        UIExtends::setImage(boxImages_[i], std::string("midas/baoxiang") + kWeekBoxMetals[i] + look + ".png",
                            false);
        std::string label;
        if (row != nullptr) {
            label = weekTargetScoreKind(kind_)
                        ? "评分:" + GlobalFun::GetWan(static_cast<double>(thresholds[i]))
                        : weekTargetFormat(row->rankTips, thresholds[i]);
        }
        boxLabels_[i]->setString(label);
    }
    under_->setString(row != nullptr ? row->shangbangTips : "");
    bands_->removeAllChildren();
    if (const auto* ranks = gamedata::loader().row<gamedata::WeekTargetRankRow>(kind_);
        ranks != nullptr && reply_) {
        float y = bands_->getContentSize().height;
        for (std::size_t b = 0; b < ranks->bands.size(); ++b) {
            auto text = engine::ui::Text::create();
            text->setString(bandText(b + 1, ranks->bands[b].minlevel, ranks->bands[b].maxlevel));
            y -= 40;
            text->setPosition({80, y});
            bands_->addChild(text);
        }
    }
}

void Day7TargetMainUI::drawRanking() {
    const bool ranked = reply_ && !reply_->weekranklist.empty();
    noRank_->setVisible(!ranked);
    std::string rank = "未上榜";
    if (reply_) {
        for (const pkt::WeekTargetRank& entry : reply_->weekranklist) {
            if (entry.playerid == PlayerData::get().getPalyerId()) {
                rank = std::to_string(entry.rank);
            }
        }
    }
    ownRank_->setString(rank);
    const auto* row = gamedata::loader().row<gamedata::WeekTargetRow>(kind_);
    const std::int64_t value = reply_ ? reply_->rankvalue : 0;
    ownValue_->setString(row == nullptr               ? std::to_string(value)
                         : weekTargetScoreKind(kind_) ? row->rankTips + ":" + std::to_string(value)
                                                      : weekTargetFormat(row->rankTips, value));
}

void Day7TargetMainUI::touchBox(std::size_t position) {
    // The academy's reward preview is not built; a reached box is claimed at once instead of after it.
    if (boxState(position) == 1) {
        sendCS_WeekTargetOpenBox(kind_, static_cast<std::int64_t>(position));
    }
}
