#include "link/PravDataStatusInfo.h"

int PravGetDataStatusInfo(std::vector<CPravDataStatusInfo>& out)
{
    out.clear();
    out.push_back({0, CString()});
    for (int code = 1; code <= 3; ++code) {
        CPravDataStatusInfo entry;
        entry.code = code;
        entry.text.Format("%d", code);
        out.push_back(entry);
    }
    return 1;
}
