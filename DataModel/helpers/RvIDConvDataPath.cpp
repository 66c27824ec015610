#include "DataModel/helpers/RvIDConvDataPath.h"

#include "platform/settings/Settings.h"

CString RvxGetIDConvDataPath()
{
    CString folder;
    CSettingsKey key;
    CString current, program;
    if (key.Open("SYOTOKU", "Rv52") && key.GetString(nullptr, "CurrentFolder", current) &&
        key.GetString(nullptr, "ProgramFolder", program)) {
        folder = current;
        if (!folder.IsEmpty() && folder[folder.GetLength() - 1] != '/')
            folder += "/";
        folder += program;
        if (!folder.IsEmpty() && folder[folder.GetLength() - 1] != '/')
            folder += "/";
    }
    return folder + "Rv52" + "Data.map";
}
