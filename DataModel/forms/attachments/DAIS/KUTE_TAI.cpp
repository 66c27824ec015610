// The payers of the first retirement slip, the slip's two view rows and the
// retirement-payer list ("退職所得支払者情報等一覧表(退職所得の源泉徴収票等別紙)",
// sheet kind 520). The view shows the first two payers, or the first payer and
// the line "別紙合計" with the list's totals when there are more; the list
// holds every payer but the first. Both are rebuilt from the payer rows on
// every change, so nothing typed into them survives.
#include "DataModel/forms/attachments/DAIS/RvDaisPeriods.h"
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/forms/kit/RvListBuilder.h"

#include "idlib/BrelIDHelper.h"
#include "idlib/CmxIDInput.h"
#include "idlib/CmxIDItems.h"

namespace {

// --- the rows ---------------------------------------------------------------------------------------

RV_GROUP(CRvDAIS_020_Shiharai_Struct, 17717,
         (17704, 17705, 17706, 17707, 17708, 17709, 17710, 17711, 17712, 17713, 17714, 17715, 17716));
RV_GROUP(CRvDAIS_020_Shiharai_View_Struct, 17701, (17693, 17694, 17695, 17696, 17697, 17698, 17699, 17700));
RV_GROUP(CRvKUTE_TAI_Meisai_Struct, 17761,
         (17726, 17727, 17728, 17729, 17734, 17739, 17740, 17745, 17750, 17751, 17756));

// The parts of the list's dates are no members of the list's row group; they
// follow the rows of their dates (the era by its two-kanji name).
RV_ITEM(CRvKUTE_TAI_Meisai_17730, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 17730, (), 17729, 0);
RV_ITEM(CRvKUTE_TAI_Meisai_17731, CRvDatePart<CRvRows<CCmxIDInputNen>>, 17731, (), 17729);
RV_ITEM(CRvKUTE_TAI_Meisai_17732, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 17732, (), 17729);
RV_ITEM(CRvKUTE_TAI_Meisai_17733, CRvDatePart<CRvRows<CCmxIDInputHi>>, 17733, (), 17729);
RV_ITEM(CRvKUTE_TAI_Meisai_17735, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 17735, (), 17734, 0);
RV_ITEM(CRvKUTE_TAI_Meisai_17736, CRvDatePart<CRvRows<CCmxIDInputNen>>, 17736, (), 17734);
RV_ITEM(CRvKUTE_TAI_Meisai_17737, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 17737, (), 17734);
RV_ITEM(CRvKUTE_TAI_Meisai_17738, CRvDatePart<CRvRows<CCmxIDInputHi>>, 17738, (), 17734);
RV_ITEM(CRvKUTE_TAI_Meisai_17741, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 17741, (), 17740, 0);
RV_ITEM(CRvKUTE_TAI_Meisai_17742, CRvDatePart<CRvRows<CCmxIDInputNen>>, 17742, (), 17740);
RV_ITEM(CRvKUTE_TAI_Meisai_17743, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 17743, (), 17740);
RV_ITEM(CRvKUTE_TAI_Meisai_17744, CRvDatePart<CRvRows<CCmxIDInputHi>>, 17744, (), 17740);
RV_ITEM(CRvKUTE_TAI_Meisai_17746, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 17746, (), 17745, 0);
RV_ITEM(CRvKUTE_TAI_Meisai_17747, CRvDatePart<CRvRows<CCmxIDInputNen>>, 17747, (), 17745);
RV_ITEM(CRvKUTE_TAI_Meisai_17748, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 17748, (), 17745);
RV_ITEM(CRvKUTE_TAI_Meisai_17749, CRvDatePart<CRvRows<CCmxIDInputHi>>, 17749, (), 17745);
RV_ITEM(CRvKUTE_TAI_Meisai_17752, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 17752, (), 17751, 0);
RV_ITEM(CRvKUTE_TAI_Meisai_17753, CRvDatePart<CRvRows<CCmxIDInputNen>>, 17753, (), 17751);
RV_ITEM(CRvKUTE_TAI_Meisai_17754, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 17754, (), 17751);
RV_ITEM(CRvKUTE_TAI_Meisai_17755, CRvDatePart<CRvRows<CCmxIDInputHi>>, 17755, (), 17751);
RV_ITEM(CRvKUTE_TAI_Meisai_17757, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 17757, (), 17756, 0);
RV_ITEM(CRvKUTE_TAI_Meisai_17758, CRvDatePart<CRvRows<CCmxIDInputNen>>, 17758, (), 17756);
RV_ITEM(CRvKUTE_TAI_Meisai_17759, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 17759, (), 17756);
RV_ITEM(CRvKUTE_TAI_Meisai_17760, CRvDatePart<CRvRows<CCmxIDInputHi>>, 17760, (), 17756);

// --- the list ---------------------------------------------------------------------------------------

// Each list column and the payer column it is copied from.
struct RvListColumn {
    int list;
    int payer;
};
inline constexpr RvListColumn kListColumns[] = {
    {17726, 17704}, {17727, 17705}, {17728, 17706}, {17729, 17707}, {17734, 17708}, {17739, 17709},
    {17740, 17710}, {17745, 17711}, {17750, 17712}, {17751, 17713}, {17756, 17714},
};

// Rebuilds the list: every row goes; with more than two payers, list row i
// holds payer i + 1.
class CRvDAIS_020_Shiharai_KuteCtrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 17703;
    static constexpr int kReads[] = {17717, 17704, 17705, 17706, 17707, 17708, 17709,
                                     17710, 17711, 17712, 17713, 17714, -1};
    explicit CRvDAIS_020_Shiharai_KuteCtrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override
    {
        CBrelIDObjectTransaction step;
        CRvListBuilder list(Id(17761));
        const int payers = RvRowCount(Id(17717));
        if (payers <= 2)
            return 1;
        list.Size(payers - 1);
        for (int i = 0; i + 1 < payers; ++i)
            for (const RvListColumn& c : kListColumns)
                CBrelIDHelper::Copy(Id(c.list), i, Id(c.payer), i + 1, 1);
        return 1;
    }
};

// --- the view ---------------------------------------------------------------------------------------

// Each view column copied from a payer column, and the list total it shows
// in the total line.
struct RvViewAmount {
    int view;
    int payer;
    int total;
};
inline constexpr RvViewAmount kViewCopies[] = {
    {17693, 17704, -1}, {17694, 17705, 17722}, {17695, 17706, 17723}, {17697, 17709, 17724}, {17699, 17712, 17725},
};
// Each view period text and the payer's pair of dates.
struct RvViewPeriod {
    int view;
    int from;
    int to;
};
inline constexpr RvViewPeriod kViewPeriods[] = {{17696, 17707, 17708}, {17698, 17710, 17711}, {17700, 17713, 17714}};

// Rebuilds the view: always two rows; with one or two payers each shows its
// payer, with more the first shows payer 1 and the second the total line
// ("別紙合計" and the list's totals, no periods).
class CRvDAIS_020_Shiharai_DaisCtrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 17702;
    static constexpr int kReads[] = {17703, 17722, 17723, 17724, 17725, 17717, 17704, 17705, 17706,
                                     17707, 17708, 17709, 17710, 17711, 17712, 17713, 17714, -1};
    explicit CRvDAIS_020_Shiharai_DaisCtrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override
    {
        CBrelIDObjectTransaction step;
        CRvListBuilder view(Id(17701));
        view.Size(2);
        const int payers = RvRowCount(Id(17717));
        if (payers == 0)
            return 1;
        const int shown = payers <= 2 ? payers : 1;
        for (int i = 0; i < shown; ++i) {
            for (const RvViewAmount& c : kViewCopies)
                CBrelIDHelper::Copy(Id(c.view), i, Id(c.payer), i, 1);
            for (const RvViewPeriod& p : kViewPeriods)
                view.Text(Id(p.view), i,
                          RvDaisCalendarPeriod(CIDObject::zGetDateValue(Id(p.from), i),
                                               CIDObject::zGetDateValue(Id(p.to), i)));
        }
        if (payers > 2) {
            view.Text(Id(17693), 1, CCmxIsValueString("別紙合計"));
            for (const RvViewAmount& c : kViewCopies)
                if (c.total != -1)
                    CBrelIDHelper::Copy(Id(c.view), 1, Id(c.total), 0, 1);
        }
        return 1;
    }
};

}  // namespace

// The payer rows' row number, and the list's column totals.
RV_MAKE(17716, CCmxIDGrowAutoNumber, 0)
RV_MAKE(17722, CCmxIDAutoSum, 0, -1, RV_ID(17727))
RV_MAKE(17723, CCmxIDAutoSum, 0, -1, RV_ID(17728))
RV_MAKE(17724, CCmxIDAutoSum, 0, -1, RV_ID(17739))
RV_MAKE(17725, CCmxIDAutoSum, 0, -1, RV_ID(17750))
// The list's dates.
RV_MAKE(17729, CCmxIDGrowGroupDate, RV_ID(17730), RV_ID(17731), RV_ID(17732), RV_ID(17733))
RV_MAKE(17734, CCmxIDGrowGroupDate, RV_ID(17735), RV_ID(17736), RV_ID(17737), RV_ID(17738))
RV_MAKE(17740, CCmxIDGrowGroupDate, RV_ID(17741), RV_ID(17742), RV_ID(17743), RV_ID(17744))
RV_MAKE(17745, CCmxIDGrowGroupDate, RV_ID(17746), RV_ID(17747), RV_ID(17748), RV_ID(17749))
RV_MAKE(17751, CCmxIDGrowGroupDate, RV_ID(17752), RV_ID(17753), RV_ID(17754), RV_ID(17755))
RV_MAKE(17756, CCmxIDGrowGroupDate, RV_ID(17757), RV_ID(17758), RV_ID(17759), RV_ID(17760))

#include "DataModel/forms/attachments/DAIS/KUTE_TAI.items.inc"
