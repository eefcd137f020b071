// solodev-art: draws every picture of the game and writes them as PNG files.
// Usage: solodev-art <resource folder>   (e.g. assets/Resources)
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "pictures.h"

namespace {

// One row of the picture table. main takes everything it needs from the row: where the file goes,
// how large the canvas is and what draws on it. A new picture therefore needs a drawing function
// and a row, and no change to the loop. Rows are filled by position, so the order of these fields
// must match the order of the values in kPictures.
struct Picture {
    // The part before the slash becomes a folder: with the root assets/Resources, "Room/desk" ends
    // up as assets/Resources/Room/desk.png. main appends the ".png" itself, so an extension given
    // here would be doubled.
    const char* path;  // resource path without extension
    // Canvas size in pixels. It must agree with the coordinates inside the drawing function: cover
    // cards are laid out from 8 to 248 and icon discs around the point 48,48, so another size here
    // would not rescale them.
    int width, height;
    // A plain function pointer, which a lambda converts to only if it captures nothing. The badge
    // rows therefore write their kind and tier as constants in the lambda body.
    void (*draw)(art::Canvas&);
};

// Pictures are drawn and reported in table order. Paths must be unique, because a later row with
// the same path would overwrite the earlier file. A drawing function may serve several rows:
// drawRolePlaying fills both SuCai3/角色扮演 and SuCai2/cosplay. drawBadge takes a kind and a tier
// besides the canvas, so a small lambda per row fixes both; ten kinds have tiers 1 to 5, while
// Item has one row, with tier 3. Spaces and letter case are part of the file name. Renaming a path
// writes a new file and leaves the old one on disk.
constexpr Picture kPictures[] = {
    {"Icons/solodev", 256, 256, art::drawAppIcon},
    {"SuCai2/春", 320, 200, art::drawSpring},
    {"SuCai2/夏", 320, 200, art::drawSummer},
    {"SuCai2/秋", 320, 200, art::drawAutumn},
    {"SuCai2/冬", 320, 200, art::drawWinter},
    {"SuCai3/角色扮演", 256, 256, art::drawRolePlaying},
    {"SuCai3/射击", 256, 256, art::drawShooting},
    {"SuCai3/动作", 256, 256, art::drawAction},
    {"SuCai3/竞速", 256, 256, art::drawRacing},
    {"SuCai2/cosplay", 256, 256, art::drawRolePlaying},
    {"SuCai2/射击", 256, 256, art::drawShooting},
    {"SuCai2/拳击 新的", 256, 256, art::drawAction},
    {"SuCai2/休闲", 256, 256, art::drawCasual},
    {"SuCai2/戴墨镜赛车版", 256, 256, art::drawRacing},
    {"Study/meishu", 256, 256, art::drawAbilityArt},
    {"Study/juqing", 256, 256, art::drawAbilityStory},
    {"Study/jiqiao", 256, 256, art::drawAbilityTechnique},
    {"Study/yinyue", 256, 256, art::drawAbilityMusic},
    {"SuCai2/2022-10-02 193028", 256, 256, art::drawMilkTea},
    {"SuCai2/2022-10-02 193122", 256, 256, art::drawBeefNoodles},
    {"SuCai2/2022-10-02 193038", 256, 256, art::drawSeafoodNoodles},
    {"sucai3/QQ截图20221014111503", 256, 256, art::drawHouse},
    {"SuCai 1/bijibendiannao", 256, 256, art::drawLaptop},
    {"SuCai 1/xianshiqi", 256, 256, art::drawDesktopComputer},
    {"SuCai 1/naozhong", 256, 256, art::drawAlarmClock},
    {"SuCai 1/dianshiji", 256, 256, art::drawTelevision},
    {"SuCai 1/penzai1", 256, 256, art::drawPottedPlant},
    {"Room/background", 880, 520, art::drawRoomBackground},
    {"Room/window", 340, 240, art::drawWindow},
    {"Room/desk", 420, 200, art::drawDesk},
    {"Room/chair", 140, 180, art::drawChair},
    {"Room/developer", 160, 220, art::drawDeveloper},
    {"Room/bed", 300, 160, art::drawBed},
    {"Icons/money", 96, 96, art::drawIconMoney},
    {"Icons/fans", 96, 96, art::drawIconFans},
    {"Icons/calendar", 96, 96, art::drawIconCalendar},
    {"Icons/stamina", 96, 96, art::drawIconStamina},
    {"Icons/speed", 96, 96, art::drawIconSpeed},
    {"Icons/develop", 96, 96, art::drawIconDevelop},
    {"Icons/shop", 96, 96, art::drawIconShop},
    {"Icons/study", 96, 96, art::drawIconStudy},
    {"Icons/company", 96, 96, art::drawIconCompany},
    {"Icons/partner", 96, 96, art::drawIconPartner},
    {"Icons/works", 96, 96, art::drawIconWorks},
    {"Icons/achievements", 96, 96, art::drawIconAchievements},
    {"Icons/inventory", 96, 96, art::drawIconInventory},
    {"Icons/lock", 96, 96, art::drawIconLock},
    {"Icons/video", 96, 96, art::drawIconVideo},
    {"Icons/permit", 96, 96, art::drawIconPermit},
    {"Icons/close", 96, 96, art::drawIconClose},
    {"Icons/menu", 96, 96, art::drawIconMenu},
    {"Icons/advertising", 96, 96, art::drawIconAdvertising},
    {"Icons/streamer", 96, 96, art::drawIconStreamer},
    {"Icons/worldwide", 96, 96, art::drawIconWorldwide},
    {"Icons/selfmedia", 96, 96, art::drawIconSelfMedia},
    {"Icons/medal", 96, 96, art::drawIconMedal},
    {"Icons/finances", 96, 96, art::drawIconFinances},
    {"Icons/warning", 96, 96, art::drawIconWarning},
    {"Slots/played", 160, 160, art::drawSlotPlayed},
    {"Slots/empty", 160, 160, art::drawSlotEmpty},
    {"Slots/broken", 160, 160, art::drawSlotBroken},
    {"SuCai2/00001", 256, 256, art::drawPortraitGirlfriend},
    {"SuCai2/头像", 256, 256, art::drawPortraitBoyfriend},
    {"Company/office", 256, 256, art::drawOffice},
    {"ItemIcons/coffee", 256, 256, art::drawCoffee},
    {"ItemIcons/noodles", 256, 256, art::drawInstantNoodles},
    {"ItemIcons/towel", 256, 256, art::drawTowel},
    {"ItemIcons/fan", 256, 256, art::drawElectricFan},
    {"ItemIcons/medicine", 256, 256, art::drawColdMedicine},
    {"AchievementIcons/money_1", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Money, 1); }},
    {"AchievementIcons/money_2", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Money, 2); }},
    {"AchievementIcons/money_3", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Money, 3); }},
    {"AchievementIcons/money_4", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Money, 4); }},
    {"AchievementIcons/money_5", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Money, 5); }},
    {"AchievementIcons/time_1", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Time, 1); }},
    {"AchievementIcons/time_2", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Time, 2); }},
    {"AchievementIcons/time_3", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Time, 3); }},
    {"AchievementIcons/time_4", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Time, 4); }},
    {"AchievementIcons/time_5", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Time, 5); }},
    {"AchievementIcons/titles_1", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Titles, 1); }},
    {"AchievementIcons/titles_2", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Titles, 2); }},
    {"AchievementIcons/titles_3", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Titles, 3); }},
    {"AchievementIcons/titles_4", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Titles, 4); }},
    {"AchievementIcons/titles_5", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Titles, 5); }},
    {"AchievementIcons/rating_1", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Rating, 1); }},
    {"AchievementIcons/rating_2", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Rating, 2); }},
    {"AchievementIcons/rating_3", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Rating, 3); }},
    {"AchievementIcons/rating_4", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Rating, 4); }},
    {"AchievementIcons/rating_5", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Rating, 5); }},
    {"AchievementIcons/copies_1", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Copies, 1); }},
    {"AchievementIcons/copies_2", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Copies, 2); }},
    {"AchievementIcons/copies_3", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Copies, 3); }},
    {"AchievementIcons/copies_4", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Copies, 4); }},
    {"AchievementIcons/copies_5", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Copies, 5); }},
    {"AchievementIcons/fans_1", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Fans, 1); }},
    {"AchievementIcons/fans_2", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Fans, 2); }},
    {"AchievementIcons/fans_3", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Fans, 3); }},
    {"AchievementIcons/fans_4", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Fans, 4); }},
    {"AchievementIcons/fans_5", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Fans, 5); }},
    {"AchievementIcons/company_1", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Company, 1); }},
    {"AchievementIcons/company_2", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Company, 2); }},
    {"AchievementIcons/company_3", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Company, 3); }},
    {"AchievementIcons/company_4", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Company, 4); }},
    {"AchievementIcons/company_5", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Company, 5); }},
    {"AchievementIcons/partner_1", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Partner, 1); }},
    {"AchievementIcons/partner_2", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Partner, 2); }},
    {"AchievementIcons/partner_3", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Partner, 3); }},
    {"AchievementIcons/partner_4", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Partner, 4); }},
    {"AchievementIcons/partner_5", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Partner, 5); }},
    {"AchievementIcons/abilities_1", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Abilities, 1); }},
    {"AchievementIcons/abilities_2", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Abilities, 2); }},
    {"AchievementIcons/abilities_3", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Abilities, 3); }},
    {"AchievementIcons/abilities_4", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Abilities, 4); }},
    {"AchievementIcons/abilities_5", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Abilities, 5); }},
    {"AchievementIcons/genres_1", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Genres, 1); }},
    {"AchievementIcons/genres_2", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Genres, 2); }},
    {"AchievementIcons/genres_3", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Genres, 3); }},
    {"AchievementIcons/genres_4", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Genres, 4); }},
    {"AchievementIcons/genres_5", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Genres, 5); }},
    {"AchievementIcons/item", 128, 128, [](art::Canvas& c) { art::drawBadge(c, art::BadgeKind::Item, 3); }},
    {"Platforms/A", 128, 128, art::drawPlatformA},
    {"Platforms/B", 128, 128, art::drawPlatformB},
    {"Platforms/C", 128, 128, art::drawPlatformC},
    {"Platforms/D", 128, 128, art::drawPlatformD},
};

}  // namespace

// Draws and writes the table row by row, carrying on after a failure. The exit code is 0 when each
// picture was written, 1 when at least one failed and 2 when the command line was wrong, so a
// build script can tell the cases apart.
int main(int argc, char** argv) {
    // argv[0] counts as well, so 2 means exactly one argument. A folder name with a space must be
    // quoted, or it arrives as two arguments and ends here.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resource folder>\n", argv[0]);
        return 2;
    }
    // A relative folder is resolved against the current working directory. It need not exist yet,
    // since the loop creates missing folders.
    const std::filesystem::path root = argv[1];
    // Counts pictures, not causes: a failed folder and a failed write each add one for the row
    // concerned.
    int failures = 0;
    for (const Picture& picture : kPictures) {
        // The std::string makes the + a concatenation; two char pointers cannot be added. Table
        // paths must not start with a slash, because joining with an absolute path drops the root.
        std::filesystem::path file = root / (std::string(picture.path) + ".png");
        // With an error_code the call below reports a failure instead of throwing, so one bad
        // folder does not end the whole run. It is declared inside the loop, so each picture
        // starts without an error.
        std::error_code error;
        // The return value is false for a folder that already exists, which is the normal case
        // from the second picture of a folder on. Only the error code tells a real failure, so the
        // return value is ignored.
        std::filesystem::create_directories(file.parent_path(), error);
        // A fresh canvas per picture keeps pixels and clip settings of one drawing out of the
        // next.
        art::Canvas canvas(picture.width, picture.height);
        picture.draw(canvas);
        // The folder error is tested first: if it is set, the || stops there and no write is
        // attempted. Either failure leads to the same message.
        if (error || !art::writePng(canvas, file)) {
            std::fprintf(stderr, "could not write %s\n", file.string().c_str());
            // The count goes up and the loop moves on, so one run names each picture that failed
            // and still writes the others.
            ++failures;
            continue;
        }
        // Reached only after a successful write, so the lines on stdout list the files really
        // produced, while failures go to stderr.
        std::printf("%s (%dx%d)\n", file.string().c_str(), picture.width, picture.height);
    }
    // Printed only when the whole set was written. The line shows where the glass sits inside
    // Room/window.png, currently x=30 y=28 w=280 h=175, for whoever places a season view under it.
    if (failures == 0) {
        const art::GlassRect g = art::kWindowGlass;
        std::printf("window glass rectangle: x=%d y=%d w=%d h=%d\n", g.x, g.y, g.w, g.h);
    }
    // The count is reduced to 0 or 1 on purpose: returned as it is, two failed pictures would give
    // 2, the code for a wrong command line.
    return failures == 0 ? 0 : 1;
}
