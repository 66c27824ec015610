#include "interchange/CmTxReportHead.h"

int CmTxCreateReportHead(CLPComm<CWexleyDocument1>& document, CLPComm<CWexleyTag1>& system, CLPComm<CWexleyTag1>& basic,
                         CLPComm<CWexleyTag1>& data)
{
    if (!WexleyCreateDocument(document))
        return 0;
    if (!document->Initialize(WEXLEY_INIT_EMPTY, WEXLEY_KEEP_BYTES))
        return 0;
    CLPComm<CWexleyTag1> report;
    if (!document->CreateRootTag("REPORT", report))
        return 0;
    if (!report->AddTag("SYSTEM", system))
        return 0;
    if (!report->AddTag("BASIC", basic))
        return 0;
    if (!report->AddTag("DATA", data))
        return 0;
    return 1;
}
