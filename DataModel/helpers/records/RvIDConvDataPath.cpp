#include "DataModel/helpers/records/RvIDConvDataPath.h"

#include "DataModel/helpers/records/RvFilePaths.h"

// The program folder by the one folder rule of the file paths, then the item
// map's name.
CString RvxGetIDConvDataPath() { return RvxGetProgramFilePath() + "Rv52" + "Data.map"; }
