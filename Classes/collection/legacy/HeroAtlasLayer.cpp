/*
 * Joins a scrolling row of figures to a card about the picked hero. A touch marks the figure under
 * the finger; the lift takes the focus from all, lets the pressed one take it back, and passes its
 * m_heroID less one to setUI for the portrait and texts. init adds the portraits before its first
 * setUI, which shows one of them.
 */
#include "collection/legacy/HeroAtlasLayer.h"

#include "app/Screen.h"
#include "collection/legacy/HeroButton.h"
#include "home/MenuScene.h"

#include <array>
#include <utility>

using namespace engine;

namespace {

// Index 0 belongs to m_heroID 1. The five figures reach the first five names.
constexpr std::array ChampionNames{"Aldric", "Brom",        "Ember",       "Sylva",
                                   "Nerin",  "Royal Guard", "Blademaster", "Stone Golem"};
constexpr int CardTag = 100;

} // namespace

HeroAtlasLayer* HeroAtlasLayer::create()
{
    return make<HeroAtlasLayer>();
}

HeroAtlasLayer::HeroAtlasLayer() = default;
HeroAtlasLayer::~HeroAtlasLayer() = default;

bool HeroAtlasLayer::init()
{
    addLawn();
    initLayout("UI_HeroAtlas.ExportJson");
    onTap(find("Button_back"), [] { fadeToScene(MenuScene::scene()); });
    addPortraits();
    setUI(0);

    setTouchHandler({.priority = 1,
                     .began =
                         [this](const Touch& touch) {
                             if (HeroButton* figure = containsTouchButton(touch)) {
                                 figure->touchBeganResponse();
                                 m_pressed = true;
                             }
                             // Claimed even when no figure is hit; m_pressed tells onTouchEnded
                             // whether the lift counts.
                             return true;
                         },
                     .ended = [this](const Touch&) { onTouchEnded(); }});
    return true;
}

void HeroAtlasLayer::addLawn()
{
    m_lawn = make<ScrollLayer>(kScreenSize, Size{1500, 720}, Direction::Horizontal);
    addChild(m_lawn);
    auto* picture = make<Sprite>("towerupgradebg.png");
    picture->setAnchor({0, 0});
    m_lawn->container()->addChild(picture);

    for (const int x : {50, 130, 210, 290, 380}) {
        // The list is still empty on the first pass, so the heroes are numbered 1 to 5 from left
        // to right.
        HeroButton* figure = HeroButton::create(static_cast<int>(m_figures.size()) + 1);
        figure->setPosition({x, 500});
        m_lawn->container()->addChild(figure);
        m_figures.emplace_back(figure);
    }
    // Agrees with the card that init shows first through setUI(0).
    m_figures.front()->setFoucs(true);
}

void HeroAtlasLayer::addPortraits()
{
    Widget* card = find("Image_bg");
    card->setTag(CardTag);
    for (int number = 1; number <= std::ssize(ChampionNames); ++number) {
        auto* portrait = make<ImageView>(number == 1 ? "hero_head_1.png" : format("toweratlas%d.png", number));
        portrait->setPosition({number == 1 ? -110 : -40, 60});
        card->addChild(portrait);
        m_portraits.emplace_back(portrait);
    }
}

void HeroAtlasLayer::setUI(int index)
{
    for (int other = 0; other < std::ssize(m_portraits); ++other) {
        m_portraits[other]->setVisible(other == index);
    }
    setHeroInfo(index);
}

void HeroAtlasLayer::setHeroInfo(int index)
{
    // at() throws for an index outside 0 to 7, by which time setUI has hidden all portraits.
    setText("Label_name", ChampionNames.at(index));
    setText("Label_ins", localized(format("hero_ins_%d", index + 1)));
    setText("Label_hp", "0");
    setText("Label_rebirth", "0s");
    setText("Label_atk", "0");
    setText("Label_atktype", localized("atktype_1"));
}

HeroButton* HeroAtlasLayer::containsTouchButton(const Touch& touch) const
{
    for (HeroButton* figure : m_figures) {
        // The focused figure is passed over, so a tap on it does not replay its skill. Taking off
        // the offset turns the touch into the container's space: with the lawn at x -200, a touch
        // at 300 is tested as 500.
        if (!figure->m_focused && figure->rect().contains(touch.position - m_lawn->offset())) {
            return figure;
        }
    }
    return nullptr;
}

void HeroAtlasLayer::onTouchEnded()
{
    // Returns before the focus is cleared, so a touch on the bare lawn keeps the current pick.
    if (!std::exchange(m_pressed, false)) {
        return;
    }
    for (HeroButton* figure : m_figures) {
        // Has to come before touchEndResponse; the other way round, the picked figure would lose
        // its focus again and setUI would not be called.
        figure->setFoucs(false);
        figure->touchEndResponse();
        if (figure->m_focused) {
            setUI(figure->m_heroID - 1);
        }
    }
}
