// The family list (dialog D0070): the taxpayer, the spouse when named and
// every named dependant, each with name, second name text, birth date (also
// as a text) and relation; and the same list without the taxpayer. Both lists
// are row groups that their controls rebuild from scratch whenever what they
// read changes.
#include "DataModel/forms/core/DLG/RvDlgRows.h"
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvNamedText.h"
#include "idlib/BrelIDHelper.h"

#include <vector>

namespace {

// The relation text of the taxpayer's row.
const CString& TaxpayerRelation() { return RvDxGetNamedText("D0090_00010_01", "本人"); }

// The birth date of a row as text: era letter, two-digit year, month and day.
class CRvSIKazokuDlg_D0070_SeiView : public CRvCalc<CRvRows<CCmxIDFormDate>> {
public:
    static constexpr int kId = 1921;
    static constexpr int kReads[] = {1920, -1};
    explicit CRvSIKazokuDlg_D0070_SeiView(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
        SetFormat("%1E.%02Y･%02M･%02D");
    }
};

class CRvSIKazokuDlg_D0070_SeiVN : public CRvCalc<CRvRows<CCmxIDFormDate>> {
public:
    static constexpr int kId = 1929;
    static constexpr int kReads[] = {1928, -1};
    explicit CRvSIKazokuDlg_D0070_SeiVN(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
        SetFormat("%1E.%02Y･%02M･%02D");
    }
};

RV_GROUP(CRvSIKazokuDlg_D0070_Struct, 1924, (1918, 1919, 1920, 1921, 1922));
RV_GROUP(CRvSIKazokuDlg_D0070_StructN, 1932, (1926, 1928, 1927, 1929, 1930));

// The full list: row 0 the taxpayer (relation "本人" as the named text has
// it), then the spouse when the spouse's name is set, then each dependant
// row with a name, in row order.
class CRvSIKazokuDlg_D0070_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 1925;
    static constexpr int kReads[] = {4, 61, 79, 81, 80, 333, 261, 263, 262, 24, 78, 260, -1};
    explicit CRvSIKazokuDlg_D0070_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    // Where the values of one line come from: the items of name, second name
    // text, birth date and relation (-1: the taxpayer's relation text) and
    // their row.
    struct Person {
        int name, second, birth, relation, row;
    };

    int Calc() override
    {
        std::vector<Person> people = {{4, 24, 61, -1, 0}};
        if (!TextAt(79, 0).IsNull())
            people.push_back({79, 78, 81, 80, 0});
        const int dependants = RvDlgRowCount(Id(333));
        for (int i = 0; i < dependants; ++i)
            if (!TextAt(261, i).IsNull())
                people.push_back({261, 260, 263, 262, i});

        const int list = Id(1924);
        CIDObject::zRemoveIDObjectAll(list);
        CIDObject::zSetArraySize(list, static_cast<int>(people.size()));
        for (int r = 0; r < static_cast<int>(people.size()); ++r) {
            const Person& p = people[static_cast<std::size_t>(r)];
            CIDObject::zSetStringValue(Id(1918), r, TextAt(p.name, p.row));
            CIDObject::zSetStringValue(Id(1919), r, TextAt(p.second, p.row));
            CIDObject::zSetDateValue(Id(1920), r, CIDObject::zGetDateValue(Id(p.birth), p.row));
            CIDObject::zSetStringValue(
                Id(1922), r, p.relation == -1 ? CCmxIsValueString(TaxpayerRelation()) : TextAt(p.relation, p.row));
        }
        return 1;
    }
};

// The list without the taxpayer: every line of the full list whose relation
// is not exactly "本人". It reads the full list's row group besides its
// control, so that it is rebuilt after the full list: the control itself
// never changes value, and only a change of what an item reads recalculates
// it.
class CRvSIKazokuDlg_D0070_CtrlN : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 1933;
    static constexpr int kReads[] = {1925, 1924, -1};
    explicit CRvSIKazokuDlg_D0070_CtrlN(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        static constexpr int kCopies[][2] = {{1918, 1926}, {1919, 1927}, {1920, 1928}, {1922, 1930}};
        std::vector<int> kept;
        const int rows = RvDlgRowCount(Id(1924));
        for (int j = 0; j < rows; ++j) {
            const CCmxIsValueString relation = TextAt(1922, j);
            if (relation.IsNull() || relation.Text() != "本人")
                kept.push_back(j);
        }
        const int list = Id(1932);
        CIDObject::zRemoveIDObjectAll(list);
        CIDObject::zSetArraySize(list, static_cast<int>(kept.size()));
        for (int i = 0; i < static_cast<int>(kept.size()); ++i)
            for (const auto& c : kCopies)
                CBrelIDHelper::Copy(Id(c[1]), i, Id(c[0]), kept[static_cast<std::size_t>(i)], 1);
        return 1;
    }
};

}  // namespace

#include "DataModel/forms/core/DLG/RvDlg_D0070.items.inc"
