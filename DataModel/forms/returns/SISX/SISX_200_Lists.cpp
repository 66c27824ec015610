// The shared page-2 lists that both return forms copy from: the relatives
// (row group 9675, built by 9676 from the dependants of the basic
// information) and the persons with retirement income (row group 9628, whose
// builder is form B's 9618).
#include "DataModel/forms/kit/RvKit.h"

#include "DataModel/forms/kit/RvListBuilder.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"

namespace {

// Relation kinds of a dependant.
enum : int { kDependant = 0, kExcluded = 2, kAdjustment = 3, kHousing = 4 };

// What one dependant is on the list: the other code K and the flags that
// follow from it.
struct RvRelativeFlags {
    int kind = 0;
    bool red = false;        // fixed-amount reduction (K = 2)
    bool adj = false;        // income-amount adjustment (K = 1)
    bool housing = false;
    bool under16 = false;
    bool shown() const { return adj || housing || under16; }
    bool partial() const { return housing || under16; }
};

// The list's texts and date and when a row takes them, by mode: the fixed-
// amount reduction takes every column; the restricted mode the name,
// relationship and date when shown, the number when partial; otherwise
// every column, the number unless adj.
enum class RvWhen { Always, Shown, Partial, NotAdj };
struct RvRelativeColumn {
    int target, source;
    RvWhen restricted, plain;
};
inline constexpr RvRelativeColumn kRelativeColumns[] = {
    {9663, 261, RvWhen::Shown, RvWhen::Always},    // name
    {9664, 260, RvWhen::Partial, RvWhen::NotAdj},  // individual number
    {9665, 262, RvWhen::Shown, RvWhen::Always},    // relationship
    {9666, 263, RvWhen::Shown, RvWhen::Always},    // date of birth
};

bool Applies(RvWhen when, const RvRelativeFlags& f)
{
    switch (when) {
    case RvWhen::Always: return true;
    case RvWhen::Shown: return f.shown();
    case RvWhen::Partial: return f.partial();
    case RvWhen::NotAdj: return !f.adj;
    }
    return false;
}

// Item 9676: the relatives list made anew from the dependants on every run;
// in restricted mode (9531) only the dependants under 16, the housing
// special-case persons, the income-adjustment relatives and those of the
// fixed-amount reduction.
class CRvSISX_200_Shinzoku_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 9676;
    static constexpr int kReads[] = {9531, 333, 261, 288, 286, 282, 280, 284, 275, 260,
                                     262,  263, 274, 279, 278, 281, 277, -1};
    explicit CRvSISX_200_Shinzoku_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        CRvListBuilder list(Id(9675));
        const bool restricted = IsTrue(9531) != 0;
        const int rows = RvRowCount(Id(333));
        for (int i = 0; i < rows; ++i) {
            const RvRelativeFlags f = FlagsOf(i);
            if (!Listed(f, restricted, i))
                continue;
            const int r = list.Append();
            if (r < 0)
                break;
            Fill(list, f, restricted, i, r);
        }
        return 1;
    }

private:
    bool True(int id, int row) { return RvIsTrue(Id(id), row) != 0; }

    RvRelativeFlags FlagsOf(int i)
    {
        RvRelativeFlags f;
        f.kind = RvxGetFuyoShinzokuKubunValue(Id(286), i);
        f.red = NumAt(284, i).GetInt() == 1;
        f.adj = !f.red && f.kind == kAdjustment && True(282, i);
        f.housing = !f.red && f.kind == kHousing;
        f.under16 = !f.adj && !f.housing && True(280, i);
        return f;
    }

    bool Listed(const RvRelativeFlags& f, bool restricted, int i)
    {
        const int view = NumAt(288, i).GetInt();
        if ((view != 0 && view != 2) || TextAt(261, i).IsNull())
            return false;
        const bool adjustment = f.kind == kAdjustment && True(282, i);
        if (f.red || f.kind == kHousing || adjustment)
            return true;
        return f.kind == kDependant && (!restricted || True(280, i));
    }

    void Fill(CRvListBuilder& list, const RvRelativeFlags& f, bool restricted, int i, int r)
    {
        for (const RvRelativeColumn& c : kRelativeColumns)
            if (f.red || Applies(restricted ? c.restricted : c.plain, f))
                list.Copy(Id(c.target), r, Id(c.source), i);
        if (f.red || (!restricted && !f.adj && !f.housing)) {
            const int dis = RvxGetFuyouSyougaisyaKubunSentaku(Id(275), i);
            if (dis == 1)
                CIDObject::zSetBOOLValue(Id(9667), r, CCmxIsValueBOOL(1));
            if (dis == 2 || dis == 3)
                CIDObject::zSetBOOLValue(Id(9668), r, CCmxIsValueBOOL(1));
        }
        if (!f.adj && (!restricted || f.partial())) {
            if (True(277, i))
                list.Amount(Id(9669), r, CCmxIsValueBCD(NonResident(restricted, i)));
            list.Copy(Id(9670), r, Id(278), i);
        }
        CIDObject::zSetBOOLValue(Id(9671), r, CCmxIsValueBOOL(f.housing ? 1 : 0));
        CIDObject::zSetBOOLValue(Id(9672), r, CCmxIsValueBOOL(f.under16 ? 1 : 0));
        if (f.red || !restricted || f.shown())
            list.Copy(Id(9673), r, Id(281), i);
        if (f.red || f.adj)
            list.Amount(Id(9674), r, CCmxIsValueBCD(f.red ? 2 : 1));
    }

    // The non-resident category: 5 (outside the dependant deduction) in
    // restricted mode and for a dependant under 16, else the category 1 to
    // 4 of 279, else 5.
    int NonResident(bool restricted, int i)
    {
        if (restricted || NumAt(274, i).GetInt() == 4)
            return 5;
        const int category = NumAt(279, i).GetInt();
        return category >= 1 && category <= 4 ? category : 5;
    }
};

RV_GROUP(CRvSISX_200_Taishoku_List_Struct, 9628, (9619, 9620, 9621, 9622, 9623, 9624, 9625, 9626, 9627));

}  // namespace

#include "DataModel/forms/returns/SISX/SISX_200_Lists.items.inc"
