/*
 * Declares the drawing functions that main.cpp lists in its table, and the few values shared with
 * it. The functions take just a canvas, so they fit the table's function pointer; drawBadge needs
 * two more arguments and is wrapped there. Picture sizes are not given here but in the table, so a
 * new picture needs both a declaration and a row.
 */
#pragma once

#include "canvas.h"

// One drawing function per picture; each draws onto a canvas of the picture's own size.
namespace art {

void drawAppIcon(Canvas& c);

// The season views are 320x200, the same 8:5 shape as the window's glass.
void drawSpring(Canvas& c);
void drawSummer(Canvas& c);
void drawAutumn(Canvas& c);
void drawWinter(Canvas& c);

void drawRolePlaying(Canvas& c);
void drawShooting(Canvas& c);
void drawAction(Canvas& c);
void drawRacing(Canvas& c);
void drawCasual(Canvas& c);

void drawAbilityArt(Canvas& c);
void drawAbilityStory(Canvas& c);
void drawAbilityTechnique(Canvas& c);
void drawAbilityMusic(Canvas& c);

void drawMilkTea(Canvas& c);
void drawBeefNoodles(Canvas& c);
void drawSeafoodNoodles(Canvas& c);
void drawHouse(Canvas& c);
void drawLaptop(Canvas& c);
void drawDesktopComputer(Canvas& c);
void drawAlarmClock(Canvas& c);
void drawTelevision(Canvas& c);
void drawPottedPlant(Canvas& c);

void drawRoomBackground(Canvas& c);
void drawWindow(Canvas& c);
void drawDesk(Canvas& c);
void drawChair(Canvas& c);
void drawDeveloper(Canvas& c);
void drawBed(Canvas& c);

void drawIconMoney(Canvas& c);
void drawIconFans(Canvas& c);
void drawIconCalendar(Canvas& c);
void drawIconStamina(Canvas& c);
void drawIconSpeed(Canvas& c);
void drawIconDevelop(Canvas& c);
void drawIconShop(Canvas& c);
void drawIconStudy(Canvas& c);
void drawIconCompany(Canvas& c);
void drawIconPartner(Canvas& c);
void drawIconWorks(Canvas& c);
void drawIconAchievements(Canvas& c);
void drawIconInventory(Canvas& c);
void drawIconLock(Canvas& c);
void drawIconVideo(Canvas& c);
void drawIconPermit(Canvas& c);
void drawIconClose(Canvas& c);
void drawIconMenu(Canvas& c);
void drawIconAdvertising(Canvas& c);
void drawIconStreamer(Canvas& c);
void drawIconWorldwide(Canvas& c);
void drawIconSelfMedia(Canvas& c);
void drawIconMedal(Canvas& c);
void drawIconFinances(Canvas& c);
void drawIconWarning(Canvas& c);

void drawSlotPlayed(Canvas& c);
void drawSlotEmpty(Canvas& c);
void drawSlotBroken(Canvas& c);

void drawPortraitGirlfriend(Canvas& c);
void drawPortraitBoyfriend(Canvas& c);
void drawOffice(Canvas& c);

void drawCoffee(Canvas& c);
void drawInstantNoodles(Canvas& c);
void drawTowel(Canvas& c);
void drawElectricFan(Canvas& c);
void drawColdMedicine(Canvas& c);

// Achievement badges: the kind of goal and its tier 1..5.
enum class BadgeKind { Money, Time, Item, Titles, Rating, Copies, Fans, Company, Partner, Abilities, Genres };
// Item appears in the table with tier 3 only; the other kinds use the full range.
void drawBadge(Canvas& c, BadgeKind kind, int tier);

void drawPlatformA(Canvas& c);
void drawPlatformB(Canvas& c);
void drawPlatformC(Canvas& c);
void drawPlatformD(Canvas& c);

// Glass opening of the window picture; the season view is placed under it.
struct GlassRect {
    // Pixels of the 340x240 window picture, with x and y at the top left corner.
    int x, y, w, h;
};
// The glass reaches from 30 to 310 across and from 28 to 203 down. 280x175 is 320x200 times 0.875,
// so a season view fits without distortion. Keep that ratio when changing it.
inline constexpr GlassRect kWindowGlass{30, 28, 280, 175};

}  // namespace art
