#pragma once

#include "battle/towers/LineTower.h"

/// The shell tower. Its attack animation decides whether it lobs a shell or strikes the ground around itself.
/// It never hurts fliers. The statue of the line unlocks five skills.
class TurretTower : public LineTower {
public:
    static TurretTower* create();
    bool init();

    void awake() override;
    void buildTowerComplete() override;
    void setState(int state) override;
    void loadTowerData(int level) override;
    void onFrameEvent(const std::string& event);

private:
    enum class Shock { Strike, Slow };

    void step(float dt) override;
    void initSkillData();
    void checkTargetMonster();
    void stepAttack(float dt);
    void beginAttack();
    void fireShell();
    void strikeGround();
    void checkRangeMonster(Shock shock);
    void playBody(const char* action);

    float m_burnDuration = 0;
    float m_skillChance = 0;
    int m_skillValue = 0; // percent: of the speed (first branch) or of the life per second (second branch)
    float m_slowDuration = 0;
    int m_splashRadius = 0;
    engine::Strong<engine::Armature> m_impact;
};
