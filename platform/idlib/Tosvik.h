// Tosvik, the ID-object library: every class and function in one include.
#pragma once

#include "platform/idlib/BrelIDHelper.h"
#include "platform/idlib/CmxIDBases.h"
#include "platform/idlib/CmxIDFunctions.h"
#include "platform/idlib/CmxIDInput.h"
#include "platform/idlib/CmxIDItems.h"
#include "platform/idlib/CmxSpecialBase.h"
