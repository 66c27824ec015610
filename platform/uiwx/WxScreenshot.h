#pragma once
// A picture of the whole screen of the display (DISPLAY) as a PNG file, for
// test artifacts.

#include <string>

// True when the file was written. The file is written beside the path under
// a temporary name and renamed into place.
bool UiSaveScreenshot(const char* pngPath);

// The PNG file of an 8-bit RGB picture (rows top to bottom, 3 bytes a pixel,
// no padding): one IHDR, the pixels in one IDAT as a zlib stream of stored
// (uncompressed) blocks, IEND.
std::string UiEncodePng(int width, int height, const unsigned char* rgb);
