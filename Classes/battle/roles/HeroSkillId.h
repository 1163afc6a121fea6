#pragma once

/// The heroes by what they are.
namespace HeroId {

inline constexpr int Knight = 1;
inline constexpr int Dwarf = 2;
inline constexpr int FireMage = 3;
inline constexpr int Ranger = 4;
inline constexpr int WaterMage = 5;

} // namespace HeroId

/// Hero h owns the skills 3h - 2 to 3h.
namespace HeroSkillId {

inline constexpr int LightBlast = 1;
inline constexpr int Heal = 2;
inline constexpr int Transformation = 3;
inline constexpr int AttackUp = 4;
inline constexpr int Taunt = 5;
inline constexpr int Rebound = 6;
inline constexpr int Phoenix = 7;
inline constexpr int BurnField = 8;
inline constexpr int Void = 9;
inline constexpr int ArrowRain = 10;
inline constexpr int StrongAttack = 11;
inline constexpr int Haste = 12;
inline constexpr int Elementals = 13;
inline constexpr int Snowstorm = 14;
inline constexpr int TeleportField = 15;

/// 0, 1 or 2: which of its hero's skills it is.
constexpr int indexOf(int skillId)
{
    return (skillId - 1) % 3;
}

} // namespace HeroSkillId

/// Tags of the effects that skills put on the hero or on its foes.
namespace SkillEffectTag {

inline constexpr int Teleport = 1002;
inline constexpr int Void = 11119;
inline constexpr int Light = 111111;
inline constexpr int Heal = 111112;
inline constexpr int AttackUp = 111114;
inline constexpr int Rebound = 111116;
inline constexpr int ArrowRain = 111120;
inline constexpr int StrongAttack = 111121;
inline constexpr int Haste = 111122;

} // namespace SkillEffectTag
