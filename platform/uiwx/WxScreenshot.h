#pragma once
// A picture of the whole screen of the display (DISPLAY) as a PNG file, for
// test artifacts.

// True when the file was written.
bool UiSaveScreenshot(const char* pngPath);
