#include "app/TeachHand.h"

#include "app/WidgetHelpers.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr Vec2 Beside{300, 0};
constexpr Vec2 Above{0, 180};
constexpr Vec2 HighAbove{0, 200};
constexpr Vec2 Below{0, -200};
constexpr Vec2 AboveRight{150, 200};
/// Clear of the first tower of the first level, which stands just left of and below the fight button.
constexpr Vec2 BelowRight{200, -200};

// Where the box stands, by step.
constexpr std::array CampaignBoxes{Beside, Above, Above, BelowRight, Below};
constexpr std::array DefenceBoxes{Beside, HighAbove, HighAbove, Beside,    HighAbove,
                                  Beside, HighAbove, Above,     AboveRight};
constexpr std::array AttackBoxes{Beside, Above, Above};

Vec2 boxPosition(std::span<const Vec2> boxes, int step, Vec2 otherwise)
{
    return step >= 0 && step < std::ssize(boxes) ? boxes[step] : otherwise;
}

} // namespace

bool TeachHand::init(int type, int step)
{
    m_objectKind = SceneObjectKind::Other;
    m_hand = makeArmature("ui_shouzhidianji", "Animation1");
    addChild(m_hand, 1);

    switch (type) {
    case TeachType::Campaign: addTextBox(format("teach_single_%d", step), boxPosition(CampaignBoxes, step, {})); break;
    case TeachType::Defence:
        addTextBox(format("teach_defance_%d", step), boxPosition(DefenceBoxes, step, Beside));
        break;
    case TeachType::Attack: addTextBox(format("teach_attack_%d", step), boxPosition(AttackBoxes, step, Beside)); break;
    case TeachType::Sweep: addTextBox("teach_sweep", Beside); break;
    default: break;
    }
    return true;
}

void TeachHand::onEnter()
{
    // Near the bottom edge the hand would hang off the screen, so there it points from above.
    constexpr float HandLength = 110;
    m_hand->setScaleY(toWorld({}).y < HandLength ? -1 : 1);
}

void TeachHand::addTextBox(const std::string& key, Vec2 position)
{
    auto* box = make<ImageView>("upgrade_information_box.png");
    box->setPosition(position);
    addChild(box);

    constexpr float Margin = 24;
    auto* label = make<BitmapLabel>(localized(key), "font_language.fnt");
    label->setArea({box->contentSize().width - 2 * Margin, box->contentSize().height - 2 * Margin});
    label->setAlign(Align::Center);
    label->setCenteredVertically(true);
    label->setY(2);
    box->addChild(label);
}
