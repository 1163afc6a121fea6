#pragma once

/// The tag of each scene; the running scene is recognised by it.
namespace SceneTag {

inline constexpr int Home = 6001; // MenuScene
inline constexpr int WorldMap = 6002;
inline constexpr int Loading = 6007;
inline constexpr int Battle = 6008;
inline constexpr int Search = 6011;
inline constexpr int Story = 6014;
inline constexpr int Welcome = 6016;

// Scenes that nothing opens at present.
inline constexpr int About = 6003;
inline constexpr int Shop = 6004;
inline constexpr int Atlas = 6006;
inline constexpr int PvpHub = 6009;
inline constexpr int Achievements = 6010;
inline constexpr int HeroCards = 6012;
inline constexpr int Bestiary = 6013;
inline constexpr int TowerTrainer = 6015;

} // namespace SceneTag
