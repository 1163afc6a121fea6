/*
 * Shows the picture for an id, animates it once and then removes the object. A miss floats up and
 * fades; any other word pops in place at a random tilt and leaves after 0.54 seconds.
 */
#include "battle/props/Shout.h"

#include "battle/props/Looks.h"
#include "battle/scene/BattleAccess.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr std::array<float, 4> kTilts{15, 2, -2, -15};

} // namespace

Shout* Shout::create(int id)
{
    return make<Shout>(id);
}

bool Shout::init(int id)
{
    m_shoutId = id;
    auto* word = make<Sprite>(m_shoutId == kMiss ? "miss.png" : format("str_%d.png", id));
    addChild(word);
    Action leave = act::call([this] { registry().removeObjectFromScene(this); });
    if (m_shoutId == kMiss) {
        word->run(act::sequence(floatAway(0.3f), std::move(leave)));
        // The miss must end here, because leave has been moved from and the pop below uses it.
        return true;
    }
    word->setScale(0.5f);
    word->setRotation(kTilts[randomBelow(kTilts.size())]);
    word->run(act::sequence(act::scaleTo(0.1f, 1), act::scaleTo(0.07f, 0.8f), act::scaleTo(0.07f, 1), act::delay(0.3f),
                            std::move(leave)));
    return true;
}
