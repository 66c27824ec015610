// The apportionment list of the foreign used building (dialog D6120): one
// line per row of the attachment's first detail table (7527, each row a name
// 7519 and an amount 7524). With a basis (7516 set and not 0) and an amount
// to distribute (7518), that amount is shared over the rows in proportion to
// their amounts and the shares are adjusted to whole yen that add up to it;
// otherwise the lines show the rows' own amounts, zeros or names only.
#include "DataModel/forms/core/DLG/RvDlgRows.h"
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/tax/RvKingakuCompare.h"

#include <vector>

namespace {

// One line of the list.
struct TRvD6120Row {
    CCmxIsValueString Name;
    CCmxIsValueBCD Amount;
    CCmxIsValueBCD Share;
};

RV_GROUP(CRvDLG_D6120_00020_Struct, 2518, (2515, 2516, 2517));

// Builds the lines in its own list first, then empties the row group, sizes
// it once and fills it in one pass.
class CRvDLG_D6120_00020_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 2513;
    static constexpr int kReads[] = {7516, 7509, 7518, 7519, 7524, 7527, -1};
    explicit CRvDLG_D6120_00020_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Rows.clear();
        const CCmxIsValueBCD basis = NumAt(7516, 0);
        const CCmxIsValueBCD zero("0");
        if (basis.IsNull() || basis == zero) {
            MakeRowsAsEntered();
        } else {
            const CCmxIsValueBCD total = NumAt(7509, 0);
            const CCmxIsValueBCD distributed = NumAt(7518, 0);
            if (distributed.IsNull() || total.IsNull())
                MakeRowsNamesOnly();
            else if (distributed == zero || total == zero)
                MakeRowsZero();
            else
                MakeRowsAnbun();
        }

        const int list = Id(2518);
        CIDObject::zRemoveIDObjectAll(list);
        CIDObject::zSetArraySize(list, static_cast<int>(m_Rows.size()));
        for (int k = 0; k < static_cast<int>(m_Rows.size()); ++k) {
            const TRvD6120Row& line = m_Rows[static_cast<std::size_t>(k)];
            CIDObject::zSetStringValue(Id(2515), k, line.Name);
            CIDObject::zSetBCDValue(Id(2516), k, line.Amount);
            CIDObject::zSetBCDValue(Id(2517), k, line.Share);
        }
        return 1;
    }

    // Every row with a name or an amount, with its own amount.
    void MakeRowsAsEntered()
    {
        for (int i = 0; i < Rows(); ++i) {
            const CCmxIsValueString name = TextAt(7519, i);
            const CCmxIsValueBCD value = NumAt(7524, i);
            if (!name.IsNull() || !value.IsNull())
                m_Rows.push_back({name, value, CCmxIsValueBCD()});
        }
    }

    // Every row with a name, without an amount.
    void MakeRowsNamesOnly()
    {
        for (int i = 0; i < Rows(); ++i) {
            const CCmxIsValueString name = TextAt(7519, i);
            if (!name.IsNull())
                m_Rows.push_back({name, CCmxIsValueBCD(), CCmxIsValueBCD()});
        }
    }

    // Every row with an amount shows 0; a row with a name only, no amount.
    void MakeRowsZero()
    {
        for (int i = 0; i < Rows(); ++i) {
            const CCmxIsValueString name = TextAt(7519, i);
            const CCmxIsValueBCD value = NumAt(7524, i);
            if (!value.IsNull())
                m_Rows.push_back({name, CCmxIsValueBCD("0"), CCmxIsValueBCD()});
            else if (!name.IsNull())
                m_Rows.push_back({name, CCmxIsValueBCD(), CCmxIsValueBCD()});
        }
    }

    // The amount to distribute D shared by the rows' amounts over their total
    // T (D × amount ÷ T, the product first, so that a whole share stays
    // whole), adjusted to whole yen that add up to D; a line keeps the
    // unadjusted share beside the adjusted one.
    void MakeRowsAnbun()
    {
        const CCmxIsValueBCD total = NumAt(7509, 0);
        const CCmxIsValueBCD distributed = NumAt(7518, 0);
        std::vector<CCmxIsValueString> names;
        std::vector<CCmxIsValueBCD> shares;
        for (int i = 0; i < Rows(); ++i) {
            names.push_back(TextAt(7519, i));
            const CCmxIsValueBCD value = NumAt(7524, i);
            shares.push_back(value.IsNull() ? CCmxIsValueBCD() : distributed * value / total);
        }
        const std::vector<CCmxIsValueBCD> adjusted = RvxGetAnbunAdjustValue(distributed, shares);
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i].IsNull() && adjusted[i].IsNull())
                continue;
            m_Rows.push_back({names[i], adjusted[i], shares[i]});
        }
    }

    // The rows of the attachment's detail table.
    int Rows() const { return RvDlgRowCount(Id(7527)); }

    std::vector<TRvD6120Row> m_Rows;
};

}  // namespace

#include "DataModel/forms/core/DLG/RvDlg_D6120.items.inc"
