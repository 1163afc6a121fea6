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

} // namespace SceneTag
