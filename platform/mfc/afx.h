#pragma once
// Everything of our MFC stand-in in one include.

#include "platform/mfc/Types.h"
#include "platform/mfc/Object.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Collections.h"
