// Return form B, page 2: the relatives rows copied from the shared list, the
// shared list of the spouse and relatives with retirement income and the
// one person of that list that the page prints.
#include "DataModel/forms/returns/SISX/RvSISXRules.h"

#include "DataModel/forms/kit/RvListBuilder.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "idlib/BrelIDHelper.h"

namespace {

// The page's four relatives lines from the shared list (the copier of both
// forms with form B's layout).
RV_ITEM(CRvSISB_200_Sinzoku_Ctrl, CRvSISXRelativesCtrl, 9450,
        (9533, 9675, 9663, 9664, 9665, 9666, 9667, 9668, 9669, 9670, 9671, 9672, 9673, 9674), kRvFormBRelatives);

// The deceased person's return.
constexpr int kDeceasedReturn = 410;

// Item 9618: the spouse, then each dependant, who has retirement income and
// is neither a family employee, excluded nor a housing special-case person.
// An income-adjustment person shows no individual number and no disability
// marks; the spouse shows disability marks only with an income of at most
// 480,000. Nothing on the deceased person's return.
class CRvSISB_200_Taishoku_List_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 9618;
    static constexpr int kReads[] = {375, 371, 79,  99,  98,  101, 81,  78,  89,  94,  333,
                                     261, 287, 286, 262, 263, 292, 260, 275, 282, -1};
    explicit CRvSISB_200_Taishoku_List_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override
    {
        CRvListBuilder list(Id(9628));
        if (RvAxChkSinkokusyoKubun(kDeceasedReturn) != 0)
            return 1;
        const int spouseKind = RvxGetHaigushaShinzokuKubunSentaku(Id(98), 0);
        if (!TextAt(79, 0).IsNull() && IsTrue(99) && !LeftOut(spouseKind)) {
            const bool adj = spouseKind == 3 && !NumAt(94, 0).IsNull() && NumAt(94, 0) != CCmxIsValueBCD(0);
            const bool small = !adj && NumAt(101, 0) <= CCmxIsValueBCD("480000");
            const int r = list.Append();
            if (r >= 0) {
                list.Copy(Id(9620), r, Id(79), 0);
                list.Text(Id(9622), r, CCmxIsValueString(CString("配偶者")));
                list.Copy(Id(9623), r, Id(81), 0);
                list.Copy(Id(9624), r, Id(101), 0);
                if (!adj)
                    list.Copy(Id(9621), r, Id(78), 0);
                Marks(r, small ? RvxGetHaiguusyaSyougaisyaKubunSentaku(Id(89), 0) : 0, adj);
                CIDObject::zSetBOOLValue(Id(9619), r, CCmxIsValueBOOL(1));
            }
        }
        const int rows = RvRowCount(Id(333));
        for (int i = 0; i < rows; ++i) {
            const int kind = RvxGetFuyoShinzokuKubunValue(Id(286), i);
            if (TextAt(261, i).IsNull() || !RvIsTrue(Id(287), i) || LeftOut(kind))
                continue;
            const bool adj = kind == 3 && RvIsTrue(Id(282), i);
            const int r = list.Append();
            if (r < 0)
                break;
            list.Copy(Id(9620), r, Id(261), i);
            list.Copy(Id(9622), r, Id(262), i);
            list.Copy(Id(9623), r, Id(263), i);
            list.Copy(Id(9624), r, Id(292), i);
            if (!adj)
                list.Copy(Id(9621), r, Id(260), i);
            Marks(r, adj ? 0 : RvxGetFuyouSyougaisyaKubunSentaku(Id(275), i), adj);
        }
        return 1;
    }

private:
    // Family employees (1), excluded persons (2) and housing special-case
    // persons (4) are not listed.
    static bool LeftOut(int kind) { return kind == 1 || kind == 2 || kind == 4; }

    void Marks(int r, int disability, bool adj)
    {
        if (disability == 1)
            CIDObject::zSetBOOLValue(Id(9625), r, CCmxIsValueBOOL(1));
        if (disability == 2 || disability == 3)
            CIDObject::zSetBOOLValue(Id(9626), r, CCmxIsValueBOOL(1));
        if (adj)
            CIDObject::zSetBOOLValue(Id(9627), r, CCmxIsValueBOOL(1));
    }
};

// Item 9476: the one listed person on the page with the era boxes (eras 1 to
// 4) and date texts of the date of birth; "【別紙参照】" alone for more than
// one person or when the separate sheet is chosen (not on the deceased
// person's return); an empty list leaves the page initial. The marks 9492 and 9493 follow items 76 and 77 while the
// list holds a person other than the spouse.
class CRvSISB_200_Taishoku_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 9476;
    static constexpr int kReads[] = {9628, 9535, 375,  371,  9620, 9621, 9622, 9623, 9624,
                                     9625, 9626, 9627, 9619, 76,   77,   -1};
    explicit CRvSISB_200_Taishoku_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        for (int id = 9477; id <= 9493; ++id)
            CBrelIDHelper::InitializeValue(Id(id), 0);
        const int n = RvRowCount(Id(9628));
        const CCmxIsValueString sheet(CString("【別紙参照】"));
        if (IsTrue(9535)) {
            if (RvAxChkSinkokusyoKubun(kDeceasedReturn) == 0)
                CIDObject::zSetStringValue(Id(9477), 0, sheet);
        } else if (n > 1) {
            CIDObject::zSetStringValue(Id(9477), 0, sheet);
        } else if (n == 1) {
            // An empty list leaves the page at its initial values (there is
            // no row to copy from).
            static constexpr int kCopies[][2] = {{9477, 9620}, {9478, 9621}, {9479, 9622}, {9487, 9623},
                                                 {9488, 9624}, {9489, 9625}, {9490, 9626}, {9491, 9627}};
            for (const auto& c : kCopies)
                CBrelIDHelper::Copy(Id(c[0]), 0, Id(c[1]), 0, 1);
            int era = 0;
            CString texts[3];
            if (RvRelativeDateTexts(CIDObject::zGetDateValue(Id(9487), 0), era, texts)) {
                for (int e = 0; e < 4; ++e)
                    CIDObject::zSetBOOLValue(Id(9480 + e), 0, CCmxIsValueBOOL(era == e + 1 ? 1 : 0));
                for (int t = 0; t < 3; ++t)
                    CIDObject::zSetStringValue(Id(9484 + t), 0, CCmxIsValueString(texts[t]));
            }
        }
        for (int i = 0; i < n; ++i) {
            if (FlagAt(9619, i).IsNull() || FlagAt(9619, i) != 0)
                continue;
            if (IsTrue(76))
                CIDObject::zSetBOOLValue(Id(9492), 0, CCmxIsValueBOOL(1));
            if (IsTrue(77))
                CIDObject::zSetBOOLValue(Id(9493), 0, CCmxIsValueBOOL(1));
        }
        return 1;
    }
};

}  // namespace

#include "DataModel/forms/returns/SISB/SISB_200_Relatives.items.inc"
