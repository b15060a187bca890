#pragma once
// Times on a 12-hour clock for elapsed-time questions: hours 1 to 12, minutes 0 to 59.

namespace tv {

// start + elapsed: 11:50 plus 2 h 20 min gives 2:10; 12:00 plus nothing stays 12:00.
void AddClockTimes(int startHour, int elapsedHours, int startMinute, int elapsedMinutes, int& hour, int& minute);
// start - elapsed: 3:10 minus 3 h 20 min gives 11:50; 5:30 minus 5 h 30 min gives 12:00.
void SubtractClockTimes(int startHour, int elapsedHours, int startMinute, int elapsedMinutes, int& hour,
                        int& minute);

}  // namespace tv
