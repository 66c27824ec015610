// Documents of payers and other parties (the DAIS forms) and the
// transmission form that lists the attached documents (the SOSH form):
// figures brought over from the return, the form's fixed check boxes and its
// list of other documents, and whether such forms are selected or hold data.
// The form-selection rows (375 kind, 371 selected, 372 created) decide which
// forms take part.
#pragma once

#include <vector>

#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "platform/mfc/CString.h"

// One linked document of the transmission form.
struct RvxSOSHRendoTag {
    CString title;
    CString text;
    int flags[4] = {0, 0, 0, 0};
};

// The national-pension rows of DAIS_040 (group 17847: name 17843, amount
// 17844) made again from the social-insurance rows of page 2 of return B
// (name 9325, kind 9324, amount 9327): rows of kind 1 whose name holds
// "国民年金" and whose amount is 1 or more.
void RvxBringDais040Data_Sv200();
// The three row groups of DAIS_070 made again from their source rows.
void RvxBringDais070Data();
// The fixed check boxes of the transmission form from their conditions.
void RvxBringSosh010_Fix();
// The transmission form's list of other documents (group 18768): the linked
// documents first when withLinked is 0, then the rows the user keeps.
void RvxBringSosh010_Other(int withoutLinked);
// The documents that the transmission form links (both flags of their row set).
std::vector<RvxSOSHRendoTag> RvxGetSOSHRendoItems();

int RvxIsDais040DataExist();
int RvxIsDais050DataExist();
// 1 when one of the kinds is selected (the first form-selection row of each).
int RvxIsExistDaisansya();
int RvxIsExistSeikyusho();
int RvxIsExistZaisanSaimu();
int RvxIsExistZeimuDairi();
// The created flag of the first form-selection row of the kind; 0 when none.
int RvxIsKoumokuCreated(RvSinkokusyoKubun kind);
