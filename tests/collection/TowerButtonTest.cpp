/*
 * Draws the tower figures of the collection outside any battle and follows the taps on the
 * engineers' tower. A figure is told of touches by direct calls, began before end, and time is run
 * by hand so that its engineers can walk out and turn round.
 */
#include "collection/TowerButton.h"

#include "app/TowerType.h"
#include "collection/CollectionWidgets.h"
#include "collection/RoleButton.h"
#include "support/EngineTest.h"

using namespace engine;

using TowerFigures = EngineTest;

TEST_F(TowerFigures, EveryKindIsDrawnWithoutABattleBeforeIt)
{
    Scene* scene = showEmptyScene();
    for (const int kind : {0, 1, 2, 3, 4, 5, 6, 11, 12, 13}) {
        for (int level = 1; level <= 5; ++level) {
            TowerButton* figure = TowerButton::create(kind, level, false);
            // Spreads the figures out by kind across and by level upwards, so that they can be
            // told apart in the picture.
            figure->setPosition({90 * kind + 50, 140 * level - 100});
            scene->addChild(figure);
            figure->setFoucs(true);
            EXPECT_EQ(figure->children().empty(), kind == 6);
            // Kinds above Intercept are not asked for a tower animation.
            if (kind <= TowerType::Intercept) {
                EXPECT_EQ(figure->m_armature->currentAnimation(), format("towerStand_%d", level)) << kind;
            }
        }
    }
    runFrame();
    saveScreen("tower_figures");
}

TEST_F(TowerFigures, TheFirstTapSendsOutThreeEngineers)
{
    Scene* scene = showEmptyScene();
    TowerButton* figure = TowerButton::create(TowerType::Engineer, 2, true);
    scene->addChild(figure);
    // An end without a beginning must be ignored, so the figure keeps its unfocused tint.
    figure->touchEndResponse();
    EXPECT_EQ(figure->m_armature->color(), UnfocusedTint) << "no touch began on it";

    // The second tap must not send out three more, which the count of 3 below confirms.
    for (int tap = 0; tap < 2; ++tap) {
        figure->touchBeganResponse();
        figure->touchEndResponse();
        runFor(1.5f);
        EXPECT_EQ(figure->m_armature->currentAnimation(), "towerStand_2");
    }
    ASSERT_EQ(figure->m_engineers.size(), 3U);
    const RoleButton* engineer = figure->m_engineers.back();
    EXPECT_EQ(engineer->position(), Vec2(20, -50));
    EXPECT_EQ(engineer->m_armature->currentAnimation(), "engineer2Stand");

    const float facing = engineer->m_armature->scaleX();
    figure->setFoucs(false);
    // Without focus the engineer keeps facing one way for six seconds, longer than the 5.1 within
    // which he must turn once focused.
    for (int second = 0; second < 6; ++second) {
        runFor(1);
        EXPECT_EQ(engineer->m_armature->scaleX(), facing);
    }
    figure->setFoucs(true);
    runUntil([&] { return engineer->m_armature->scaleX() == -facing; }, 5.1f);
}
