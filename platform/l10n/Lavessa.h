#pragma once
// The localisation component: the face that the data model's text lookups
// meet. A caller makes one with LavessaCreateInstance, asks it for a named,
// menu or message text (key or code, with the default text the program
// carries) and releases it. The texts it hands out stay valid after the
// component is released, for the life of the process: equal texts share one
// stored copy, so callers may keep the reference.
//
// The texts come from the catalogue of L10n.h: the localised text of the key
// or code, or the default text when the key is empty or has none.

#include "platform/mfc/CString.h"

class ILavessaLocalize {
public:
    // A null key or default text counts as "".
    virtual const CString& GetNamedText(const char* key, const char* defaultText) = 0;
    virtual const CString& GetMenuText(const char* key, const char* defaultText) = 0;
    virtual const CString& GetMessageText(const char* code, const char* defaultText) = 0;
    // Ends the component; the pointer is not used again.
    virtual void Release() = 0;

protected:
    virtual ~ILavessaLocalize() = default;
};

// The interface identifier of ILavessaLocalize.
inline constexpr int kLavessaLocalize = 1;

// Makes a component of the interface identifier into *out: 1 for
// kLavessaLocalize; 0 with *out null for any other identifier or a null out.
int LavessaCreateInstance(int interfaceId, ILavessaLocalize** out);
