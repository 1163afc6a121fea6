// The node of one level on the campaign map: its number, its stars and whether it is locked. The map finds the node
// under a touch and tells it.
#pragma once

#include "engine/Engine.h"

#include <array>

class BannerAnimation : public engine::Node {
public:
    enum Look { Normal, Selected, Disabled };

    static BannerAnimation* create(int level, int style, bool locked);
    bool init(int level, int style, bool locked);

    /// Shows the stars won, and the node itself.
    void setStar(int stars);
    void diaplayButton(Look look);
    /// Only the first three levels have a hand.
    void displayHand();

    /// The box that takes touches, in the map's space.
    engine::Rect rect() const;
    void touchBeganResponse();
    void touchEndResponse(bool tap);
    void gotoGame() const;

private:
    void addStars();
    void addNumber();

    int m_level = 0;
    int m_style = 0;
    bool m_locked = false;
    bool m_touched = false;
    std::array<engine::Strong<engine::Armature>, 3> m_stars;
    /// By Look.
    std::array<engine::Strong<engine::Sprite>, 3> m_looks;
    engine::Strong<engine::Node> m_hand;
};
