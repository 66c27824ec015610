#pragma once
// Localised texts of the interchange library: the numbered messages that the
// interchange frameworks show, and lookups of message texts and named texts
// (captions, labels) by localisation key with the built-in default text.

#include "platform/mfc/CString.h"

// The shown text of message number 0 to 11; an empty text for any other
// number. Number 11 passes "%s" through without a lookup.
CString CmTxGetLocalizeMessage(int number);

// The localisation key and the default text of message number 0 to 11; null
// for any other number. Message tables take their rows' texts from here.
const char* CmTxGetLocalizeMessageKey(int number);
const char* CmTxGetLocalizeMessageDefault(int number);

// A localised message text. Message texts are used as printf formats by their
// callers, so a localised text is taken only when its conversions match those
// of the default; otherwise, and without a localised text, the default.
CString CmTxGetMessageText(const char* key, const char* defaultText);

// A localised named text (caption or label); the default without one.
CString CmTxGetNamedText(const char* key, const char* defaultText);
