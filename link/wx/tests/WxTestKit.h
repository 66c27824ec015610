#pragma once
// Shared pieces of the window tests: the toolkit is started once for the test
// program (on the X server scripts/with-xvfb.sh gives it), and a test can run
// steps while a modal window runs its own event loop.

#include <functional>

// Runs the step from the event loop once the loop is idle (a modal window
// that is being shown will have been shown by then).
void WxTestRunLater(std::function<void()> step, int delayMs = 50);
// Lets the toolkit handle what is pending for about ms milliseconds.
void WxTestPump(int ms);
