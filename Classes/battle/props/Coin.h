#pragma once

#include "app/SceneObject.h"

/// The coin that rises from a kill and pays out when it has faded.
class Coin : public SceneObject {
public:
    /// The one kind that the battle uses.
    static constexpr int kBattleGold = 0;

    static Coin* create(int kind, int amount);
    bool init(int kind, int amount);

private:
    void disappearCallBack();

    int m_coinAmount = 0;
    int m_coinKind = kBattleGold;
};
