// Return form B, page 2: the family employees, the rows of the relatives and
// of the persons with retirement income that the shared page-2 items fill.
//
// The family-employee rows (row group 9617) come from the basic information:
// the spouse and the dependants whose relation kind is "専従者", the spouse
// first, each with the work and amount of the blue or the white return. The
// printed rows (9451 to 9463, as many as the record keeps) show them with the
// era boxes and date texts of the date of birth; the rows beyond the printed
// ones fold into one "別紙合計" line, and with the separate sheet chosen only
// "【別紙参照】" is printed. The total 9465 adds every row.
#include "DataModel/forms/returns/SISX/RvSISXRules.h"

#include "DataModel/forms/kit/RvListBuilder.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "idlib/BrelIDHelper.h"
#include "idlib/CmxIDFunctions.h"

#include <vector>

namespace {

// --- the family-employee rows from the basic information ---------------------------------------------

// The sources of one member of the rows: the spouse's item, the dependants'
// item, and for the work and amount the white-return items in their place.
struct RvEmployeeSource {
    int member;
    int spouseBlue, spouseWhite;
    int dependantBlue, dependantWhite;
};
inline constexpr RvEmployeeSource kEmployeeSources[] = {
    {9611, 79, 79, 261, 261},     // name
    {9612, 78, 78, 260, 260},     // individual number
    {9613, 81, 81, 263, 263},     // date of birth
    {9614, 80, 80, 262, 262},     // relationship
    {9615, 127, 141, 317, 331},   // work
    {9616, 128, 142, 318, 332},   // salary (blue) or deduction (white)
};

// Item 9610: the spouse when named and of relation kind "専従者" (1), then
// each named dependant of that kind, in their order. Every code of the
// blue/white choice but 0 (blue) takes the white-return items.
class CRvSISB_200_Senjusha_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 9610;
    static constexpr int kReads[] = {79, 78, 81, 80, 127, 128, 141, 142, 98, 261, 260, 263, 262, 317, 318, 331, 332,
                                     286, 333, 9, -1};
    explicit CRvSISB_200_Senjusha_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const bool spouse =
            !TextAt(79, 0).IsNull() && RvxGetHaigushaShinzokuKubunSentaku(Id(98), 0) == 1;
        std::vector<int> dependants;
        const int rows = RvRowCount(Id(333));
        for (int i = 0; i < rows; ++i)
            if (!TextAt(261, i).IsNull() && RvxGetFuyoShinzokuKubunValue(Id(286), i) == 1)
                dependants.push_back(i);

        CRvListBuilder list(Id(9617));
        const int count = (spouse ? 1 : 0) + static_cast<int>(dependants.size());
        if (count == 0)
            return 1;
        const bool blue = RvxGetAoSiroKubunSentaku(Id(9), 0) == 0;
        list.Size(count);
        int row = 0;
        if (spouse) {
            for (const RvEmployeeSource& s : kEmployeeSources)
                list.Copy(Id(s.member), row, Id(blue ? s.spouseBlue : s.spouseWhite), 0);
            ++row;
        }
        for (int d : dependants) {
            for (const RvEmployeeSource& s : kEmployeeSources)
                list.Copy(Id(s.member), row, Id(blue ? s.dependantBlue : s.dependantWhite), d);
            ++row;
        }
        return 1;
    }
};

RV_GROUP(CRvSISB_200_Senjusha_Struct, 9617, (9611, 9612, 9613, 9614, 9615, 9616));

// --- the printed family-employee rows ----------------------------------------------------------------

// One family employee as the printed rows show it.
struct stSenjyu {
    CCmxIsValueString MyNumber;
    CCmxIsValueString Name;
    CCmxIsValueFmDate Birthday;
    CCmxIsValueString Zokugara;
    CCmxIsValueString Shigoto;
    CCmxIsValueBCD Kingaku;
};

// Item 9464. Every printed row is reset (era boxes FALSE, date texts blank),
// then filled from the family-employee rows. With more employees than
// printed rows R, the last printed row is "別紙合計" with the amounts of the
// employees from row R - 1 on. With no printed row nothing is written.
class CRvSISB_200_Senjyu_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 9464;
    static constexpr int kReads[] = {9534, 9617, 9611, 9612, 9613, 9614, 9615, 9616, -1};
    explicit CRvSISB_200_Senjyu_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const int printed = RvRowCount(Id(9451));
        for (int r = 0; r < printed; ++r)
            Reset(r);

        std::vector<stSenjyu> records;
        if (IsTrue(9534)) {
            stSenjyu sheet;
            sheet.Shigoto = CCmxIsValueString("【別紙参照】");
            records.push_back(sheet);
        } else {
            const int rows = RvRowCount(Id(9617));
            for (int i = 0; i < rows; ++i)
                records.push_back({TextAt(9612, i), TextAt(9611, i), CIDObject::zGetDateValue(Id(9613), i),
                                   TextAt(9614, i), TextAt(9615, i), NumAt(9616, i)});
        }
        if (printed == 0)
            return 1;
        if (static_cast<int>(records.size()) > printed) {
            stSenjyu total;
            total.Shigoto = CCmxIsValueString("別紙合計");
            for (std::size_t k = printed - 1; k < records.size(); ++k)
                total.Kingaku += records[k].Kingaku;
            records.resize(printed - 1);
            records.push_back(total);
        }
        for (int k = 0; k < static_cast<int>(records.size()); ++k)
            Write(k, records[k]);
        return 1;
    }

private:
    void Reset(int r)
    {
        for (int id : {9451, 9452, 9457, 9461, 9462, 9463})
            CIDObject::zClearValue(Id(id), r);
        for (int id : {9453, 9454, 9455, 9456})
            CIDObject::zSetBOOLValue(Id(id), r, CCmxIsValueBOOL(0));
        CIDObject::zSetStringValue(Id(9458), r, CCmxIsValueString("  ・  ・  "));
        CIDObject::zSetStringValue(Id(9459), r, CCmxIsValueString("  ・  ・  "));
        CIDObject::zSetStringValue(Id(9460), r, CCmxIsValueString("          "));
    }

    void Write(int r, const stSenjyu& s)
    {
        CIDObject::zSetStringValue(Id(9451), r, s.Name);
        CIDObject::zSetStringValue(Id(9452), r, s.MyNumber);
        int era = 0;
        CString texts[3];
        if (RvRelativeDateTexts(s.Birthday, era, texts)) {
            if (era >= 1 && era <= 4)
                CIDObject::zSetBOOLValue(Id(9452 + era), r, CCmxIsValueBOOL(1));
            CIDObject::zSetStringValue(Id(9458), r, CCmxIsValueString(texts[0]));
            CIDObject::zSetStringValue(Id(9459), r, CCmxIsValueString(texts[1]));
            CIDObject::zSetStringValue(Id(9460), r, CCmxIsValueString(texts[2]));
            CIDObject::zSetDateValue(Id(9457), r, s.Birthday);
        }
        CIDObject::zSetStringValue(Id(9461), r, s.Zokugara);
        CIDObject::zSetStringValue(Id(9462), r, s.Shigoto);
        CIDObject::zSetBCDValue(Id(9463), r, s.Kingaku);
    }
};

// Item 9465: the amounts of every family-employee row, the folded ones too.
class CRvSISB_200_00230 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 9465;
    static constexpr int kReads[] = {9616, 9610, -1};
    explicit CRvSISB_200_00230(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CmxSum(Id(9616), 0, -1);
        return 1;
    }
};

// --- the relatives rows ----------------------------------------------------------------------------

RV_GROUP(CRvSISB_200_Shinzoku_Struct, 9609,
         (9589, 9590, 9591, 9592, 9593, 9594, 9595, 9596, 9597, 9598, 9599, 9600, 9601, 9602, 9603, 9604, 9605,
          9606, 9607, 9608));

}  // namespace

// The relatives' date texts start blank.
RV_MAKE(9597, CCmxIDGrowInputString, CString("  ・  ・"))
RV_MAKE(9598, CCmxIDGrowInputString, CString("  ・  ・"))
// The retirement-income persons' rows: the first and the last three marks
// start FALSE.
RV_MAKE(9619, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(9625, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(9626, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(9627, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
// The printed retirement-income person: marks FALSE, date texts blank.
RV_MAKE(9480, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(9481, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(9482, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(9483, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(9484, CIDInputString, CCmxIsValueString(CString("  ・  ・")))
RV_MAKE(9485, CIDInputString, CCmxIsValueString(CString("  ・  ・")))
RV_MAKE(9489, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(9490, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(9491, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(9492, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(9493, CIDInputBOOL, CCmxIsValueBOOL(0))

#include "DataModel/forms/returns/SISB/SISB_200_Family.items.inc"
