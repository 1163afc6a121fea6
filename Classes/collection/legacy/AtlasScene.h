#pragma once

#include "engine/Engine.h"

namespace AtlasType {
inline constexpr int Towers = 0; // there is no tower atlas, so the scene stays empty
inline constexpr int Heroes = 1;
inline constexpr int Monsters = 2;
} // namespace AtlasType

/// A scene that holds one atlas.
class AtlasScene : public engine::Scene {
public:
    static AtlasScene* scene() { return engine::make<AtlasScene>(); }
    bool init();

    /// To be called before the scene is shown.
    void setAtlasType(int type) { m_atlasType = type; }

protected:
    void onEnter() override;

private:
    int m_atlasType = AtlasType::Towers;
};
