/*
 * Loads the layout first, since the panel, labels and button that the later steps look up come
 * from it, then ties the close button to the popup's own close().
 */
#include "collection/SkillIntroLayer.h"

#include "engine/Engine.h"

SkillIntroLayer* SkillIntroLayer::create(int heroId, int skill)
{
    return engine::make<SkillIntroLayer>(heroId, skill);
}

bool SkillIntroLayer::init(int /*heroId*/, int /*skill*/)
{
    initLayout("UI_HeroSkillIntro.ExportJson");
    bounce(find("Image_1"));
    setText("Label_5", engine::localized("heroskilname_1"));
    setText("Label_4", engine::localized("heroskillintro_1"));
    onTap(find("Button_close"), [this] { close(); });
    return true;
}
