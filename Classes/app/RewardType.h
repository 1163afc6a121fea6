#pragma once

/// What a reward grants. A code above 999 is an ItemId.
namespace RewardType {

inline constexpr int Gold = 1;
inline constexpr int Experience = 2;
inline constexpr int Honour = 3;
inline constexpr int Diamonds = 4;
inline constexpr int HeroPotion = 5; // tasks only: one potion, whatever the amount
inline constexpr int Stamina = 6;
inline constexpr int Hero = 7; // tasks only: the amount is the hero's id

constexpr bool isItem(int type)
{
    return type > 999;
}

} // namespace RewardType
