#include "platform/uiwx/WxScreenshot.h"

bool UiSaveScreenshot(const char*) { return false; }
