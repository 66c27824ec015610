#pragma once
// A picture of the whole screen of the display (DISPLAY) as a PNG file, for
// test artifacts.

// True when the file was written. The picture is compressed by the toolkit's
// PNG writer (libpng); the file is written beside the path under a temporary
// name and renamed into place, so a failure leaves no half-written file.
bool UiSaveScreenshot(const char* pngPath);
