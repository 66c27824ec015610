#pragma once
// The calling window of a linked run on a real X server: the port of
// platform/process/LinkedWindow.h over Xlib.

#include "platform/process/LinkedWindow.h"

#include <memory>

// The port on the display of the environment (DISPLAY); null when no display
// can be opened.
std::unique_ptr<CLinkedWindowPort> UiX11CreateLinkedWindowPort();
