#include "values/util/CmxMessageBox.h"

unsigned CmxMessageBox(const char* text, const char* caption, unsigned type)
{
    CUiHost& host = UiGetHost();
    UiWindowId active = host.GetActiveWindow();
    UiMessageBoxRequest request;
    request.owner = active ? host.GetSafeOwner(active) : 0;
    request.text = text;
    request.caption = caption;
    request.style = type;
    return host.ShowMessageBox(request);
}
