// Tosvik, the ID-object library: every class and function in one include.
#pragma once

#include "idlib/BrelIDHelper.h"
#include "idlib/CmxIDBases.h"
#include "idlib/CmxIDFunctions.h"
#include "idlib/CmxIDInput.h"
#include "idlib/CmxIDItems.h"
#include "idlib/CmxSpecialBase.h"
