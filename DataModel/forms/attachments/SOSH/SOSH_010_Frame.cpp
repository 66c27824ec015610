// The transmission form that goes with an e-filed return: the checklist
// input switch with its lock and its control, the header (postal code and
// address by the jurisdiction chosen in the basic information) and the
// free check boxes of the sheet.
#include "DataModel/forms/attachments/SOSH/SOSH_Rules.h"

namespace {

RV_ITEM(CRvSOSH_010_D8170_00020_Lock, CRvFlagOf<CIDCalcBOOL>, 18383, (18382), RvTest::IsZero);

// State 0 while the switch reads 0 as a whole number (null included), else 1.
int SoshSwitchState(const int* reads) { return CIDObject::zGetBCDValue(reads[0], 0).GetInt() == 0 ? 0 : 1; }
inline constexpr RvModeSwitch kRvSoshSwitch = {SoshSwitchState, kRvSoshCells, RvModeRule::Common, RvOnInput::Keep};
RV_ITEM(CRvSOSH_010_D8170_00020_Ctrl, CRvModeSwitch<CCmxIDCtrl>, 18384, (18382), kRvSoshSwitch);

// A header text: the domicile's line while the jurisdiction (item 19) is the
// domicile (code 0), else that of the residence or place of business; an
// address joins its two lines with nothing between them. Reads name the
// items as the sheet lists them; the constructor says which are which.
class CRvSoshHeader : public CRvCalc<CIDCalcString> {
public:
    CRvSoshHeader(const CRvIdMap& map, int id, const int* reads, int home1, int home2, int other1, int other2)
        : CRvCalc(map), m_Home{home1, home2}, m_Other{other1, other2}
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        const int* line = RvxGetKankatuKubunSentaku(19, 0) == 0 ? m_Home : m_Other;
        m_Value = Text(line[0]);
        if (line[1] != -1)
            m_Value = m_Value + Text(line[1]);
        return 1;
    }

private:
    int m_Home[2];
    int m_Other[2];
};

RV_ITEM(CRvSOSH_010_00010, CRvSoshHeader, 18385, (19, 25, 47), 25, -1, 47, -1);
RV_ITEM(CRvSOSH_010_00020, CRvSoshHeader, 18386, (19, 26, 48), 26, -1, 48, -1);
RV_ITEM(CRvSOSH_010_00030, CRvSoshHeader, 18387, (29, 30, 19, 51, 52), 29, 30, 51, 52);

// Free check boxes of the sheet, unticked at first.
RV_ITEM(CRvSOSH_010_00450, CRvInput<CIDInputBOOL>, 18425, (), RvInitial(false));
RV_ITEM(CRvSOSH_010_00460, CRvInput<CIDInputBOOL>, 18426, (), RvInitial(false));
RV_ITEM(CRvSOSH_010_00760, CRvInput<CIDInputBOOL>, 18468, (), RvInitial(false));
RV_ITEM(CRvSOSH_010_00780, CRvInput<CIDInputBOOL>, 18470, (), RvInitial(false));

}  // namespace

// The checklist switch: 0 (or null) calculates the cells, any other number
// lets the user type them. The generic free check boxes, unticked at first.
RV_MAKE(18382, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(18467, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(18469, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(18471, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(18472, CIDInputBOOL, CCmxIsValueBOOL(0))

#include "DataModel/forms/attachments/SOSH/SOSH_010_Frame.items.inc"
