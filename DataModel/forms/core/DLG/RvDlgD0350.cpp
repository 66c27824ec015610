// The e-filing warnings of dialog D0350: one summary flag per form, TRUE when
// the form is part of the return and some row of one of its length-error
// items (the companions, TRUE on a row whose text is too long for e-filing)
// holds TRUE; and the dialog's row group, which the dialog fills.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

namespace {

// A summary flag. Reads (375, 371, the form's error items...). FALSE unless
// the form kind is selected (and, where given, the other kind is not); then
// TRUE at the first row of the error items, in their order, that holds TRUE.
// Never null: an error item without rows has no error.
class CRvDlgETaxSummary : public CRvCalc<CIDCalcBOOL> {
public:
    CRvDlgETaxSummary(const CRvIdMap& map, int id, const int* reads, RvSinkokusyoKubun kind,
                      RvSinkokusyoKubun unlessKind = -1)
        : CRvCalc(map), m_Kind(kind), m_UnlessKind(unlessKind)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(AnyError() ? 1 : 0);
        return 1;
    }

private:
    bool AnyError()
    {
        if (!RvAxChkSinkokusyoKubun(m_Kind))
            return false;
        if (m_UnlessKind != -1 && RvAxChkSinkokusyoKubun(m_UnlessKind))
            return false;
        for (int i = 2; i < ReadCount(); ++i) {
            const int id = ReadAt(i);
            const int rows = CIDObject::zGetArraySize(id);
            for (int r = 0; r < rows; ++r) {
                const CCmxIsValueBOOL flag = CIDObject::zGetBOOLValue(id, r);
                if (!flag.IsNull() && flag == 1)
                    return true;
            }
        }
        return false;
    }

    RvSinkokusyoKubun m_Kind;
    RvSinkokusyoKubun m_UnlessKind;
};

// The medical receipts' input sheet (3051) and the medical-expense statement
// (160), which the dialog checks only while the input sheet is not used.
RV_ITEM(CRvDLG_D0350_DAIS_051, CRvDlgETaxSummary, 1809, (375, 371, 17937), 3051);
RV_ITEM(CRvDLG_D0350_SITE_IRY, CRvDlgETaxSummary, 1810, (375, 371, 10758), 160, 3051);
// The blue statements: business (70), other income (80), real estate (90),
// agriculture (100), with their depreciation separate sheets; the white
// real-estate statement (130).
RV_ITEM(CRvDLG_D0350_KUAI_020, CRvDlgETaxSummary, 1811, (375, 371, 4063), 70);
RV_ITEM(CRvDLG_D0350_KUAI_S_020, CRvDlgETaxSummary, 1812, (375, 371, 6411), 80);
RV_ITEM(CRvDLG_D0350_KUAI_030, CRvDlgETaxSummary, 1813, (375, 371, 4137, 4139, 5847, 5849), 70);
RV_ITEM(CRvDLG_D0350_KUAI_S_030, CRvDlgETaxSummary, 1814, (375, 371, 6485, 6487, 6848, 6850), 80);
RV_ITEM(CRvDLG_D0350_KUAF_030, CRvDlgETaxSummary, 1815, (375, 371, 4449, 4451, 4470, 6895, 6897), 90);
RV_ITEM(CRvDLG_D0350_KUAN_030, CRvDlgETaxSummary, 1816, (375, 371, 4843, 4845, 6942, 6944), 100);
RV_ITEM(CRvDLG_D0350_KUSF_020, CRvDlgETaxSummary, 1817, (375, 371, 5360, 5362, 5383, 7075, 7077), 130);

// Item 1808: the dialog's rows (texts 1799, 1800 and numbers 1801 to 1807).
RV_GROUP(CRvDLG_D0350_00020_Struct, 1808, (1799, 1800, 1801, 1802, 1803, 1804, 1805, 1806, 1807));

}  // namespace

// Plain dialog values, made with their initial values.
RV_MAKE(1818, CIDInputNumber, CCmxIsValueBCD("0"))

#include "DataModel/forms/core/DLG/RvDlgD0350.items.inc"
