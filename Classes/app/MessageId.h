/*
 * Names the ids of the messages that the client exchanges with its two servers, and tells
 * logic-server requests from the rest by their leading digit. The constants stand in request and
 * reply pairs, grouped by topic, and the pairing must be read from here, since the operation
 * digits of the two differ in several places. No id occurs twice. The replies of both servers
 * share the range that starts with 1, so the number of a reply does not show which server sent it.
 */
#pragma once

/// Ids of the messages on the wire: 5SSNN to the login server, 2SSNN to the logic server, 1SSNN back (SS the service,
/// NN the operation). A reply is paired with its request by operation, not by arithmetic.
namespace MessageId {

// Login server
inline constexpr int ValidateRequest = 50101;
inline constexpr int ValidateReply = 10101;
inline constexpr int RegisterRequest = 50103;
// 50103 is answered by 10105. The id with the request's own last digits, 10103, is RenameReply, so
// a computed reply id would pick the wrong message.
inline constexpr int RegisterReply = 10105;
inline constexpr int VersionCheckRequest = 51501;
inline constexpr int VersionCheckReply = 11501;

// Session and account
inline constexpr int SessionLoginRequest = 20101;
// The replies to the first three requests of this service run one ahead: 20101 gets 10102, 20102
// gets 10103 and 20103 gets 10104. 10101 belongs to the login server's ValidateReply.
inline constexpr int SessionLoginReply = 10102;
inline constexpr int RenameRequest = 20102;
inline constexpr int RenameReply = 10103;
inline constexpr int UsedGoldRequest = 20103;
inline constexpr int UsedGoldReply = 10104;
inline constexpr int ChangeIconRequest = 20104;
// Operation 04 is answered by 06 here, as 10104 is UsedGoldReply and 10105 is RegisterReply.
inline constexpr int ChangeIconReply = 10106;
inline constexpr int RewardCodeRequest = 20201;
inline constexpr int RewardCodeReply = 10201;
// This request and LogoutRequest are listed without a reply id, so code that waits for a paired
// answer has none to wait for.
inline constexpr int KeepAliveRequest = 20402;
inline constexpr int LogoutRequest = 20404;
// Reads as server 2, service 20, operation 01; the 2 in front is not part of the service number.
inline constexpr int DailyLoginDataRequest = 22001;
inline constexpr int DailyLoginDataReply = 12001;
inline constexpr int DailyLoginClaimRequest = 22002;
inline constexpr int DailyLoginClaimReply = 12002;

// Mail
inline constexpr int MailListRequest = 20601;
inline constexpr int MailListReply = 10601;
// Listed without a reply id. 10602, which has the same operation digits, answers MailOpenRequest
// instead.
inline constexpr int MailDeleteRequest = 20602;
inline constexpr int MailOpenRequest = 20603;
inline constexpr int MailOpenReply = 10602;

// PvP fight
inline constexpr int MatchRequest = 20803;
inline constexpr int MatchReply = 10803;
inline constexpr int FightGoldRequest = 20804;
inline constexpr int FightGoldReply = 10804;
inline constexpr int KillGoldRequest = 20805;
// Operation 05 is answered by 01: 20805 gets 10801, while the other three pairs of this group keep
// their digits.
inline constexpr int KillGoldReply = 10801;
inline constexpr int FightEndRequest = 20806;
inline constexpr int FightEndReply = 10806;

// Stage
inline constexpr int VictoryRequest = 20901;
inline constexpr int VictoryReply = 10901;
inline constexpr int StageDataRequest = 20902;
inline constexpr int StageDataReply = 10902;
inline constexpr int StatueDataRequest = 20903;
inline constexpr int StatueDataReply = 10903;
inline constexpr int MonsterDataRequest = 20904;
inline constexpr int MonsterDataReply = 10904;
inline constexpr int HeroDataRequest = 20905;
inline constexpr int HeroDataReply = 10905;
inline constexpr int ItemDataRequest = 20907;
inline constexpr int ItemDataReply = 10907;
inline constexpr int BuildingDataRequest = 20908;
inline constexpr int BuildingDataReply = 10908;

// Ranking
inline constexpr int RankingRequest = 21001;
inline constexpr int RankingReply = 11001;

// Upgrades
inline constexpr int UpgradeBuildingRequest = 21101;
inline constexpr int UpgradeBuildingReply = 11101;
inline constexpr int UsePotionRequest = 21102;
inline constexpr int UsePotionReply = 11102;
inline constexpr int FinishBuildingRequest = 21104;
inline constexpr int FinishBuildingReply = 11104;
inline constexpr int BuyFinishRequest = 21105;
inline constexpr int BuyFinishReply = 11105;
inline constexpr int UpgradeSkillRequest = 21106;
inline constexpr int UpgradeSkillReply = 11106;
inline constexpr int UpgradeWeaponRequest = 21107;
inline constexpr int UpgradeWeaponReply = 11107;
inline constexpr int UpgradeStarRequest = 21108;
inline constexpr int UpgradeStarReply = 11108;
inline constexpr int PlaceWorkerRequest = 21109;
inline constexpr int PlaceWorkerReply = 11109;

// Campaign stamina
inline constexpr int StaminaDataRequest = 21201;
inline constexpr int StaminaDataReply = 11201;
inline constexpr int UseStaminaRequest = 21202;
inline constexpr int UseStaminaReply = 11202;
inline constexpr int ClaimStaminaGiftRequest = 21203;
inline constexpr int ClaimStaminaGiftReply = 11203;
inline constexpr int CheckStaminaGiftRequest = 21204;
inline constexpr int CheckStaminaGiftReply = 11204;
inline constexpr int BuyStaminaRequest = 21205;
inline constexpr int BuyStaminaReply = 11205;

// Store
inline constexpr int SellPiecesRequest = 21401;
// Crossed with RefreshShopReply: 21401 gets 11407 and 21407 gets 11401. The other store pairs keep
// their digits, so evening out these two would make each reply pass for the other.
inline constexpr int SellPiecesReply = 11407;
inline constexpr int BuyItemRequest = 21402;
inline constexpr int BuyItemReply = 11402;
inline constexpr int BuyGoldRequest = 21403;
inline constexpr int BuyGoldReply = 11403;
inline constexpr int GoldOfferRequest = 21404;
inline constexpr int GoldOfferReply = 11404;
inline constexpr int BuyMonsterRequest = 21405;
inline constexpr int BuyMonsterReply = 11405;
inline constexpr int ShopDataRequest = 21406;
inline constexpr int ShopDataReply = 11406;
inline constexpr int RefreshShopRequest = 21407;
inline constexpr int RefreshShopReply = 11401;
inline constexpr int DiamondStoreDataRequest = 21408;
inline constexpr int DiamondStoreDataReply = 11408;
inline constexpr int DiamondStoreBuyRequest = 21409;
inline constexpr int DiamondStoreBuyReply = 11409;

// Gold mine
inline constexpr int GoldMineDataRequest = 21701;
inline constexpr int GoldMineDataReply = 11701;
inline constexpr int CollectGoldRequest = 21702;
inline constexpr int CollectGoldReply = 11702;

// Tasks
inline constexpr int TaskDataRequest = 21801;
inline constexpr int TaskDataReply = 11801;
inline constexpr int UpdateTaskRequest = 21802;
inline constexpr int UpdateTaskReply = 11802;
inline constexpr int FinishTaskRequest = 21803;
inline constexpr int FinishTaskReply = 11803;

// PvP attack count
inline constexpr int AttackCountDataRequest = 21901;
inline constexpr int AttackCountDataReply = 11901;
inline constexpr int UseAttackRequest = 21902;
inline constexpr int UseAttackReply = 11902;
inline constexpr int BuyAttacksRequest = 21903;
inline constexpr int BuyAttacksReply = 11903;

// PvP defence map
inline constexpr int DefenceMapRequest = 22201;
inline constexpr int DefenceMapReply = 12201;
inline constexpr int FinishTowerUpgradeRequest = 22202;
inline constexpr int FinishTowerUpgradeReply = 12202;
inline constexpr int UpgradeTowerRequest = 22203;
inline constexpr int UpgradeTowerReply = 12203;
inline constexpr int ChangeDefenceMapRequest = 22204;
inline constexpr int ChangeDefenceMapReply = 12204;
inline constexpr int DeleteTowerRequest = 22205;
inline constexpr int DeleteTowerReply = 12205;

/// Requests to the logic server carry the session header; those to the login server do not.
constexpr bool isLogicRequest(int msgId)
{
    // Integer division drops the last four digits: 20101 gives 2, a login request such as 50101
    // gives 5 and a reply such as 10102 gives 1. A new logic request must therefore lie between
    // 20000 and 29999 to count as one.
    return msgId / 10000 == 2;
}

} // namespace MessageId
