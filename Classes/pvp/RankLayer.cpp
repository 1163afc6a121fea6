/*
 * Shows the honour ranking as a popup, built from what RankingSystem holds at that moment. init
 * binds the layout, writes the page about the leagues and then branches on the player's league:
 * without one that page stays up, with one the player's own figures and the rows are added and the
 * clock starts. showInfo swaps the two pages by visibility, so going back and forth rebuilds
 * nothing. The seconds to the next refresh are copied out of RankingSystem and counted down here.
 */
#include "pvp/RankLayer.h"

#include "ProtocolSystem/RankingSystem/RankingSystem.h"
#include "app/ListText.h"
#include "app/MapLookup.h"
#include "app/PopupTag.h"
#include "app/SoundId.h"
#include "app/TimeText.h"
#include "pvp/BattleScene.h"
#include "pvp/RowParts.h"

using namespace engine;

namespace {

constexpr int TopLeague = 5;

/// "1200-1500" in the digit font's characters.
std::string rangeText(const std::string& range)
{
    // Takes the last two parts, so "1200-1500" becomes "1200>1500" and a lone "1500" becomes
    // ">1500".
    const std::vector<std::string> figures = splitList(range, '-');
    return (figures.size() > 1 ? figures[figures.size() - 2] : "") + ">" + figures.back();
}

/// Longer figures are drawn smaller.
float honourScale(int honour)
{
    struct Step {
        int above;
        float scale;
    };
    // The steps must stay in falling order, as the first one exceeded wins. The bounds are
    // exclusive: 10000 is drawn at 0.45, 10001 at 0.35.
    for (const Step step : {Step{1000000, 0.25f}, Step{100000, 0.3f}, Step{10000, 0.35f}, Step{1000, 0.45f}}) {
        if (honour > step.above) {
            return step.scale;
        }
    }
    return 0.5f;
}

const char* trendPicture(int rankChange)
{
    if (rankChange == 0) {
        return "rank_ping.png";
    }
    return rankChange > 0 ? "rank_up.png" : "rank_down.png";
}

} // namespace

RankLayer* RankLayer::create()
{
    return make<RankLayer>();
}

bool RankLayer::init()
{
    initLayout("UI_Rank.ExportJson");
    bounce(find("Image_rangbg"));
    m_topList = find<ListView>("ListView_top");
    m_rankPanel = find("Image_6");
    m_infoPanel = find("Panel_info");
    m_timeLabel = find<TextWidget>("AtlasLabel_time");
    setInfoLayer();
    onTap(find("Button_close"), UiSound::Close, [this] { BattleScene::removePopups(parent(), PopupTag::Ranking); });
    onTap(find("Button_info"), [this] { showInfo(true); });
    onTap(find("Button_68"), [this] { showInfo(false); });

    // A player who is in no league yet sees only how to get into one.
    const RankingSystem* ranking = RankingSystem::getInstance();
    const bool inLeague = ranking->m_rankType > 0;
    showInfo(!inLeague);
    // Without a league there is no way back from the explanation, because the list behind it is
    // never filled.
    setOffered(find("Button_68"), inLeague);
    if (inLeague) {
        showOwnLeague();
        // Places count from 1, since createItem takes them as keys of m_rankItems, not as indices.
        for (int place = 1; place <= std::ssize(ranking->m_rankItems); ++place) {
            m_topList->addItem(createItem(place));
        }
        startUpdates();
    }
    return true;
}

void RankLayer::setInfoLayer()
{
    for (const auto& [level, league] : RankingSystem::getInstance()->m_rankData) {
        // A league without a label in the layout is passed over.
        if (auto* label = m_root->findOptional<TextWidget>(format("AtlasLabel_honor%d", level))) {
            label->setText(format("%d:", league.honour));
        }
        if (level == TopLeague) {
            setNumber("AtlasLabel_honor_coin", league.goldReward);
        }
    }
}

void RankLayer::showOwnLeague()
{
    const RankingSystem* ranking = RankingSystem::getInstance();
    for (int level = 1; level <= TopLeague; ++level) {
        find(format("Image_level%d", level))->setVisible(level == ranking->m_rankType);
    }
    // Above the top league the loop has hidden all five pictures, and the name keeps the text of
    // the layout.
    if (ranking->m_rankType <= TopLeague) {
        setText("BitmapLabel_lv", localized(format("honor_level_%d", ranking->m_rankType)));
    }
    setNumber("AtlasLabel_coin", ranking->m_goldReward);
    setText("AtlasLabel_honor", rangeText(ranking->m_medalRange));
    m_secondsLeft = ranking->m_refreshSpace;
    m_timeLabel->setText(fullDurationText(m_secondsLeft));
}

void RankLayer::showInfo(bool shown)
{
    m_infoPanel->setVisible(shown);
    m_infoPanel->setEnabled(shown);
    m_rankPanel->setVisible(!shown);
    setOffered(m_topList, !shown);
}

Widget* RankLayer::createItem(int ranking)
{
    const RankingSystem::RankItem* item = findIn(RankingSystem::getInstance()->m_rankItems, ranking);
    // A gap in the places gives a blank picture, so the caller still has a row to add.
    if (!item) {
        return make<ImageView>();
    }
    ImageView* row = makeImage(item->self ? "rank_box2.png" : "rank_box3.png");
    place(row, makeDigitLabel(std::to_string(item->ranking), 0.5f), {-400, 0});
    place(row, makeImage(trendPicture(item->rankChange)), {-360, 0});
    ImageView* levelBadge = place(row, makeImage("icon_exp.png"), {-240, 0});
    place(levelBadge, makeDigitLabel(std::to_string(item->level), 0.5f), {});
    // Anchored at its left edge, a name runs from -200 to 20 at most, clear of the honour figure
    // that ends at 110.
    place(row, makeInkLabel(item->name, 22, 220), {-200, 0}, AnchorLeft);
    place(row, makeDigitLabel(std::to_string(item->medal), honourScale(item->medal)), {110, 0}, AnchorRight);
    place(row, makeImage("icon_honor.png"), {170, 0});
    return row;
}

void RankLayer::update(float dt)
{
    m_elapsed += dt;
    if (m_elapsed >= 1) {
        m_elapsed = 0;
        m_timeLabel->setText(fullDurationText(--m_secondsLeft));
    }
}
