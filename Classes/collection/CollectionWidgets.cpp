/*
 * Gives the collection's popups their common helpers for switching buttons, choosing one picture
 * of a numbered set, turning cards, drawing upgrade bars and leaving for the map. They hold no
 * state between calls and find named widgets afresh under the root they are given.
 */
#include "collection/CollectionWidgets.h"

#include "app/Screen.h"
#include "app/TeachHand.h"
#include "campaign/WorldMapScene.h"

using namespace engine;

void setUsable(Widget* widget, bool usable)
{
    widget->setBright(usable);
    widget->setTouchable(usable);
}

void showOnly(Widget* root, std::string_view pattern, int count, int shown)
{
    constexpr std::string_view Hole = "%d";
    for (int number = 1; number <= count; ++number) {
        std::string name(pattern);
        // The pattern must contain "%d", because replace throws when find has no position to give
        // it.
        name.replace(name.find(Hole), Hole.size(), std::to_string(number));
        root->find(name)->setVisible(number == shown);
    }
}

void flipCard(Node* card, std::function<void()> onTurned)
{
    constexpr float HalfTurnSeconds = 0.2f;
    constexpr Vec2 CardScale{1.2f, 1.15f};
    // Only the width shrinks, which looks like a turn about the upright axis. The callback comes
    // after both halves, 0.4 seconds in all, and the card ends at CardScale whatever its scale was
    // before.
    card->run(act::sequence(act::scaleTo(HalfTurnSeconds, 0, CardScale.y),
                            act::scaleTo(HalfTurnSeconds, CardScale.x, CardScale.y), act::call(std::move(onTurned))));
}

std::string outOfText(int have, int need)
{
    return format("%d<%d", have, need);
}

int calulatePercent(int value, int max)
{
    return max == 0 ? 0 : static_cast<int>(static_cast<float>(value) / static_cast<float>(max) * 100);
}

void showStat(Widget* root, const StatWidgets& widgets, const StatValues& values)
{
    const auto fill = [&](const char* bar, int amount) {
        root->find<LoadingBar>(bar)->setPercent(static_cast<float>(calulatePercent(amount, values.reference)));
    };
    fill(widgets.bar, values.value);
    fill(widgets.previewBar, values.preview);
    // A value of 50 with a preview of 60 reads "50:10", the second number being the gain.
    root->find<TextWidget>(widgets.label)
        ->setText(values.showsGain ? format("%d:%d", values.value, values.preview - values.value)
                                   : std::to_string(values.value));
}

void goToCampaignLevel(int levelNumber)
{
    fadeToScene(WorldMapScene::createScene(true, levelNumber - 1));
}

TeachHand* addHiddenHand(Node* popup, Vec2 position)
{
    constexpr int HandZ = 22;
    TeachHand* hand = TeachHand::create(TeachType::HandOnly, 0);
    hand->setPosition(position);
    hand->setVisible(false);
    popup->addChild(hand, HandZ);
    return hand;
}
