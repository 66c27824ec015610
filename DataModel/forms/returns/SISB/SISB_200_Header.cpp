// Return form B, page 2: the heading. The return kind, the address lines and
// the tax-agent line repeat page 1; the name reading and the name come from
// the basic information, marked on the return of a deceased person (sheet
// kind 410): the reading indented by nine blanks, the name behind
// "被相続人 ". Lines 00240 and 00245 and the number line copy their sources
// while calculated; the user may type over them.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

namespace {

RV_ITEM(CRvSISB_200_02650, CRvCopy<CIDCalcString>, 9283, (8903));
RV_ITEM(CRvSISB_200_00030, CRvCopy<CIDCalcString>, 9285, (8913));
RV_ITEM(CRvSISB_200_00040, CRvCopy<CIDCalcString>, 9287, (8915));
RV_ITEM(CRvSISB_200_00090, CRvCopy<CIDCalcString>, 9294, (8928));

RV_ITEM(CRvSISB_200_00240, CRvCopy<CIDInputCalcString>, 9319, (9660));
RV_ITEM(CRvSISB_200_00245, CRvCopy<CIDInputCalcString>, 9320, (9661));
RV_ITEM(CRvSISB_200_00960, CRvCopy<CIDInputCalcString>, 9321, (20));

// What a deceased person's return puts before a name text.
enum class RvDeceasedMark {
    Indent,  // nine blanks, only before a text that is not null
    Title,   // "被相続人 ", also alone
};

// Reads (the selection rows 375 and 371, the name text): the text (row 0);
// while sheet kind 410 is selected, marked as the mark says.
class CRvSISBDeceasedName : public CRvCalc<CIDCalcString> {
public:
    CRvSISBDeceasedName(const CRvIdMap& map, int id, const int* reads, RvDeceasedMark mark) : CRvCalc(map), m_Mark(mark)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        const CCmxIsValueString name = CIDObject::zGetStringValue(ReadAt(2), 0);
        m_Value = name;
        if (RvAxChkSinkokusyoKubun(410) != 1)
            return 1;
        if (m_Mark == RvDeceasedMark::Title)
            m_Value = CString("被相続人 ") + name.Text();
        else if (!name.IsNull())
            m_Value = CString("         ") + name.Text();
        return 1;
    }

    RvDeceasedMark m_Mark;
};

RV_ITEM(CRvSISB_200_00070, CRvSISBDeceasedName, 9290, (375, 371, 3), RvDeceasedMark::Indent);
RV_ITEM(CRvSISB_200_00080, CRvSISBDeceasedName, 9292, (375, 371, 4), RvDeceasedMark::Title);

}  // namespace

#include "DataModel/forms/returns/SISB/SISB_200_Header.items.inc"
