#pragma once

// The pause of the animations: a counter runs from 0 up to lastCount in steps of 1 on the calling
// thread, with no timer and no sleep, so nothing else is handled meanwhile. Every count takes the
// same time on every machine, measured against a steady clock. Everything drawn so far is put on
// the screen before counting starts.
void BusyPause(double lastCount);

// The time one count of BusyPause takes.
inline constexpr long long BusyPauseNanosecondsPerCount = 200;
