#!/usr/bin/env python3
"""Rewrites the reward-type numbers of the config tables (data/) and the devserver fixtures
(tools/devserver/fixtures/) from the client's former numbering to the server's.

The reward types used to carry numbers of the client's own; they now carry the server's (see
game/app/public/enum/RewardEnums.h). A renumbering cannot be run twice: 60 -> 57 followed by 57 -> 60 would
undo itself, so this script

  * names every reward-type field it touches (FIELDS below, per file), and nothing else;
  * takes the old -> new numbers from OLD_TO_NEW below, applied to each field at once (no chaining);
  * leaves the numbers of KEEP alone in the files that already carried the server's numbers for them;
  * writes the marker tools/data/.reward_types_retagged under the root it ran on and refuses to run again
    while that marker exists.

It is meant to be run once, by hand, on a tree whose data and fixtures still carry the former numbers:

    python3 tools/data/retag_reward_types.py --dry-run   # list every change
    python3 tools/data/retag_reward_types.py             # rewrite the files, write the marker
    python3 tools/data/retag_reward_types.py --audit     # reward-like fields FIELDS does not name

then the rewritten files are committed together with the removal of this script and its marker. Rows
written since in the server's numbers (57 guild contribution, 60 war merit, 62 honour, 65 contest points,
72 team-battle points, 75 ancient coins, ...) show in the --dry-run list as changes of those numbers: their
file goes into KEEP first. --audit lists objects named like a reward entry (a type beside an id) that FIELDS
leaves out, in tables added since; lists and texts of triples it cannot tell.
--root DIR runs on a copy of the tree instead of this checkout.
Only the characters of a changed number are rewritten, so the files keep their layout and a diff shows only
the changed numbers.

A field path is a list of keys joined by "."; "*" stands for any key of an object or any element of a list,
a number for that element of a list; the last key names the reward-type number. "text:" marks a text of
reward triples "type-id-count" joined by "-" and ";" (the spreadsheet's text form), whose every third
number is a reward type.
"""

import argparse
import json
import pathlib
import re
import sys

# Former number -> server's number, by member.
OLD_TO_NEW = {
    53: 51,  # unbind
    54: 95,  # liquan
    57: 60,  # zg
    58: 62,  # wm
    60: 57,  # jtgx
    61: 63,  # jf
    62: 65,  # xz
    63: 72,  # teampvpjf
    64: 74,  # hsdblj
    65: 75,  # anqiygb
    69: 81,  # jinli
    70: 82,  # pddjf
    72: 84,  # liulibi
    73: 85,  # rongyubi
    74: 86,  # horsebind
    75: 87,  # soulcrystal
    76: 89,  # douhunshi
    77: 91,  # wubaojf
    78: 93,  # jingji
}
# The former 80-85 (baokukey and the money types after it) never stood in a table or fixture.

# Files whose rows already carried the server's number for these; their other numbers are the former ones.
KEEP = {
    'data/HandBookPartnerReward.json': {60},  # zg
    'data/MBossReward.json': {60},  # zg
    'data/MonsterSortReward.json': {60},  # zg
    'data/VoidBattleField.json': {75},  # anqiygb
    'data/commoditycompose.json': {84},  # liulibi
    'data/despise.json': {62},  # wm
    'data/faction_dup.json': {57},  # jtgx
    'data/faction_pray.json': {57},  # jtgx
    'data/gonghuireward.json': {57},  # jtgx
    'data/jifenwinenc.json': {65},  # xz
    'data/sjzdBoxAward.json': {62},  # wm
    'data/teampvpenc.json': {72},  # teampvpjf
}

MARKER = 'tools/data/.reward_types_retagged'

# Fields named like a reward type that hold something else: the audit leaves them out.
NOT_REWARD_TYPES = {
    ('data/eternalreward.json', '*.type'),  # the kind of row
    ('data/faction_attackcityaward.json', '*.conditionand.*.type'),  # a building kind
    ('data/partnerhunling.json', '*.type'),  # the soul-spirit kind
    ('data/tequanjihuo.json', '*.type'),  # the privilege kind
    ('tools/devserver/fixtures/mystery.json', 'well.rival.slots.*.type'),  # what a well slot holds
    ('tools/devserver/fixtures/treasure.json', 'opponents.*.mtype'),  # robot or player
}

FIELDS = {
    'data/BallrankingAward.json': [
        '*.list1.*.enctype',
        '*.list2.*.enctype',
        'text:*.xdtmstr',
    ],
    'data/BeginnerBonus.json': [
        '*.Product.*.Item.RewardType',
    ],
    'data/BeginnerGift.json': [
        '*.ChargeReward.*.RewardType',
        '*.NormalReward.*.RewardType',
        'text:*.NormalRewardStr',
    ],
    'data/FiveStarRate.json': [
        '*.enctype',
    ],
    'data/GMshop.json': [
        '*.itemtype',
        '*.mtype1',
        '*.mtype2',
        '*.mtype3',
    ],
    'data/GroupBuy.json': [
        '*.Product.*.RewardType',
        'text:*.ProductStr',
    ],
    'data/GroupBuyAchievement.json': [
        '*.Reward.*.RewardType',
    ],
    'data/HandBookPartnerReward.json': [
        '*.*.*.Reward.*.RewardType',
    ],
    'data/LevelGift.json': [
        '*.ChargeReward.*.RewardType',
        '*.Exchange.*.Product.*.RewardType',
        '*.Exchange.*.RealCost.*.RewardType',
        '*.NormalReward.*.RewardType',
        'text:*.ChargeRewardStr',
        'text:*.NormalRewardStr',
    ],
    'data/MBossReward.json': [
        '*.facgives.*.0',
        '*.rygives.*.0',
        '*.shgives.*.0',
    ],
    'data/MBossRewardEx.json': [
        '*.jsgive.0',
        '*.rygive.0',
    ],
    'data/MidasTouch.json': [
        '*.BoxReward.*.RewardType',
    ],
    'data/MonsterReward.json': [
        '*.item1.0',
        '*.item2.0',
        '*.item3.0',
        '*.item4.0',
        '*.item5.0',
        '*.item6.0',
    ],
    'data/MonsterSortReward.json': [
        '*.item1.0',
        '*.item2.0',
    ],
    'data/OpenServerUpg.json': [
        '*.reward.*.RewardType',
    ],
    'data/PrivilegeInvestment.json': [
        '*.V5reward.*.RewardType',
        '*.V8reward.*.RewardType',
    ],
    'data/RTGDailybenefits.json': [
        '*.reward.*.enctype',
    ],
    'data/RTGpowerreward.json': [
        '*.reward.*.enctype',
    ],
    'data/RTGrankreward.json': [
        '*.reward.*.enctype',
    ],
    'data/RTGshop.json': [
        '*.itemtype',
        '*.mtype1',
        '*.mtype2',
        '*.mtype3',
    ],
    'data/RedPacketChargeReward.json': [
        '*.Reward.*.RewardType',
    ],
    'data/Return.json': [
        '*.reward.*.RewardType',
    ],
    'data/SeaShipLib.json': [
        'text:*.lib1',
        'text:*.lib10',
        'text:*.lib2',
        'text:*.lib3',
        'text:*.lib4',
        'text:*.lib5',
        'text:*.lib6',
        'text:*.lib7',
        'text:*.lib8',
        'text:*.lib9',
    ],
    'data/SubmitArenaAchievementReward.json': [
        '*.Reward.*.RewardType',
    ],
    'data/SubmitArenaRankReward.json': [
        '*.Reward.*.RewardType',
        'text:*.RewardStr',
    ],
    'data/TimeLimitPreferentialRebate.json': [
        '*.RebateReward.*.RewardType',
    ],
    'data/TimesAndCostCtrl.json': [
        'FactionPrayChange.*.Cost.*.RewardType',
    ],
    'data/VoidBattleField.json': [
        '*.BoxReward.*.enctype',
    ],
    'data/VoidBattleFieldScore.json': [
        '*.Reward.*.enctype',
        '*.Reward1.*.enctype',
    ],
    'data/VoidBattleFieldShop.json': [
        '*.itemtype',
        '*.mtype1',
        '*.mtype2',
    ],
    'data/activity.json': [
        '*.listitem.*.enclist.*.enctype',
    ],
    'data/activityvipenc.json': [
        '*.dayenclist.*.enctype',
        '*.weekenclist.*.enctype',
    ],
    'data/anqi_lvup.json': [
        '*.use.*.enctype',
    ],
    'data/anqi_upstage.json': [
        '*.use.*.enctype',
    ],
    'data/anqimentbase.json': [
        '*.composeuse.enctype',
    ],
    'data/arena_rank_reward.json': [
        '*.Reward.*.RewardType',
    ],
    'data/arenashop.json': [
        '*.itemtype',
        '*.mtype1',
        '*.mtype2',
    ],
    'data/ball.json': [
        '*.Reward.*.RewardType',
        '*.chest.*.RewardType',
        '*.money.*.RewardType',
        '*.startRaward.*.RewardType',
    ],
    'data/ballshop.json': [
        '*.itemtype',
        '*.mtype1',
        '*.mtype2',
        '*.mtype3',
    ],
    'data/calspend.json': [
        '*.enc.*.RewardType',
    ],
    'data/cardreward.json': [f'*.item{i}.0' for i in range(1, 11)],
    'data/commoditycompose.json': [
        '*.dec.*.enctype',
        '*.src.0',
        '*.use.0',
    ],
    # Box contents run up to item76.
    'data/commoditysuse.json': [f'*.item{i}.0' for i in range(1, 77)],
    'data/consume.json': [
        '*.reward.*.enctype',
    ],
    'data/day7.json': [
        '*.*.listitem.*.enclist.*.enctype',
    ],
    'data/day7hot.json': [
        '*.conlist.*.0',
        '*.enclist.*.0',
    ],
    'data/day7zdl.json': [
        '*.rewards.*.0',
    ],
    'data/despise.json': [
        '*.*.*.enctype',
        '*.lucky.*.enctype',
        'text:*.kill',
    ],
    'data/dianfengshop.json': [
        '*.itemtype',
        '*.mtype1',
        '*.mtype2',
        '*.mtype3',
    ],
    'data/douhunshop.json': [
        '*.itemtype',
        '*.mtype1',
        '*.mtype2',
        '*.mtype3',
    ],
    'data/dresstupo.json': [
        '*.item5.*.enctype',
        '*.item6.*.enctype',
        '*.item7.*.enctype',
        '*.item8.*.enctype',
    ],
    'data/dup_chapter_star_reward.json': [
        '*.*.*.RewardType',
    ],
    'data/dup_check_point.json': [
        '*.BoxReward.*.RewardType',
        '*.DropView.*.RewardType',
        '*.FirstDrop.*.RewardType',
    ],
    'data/dup_daliy.json': [
        'Group.*.CheckPointAttached.*.Reward.*.RewardType',
    ],
    'data/dup_sea_trials_shop.json': [
        '*.Product.*.RewardType',
    ],
    'data/equip_duanjin.json': [
        '*.use.*.enctype',
    ],
    'data/equip_jewel.json': [
        'body_6.Upgrade.*.Cost.*.RewardType',
        'body_6.Upgrade.*.Quenching.*.Cost.*.RewardType',
        'body_7.Upgrade.*.Cost.*.RewardType',
        'body_7.Upgrade.*.Quenching.*.Cost.*.RewardType',
        'gridle_6.Upgrade.*.Cost.*.RewardType',
        'gridle_6.Upgrade.*.Quenching.*.Cost.*.RewardType',
        'gridle_7.Upgrade.*.Cost.*.RewardType',
        'gridle_7.Upgrade.*.Quenching.*.Cost.*.RewardType',
        'head_6.Upgrade.*.Cost.*.RewardType',
        'head_6.Upgrade.*.Quenching.*.Cost.*.RewardType',
        'head_7.Upgrade.*.Cost.*.RewardType',
        'head_7.Upgrade.*.Quenching.*.Cost.*.RewardType',
        'weapon_6.Upgrade.*.Cost.*.RewardType',
        'weapon_6.Upgrade.*.Quenching.*.Cost.*.RewardType',
        'weapon_7.Upgrade.*.Cost.*.RewardType',
        'weapon_7.Upgrade.*.Quenching.*.Cost.*.RewardType',
    ],
    'data/eternal.json': [
        '*.buynumber.*.RewardType',
    ],
    'data/eternalreward.json': [
        '*.reward.*.enctype',
    ],
    'data/fabao_fuling.json': [
        '*.baseuse.*.RewardType',
        '*.piece.*.RewardType',
    ],
    'data/faction.json': [
        '*.item1.0',
        '*.item2.0',
        '*.item3.0',
        '*.item4.0',
    ],
    'data/faction_attackcityaward.json': [
        '*.award.*.enctype',
    ],
    'data/faction_dup.json': [
        '*.item1.*.0',
        '*.item2.*.0',
        '*.item3.*.0',
        '*.item4.*.0',
        '*.windup.*.0',
    ],
    'data/faction_personsortaward.json': [
        '*.award.*.enctype',
    ],
    'data/faction_pray.json': [
        '*.RewardPool.*.*.RewardType',
    ],
    'data/faction_prayreward.json': [
        '*.reward.*.enctype',
    ],
    'data/faction_sortaward.json': [
        '*.award.*.enctype',
    ],
    'data/fenxiang.json': [
        '*.reward.*.enctype',
    ],
    'data/foeinvasion.json': [
        '*.DropView.*.RewardType',
    ],
    'data/fundreward.json': [
        '*.rewarditem.0',
    ],
    'data/godspeed.json': [
        '*.*.GainCost.*.0',
    ],
    'data/goldday.json': [
        '*.reward1.*.enclist.*.enctype',
        '*.reward2.*.enclist.*.enctype',
    ],
    'data/gonghuireward.json': [
        '*.bossreward.*.enctype',
    ],
    'data/gongzhan_rank_reward.json': [
        '*.Reward.*.RewardType',
    ],
    'data/gongzhanshenjie.json': [
        '*.item.*.RewardType',
    ],
    'data/horse_event.json': [
        '*.reward.*.RewardType',
    ],
    'data/horseshop.json': [
        '*.itemtype',
        '*.mtype1',
        '*.mtype2',
        '*.mtype3',
    ],
    'data/hsdb.json': [
        '*.enctype',
        'text:*.encstr',
    ],
    'data/hsdbshop.json': [
        '*.itemtype',
        '*.mtype1',
        '*.mtype2',
    ],
    'data/hstz.json': [
        '*.Item.*.RewardType',
    ],
    'data/indiana.json': [
        '*.goods.*.RewardType',
        '*.price.*.RewardType',
    ],
    'data/indianashop.json': [
        '*.itemtype',
        '*.mtype1',
        '*.mtype2',
    ],
    'data/infiniteshop.json': [
        '*.itemtype',
        '*.mtype1',
        '*.mtype2',
        '*.mtype3',
    ],
    'data/jdxl.json': [
        '*.baseReward.*.rewardtype',
        '*.enc.*.enctype',
        '*.rewardlist.*.rewardtype',
        'text:*.enclist',
        'text:*.info3',
        'text:*.patrol',
        'text:*.reward',
    ],
    'data/jdxlevent.json': [
        '*.enctype',
    ],
    'data/jifenshop.json': [
        '*.itemtype',
        '*.mtype1',
        '*.mtype2',
    ],
    'data/jifenwinenc.json': [
        '*.enclist.*.enctype',
        'text:*.encstr',
    ],
    'data/juntuanshop.json': [
        '*.itemtype',
        '*.mtype1',
        '*.mtype2',
    ],
    'data/juntuantimeshop.json': [
        '*.itemtype',
        '*.mtype1',
        '*.mtype2',
    ],
    'data/kfarenasortenc.json': [
        '*.enclist.*.enctype',
        'text:*.encstr',
    ],
    'data/kfjfsortenc.json': [
        '*.enclist.*.enctype',
        'text:*.encstr',
    ],
    'data/kfshop.json': [
        '*.itemtype',
        '*.mtype1',
        '*.mtype2',
    ],
    'data/loginNewWorld.json': [
        '*.awards.*.type',
    ],
    'data/ligaturedrawlib.json': [
        '*.reward.*.RewardType',
    ],
    'data/ligaturedrawreward.json': [
        '*.reward.*.RewardType',
    ],
    'data/liquanshop.json': [
        '*.itemtype',
        '*.mtype1',
        '*.mtype2',
    ],
    'data/lucky.json': [
        '*.Reward.*.RewardType',
        '*.luckyreward.*.RewardType',
    ],
    'data/marathon.json': [
        '*.reward.*.enctype',
    ],
    'data/mission_cd_reward.json': [
        '*.Reward.*.type',
    ],
    'data/mysteriousmine.json': [
        '*.goldreward.*.*.RewardType',
        '*.nextentryreward.*.RewardType',
        '*.silverreward.*.*.RewardType',
    ],
    'data/mysteriousmineGoumai.json': [
        '*.Liuliatkcost.*.RewardType',
        '*.Liulidiggcost.*.RewardType',
        '*.atkcost.*.RewardType',
        '*.diggcost.*.RewardType',
    ],
    'data/mysteriousmineRank.json': [
        '*.Reward1.*.RewardType',
        '*.Reward2.*.RewardType',
        '*.Reward3.*.RewardType',
    ],
    'data/mysteriousmineShop.json': [
        '*.itemtype',
        '*.mtype1',
        '*.mtype2',
    ],
    'data/mysteriousmineShop_liuli.json': [
        '*.itemtype',
        '*.mtype1',
        '*.mtype2',
    ],
    'data/mysteriousmine_liuli.json': [
        '*.goldreward.*.*.RewardType',
        '*.monsterreward1.*.RewardType',
        '*.monsterreward2.*.RewardType',
        '*.monsterreward3.*.RewardType',
        '*.nextentryreward.*.RewardType',
        '*.silverreward.*.*.RewardType',
    ],
    'data/newfirstcharge.json': [
        '*.reward.*.RewardType',
    ],
    'data/nightfair.json': [
        '*.*.enctype',
    ],
    'data/nightfairmix.json': [
        '*.commodity1.enctype',
        '*.commodity2.enctype',
        '*.target.enctype',
    ],
    'data/ones.json': [
        '*.reward.*.enctype',
    ],
    'data/onlinegift.json': [
        '*.reward.*.enctype',
    ],
    'data/partnerfengshenconsume.json': [
        '*.use.*.enctype',
    ],
    'data/partnerhunling.json': [
        '*.item.*.RewardType',
    ],
    'data/partnerpromotionattr.json': [
        '*.*.lvupconsume.*.0',
    ],
    'data/promotionshop.json': [
        '*.itemtype',
        '*.mtype1',
        '*.mtype2',
    ],
    'data/quwei_jiangli.json': [
        '*.Reward1.*.enctype',
    ],
    'data/quwei_jianglikf.json': [
        '*.Reward1.*.enctype',
    ],
    'data/qzmzsortenc.json': [
        '*.*.*.*.enctype',
        'text:*.hsdbstr',
        'text:*.smjgstr',
        'text:*.xdtmstr',
        'text:*.yhzjstr',
    ],
    'data/rechargereward.json': [
        '*.listitem.*.RewardType',
    ],
    'data/repaidgifts_qf.json': [
        '*.reward.*.RewardType',
    ],
    'data/sanguozhi.json': [
        '*.sgzitem.*.0',
    ],
    'data/sharepay_num.json': [
        '*.Reward.*.enctype',
    ],
    'data/sharepay_rank.json': [
        '*.Reward.*.enctype',
    ],
    'data/shenguduancai.json': [
        '*.Expend.*.enctype',
    ],
    'data/shengwangshop.json': [
        '*.itemtype',
        '*.mtype1',
        '*.mtype2',
    ],
    'data/shenheshop.json': [
        '*.Item.*.RewardType',
        '*.moneytype',
    ],
    'data/shenzhuangshop.json': [
        '*.itemtype',
        '*.mtype1',
        '*.mtype2',
    ],
    'data/signenc.json': [
        '*.*.*.enctype',
    ],
    'data/signrandomenc.json': [
        '*.enclist.*.enctype',
    ],
    'data/sjzdBoxAward.json': [
        '*.awardlist.*.enctype',
        '*.enclist.*.enctype',
        '*.showList.*.enctype',
    ],
    'data/sjzdLayer.json': [
        '*.awardlist.*.enctype',
        '*.ordinaryawardlist.*.enctype',
    ],
    'data/sjzdenc.json': [
        '*.enclist.*.*.enctype',
    ],
    'data/sjzdjxtz.json': [
        '*.winget2.0',
    ],
    'data/smjgcardcost.json': [
        '*.cost.*.RewardType',
    ],
    'data/smjgreset.json': [
        '*.cost.*.RewardType',
    ],
    'data/smjgshop.json': [
        '*.itemtype',
        '*.mtype1',
        '*.mtype2',
    ],
    'data/soulwp_jinjie.json': [
        '*.cost.*.*.RewardType',
    ],
    'data/soulwp_shop.json': [
        '*.itemtype',
        '*.mtype1',
        '*.mtype2',
    ],
    'data/teampvpenc.json': [
        '*.endlist.*.enctype',
    ],
    'data/teampvpshop.json': [
        '*.itemtype',
        '*.mtype1',
        '*.mtype2',
    ],
    'data/tgenc.json': [
        '*.enclist.*.enctype',
    ],
    'data/title.json': [
        '*.reward.*.RewardType',
    ],
    'data/toparena_enc.json': [
        '*.Reward.*.RewardType',
    ],
    'data/universalrecharge.json': [
        '*.encstr.*.enctype',
    ],
    'data/vlkjiangli.json': [
        '*.tracks.*.levels.*.*.rewardtype',
    ],
    'data/vlkshop.json': [
        '*.item.enctype',
        '*.price.enctype',
    ],
    'data/weekendsign.json': [
        '*.enclist.*.enctype',
    ],
    'data/weektargetbaodi.json': [
        '*.boxes.*.Reward.*.enctype',
    ],
    'data/weektargetrank.json': [
        '*.bands.*.Reward.*.enctype',
    ],
    'data/wings_advanced.json': [
        '*.consume.*.enctype',
    ],
    'data/wings_qianghua.json': [
        '*.use.*.enctype',
    ],
    'data/wings_remove.json': [
        '*.props.*.enctype',
    ],
    'data/wings_upstar.json': [
        '*.use.*.enctype',
    ],
    'data/xdtmevent.json': [
        '*.itemlist.*.enctype',
    ],
    'data/xdtmroundenc.json': [
        '*.enclist.*.enctype',
    ],
    'data/xinfabreak.json': [
        '*.reward.*.RewardType',
    ],
    'data/xinfaleve.json': [
        '*.reward.*.RewardType',
    ],
    'data/xinfaxilian.json': [
        '*.reward.*.RewardType',
    ],
    'data/zerobuy.json': [
        '*.enclist.*.RewardType',
    ],
    'data/zhangongshop.json': [
        '*.itemtype',
        '*.mtype1',
        '*.mtype2',
    ],
    'tools/devserver/fixtures/activities.json': [
        'activities.*.previews.*.reward.*.0',
        'activities.*.rows.*.reward.*.0',
    ],
    'tools/devserver/fixtures/activity_pages.json': [
        'invest.offer.GoodType',
    ],
    'tools/devserver/fixtures/character.json': [
        'money.list.*.mtype',
    ],
    'tools/devserver/fixtures/comeback.json': [
        'rewards.*.type',
    ],
    'tools/devserver/fixtures/dayevents.json': [
        'festival.rows.*.reward.*.0',
        'records.*.enctype',
    ],
    'tools/devserver/fixtures/glazeball.json': [
        'chest.0',
        'refills.*.0',
        'slots.*.0',
    ],
    'tools/devserver/fixtures/luckydraw.json': [
        'events.*.event.listitem.*.onelistitem.*.avtlistitem.reward.*.RewardType',
        'events.*.event.listpage.*.luckyenclist.*.enctype',
    ],
    'tools/devserver/fixtures/luckyhappy.json': [
        'prizes.*.RewardType',
    ],
    'tools/devserver/fixtures/mine.json': [
        'cave.battleRewards.*.RewardType',
        'cave.exitRewards.*.RewardType',
    ],
    'tools/devserver/fixtures/monthend.json': [
        'boxes.*.*.*.0',
        'costs.*.0',
        'prizes.*.0',
    ],
    'tools/devserver/fixtures/mystery.json': [
        'pub.cards.*.*.0',
    ],
    'tools/devserver/fixtures/mystery_games.json': [
        'explore.reward.RewardType',
        'explore.shop.*.enctype',
        'match.records.*.enctype',
        'match.single.0',
    ],
    'tools/devserver/fixtures/quiz.json': [
        'rewards.*.type',
    ],
    'tools/devserver/fixtures/recharge.json': [
        'firstRecharge.*.rewards.*.0',
        'timeDiscount.extraReward.0',
        'timeDiscount.goods.*.price.0',
        'timeDiscount.goods.*.product.0',
    ],
    'tools/devserver/fixtures/seaship.json': [
        'rewards.*.type',
    ],
    'tools/devserver/fixtures/welfare.json': [
        'week.records.*.BaseReward.*.RewardType',
        'week.records.*.ExtraReward.*.RewardType',
        'week.records.*.OrgCost.*.RewardType',
    ],
}


class Scalar:
    """A number or text of the file, with where it stands, so that a change rewrites only those characters."""

    def __init__(self, value, start, end):
        self.value, self.start, self.end = value, start, end


class Reader:
    """A JSON reader that keeps the place of every scalar (the json module keeps none)."""

    NUMBER = re.compile(r'-?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][-+]?[0-9]+)?')
    SPACE = re.compile(r'[ \t\r\n]*')

    def __init__(self, text):
        self.text, self.at = text, 0

    def skip(self):
        self.at = self.SPACE.match(self.text, self.at).end()

    def value(self):
        self.skip()
        char = self.text[self.at]
        if char == '{':
            return self.members()
        if char == '[':
            return self.elements()
        if char == '"':
            start = self.at
            decoder = json.JSONDecoder()
            text, self.at = decoder.raw_decode(self.text, self.at)
            return Scalar(text, start, self.at)
        for word, meaning in (('true', True), ('false', False), ('null', None)):
            if self.text.startswith(word, self.at):
                self.at += len(word)
                return Scalar(meaning, self.at - len(word), self.at)
        match = self.NUMBER.match(self.text, self.at)
        if not match:
            raise ValueError(f'not JSON at offset {self.at}')
        self.at = match.end()
        return Scalar(json.loads(match.group()), match.start(), match.end())

    def members(self):
        node = {}
        self.at += 1
        self.skip()
        if self.text[self.at] == '}':
            self.at += 1
            return node
        while True:
            key = self.value().value
            self.skip()
            self.at += 1  # ':'
            node[key] = self.value()
            self.skip()
            char = self.text[self.at]
            self.at += 1
            if char == '}':
                return node

    def elements(self):
        node = []
        self.at += 1
        self.skip()
        if self.text[self.at] == ']':
            self.at += 1
            return node
        while True:
            node.append(self.value())
            self.skip()
            char = self.text[self.at]
            self.at += 1
            if char == ']':
                return node


def walk(node, keys, visit, where):
    """Calls visit(scalar, where) for every scalar the path reaches."""
    head, rest = keys[0], keys[1:]
    if isinstance(node, dict):
        targets = list(node) if head == '*' else ([head] if head in node else [])
    elif isinstance(node, list):
        if head == '*':
            targets = list(range(len(node)))
        elif head.isdigit() and int(head) < len(node):
            targets = [int(head)]
        else:
            targets = []
    else:
        return
    for key in targets:
        if rest:
            walk(node[key], rest, visit, f'{where}.{key}')
        elif isinstance(node[key], Scalar):
            visit(node[key], f'{where}.{key}')


def renumber(value, keep):
    new = OLD_TO_NEW.get(value)
    return value if new is None or value in keep else new


def retag_number(scalar, keep):
    value = scalar.value
    if isinstance(value, bool):
        return None
    if isinstance(value, int):
        new = renumber(value, keep)
        return str(new) if new != value else None
    if isinstance(value, str) and value.isdigit():
        new = renumber(int(value), keep)
        return json.dumps(str(new)) if new != int(value) else None
    return None


def retag_text(scalar, keep):
    value = scalar.value
    if not isinstance(value, str) or not value:
        return None
    parts = []
    for part in value.split(';'):
        numbers = part.split('-') if part else []
        if len(numbers) % 3 != 0 or not all(n.isdigit() for n in numbers):
            raise ValueError(f'not reward triples: {value!r}')
        for i in range(0, len(numbers), 3):
            numbers[i] = str(renumber(int(numbers[i]), keep))
        parts.append('-'.join(numbers))
    new = ';'.join(parts)
    return json.dumps(new, ensure_ascii=False) if new != value else None


def retag_file(path, fields, keep):
    """The file's text with the reward types renumbered, and the list of (place, old, new)."""
    text = path.read_text(encoding='utf-8')
    document = Reader(text).value()
    edits = {}
    for field in fields:
        is_text = field.startswith('text:')
        keys = (field[len('text:'):] if is_text else field).split('.')
        retag = retag_text if is_text else retag_number

        def visit(scalar, where, retag=retag):
            try:
                new = retag(scalar, keep)
            except ValueError as error:
                print(f'skipped {path.name}{where}: {error}', file=sys.stderr)
                return
            if new is not None:
                edits[scalar.start] = (scalar.end, new, where)

        walk(document, keys, visit, '')
    changes = []
    for start in sorted(edits, reverse=True):
        end, new, where = edits[start]
        changes.append((where, text[start:end], new))
        text = text[:start] + new + text[end:]
    json.loads(text)  # still JSON
    changes.reverse()
    return text, changes


REWARD_KEYS = re.compile(r'^(RewardType|enctype|rewardtype|itemtype|mtype\d?|moneytype|recycletype|type|GoodType)$')


def audit(root):
    """Lists reward-like fields that FIELDS does not name: keys named like a reward type beside an id."""
    named = {}
    for name, fields in FIELDS.items():
        named[name] = [f.split(':')[-1].split('.') for f in fields]

    def covered(name, where):
        for keys in named.get(name, []):
            if len(keys) == len(where) and all(k == '*' or k == w for k, w in zip(keys, where)):
                return True
        return False

    found = set()

    def visit(name, node, where):
        if isinstance(node, dict):
            for key, value in node.items():
                step = where + [key]
                if (REWARD_KEYS.match(key) and isinstance(value, int) and not isinstance(value, bool)
                        and any(k.lower() in ('id', 'defineid', 'itemid', 'goods', 'goodid', 'mid1') for k in node)
                        and not covered(name, step)):
                    found.add((name, '.'.join('*' if s.isdigit() else s for s in step)))
                visit(name, value, step)
        elif isinstance(node, list):
            for index, value in enumerate(node):
                visit(name, value, where + [str(index)])

    for folder in ('data', 'tools/devserver/fixtures'):
        for path in sorted((root / folder).glob('*.json')):
            name = path.relative_to(root).as_posix()
            visit(name, json.loads(path.read_text(encoding='utf-8')), [])
    for name, where in sorted(found - NOT_REWARD_TYPES):
        print(f'not named: {name}: {where}')
    return 1 if found - NOT_REWARD_TYPES else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--root', type=pathlib.Path, default=pathlib.Path(__file__).resolve().parents[2],
                        help='the tree to rewrite (default: this checkout)')
    parser.add_argument('--dry-run', action='store_true', help='list the changes, write nothing')
    parser.add_argument('--audit', action='store_true', help='list reward-like fields not named here')
    args = parser.parse_args()
    root = args.root.resolve()
    if args.audit:
        return audit(root)
    marker = root / MARKER
    if marker.exists() and not args.dry_run:
        print(f'refused: {marker} says the reward types were already retagged', file=sys.stderr)
        return 1
    missing = [name for name in FIELDS if not (root / name).exists()]
    for name in missing:
        print(f'missing, skipped: {name}', file=sys.stderr)
    total = 0
    rewritten = []
    for name, fields in FIELDS.items():
        path = root / name
        if not path.exists():
            continue
        text, changes = retag_file(path, fields, KEEP.get(name, set()))
        for where, old, new in changes:
            print(f'{name}:{where}: {old} -> {new}')
        total += len(changes)
        if changes and not args.dry_run:
            path.write_text(text, encoding='utf-8')
            rewritten.append(name)
    if not args.dry_run:
        marker.parent.mkdir(parents=True, exist_ok=True)
        marker.write_text(''.join(f'{name}\n' for name in rewritten), encoding='utf-8')
    if args.dry_run:
        print(f'{total} reward types to change', file=sys.stderr)
    else:
        print(f'{total} reward types changed in {len(rewritten)} files', file=sys.stderr)
    return 0


if __name__ == '__main__':
    sys.exit(main())
