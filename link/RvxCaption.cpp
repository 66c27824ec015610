#include "link/RvxCaption.h"

#include "platform/l10n/L10n.h"

namespace {

struct FunctionKeyName {
    int virtualKey;
    const char* key;   // localisation key
    const char* name;  // default text
};

const FunctionKeyName kFunctionKeys[] = {
    {13, "VK_RETURN", "Enter"}, {27, "VK_ESCAPE", "Esc"}, {112, "VK_F1", "F1"}, {113, "VK_F2", "F2"},
    {114, "VK_F3", "F3"},       {115, "VK_F4", "F4"},     {116, "VK_F5", "F5"}, {117, "VK_F6", "F6"},
    {118, "VK_F7", "F7"},       {119, "VK_F8", "F8"},     {120, "VK_F9", "F9"}, {121, "VK_F10", "F10"},
    {122, "VK_F11", "F11"},     {123, "VK_F12", "F12"},
};

const FunctionKeyName* FindKey(int virtualKey)
{
    for (const FunctionKeyName& k : kFunctionKeys)
        if (k.virtualKey == virtualKey)
            return &k;
    return nullptr;
}

}  // namespace

CString RvxCaption(const char* key, const char* defaultText) { return L10nGetTextByKey(key, defaultText); }

const char* RvxFunctionKeyDefaultName(int virtualKey)
{
    const FunctionKeyName* k = FindKey(virtualKey);
    return k ? k->name : "";
}

CString RvxFunctionKeyName(int virtualKey)
{
    const FunctionKeyName* k = FindKey(virtualKey);
    return k ? RvxCaption(k->key, k->name) : CString();
}

CString RvxFunctionKeyLabel(int virtualKey, const CString& caption)
{
    return RvxFunctionKeyName(virtualKey) + " " + caption;
}
