#pragma once
// The entry points of the data-model library. A host starts the component,
// loads one record at a time, reads its values and destroys it, and stops the
// component. Every entry point but DataModelComponentInitialize,
// DataModelComponentUninitialize and GetDataModelCtrl needs the started
// component; outside that span calling them is a usage error of the host.

#include "storage/ArnwSession.h"
#include "values/CmxIsValueBCD.h"
#include "values/CmxIsValueBOOL.h"
#include "values/CmxIsValueFmDate.h"
#include "values/CmxIsValueString.h"

class CRvDataModelCtrl;

// Creates the one controller (showProgress 0: no progress window; mapPath: the
// item map, "Rv52Data.map" of the program's data folder); returns 1. An item map that
// is missing, unreadable, malformed or not whole (empty, cut short) is a
// start-up error: 0, no controller, and the thread's last error names the
// file and the reason ("ESA040"). A controller that exists already is
// replaced.
int DataModelComponentInitialize(int showProgress, const char* mapPath);
// Deletes the controller when there is one; returns 1 in every case.
int DataModelComponentUninitialize();
// Initialises the database layer for (server, database), sets the data key of
// the access log and opens the record: 1 when it was loaded, 0 when it was
// not. An outside data-model exception other than "ESA010" passes on.
int CreateDataModel(const char* server, const char* database, long dataKey);
// Clears the log data key and destroys the record; returns 1.
int DestroyDataModel();
int CreateSearchModel();
int DestroySearchModel();
CRvDataModelCtrl* GetDataModelCtrl();

// Values by item ID and row; a missing item or row gives a null value (unless
// the registry's exception mode is on).
CCmxIsValueBCD GetBCDValue(int itemId, int row);
CCmxIsValueBOOL GetBOOLValue(int itemId, int row);
CCmxIsValueFmDate GetDateValue(int itemId, int row);
CCmxIsValueString GetStringValue(int itemId, int row);
int GetArraySize(int itemId);
// One entry of kind 1 (e-filing) in the access log; non-zero on success.
int EtaxWriteLog(const char* operation, const char* detail, CArnwSession1* session);
