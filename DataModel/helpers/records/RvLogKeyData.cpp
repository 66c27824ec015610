#include "DataModel/helpers/records/RvLogKeyData.h"

#include "DataModel/helpers/records/RvRecordListSupport.h"

int RvxCreateLogKeyData(CArnwRowset1* row, CString& key) { return RvxMakeLogKeyData(row, key, 0); }
