#pragma once

#include "ProtocolSystem/BaseSystem.h"

class Clientgoldboxfetchresponse;
class Clientgoldboxgetgoldresponse;

/// The gold mine's service, and the usual road home. The server keeps the mine's true state; between two fetches the
/// home scene runs its production here.
class GoldMineSystem : public BaseSystem {
public:
    static GoldMineSystem* getInstance();

    /// Replaces any other scene by a new home scene, and fetches the mine at most once in six minutes.
    void sendGoldMineData();
    /// Credits an estimate of the mine's gold at once; the reply corrects it. Only on the home scene.
    void sendGetGoldRequest();

    bool isProducing() const { return gold < capacity && productTime > 0; }
    bool isCollectable() const;
    /// Adds the output of that many production steps.
    void produce(int steps);
    /// Makes up the steps that were missed away from home. Returns the seconds already spent on the current one.
    int catchUp();

    int productTime = 0; // seconds per production step
    int capacity = 0;
    int productSpeed = 0; // gold per step and gold worker
    int gold = 0;
    int diamondGive = 0; // handed out with the next collection

private:
    GoldMineSystem();

    void onMineData(const Clientgoldboxgetgoldresponse& reply);
    void onCollected(const Clientgoldboxfetchresponse& reply);

    int pendingGold = 0; // credited for the collection that the server has yet to answer
    int lastRequestMs = 0;
    int syncMs = 0; // the clock when `gold` was last right
    bool m_everFetched = false;
};
