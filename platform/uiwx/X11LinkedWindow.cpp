#include "platform/uiwx/X11LinkedWindow.h"

std::unique_ptr<CLinkedWindowPort> UiX11CreateLinkedWindowPort() { return nullptr; }
