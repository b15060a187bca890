/*
 * Adds and subtracts elapsed time on a 12-hour clock by reducing plain hour and minute totals,
 * negative ones included.
 */
#include "lib/ClockTime.h"

namespace tv {

namespace {
// Rounds down where C++ division drops toward zero: -10 by 60 gives -1, not 0.
int floorDiv(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

// Minutes carried into hours, and hours brought into 1 to 12 however far they run.
void settle(int totalHours, int totalMinutes, int& hour, int& minute)
{
    const int carry = floorDiv(totalMinutes, 60);
    minute = totalMinutes - carry * 60;
    const int h = totalHours + carry;
    // Counting from h - 1 keeps 12 as 12 and turns 0 into 12.
    hour = h - floorDiv(h - 1, 12) * 12;
}
}  // namespace

void AddClockTimes(int startHour, int elapsedHours, int startMinute, int elapsedMinutes, int& hour, int& minute)
{
    settle(startHour + elapsedHours, startMinute + elapsedMinutes, hour, minute);
}

void SubtractClockTimes(int startHour, int elapsedHours, int startMinute, int elapsedMinutes, int& hour,
                        int& minute)
{
    settle(startHour - elapsedHours, startMinute - elapsedMinutes, hour, minute);
}

}  // namespace tv
