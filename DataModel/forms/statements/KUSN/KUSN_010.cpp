// The white agricultural statement, page 1 ("収支内訳書(農業所得用)"),
// statement kind 140: the header and print items, the income section (sales,
// the second income line, miscellaneous income and the produce stocks from
// page 2), the expense section (hired labour and land rent from their
// breakdowns, depreciation and growth costs from page 2, the fixed and free
// lines), the difference, the family-employee deduction and the income
// amount with its two boxes, the hired-labour and land-rent breakdowns and
// the four printed lines of the family employees.
#include "DataModel/forms/kit/RvKitControls.h"
#include "idlib/CmxIDFunctions.h"

namespace {

// --- header, print items and the accounting period ----------------------------------------------

RV_ITEM(CRvKUSN_010_00010_Prn, CRvGatedCopy<CIDCalcNumber>, 5408, (579, 12));
RV_ITEM(CRvKUSN_010_00010_PrnStr, CRvFormat<CIDCalcString>, 5409, (5408), "%02d");
RV_ITEM(CRvKUSN_010_00020, CRvCopy<CIDInputCalcString>, 5410, (29));
RV_ITEM(CRvKUSN_010_00030, CRvCopy<CIDInputCalcString>, 5411, (30));
RV_ITEM(CRvKUSN_010_00060, CRvCopy<CIDInputCalcString>, 5412, (44));
RV_ITEM(CRvKUSN_010_00120, CRvCopy<CIDInputCalcString>, 5413, (3));
RV_ITEM(CRvKUSN_010_00120_Prn, CRvGatedCopy<CIDCalcString>, 5414, (580, 5413));
RV_ITEM(CRvKUSN_010_00130, CRvCopy<CIDInputCalcString>, 5415, (4));
RV_ITEM(CRvKUSN_010_00130_Prn, CRvGatedCopy<CIDCalcString>, 5416, (581, 5415));
RV_ITEM(CRvKUSN_010_00140, CRvCopy<CIDInputCalcString>, 5417, (37));
RV_ITEM(CRvKUSN_010_00210, CRvCopy<CIDCalcString>, 5418, (182));
RV_ITEM(CRvKUSN_010_00220_Prn, CRvGatedCopy<CIDCalcString>, 5420, (582, 20));
RV_ITEM(CRvKUSN_010_00322, CRvConst<CIDInputCalcString>, 5421, (), "1");
RV_ITEM(CRvKUSN_010_00324, CRvConst<CIDInputCalcString>, 5422, (), "1");
RV_ITEM(CRvKUSN_010_00332, CRvConst<CIDInputCalcString>, 5423, (), "12");
RV_ITEM(CRvKUSN_010_00334, CRvConst<CIDInputCalcString>, 5424, (), "31");

// --- the income section -------------------------------------------------------------------------------

RV_ITEM(CRvKUSN_010_00340, CRvCopy<CIDInputCalcNumber>, 5426, (5540));
RV_ITEM(CRvKUSN_010_00350, CRvCopy<CIDInputCalcNumber>, 5427, (5541));
RV_ITEM(CRvKUSN_010_00360, CRvCopy<CIDInputCalcNumber>, 5428, (5542));
RV_ITEM(CRvKUSN_010_00370, CRvChain<CIDCalcNumber>, 5429, (5426, 5427, 5428), "+++");
RV_ITEM(CRvKUSN_010_00380, CRvCopy<CIDInputCalcNumber>, 5430, (5536));
RV_ITEM(CRvKUSN_010_00390, CRvCopy<CIDInputCalcNumber>, 5431, (5537));
// The income total: the subtotal less the opening stock of produce plus its
// closing stock.
RV_ITEM(CRvKUSN_010_00400, CRvChain<CIDCalcNumber>, 5432, (5429, 5430, 5431), "+-+");

// --- the expense section ----------------------------------------------------------------------------------

RV_ITEM(CRvKUSN_010_00410, CRvCopy<CIDInputCalcNumber>, 5433, (5485));
// Land rent: every row of the land-rent rows (null while no row holds a value).
RV_ITEM(CRvKUSN_010_00420, CRvChain<CIDInputCalcNumber>, 5434, (5502), "S");
RV_ITEM(CRvKUSN_010_00430, CRvCopy<CIDInputCalcNumber>, 5435, (5546));
RV_ITEM(CRvKUSN_010_00710, CRvCopy<CIDInputCalcNumber>, 5463, (5551));
// The subtotal: the fourteen fixed lines, the four free lines' amounts,
// sundry expenses and the opening stock of goods other than produce, less
// their closing stock and the growth costs of the year.
RV_ITEM(CRvKUSN_010_00720, CRvChain<CIDCalcNumber>, 5464,
        (5438, 5439, 5440, 5441, 5442, 5443, 5444, 5445, 5446, 5447, 5448, 5449, 5450, 5451, 5453, 5455, 5457, 5459,
         5460, 5461, 5462, 5463),
        "++++++++++++++++++++--");
RV_ITEM(CRvKUSN_010_00730, CRvChain<CIDCalcNumber>, 5465, (5433, 5434, 5435, 5436, 5437, 5464), "++++++");
RV_ITEM(CRvKUSN_010_00740, CRvChain<CIDCalcNumber>, 5466, (5432, 5465), "+-");
// The family-employee deduction: the deductions of the gathered list.
RV_ITEM(CRvKUSN_010_00750, CRvChain<CIDInputCalcNumber>, 5467, (5513, 5515), "S.", RvChainPlain, kRvCalcFixed);

// --- the income amount and its boxes ----------------------------------------------------------------

// Neither the difference nor the income is floored: both may be negative.
RV_ITEM(CRvKUSN_010_D6110_Kingaku, CRvChain<CIDInputCalcNumber>, 5472, (5466, 5467), "+-");
RV_ITEM(CRvKUSN_010_01110, CRvByLabel<CIDCalcNumber>, 5469, (5472, 5473), RvLabel::WhenSet);
RV_ITEM(CRvKUSN_010_00760, CRvByLabel<CIDCalcNumber>, 5470, (5472, 5473), RvLabel::WhenEmpty);
RV_ITEM(CRvKUSN_010_01120, CRvCopy<CIDCalcString>, 5471, (5473));

// --- the hired-labour breakdown -----------------------------------------------------------------------
// Column 4 adds columns 2 and 3, on the fixed line and row by row; each total
// is the fixed line's value and the sum of every row of its column.

RV_ITEM(CRvKUSN_010_00890, CRvChain<CIDCalcNumber>, 5480, (5478, 5479), "++");
RV_ITEM(CRvKUSN_010_00830, CRvChain<CRvRows<CIDCalcNumber>>, 5495, (5493, 5494), "++");
RV_ITEM(CRvKUSN_010_00910, CRvChain<CIDCalcNumber>, 5482, (5492, 5477), "S+");
RV_ITEM(CRvKUSN_010_00920, CRvChain<CIDCalcNumber>, 5483, (5493, 5478), "S+");
RV_ITEM(CRvKUSN_010_00930, CRvChain<CIDCalcNumber>, 5484, (5494, 5479), "S+");
RV_ITEM(CRvKUSN_010_00940, CRvChain<CIDCalcNumber>, 5485, (5495, 5480), "S+");
RV_ITEM(CRvKUSN_010_00950, CRvChain<CIDCalcNumber>, 5486, (5496, 5481), "S+");

// --- the family employees ---------------------------------------------------------------------------

// The list gathered from the basic information: name, relation text, age,
// months worked in the agricultural business and the deduction of each
// family employee of the white agricultural business.
inline constexpr RvFamilySource kFamilySources[] = {{5509, 79, 261},  {5510, 80, 262},  {5511, 86, 268},
                                                    {5512, 139, 329}, {5513, 140, 330}, {-1, -1, -1}};
inline constexpr RvFamilyList kFamily = {5514, 79, 98, 138, 333, 261, 286, 328, kFamilySources};

RV_GROUP(CRvKUSN_010_SenjushaAll_Struct, 5514, (5509, 5510, 5511, 5512, 5513));
RV_ITEM(CRvKUSN_010_SenjushaAll_Ctrl, CRvFamilyList<CCmxIDCtrl>, 5515,
        (79, 80, 86, 98, 138, 139, 140, 261, 262, 268, 286, 328, 329, 330, 333), kFamily);

// The four printed lines: from the fifth person on, the last line's name
// reads "その他%d名" with the persons from that line on, its other columns
// stay empty.
RV_ITEM(CRvKUSN_010_01030, CRvFamilyLine<CRvRows<CIDInputCalcString>>, 5504, (5509, 5515), 4, RvFamilyColumn::Others,
        kRvCalcFixed);
RV_ITEM(CRvKUSN_010_01040, CRvFamilyLine<CRvRows<CIDInputCalcNumber>>, 5505, (5511, 5515), 4, RvFamilyColumn::Clear,
        kRvCalcFixed);
RV_ITEM(CRvKUSN_010_01050, CRvFamilyLine<CRvRows<CIDInputCalcString>>, 5506, (5510, 5515), 4, RvFamilyColumn::Clear,
        kRvCalcFixed);
RV_ITEM(CRvKUSN_010_01060, CRvFamilyLine<CRvRows<CIDInputCalcNumber>>, 5507, (5512, 5515), 4, RvFamilyColumn::Clear,
        kRvCalcFixed);

// TRUE while the entry switch holds 0 (or nothing).
RV_ITEM(CRvKUSN_010_SenjushaLock, CRvFlagOf<CIDCalcBOOL>, 5489, (5488), RvTest::IsZero);

// The total months: with the entry switch at 0 (or null) the months of every
// person of the list, those folded into "その他%d名" included; otherwise the
// four printed months boxes.
class CRvKUSN_010_01070 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 5487;
    static constexpr int kReads[] = {5488, 5512, 5515, 5507, -1};
    explicit CRvKUSN_010_01070(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CmxSum(Id(Num(5488).GetInt() != 0 ? 5507 : 5512), 0, -1);
        return 1;
    }
};

// --- the submitted copy page ----------------------------------------------------------------------

RV_ITEM(CRvKUSN_01P_00010_Prn, CRvGatedCopy<CIDCalcNumber>, 5517, (585, 12));
RV_ITEM(CRvKUSN_01P_00010_PrnStr, CRvFormat<CIDCalcString>, 5518, (5517), "%02d");
RV_ITEM(CRvKUSN_01P_00120_Prn, CRvGatedCopy<CIDCalcString>, 5519, (586, 5413));
RV_ITEM(CRvKUSN_01P_00130_Prn, CRvGatedCopy<CIDCalcString>, 5520, (587, 5415));
RV_ITEM(CRvKUSN_01P_00220_Prn, CRvGatedCopy<CIDCalcString>, 5521, (588, 20));

}  // namespace

// The entry switch starts at 0; the row numbers of the land-rent rows, the
// printed lines and the list.
RV_MAKE(5488, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(5497, CCmxIDGrowAutoNumber, 0)
RV_MAKE(5503, CCmxIDGrowAutoNumber, 0)
RV_MAKE(5508, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/statements/KUSN/KUSN_010.items.inc"
