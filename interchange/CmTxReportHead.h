#pragma once
// The head of an XML interchange file: the root REPORT holding SYSTEM, BASIC
// and DATA in that order. The XML export writes it, and so does the link
// program for the files it hands to the consumption-tax application, so both
// build it here. The Shift_JIS declaration is written by the document itself
// when it is saved.

#include "platform/xml/Wexley.h"

// Builds a new document holding only the head; 1 with the document and the
// three elements set, 0 when the document or an element can not be made
// (what was made before stays in the out references).
int CmTxCreateReportHead(CLPComm<CWexleyDocument1>& document, CLPComm<CWexleyTag1>& system, CLPComm<CWexleyTag1>& basic,
                         CLPComm<CWexleyTag1>& data);
