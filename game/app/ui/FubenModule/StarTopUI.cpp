#include "app/ui/FubenModule/StarTopUI.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/helper/GlobalFunEffects.h"

HG_REGISTER_WINDOW(StarTopUI);

std::string StarTopUI::rankPicture(std::int64_t rank) {
    return "text/txt/phb_" + std::to_string(rank) + "st.png";
}

void StarTopUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//bg"),
        .list = binder.ref<engine::ui::ListView>("//ListView"),
    };
    ownRow_ = bindRow(*binder.need<engine::Node>("//ImageView_Info"), "own row");
    engine::Node* bar = binder.need<engine::Node>("//Panel_Bar");
    bar_ = bar->sharedPtr();
    bar->removeFromParent(false);
    const auto shut = [this] { GlobalFun::closeMsgBoxAni(this, widgets_->panel); };
    binder.onClick("//closebtn", shut);
    binder.onClick("//Button_TopClose", shut);
    registMember<&StarTopUI::onRank>();
}

StarTopUI::Row StarTopUI::bindRow(engine::Node& row, const std::string& what) {
    WidgetBinder cell = binderFor(row, std::string(kLayout) + " " + what);
    return Row{.name = cell.ref<engine::ui::Text>("//playername"),
               .stars = cell.ref<engine::ui::Text>("//Label_StarNum"),
               .number = cell.ref<engine::ui::TextBMFont>("//LabelBMFont_Rank"),
               .picture = cell.ref<engine::ui::ImageView>("//Image_Rank"),
               .none = cell.maybeRef<engine::Node>("//Image_None")};
}

void StarTopUI::teardown() {
    bar_.reset();
}

void StarTopUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (!popped_) {
        popped_ = true;
        GlobalFun::AttachMsgBoxAni(widgets_->panel);
    }
}

void StarTopUI::onRank(const evt::FUBEN_STAR_RANK& ranking) {
    const pkt::S2C_DupStarRank& reply = ranking.reply;
    widgets_->list->removeAllItems();
    ownRank_.reset();
    for (std::size_t i = 0; i < reply.List.size(); ++i) {
        const auto rank = static_cast<std::int64_t>(i + 1);
        if (reply.List[i].PlayerID == reply.Mine.PlayerID) {
            ownRank_ = rank;
        }
        engine::Node::Ptr row = bar_->clone();
        row->setVisible(true);
        widgets_->list->pushBackCustomItem(row);
        fillRow(bindRow(*row, "row"), reply.List[i], rank);
    }
    widgets_->list->refreshView();
    fillRow(*ownRow_, reply.Mine, ownRank_);
}

void StarTopUI::fillRow(const Row& row, const pkt::StarRankPlayer& player, std::optional<std::int64_t> rank) {
    row.name->setString(player.Name);
    row.stars->setString(std::to_string(player.Star));
    if (row.none) {
        (*row.none)->setVisible(!rank);
    }
    if (!rank) {
        row.number->setVisible(false);
        row.picture->setVisible(false);
        return;
    }
    const bool podium = *rank <= 3;
    row.picture->setVisible(podium);
    row.number->setVisible(!podium);
    if (podium) {
        row.picture->loadTexture(rankPicture(*rank));
    } else {
        row.number->setString(std::to_string(*rank));
    }
}
