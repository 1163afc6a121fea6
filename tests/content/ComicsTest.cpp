// The finale and the gallery go on only when a page reports its end.
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace {

using Comics = EngineTest;

TEST_F(Comics, EveryPageReportsTheEndOfBothParts)
{
    engine::Scene* scene = showEmptyScene();
    // A page is registered under its file name and then made by the bare name.
    for (const int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18}) {
        const std::string name = "anim_xinshouyindao_manhua" + std::to_string(number);
        engine::registerArmatures(name + ".ExportJson");
        const auto page = engine::make<engine::Armature>(name);
        scene->addChild(page);
        std::vector<std::string> events;
        page->setEventHandler([&](const std::string& event) { events.push_back(event); });

        // The waits are longer than the parts need. The list must match exactly, so an event that
        // is missing, doubled or reported by the wrong part fails the page.
        page->play("Animation1");
        runFor(15);
        page->play("Animation2");
        runFor(2);
        EXPECT_THAT(events, testing::ElementsAre("onfinish1", "onfinish2")) << name;
        // Takes the page off before its event list goes out of scope.
        page->removeFromParent();
    }
}

} // namespace
