// The rows of the mailbox's two lists. A row's tag and user value are the key of its record.
#include "pvp/MailLayer.h"

#include "ProtocolSystem/MailSystem/MailSystem.h"
#include "app/DigitSheet.h"
#include "app/Global.h"
#include "app/ListText.h"
#include "app/MonsterId.h"
#include "pvp/Army.h"
#include "pvp/RowParts.h"

#include <cstdlib>

using namespace engine;

namespace {

// Shared by the envelope that opens a text mail and the plain picture on the other mails, so both
// kinds of row line up.
constexpr Vec2 LetterPlace{-68, 0};

ImageView* makeRow(int key)
{
    ImageView* row = makeImage("mail_box1.png");
    // MailLayer::receive finds the record through this tag.
    row->setTag(key);
    row->setUserValue(key);
    return row;
}

/// In this sheet ':' is a plus, '=' a times sign and '>' a minus.
DigitLabel* makeFigure(const std::string& text, float scale)
{
    return DigitSheet::makeLabel(DigitSheet::Plus, text, scale);
}

BitmapLabel* makeTitle(std::string_view key)
{
    auto* label = make<BitmapLabel>(localized(key), "font_language.fnt");
    label->setScale(0.9f);
    return label;
}

void addLetterhead(Widget* row, const char* photo, const char* titleKey)
{
    place(row, makeImage(photo), {-390, 0});
    place(row, makeTitle(titleKey), {-68, 38});
}

/// Only the first two rewards show, and the first is taken to be diamonds.
void addMonthlyCard(Widget* row, const MailSystemInfo& mail)
{
    addLetterhead(row, "mail_system_photo1.png", "mail_type_month");
    place(row, makeImage("icon_diamond.png"), {-200, -15});
    place(row, makeFigure(std::to_string(mail.rewardAmount[0]), 0.7f), {-165, -15}, AnchorLeft);
    // Type 0 means that there is no second reward. Any other type also picks the picture, so type
    // 1001 loads item1001.png.
    if (mail.rewardType[1] != 0) {
        place(row, makeImage(format("item%d.png", mail.rewardType[1]), 0.5f), {0, -15});
        place(row, makeFigure(std::to_string(mail.rewardAmount[1]), 0.7f), {25, -15}, AnchorLeft);
    }
    // The days stand in a gap of the text.
    place(row, makeInkLabel(localized("mail_month_surplusday"), 20), {110, 38});
    place(row, makeFigure(std::to_string(mail.rewardCount), 0.4f), {118, 38});
}

void addStaminaGift(Widget* row, const MailSystemInfo& mail)
{
    addLetterhead(row, "mail_system_photo2.png", "mail_type_tili");
    place(row, makeImage("icon_tili.png"), {-112, -15});
    // The colon prints as a plus, so a count of 5 reads +5.
    place(row, makeFigure(format(":%d", mail.rewardCount), 0.7f), {-77, -15}, AnchorLeft);
}

void addFirstLine(Widget* row, const MailSystemInfo& mail)
{
    addLetterhead(row, "mail_system_photo3.png", "mail_type_system");
    const std::vector<std::string> lines = splitList(mail.content);
    place(row, makeInkLabel(lines.front(), 26, 440), {-280, 0}, AnchorLeft);
    // Two pieces can be a single line and the empty piece after its separator, so the dots appear
    // only from three pieces on.
    if (lines.size() > 2) {
        place(row, makeInkLabel("...", 26), {-280, -20}, AnchorLeft);
    }
}

Vec2 entryPlace(std::size_t slot)
{
    // Slots 0, 1 and 2 stand at -440, -350 and -260. Without the cast the sum would be unsigned,
    // and -440 would turn into a huge number.
    return {-440 + 90 * static_cast<int>(slot), -25};
}

void addDefendingHeroes(Widget* row, const MailDefenseInfo& report)
{
    constexpr Vec2 BadgePlace{40, 40};
    for (std::size_t slot = 0; slot < MailSlotCount; ++slot) {
        // An empty slot is skipped but keeps its place, so heroes in slots 0 and 2 stand with a
        // gap between them.
        if (report.entryId[slot] <= 0) {
            continue;
        }
        ImageView* frame = place(row, makeImage("atlas_box7.png", 0.7f), entryPlace(slot));
        place(frame, makeImage(format("hero_head_%d.png", report.entryId[slot]), 0.9f), {});
        place(frame, makeImage("icon_exp.png", 0.7f), BadgePlace)->setColor({0, 255, 255});
        place(frame, makeFigure(std::to_string(report.entryValue[slot]), 0.42f), BadgePlace);
    }
}

void addAttackingMonsters(Widget* row, const MailDefenseInfo& report)
{
    // Unlike the heroes, the monsters end at the first slot whose value is not above 0: values 3,
    // 0, 2 show only the first.
    for (std::size_t slot = 0; slot < MailSlotCount && report.entryValue[slot] > 0; ++slot) {
        const int unitId = report.entryId[slot];
        const bool isBoss = MonsterId::isBoss(unitId);
        place(row, makeImage(isBoss ? "atlas_box7.png" : "atlas_box4.png", 0.7f), entryPlace(slot));
        ImageView* portrait = place(row, makeImage(portraitOf(unitId), 0.6f), entryPlace(slot));
        // A boss shows no count, though its value must still be above 0 for it to appear. For a
        // monster "=3" prints as times 3.
        if (!isBoss) {
            place(portrait, makeFigure(format("=%d", report.entryValue[slot]), 0.7f), {-50, 38}, AnchorLeft);
        }
    }
}

const char* outcomeKey(const MailDefenseInfo& report)
{
    // won is read from the player's side in both cases, as an attack that succeeded or a defence
    // that held.
    if (report.isOwnAttack()) {
        return report.won ? "mail_attack_success" : "mail_attack_fail";
    }
    return report.won ? "mail_defance_success" : "mail_defance_fail";
}

void addChange(Widget* row, const char* icon, float y, bool gained, long long amount)
{
    place(row, makeImage(icon, 0.6f), {260, y});
    // The sign comes from gained alone and the amount loses its own, so -120 with gained false
    // prints one minus and 120.
    place(row, makeFigure((gained ? ":" : ">") + std::to_string(std::llabs(amount)), 0.6f), {280, y}, AnchorLeft);
}

/// Days; or else hours and minutes, where they are not 0. Less than a minute reads as one.
std::string timeAgoText(long long seconds)
{
    const auto days = static_cast<int>(seconds / 86400);
    // The remainder drops whole days first, then whole hours: 7500 seconds are 0 days, 2 hours and
    // 5 minutes. For 90000 seconds only the one day is shown, and the hour left over is dropped.
    const auto hours = static_cast<int>(seconds % 86400 / 3600);
    const auto minutes = static_cast<int>(seconds % 3600 / 60);
    if (days > 0) {
        return format("%d天前", days);
    }
    if (hours > 0) {
        return minutes > 0 ? format("%d小时%d分钟前", hours, minutes) : format("%d小时前", hours);
    }
    return format("%d分钟前", std::max(minutes, 1));
}

} // namespace

Widget* MailLayer::createItem_system(int key)
{
    // The key must be in the map, since at() throws std::out_of_range otherwise; init passes keys
    // taken from the same map.
    const MailSystemInfo& mail = MailSystem::getInstance()->m_notices.at(key);
    ImageView* row = makeRow(key);
    // Every type other than these two is treated as a text mail: it gets an envelope to open and
    // no claim button.
    if (mail.type != NoticeType::MonthlyCard && mail.type != NoticeType::StaminaGift) {
        Button* envelope = place(row, make<Button>("mail_box3.png", "mail_box3.png"), LetterPlace);
        envelope->setName("systemInfoButton");
        envelope->setTag(key);
        // Captures the key and not the record, which may be erased while the row is still there.
        onTap(envelope, [this, key] {
            changeWindonInfo(key);
            popWindow();
        });
        addFirstLine(row, mail);
        return row;
    }

    place(row, makeImage("mail_box3.png"), LetterPlace);
    if (mail.type == NoticeType::MonthlyCard) {
        addMonthlyCard(row, mail);
    } else {
        addStaminaGift(row, mail);
    }
    Button* claim = place(row, make<Button>("button_receive.png"), {340, 0});
    claim->setName("SystemButton");
    claim->setUserValue(key);
    // The button sits inside the row it captures, so the row exists whenever the button can be
    // tapped. receive() then removes both together.
    onTap(claim, [this, row] { receive(row); });
    return row;
}

Widget* MailLayer::createItem_defence(int key)
{
    const MailDefenseInfo& report = MailSystem::getInstance()->m_fightNotices.at(key);
    ImageView* row = makeRow(key);
    place(row, makeTitle("mail_name"), {-440, 43});
    place(row, makeInkLabel(report.attacker, 24, 560), {-410, 43}, AnchorLeft);
    // The player's own attack shows the heroes met and no change in gold; a defence shows the
    // monsters that came and the gold won or lost.
    if (report.isOwnAttack()) {
        addDefendingHeroes(row, report);
    } else {
        addAttackingMonsters(row, report);
        addChange(row, "icon_coin.png", -50, report.won, report.gold);
    }
    place(row, makeImage("mail_result.png"), {340, 44});
    place(row, makeTitle(outcomeKey(report)), {340, 44});
    // The sign follows the value itself here, and 0 counts as a gain, so it prints as +0.
    addChange(row, "icon_honor.png", -10, report.medal >= 0, report.medal);

    // Adds the time passed since the report arrived to the age it had then: 3000 seconds on
    // arrival and 600000 ms since make 3600, shown as one hour. The text is set once and does not
    // advance while the mailbox is open.
    const long long secondsAgo =
        static_cast<long long>(report.secondsAgo) + Global::millisecondsSince(report.receivedMs) / 1000;
    place(row, makeInkLabel(timeAgoText(secondsAgo), 20), {185, -52}, AnchorRight);
    return row;
}
