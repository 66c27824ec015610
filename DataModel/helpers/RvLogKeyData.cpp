#include "DataModel/helpers/RvLogKeyData.h"

#include "DataModel/helpers/RvRecordListSupport.h"

int RvxCreateLogKeyData(CArnwRowset1* row, CString& key) { return RvxMakeLogKeyData(row, key, 0); }
