// The letter's address block (RvFZD0110), 25580 to 25591: the addressee line
// and five address lines, each calculated from the basic data by the letter
// options until the user types it, and the plain numbers and texts of the
// letter table.
#include "DataModel/forms/module/FZS/RvFZSRules.h"

namespace {

// Reads (address choice, 25275, 25271, 25272, 25273): for the choices 0 and 1
// the name parts that are not null in the order 25275, 25272, 25273, 25271,
// joined by single spaces; null when none is, and for any other choice.
class CRvFZSAddressee : public CRvCalc<CIDInputCalcString> {
protected:
    CRvFZSAddressee(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        static constexpr int kOrder[] = {1, 3, 4, 2};  // positions in the read list
        m_Value = CCmxIsValueString();
        const int choice = GetBCDValue(ReadAt(0), nullptr).GetInt();
        if (choice != 0 && choice != 1)
            return 1;
        CString text;
        for (int position : kOrder) {
            const CCmxIsValueString part = GetStringValue(ReadAt(position), nullptr);
            if (part.IsNull())
                continue;
            if (!text.IsEmpty())
                text += " ";
            text += part.Text();
        }
        if (!text.IsEmpty())
            m_Value = CCmxIsValueString(text);
        return 1;
    }
};

RV_ITEM(CRvFZD0110_00050, CRvFZSAddressee, 25580, (25578, 25275, 25271, 25272, 25273));
RV_ITEM(CRvFZD0110_00060, CRvFZSLetterLine, 25581, (25579, 25578, 25283, 25295), 2, 3);
RV_ITEM(CRvFZD0110_00070, CRvFZSLetterLine, 25582, (25579, 25578, 25284, 25296), 2, 3);
RV_ITEM(CRvFZD0110_00080, CRvFZSLetterLine, 25583, (25579, 25578, 25285), 2, -1);
RV_ITEM(CRvFZD0110_00090, CRvFZSLetterLine, 25584, (25579, 25578), -1, -1);
RV_ITEM(CRvFZD0110_00100, CRvFZSLetterLine, 25585, (25579, 25578), -1, -1);

}  // namespace

RV_MAKE(25586, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25587, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25588, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(25591, CIDInputNumber, CCmxIsValueBCD("0"))

#include "DataModel/forms/module/FZD/FZD0110.items.inc"
