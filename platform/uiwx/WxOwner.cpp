#include "platform/uiwx/WxOwner.h"

namespace {
std::uint64_t g_parent = 0;
} // namespace

void UiWxSetLinkedParent(std::uint64_t window) { g_parent = window; }
std::uint64_t UiWxGetLinkedParent() { return g_parent; }

void UiWxAttachToOwner(wxTopLevelWindow*) {}
