/*
 * Lays out a hero's talent tree as a fixed grid of node and connector copies in a scroll view,
 * then recolours it from the talents the hero has taken. init stores the hero; build clones the
 * layout's models, fills nodes_ and connectors_ and subscribes to two events. Those events and
 * build itself all end in take, which merges the record into talents_. From that map
 * colourConnectors and refreshNodes derive the arms and node states through the data pool,
 * changing only the looks of widgets that already exist.
 */
#include "app/ui/wujiangchengzhang/WJJingShengMianUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/wujiangchengzhang/GrowthEvents.h"
#include "app/ui/wujiangchengzhang/WJHeroArgs.h"
#include "app/ui/wujiangchengzhang/WJJingShengTinfuUI.h"
#include "app/ui/wujiangchengzhang/WJjingShengMsg.h"
#include "app/ui/wujiangchengzhang/WujiangchengzhangWindowIds.h"

#include "engine/base/Log.h"

HG_REGISTER_WINDOW(WJJingShengMianUI);
// "sample-hero" is the hero that the every-window test puts in the bag.
HG_WINDOW_SAMPLE(WJJingShengMianUI, [] { return UIArgs::of(std::string("sample-hero")); });

namespace {

namespace pool = WJJingShengDataPool;

// Row 0 is the top row. The fraction is multiplied by the scroll view's width: 0.25 in a view 600
// wide gives x = 150.
struct Place {
    int row;
    float fraction;
};
// Node positions 1 to 22: row and fraction of the tree's width.
constexpr std::array<Place, pool::kNodes> kNodePlaces{
    {{0, 0.5f},   {1, 0.25f},  {1, 0.75f},  {2, 0.25f}, {2, 0.75f}, {3, 0.25f}, {3, 0.75f}, {4, 0.125f},
     {4, 0.375f}, {4, 0.625f}, {4, 0.875f}, {5, 0.25f}, {5, 0.75f}, {6, 0.25f}, {6, 0.75f}, {7, 0.125f},
     {7, 0.375f}, {7, 0.625f}, {7, 0.875f}, {8, 0.25f}, {8, 0.75f}, {9, 0.5f}}};
struct ConnectorPlace {
    int row;
    float fraction;
    int templ;
};
// Index 0 is connector 1, the numbering connectorArm expects. The template follows the nodes
// around the gap: 1 fans out from the first node, 2 joins one node to the one below, 3 splits one
// into two, 4 merges two into one, 5 merges the last pair into node 22. A node moved in
// kNodePlaces has to be matched here.
constexpr std::array<ConnectorPlace, pool::kConnectors> kConnectorPlaces{{{0, 0.5f, 1},
                                                                          {1, 0.25f, 2},
                                                                          {1, 0.75f, 2},
                                                                          {2, 0.25f, 2},
                                                                          {2, 0.75f, 2},
                                                                          {3, 0.25f, 3},
                                                                          {3, 0.75f, 3},
                                                                          {4, 0.25f, 4},
                                                                          {4, 0.75f, 4},
                                                                          {5, 0.25f, 2},
                                                                          {5, 0.75f, 2},
                                                                          {6, 0.25f, 3},
                                                                          {6, 0.75f, 3},
                                                                          {7, 0.25f, 4},
                                                                          {7, 0.75f, 4},
                                                                          {8, 0.5f, 5}}};
constexpr engine::Color3B kUnlitGrey{125, 125, 125};
constexpr engine::Color3B kColour{255, 255, 255};

}  // namespace

void WJJingShengMianUI::init(const UIArgs& args) {
    hero_ = heroFromArgs(args);
}

// Position 1 reads nodes_[0]. A position outside the nodes built, which before build means every
// position, counts as NOT_ACTIVATED.
pool::NodeState WJJingShengMianUI::stateOf(std::int64_t position) const {
    return position >= 1 && static_cast<std::size_t>(position) <= nodes_.size()
               ? nodes_[static_cast<std::size_t>(position) - 1].state
               : pool::NOT_ACTIVATED;
}

int WJJingShengMianUI::armOf(int connector) const {
    return connector >= 1 && connector <= pool::kConnectors
               ? connectors_[static_cast<std::size_t>(connector) - 1].arm
               : 0;
}

void WJJingShengMianUI::build() {
    // Leaves before any widget or handler exists; the lambdas below dereference hero_ unchecked
    // and rely on this test.
    if (!hero_ || hero_->row == nullptr) {
        engine::log::error("promotion tree opened without a hero; not shown");
        close();
        return;
    }
    // A null tree does not stop the build: the nodes are still placed, and refreshNodes leaves
    // them in their template look.
    tree_ = pool::getTree(hero_->row->talentid);
    WidgetBinder binder = bindLayout(kLayout);
    auto* view = binder.need<engine::ui::ScrollView>("//ScrollView_tree");
    engine::Node* nodeModel = binder.need<engine::Node>("//Panel_node");
    // Cloned before the model is hidden, so that the copies made from the template start visible.
    const engine::Node::Ptr nodeTemplate = nodeModel->clone();
    nodeModel->setVisible(false);
    std::array<engine::Node::Ptr, 5> connectorTemplates;
    for (std::size_t index = 0; index < connectorTemplates.size(); ++index) {
        engine::Node* model = binder.need<engine::Node>("//Panel_line" + std::to_string(index + 1));
        connectorTemplates[index] = model->clone();
        model->setVisible(false);
    }
    binder.onClick("//Button_reset", [this] { WJjingShengMsg::sendTalentReset(hero_->data.uuid); });

    const float width = view->getContentSize().width;
    const float pitch = nodeTemplate->getContentSize().width + 20;
    view->setInnerContainerSize({width, pitch * kRows});
    // y grows upwards, so row 0 gets the largest value. With a pitch of 120 the content is 1200
    // high, row 0 lies at 1200 - 60 = 1140 and row 9 at 60, half a pitch from either edge.
    const auto heightOf = [pitch](int row) {
        return pitch * kRows - pitch / 2 - pitch * static_cast<float>(row);
    };
    for (std::size_t index = 0; index < kConnectorPlaces.size(); ++index) {
        const ConnectorPlace& place = kConnectorPlaces[index];
        const engine::Node::Ptr copy = connectorTemplates[static_cast<std::size_t>(place.templ) - 1]->clone();
        // Half a pitch below its row puts the connector midway between two rows: 1080 for row 0 in
        // the example above, between 1140 and 1020.
        copy->setPosition({width * place.fraction, heightOf(place.row) - pitch / 2});
        view->addChild(copy);
        WidgetBinder part = binderFor(*copy, std::string(kLayout) + " connector");
        // Templates may differ in their number of segments, so names are tried from 1 until one is
        // missing. A gap in the numbering would cut off the segments after it.
        for (int segment = 1;; ++segment) {
            auto* line = part.maybe<engine::ui::ImageView>("//Image_line_" + std::to_string(segment));
            if (line == nullptr) {
                break;
            }
            connectors_[index].segments.emplace_back(*line);
        }
    }
    for (std::size_t index = 0; index < kNodePlaces.size(); ++index) {
        const engine::Node::Ptr copy = nodeTemplate->clone();
        copy->setPosition({width * kNodePlaces[index].fraction, heightOf(kNodePlaces[index].row)});
        view->addChild(copy);
        WidgetBinder part = binderFor(*copy, std::string(kLayout) + " node");
        const auto position = static_cast<std::int64_t>(index) + 1;
        nodes_.push_back(Node{
            .panel = part.onClickRef<engine::ui::Widget>("//Panel_node",
                                                         [this, position] {
                                                             // The state is read at the tap, not when the node is
                                                             // built, so the talent window gets the result of the
                                                             // latest refresh.
                                                             showUI(eUI::UI_WJJingShengTianfuUI,
                                                                    WJJingShengTinfuUI::Args{
                                                                        hero_->data.uuid, position,
                                                                        static_cast<int>(stateOf(position))});
                                                         }),
            .icon = part.ref<engine::ui::ImageView>("//Image_icon"),
            .frame = part.ref<engine::ui::ImageView>("//Image_frame"),
            .bubbleLeft = part.ref<engine::Node>("//Image_bubbleL"),
            .bubbleRight = part.ref<engine::Node>("//Image_bubbleR"),
        });
    }
    registEvent(EventHandler([this](const evt::UPDATE_KNIGHT_DATA& update) {
        if (update.hero && update.hero->data.uuid == hero_->data.uuid) {
            take(update.hero);
        }
    }));
    registEvent(
        EVT::WJJINGSHNEG_RESET_OK, EventHandler([this](const EventArgs&) {
            // Emptied before take, which only merges: a talent missing from the record after the
            // reset would otherwise stay lit.
            talents_.clear();
            if (const bag::HeroPtr hero = InventoryData::get().GetHeroDataWithUUID(hero_->data.uuid)) {
                take(hero);
            }
        }));
    take(hero_);
}

// hero_ is replaced along with the map's entries, so the button and node handlers use the newest
// record. The merge must be finished before the two redraw calls, which both read the map.
void WJJingShengMianUI::take(const bag::HeroPtr& hero) {
    hero_ = hero;
    // Entries are added or replaced, never removed: only a reset empties the map.
    for (const pkt::TalentData& talent : hero_->data.talentlist) {
        talents_[talent.pos] = talent.level;
    }
    colourConnectors();
    refreshNodes();
}

void WJJingShengMianUI::refreshNodes() {
    if (tree_ == nullptr) {
        return;
    }
    // Stops at the shorter of the two lists: a tree of 20 rows leaves nodes 21 and 22 untouched.
    for (std::size_t index = 0; index < nodes_.size() && index < tree_->size(); ++index) {
        const pool::TalentNodeRow& row = (*tree_)[index];
        const auto position = static_cast<std::int64_t>(index) + 1;
        Node& node = nodes_[index];
        node.state = pool::nodeState(*tree_, position, talents_);
        const bool lit = node.state == pool::ACTIVATED || node.state == pool::CAN_ACTIVATED;
        node.icon->loadTexture(GlobalFun::getJingShengTalentIcon(std::to_string(row.icon)));
        node.icon->setColor(lit ? kColour : kUnlitGrey);
        node.frame->loadTexture(row.bigtitle == 1 ? "jingsheng/fangkuang.png" : "jingsheng/yuankuang.png");
        node.frame->setColor(lit ? kColour : kUnlitGrey);
        // Only title nodes can have a bubble; 0 hides both sides, which also clears one shown by
        // an earlier refresh.
        const int bubble = row.bigtitle == 1 ? pool::bubbleOf(position, talents_) : 0;
        node.bubbleLeft->setVisible(bubble == 1);
        node.bubbleRight->setVisible(bubble == 2);
    }
}

void WJJingShengMianUI::colourConnectors() {
    for (std::size_t index = 0; index < connectors_.size(); ++index) {
        Connector& connector = connectors_[index];
        // Stored as well as used, since armOf answers from it. The data pool counts connectors and
        // segments from 1, hence the + 1 here and below.
        connector.arm = pool::connectorArm(static_cast<int>(index) + 1, talents_);
        for (std::size_t segment = 0; segment < connector.segments.size(); ++segment) {
            const bool lit = pool::segmentLit(connector.arm, static_cast<int>(segment) + 1);
            connector.segments[segment]->loadTexture(lit ? "jingsheng/xian.png" : "jingsheng/heixian.png");
            // Lit segments are raised so that a dark one does not cover them where they overlap.
            connector.segments[segment]->setLocalZOrder(lit ? 1 : 0);
        }
    }
}
