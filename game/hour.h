// One hour of the game clock and one step of the development timer, composed here above the subsystems: the one
// place that calls each one's hourly and daily steps, in the fixed order.
#pragma once

class GlobalController;

// The calendar's hour: the date, the monthly charge, night and day, the midday sales step, and at the day's end
// the bankruptcy countdown, the day's sales and promotion, the plant's stamina, the permit and the save; then
// the hour's line in the log.
void PlayHour(GlobalController& g);
// A tick of the game clock: the hour, then the play time the goals and the career count.
void PlayClockHour(GlobalController& g);
// A tick of the development timer: one step of the development run.
void PlayDevelopmentStep(GlobalController& g);
