/*
 * Shortcuts with which screens load layouts, wire taps, switch widgets on and off and build digit
 * labels and armatures; where a helper has two overloads, one forwards to the other, so the tap
 * and bounce logic each exist once.
 */
#include "app/WidgetHelpers.h"

#include "app/DigitSheet.h"
#include "app/SoundManager.h"
#include "engine/Engine.h"

using namespace engine;

void loadInterfaceSheets()
{
    for (const char* sheet : {"UI0.plist", "UI1.plist", "UI2.plist"}) {
        loadSheet(sheet);
    }
}

Widget* addLayout(Node* parent, std::string_view file, int z)
{
    loadInterfaceSheets();
    Widget* root = loadLayout(file);
    parent->addChild(root, z);
    return root;
}

void onTap(Widget* widget, std::function<void()> action)
{
    widget->setTouchable(true);
    widget->setEventHandler([action = std::move(action)](Widget&, TouchEvent event) {
        // Other touch events are ignored, so a press alone does nothing.
        if (event == TouchEvent::Ended) {
            action();
        }
    });
}

void onTap(Widget* widget, int sound, std::function<void()> action)
{
    onTap(widget, [sound, action = std::move(action)] {
        playSound(sound);
        action();
    });
}

void setOffered(Widget* widget, bool offered)
{
    widget->setVisible(offered);
    widget->setTouchable(offered);
}

void bounce(Node* node)
{
    bounce(node, [] {});
}

void bounce(Node* node, std::function<void()> then)
{
    // Grows to 110 % in 0.1 s and shrinks back in another 0.1 s; the node ends at scale 1,
    // whatever scale it had before.
    node->run(act::sequence(act::scaleTo(0.1f, 1.1f), act::scaleTo(0.1f, 1), act::call(std::move(then))));
}

DigitLabel* makeDigitLabel(std::string_view text, float scale)
{
    return DigitSheet::makeLabel(DigitSheet::Times, text, scale);
}

Armature* makeArmature(std::string_view name, std::string_view animation)
{
    // Registering comes first, because the armature is then made by name alone.
    registerArmatures(std::string(name) + ".ExportJson");
    auto* armature = make<Armature>(name);
    if (!animation.empty()) {
        armature->play(animation);
    }
    return armature;
}
