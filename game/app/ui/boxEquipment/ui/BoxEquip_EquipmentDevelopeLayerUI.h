#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/boxEquipment/BoxEquipEvents.h"
#include "app/ui/boxEquipment/service/BoxEquip_Service.h"
#include "app/ui/common/AttrTipsUI.h"
#include "app/ui/common/CheckPageUI.h"

#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// `BoxEquipSucType`: what the result window celebrates.
namespace BoxEquipSucType {
inline constexpr int JINJI = 1;  // an advance
inline constexpr int TUPO = 2;   // a breakthrough
}  // namespace BoxEquipSucType

namespace boxequipdev {

// The check before a strengthen: the tip that refuses it, or nothing. `masterLevel` is the weapon's master
// level now; a breakthrough needs the next master level allowed (player level 5 (m + 1)), other levels a
// shown level below 10 floor(player level / 5) + 10.
std::optional<std::string> strengthenRefusal(std::int64_t level, std::int64_t maxLevel, bool breakthroughNext,
                                             std::int64_t masterLevel, std::int64_t playerLevel);
// The entry reported short: the last one in list order that needs more than is held; nothing when the list
// can be paid.
std::optional<BoxEquip_Service::CostEntry> shortEntry(const std::vector<BoxEquip_Service::CostEntry>& costs);

}  // namespace boxequipdev

// `BoxEquip_EquipmentDevelopeLayerUI`: strengthens (tab 1) or advances (tab 2) one owned hidden weapon. Each
// successful breakthrough or advance opens one result window; the buttons a request disabled come back on
// its reply, success or not.
class BoxEquip_EquipmentDevelopeLayerUI : public GameUI, public CheckPageHost {
  public:
    static constexpr const char* kLayout = "boxEquip_EquipmentDevelopeLayer";
    static constexpr const char* kGlow = "effect_arround_button";

    using Args = BoxEquipOpen::Develop;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    std::optional<std::vector<bool>> onStatusEvent() override { return std::vector<bool>{true, true}; }
    void onFuncEvent(int index) override;
    std::optional<bool> onRedPoineEvent(int) override { return false; }

    // The strengthen press with the levels wanted; the auto button passes getQhCount.
    void QiangHua(std::int64_t count);
    void pressAuto();
    void pressStageUp();
    void setQhBtnStatus(bool enabled);

    int tab() const { return tab_; }
    const std::string& uuid() const { return args_.uuid; }
    engine::ui::Button* getUpLevelBtn() const { return w_->qh; }
    engine::ui::Button* getUpStageBtn() const { return w_->jj; }
    engine::ui::Button* getAutoBtn() const { return w_->autoQh; }
    // How many result windows the replies have asked for (one per successful step).
    int resultsOpened() const { return resultsOpened_; }

  private:
    struct GoodsSlot {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> count;
        std::int64_t defineid = 0;
    };
    struct Widgets {
        WidgetRef<engine::Node> levelPage;
        WidgetRef<engine::Node> stagePage;
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::Node> tips;
        WidgetRef<engine::Node> ani;
        WidgetRef<engine::Node> effect;
        // Strengthen page.
        WidgetRef<engine::Node> normal;
        WidgetRef<engine::Node> cost;
        WidgetRef<engine::Node> max;
        WidgetRef<engine::Node> maxCost;
        WidgetRef<engine::ui::Text> curCaption;
        WidgetRef<engine::ui::Text> nextCaption;
        WidgetRef<engine::ui::Text> curLevel;
        WidgetRef<engine::ui::Text> nextLevel;
        std::array<WidgetRef<engine::ui::Text>, 4> curAttr;
        std::array<WidgetRef<engine::ui::Text>, 4> nextAttr;
        std::array<WidgetRef<engine::ui::Text>, 4> attrName;
        WidgetRef<engine::ui::Text> curBonus;
        WidgetRef<engine::ui::Text> nextBonus;
        WidgetRef<engine::ui::Text> cap;
        WidgetRef<engine::ui::Text> playerLevel;
        std::array<GoodsSlot, 2> goods;
        WidgetRef<engine::ui::Text> money;
        WidgetRef<engine::ui::Button> qh;
        WidgetRef<engine::ui::Button> autoQh;
        // Advance page.
        WidgetRef<engine::ui::ImageView> stageImage;
        WidgetRef<engine::ui::Text> title;
        WidgetRef<engine::ui::Text> curName;
        WidgetRef<engine::ui::Text> curDes;
        WidgetRef<engine::ui::Text> curSkill;
        WidgetRef<engine::ui::ImageView> curSkillIcon;
        WidgetRef<engine::Node> next;
        WidgetRef<engine::ui::ImageView> nextStageImage;
        WidgetRef<engine::ui::Text> nextName;
        WidgetRef<engine::ui::Text> nextDes;
        WidgetRef<engine::ui::Text> nextSkill;
        WidgetRef<engine::ui::ImageView> nextSkillIcon;
        std::array<GoodsSlot, 2> stageGoods;
        WidgetRef<engine::ui::Text> stageMoney;
        WidgetRef<engine::Node> stageCost;
        WidgetRef<engine::Node> stageMax;
        WidgetRef<engine::Node> stageMaxCost;
        WidgetRef<engine::ui::Button> jj;
    };

    void build() override;
    // The level page's goods, or the advance page's.
    std::array<GoodsSlot, 2> bindGoods(WidgetBinder& binder, const std::string& prefix, bool levelPage);
    void updateLevelUpPage();
    void updateStageUpPage();
    void drawCosts(const std::vector<BoxEquip_Service::CostEntry>& costs, std::array<GoodsSlot, 2>& slots,
                   engine::ui::Text* money);
    void openSourceFor(const BoxEquip_Service::CostEntry& entry, std::int64_t goodsKind);
    void setGlow(engine::ui::Button* button, bool on);
    void playWeaponEffect();
    void boxLevelupRet(const evt::on_box_levelup_ret& reply);
    void boxStageupRet(const evt::on_box_stageup_ret& reply);
    void updateQHPage();
    void updateJLPage();
    void openResult(int mode);

    Args args_;
    int tab_ = 1;
    std::optional<Widgets> w_;
    // The glow this window put on a button, while it shows.
    std::map<const engine::ui::Button*, engine::Armature::Ptr> glows_;
    std::shared_ptr<CheckPageUI> tabs_;
    std::shared_ptr<AttrTipsUI> qhTips_;
    std::shared_ptr<AttrTipsUI> jlTips_;
    // The strengthen page as last drawn: level and the four attribute values by list position.
    std::int64_t baseLevel_ = 0;
    std::vector<BoxEquip_Service::AttrEntry> baseAttrs_;
    AttrTipsRollData roll_;
    // Set by a successful reply, taken by the first refresh of its animation, so one step opens one result.
    bool qhPending_ = false;
    bool jlPending_ = false;
    int resultsOpened_ = 0;
};
