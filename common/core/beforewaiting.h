#pragma once

// Called by everything that holds the program before it waits (the busy pause, a dialog, the end
// of a handler): puts every stroke drawn so far on the screen, so that the student sees it while
// the program waits.
void beforeWaiting();
