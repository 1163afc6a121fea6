#pragma once

#include <string>

/// Keys of the stored settings.
namespace SettingsKey {

// The same for every player: used on the engine's settings directly.
inline constexpr const char* Account = "qn_userId";
inline constexpr const char* GuestIdentity = "qn_uuId";
inline constexpr const char* ServerId = "qn_serviceId";
inline constexpr const char* Music = "qn_music";
inline constexpr const char* Effects = "qn_effect";

// In the protected storage.
inline constexpr const char* Password = "qn_password";

// Per player: used through Global's wrappers.
inline constexpr const char* StoryOrder = "qn_story_order";
inline constexpr const char* UnsettledAttackGold = "qn_pvpAddMonsterGold";
inline constexpr const char* FinaleSeen = "qn_BossSkill_MeteoriteStorm";
inline constexpr const char* TeachCampaign = "qn_teach_pve";
inline constexpr const char* TeachCampaignBegun = "qn_teach_pve_save";
inline constexpr const char* TeachDefence = "qn_teach_pvp";
inline constexpr const char* TeachDefenceBegun = "qn_teach_pvp_save";
inline constexpr const char* TeachAttack = "qn_teach_pvp_attack";
inline constexpr const char* TeachAttackBegun = "qn_teach_pvp_attack_save";
inline constexpr const char* TeachBack = "qn_teach_back";
inline constexpr const char* TeachSweep = "qn_teach_sweep";
inline constexpr const char* TeachChangeHero = "qn_teach_changeHero";
inline constexpr const char* TeachHero = "qn_teach_hero";
inline constexpr const char* TeachBoss = "qn_teach_boss";
inline constexpr const char* TeachMonster = "qn_teach_monster";
inline constexpr const char* TeachCastle = "qn_teach_castle";
inline constexpr const char* TeachMenuCastle = "qn_teach_menu_castle";
inline constexpr const char* TeachMenuCampaign = "qn_teach_menu_pve";
inline constexpr const char* TeachMenuPvp = "qn_teach_menu_pvp";
inline constexpr const char* TeachMenuWorkers = "qn_teach_menu_work";

/// True until the player has been shown the card of this monster kind.
inline std::string isNewMonster(int kind)
{
    return "qn_isNewMonster_" + std::to_string(kind);
}

/// The unit in army slot 1 to 5.
inline std::string armySlot(int slot)
{
    return "qn_pos" + std::to_string(slot) + "_monster";
}

} // namespace SettingsKey
