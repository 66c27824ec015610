// The calculators over the blue-return and white-return statements. Every
// column reads the statement's item at the row it is given (row 0 through a
// key); sums and differences are the amount type's two-operand operations in
// the order written, so a null item counts as 0 unless every item is null.
#include "DataModel/forms/core/SITE/RvSITE_SYOCalcStatements.h"

#include "DataModel/helpers/choices/RvStatementLists.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "idlib/BrelIDHelper.h"

namespace {

CCmxIsValueBCD A(int id, int row) { return CIDObject::zGetBCDValue(id, row); }

// The first text followed by the second, without a separator.
CCmxIsValueString Joined(int first, int second, int row)
{
    return CIDObject::zGetStringValue(first, row) + CIDObject::zGetStringValue(second, row);
}

// The real-estate name rows: row group 3838, row attribute 3800 (0 a detail
// row), the two name texts 3803 and 3804, the automatic row number 3839.
constexpr int kNameGroup = 3838;
constexpr int kNameAttribute = 3800;
constexpr int kNameFirst = 3803;
constexpr int kNameSecond = 3804;
constexpr int kNameNumber = 3839;
constexpr int kNameLength = 30;

// The name of the properties: the first counted row's two texts, followed by
// " 他%d件" with the number of the other counted rows when 2 to 1000 rows count
// and the joined text fits in 30 bytes; the first name alone otherwise. A row
// counts when it is a detail row that holds more than its initial values (its
// automatic number aside). A first counted row whose texts are both null
// leaves the name to the next counted row.
CCmxIsValueString FudousanName()
{
    CCmxIsValueString first;
    int count = 0;
    const int rows = CIDObject::zGetArraySize(kNameGroup);
    for (int j = 0; j < rows; ++j) {
        if (RvxGetFudousanGyouZokuseiSentaku(kNameAttribute, j) != 0)
            continue;
        if (CBrelIDHelper::IsInitialValue(kNameGroup, j, {kNameNumber}))
            continue;
        ++count;
        if (first.IsNull())
            first = Joined(kNameFirst, kNameSecond, j);
    }
    if (first.GetLength() > kNameLength || count < 2 || count > 1000)
        return first;
    CString others;
    others.Format(" 他%d件", count - 1);
    const CCmxIsValueString candidate = first + others;
    return candidate.GetLength() > kNameLength ? first : candidate;
}

}  // namespace

// --- blue business (KUAI_010) ----------------------------------------------------------------

int CRvSITE_SYOCalcKUAI::DataExists() { return RvAxChkSinkokusyoKubun(70); }
CCmxIsValueString CRvSITE_SYOCalcKUAI::GetItem0001(int row) { return Joined(3879, 3880, row); }
CCmxIsValueBCD CRvSITE_SYOCalcKUAI::GetItem0006(int row) { return A(3897, row); }
CCmxIsValueBCD CRvSITE_SYOCalcKUAI::GetItem0010(int row)
{
    return (A(3902, row) + A(3934, row) - A(3941, row)) + (A(3948, row) - A(3942, row)) + A(3956, row);
}
CCmxIsValueBCD CRvSITE_SYOCalcKUAI::GetItem0011(int row) { return A(3942, row); }
CCmxIsValueBCD CRvSITE_SYOCalcKUAI::GetItem0012(int row) { return A(3955, row); }

// --- blue other business (KUAI_S_010) --------------------------------------------------------

int CRvSITE_SYOCalcKUAI_S::DataExists() { return RvAxChkSinkokusyoKubun(80); }
CCmxIsValueString CRvSITE_SYOCalcKUAI_S::GetItem0001(int row) { return Joined(6227, 6228, row); }
CCmxIsValueBCD CRvSITE_SYOCalcKUAI_S::GetItem0006(int row) { return A(6245, row); }
CCmxIsValueBCD CRvSITE_SYOCalcKUAI_S::GetItem0010(int row)
{
    return (A(6250, row) + A(6282, row) - A(6289, row)) + (A(6296, row) - A(6290, row)) + A(6304, row);
}
CCmxIsValueBCD CRvSITE_SYOCalcKUAI_S::GetItem0011(int row) { return A(6290, row); }
CCmxIsValueBCD CRvSITE_SYOCalcKUAI_S::GetItem0012(int row) { return A(6303, row); }

// --- blue agriculture (KUAN_010) -------------------------------------------------------------

int CRvSITE_SYOCalcKUAN::DataExists() { return RvAxChkSinkokusyoKubun(100); }
CCmxIsValueString CRvSITE_SYOCalcKUAN::GetItem0001(int row) { return Joined(4568, 4569, row); }
CCmxIsValueBCD CRvSITE_SYOCalcKUAN::GetItem0006(int row) { return A(4590, row); }
CCmxIsValueBCD CRvSITE_SYOCalcKUAN::GetItem0010(int row)
{
    return (A(4622, row) - A(4629, row)) + (A(4636, row) - A(4630, row));
}
CCmxIsValueBCD CRvSITE_SYOCalcKUAN::GetItem0011(int row) { return A(4630, row); }
CCmxIsValueBCD CRvSITE_SYOCalcKUAN::GetItem0012(int row) { return A(4643, row); }

// --- blue real estate (KUAF_010) -------------------------------------------------------------

int CRvSITE_SYOCalcKUAF::DataExists() { return RvAxChkSinkokusyoKubun(90); }
CCmxIsValueString CRvSITE_SYOCalcKUAF::GetItem0001(int) { return FudousanName(); }
CCmxIsValueBCD CRvSITE_SYOCalcKUAF::GetItem0006(int row) { return A(4292, row); }
CCmxIsValueBCD CRvSITE_SYOCalcKUAF::GetItem0010(int row) { return A(4311, row); }
CCmxIsValueBCD CRvSITE_SYOCalcKUAF::GetItem0011(int row) { return A(4313, row); }
CCmxIsValueBCD CRvSITE_SYOCalcKUAF::GetItem0012(int row) { return A(4320, row); }
CCmxIsValueBCD CRvSITE_SYOCalcKUAF::GetItem0013(int row) { return A(4322, row); }

// --- white business (KUSI_010) ---------------------------------------------------------------

int CRvSITE_SYOCalcKUSI::DataExists() { return RvAxChkSinkokusyoKubun(110); }
CCmxIsValueString CRvSITE_SYOCalcKUSI::GetItem0001(int row) { return Joined(4996, 4997, row); }
CCmxIsValueBCD CRvSITE_SYOCalcKUSI::GetItem0006(int row) { return A(5018, row); }
CCmxIsValueBCD CRvSITE_SYOCalcKUSI::GetItem0010(int row) { return A(5023, row) + A(5054, row) + A(5061, row); }
CCmxIsValueBCD CRvSITE_SYOCalcKUSI::GetItem0011(int row) { return A(5056, row); }

// --- white other business (KUSI_S_010) -------------------------------------------------------

int CRvSITE_SYOCalcKUSI_S::DataExists() { return RvAxChkSinkokusyoKubun(120); }
CCmxIsValueString CRvSITE_SYOCalcKUSI_S::GetItem0001(int row) { return Joined(6623, 6624, row); }
CCmxIsValueBCD CRvSITE_SYOCalcKUSI_S::GetItem0006(int row) { return A(6645, row); }
CCmxIsValueBCD CRvSITE_SYOCalcKUSI_S::GetItem0010(int row) { return A(6650, row) + A(6681, row) + A(6688, row); }
CCmxIsValueBCD CRvSITE_SYOCalcKUSI_S::GetItem0011(int row) { return A(6683, row); }

// --- white agriculture (KUSN_010) ------------------------------------------------------------

int CRvSITE_SYOCalcKUSN::DataExists() { return RvAxChkSinkokusyoKubun(140); }
CCmxIsValueString CRvSITE_SYOCalcKUSN::GetItem0001(int row) { return Joined(5410, 5411, row); }
CCmxIsValueBCD CRvSITE_SYOCalcKUSN::GetItem0006(int row) { return A(5432, row); }
CCmxIsValueBCD CRvSITE_SYOCalcKUSN::GetItem0010(int row) { return A(5465, row); }
CCmxIsValueBCD CRvSITE_SYOCalcKUSN::GetItem0011(int row) { return A(5467, row); }

// --- white real estate (KUSF_010) ------------------------------------------------------------

int CRvSITE_SYOCalcKUSF::DataExists() { return RvAxChkSinkokusyoKubun(130); }
CCmxIsValueString CRvSITE_SYOCalcKUSF::GetItem0001(int) { return FudousanName(); }
CCmxIsValueBCD CRvSITE_SYOCalcKUSF::GetItem0006(int row) { return A(5214, row); }
CCmxIsValueBCD CRvSITE_SYOCalcKUSF::GetItem0010(int row) { return A(5227, row); }
CCmxIsValueBCD CRvSITE_SYOCalcKUSF::GetItem0011(int row) { return A(5229, row); }
CCmxIsValueBCD CRvSITE_SYOCalcKUSF::GetItem0013(int row) { return A(5235, row); }

// --- white miscellaneous business (KUSIZ_010) ------------------------------------------------

int CRvSITE_SYOCalcKUSIZ::DataExists() { return RvAxChkSinkokusyoKubun(145); }
CCmxIsValueString CRvSITE_SYOCalcKUSIZ::GetItem0001(int row) { return Joined(5644, 5645, row); }
CCmxIsValueBCD CRvSITE_SYOCalcKUSIZ::GetItem0006(int row) { return A(5666, row); }
CCmxIsValueBCD CRvSITE_SYOCalcKUSIZ::GetItem0010(int row) { return A(5671, row) + A(5702, row); }
