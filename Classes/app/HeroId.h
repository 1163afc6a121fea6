#pragma once

/// The five heroes.
namespace HeroId {

inline constexpr int Main = 1; // goes into every campaign battle
inline constexpr int First = 1;
inline constexpr int Last = 5;
inline constexpr int Count = 5;

} // namespace HeroId
