// The tax amount management table (NOKA_010), payment rows: each stored row
// of the table is one payment occasion, its kind code given by its position;
// from the kind the row takes the income tax, the resident tax paid by the
// taxpayer or collected from salary and the business tax that fall due then,
// adds them with a free amount, and six totals add each column over all rows.
#include "DataModel/forms/attachments/NOKA/NOKA_020_Rules.h"
#include "DataModel/helpers/choices/RvInitialValues.h"

namespace {

// The kind control: rows 1 to 15 carry the kinds 1 to 15 in order, any later
// row kind 0, whatever kind was stored with the row or typed into it. It
// reads the kinds, so that it runs again whenever a row comes or goes or a
// kind is changed, not only in a full recalculation.
class CRvNOKA_010_Kubun_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 14618;
    static constexpr int kReads[] = {14617, -1};
    explicit CRvNOKA_010_Kubun_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const int kinds = Id(14617);
        const int n = CIDObject::zGetArraySize(kinds);
        for (int i = 0; i < n; ++i)
            CIDObject::zSetBCDValue(kinds, i, CCmxIsValueBCD(RvxGetNoufuKanriKubunInitValue(i)));
        return 1;
    }
};

// A column of a payment row: its value from the row's kind code (14617 of
// the same row), empty for a kind that the column leaves out.
class CRvNokaPaymentColumn : public CRvCalc<CRvRows<CIDCalcNumber>> {
protected:
    CRvNokaPaymentColumn(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

    int Calc() override
    {
        m_Value = ForKind(Num(14617).GetInt());
        return 1;
    }
    virtual CCmxIsValueBCD ForKind(int kind) = 0;
};

// The items of the return's first page that the income tax of kinds 1 to 3
// comes from, on form A and on form B.
struct RvNokaReturnTax {
    int firstText;
    int secondText;
    int deferral;
    int toPay;
    int subtracted;
    int dueWhenDeferred;
    int deferred;
};
inline constexpr RvNokaReturnTax kFormATax = {8588, 8590, 8598, 8535, 8537, 8542, 8545};
inline constexpr RvNokaReturnTax kFormBTax = {9180, 9182, 9191, 9101, 9104, 9132, 9135};

// Income tax: kind 1 (no payment text) and kind 2 (a payment text) the tax
// due by the return, kind 3 the deferred amount, kinds 5 and 9 the two
// prepayments.
// An amended return (item 6 is 1) owes what it adds to the tax of the return
// before it (Act on General Rules for National Taxes art. 19(4)(iii),
// 35(2)(i)): on form B (or no form) page 1's increase 9108, what the payment
// form pays, in place of the tax to pay less the refund, which is the whole
// year's tax after the amendment (an amended return that turns a refund of
// 25,920 into a tax to pay of 104,700 owes 130,600, one that turns a refund
// of 80,000 into one of 25,920 owes 54,000). The extension of payment is a
// final return's (Income Tax Act art. 131(1)): an amended return defers
// nothing, so its kind 3 is empty. Form A has no figures of an amendment
// (no tax before it, no increase): its rows stay as its page 1 gives them.
class CRvNOKA_010_00210 : public CRvNokaPaymentColumn {
public:
    static constexpr int kId = 14620;
    static constexpr int kReads[] = {5,    14617, 8535, 8537, 9101, 9104, 14588, 14589, 8542, 8545, 8588,
                                     8590, 8598,  9132, 9135, 9180, 9182, 9191,  6,     9108, -1};
    explicit CRvNOKA_010_00210(const CRvIdMap& map = kRvSameIds) : CRvNokaPaymentColumn(map, kId, kReads) {}

protected:
    CCmxIsValueBCD ForKind(int kind) override
    {
        switch (kind) {
        case 1:
        case 2: {
            const RvNokaReturnTax& r = Items();
            const bool texts = !Text(r.firstText).IsNull() || !Text(r.secondText).IsNull();
            if (texts != (kind == 2))
                return CCmxIsValueBCD();
            if (Amended())
                return Num(9108);
            if (IsTrue(r.deferral))
                return Num(r.dueWhenDeferred);
            return Num(r.toPay) - Num(r.subtracted);
        }
        case 3: {
            const RvNokaReturnTax& r = Items();
            return !Amended() && IsTrue(r.deferral) ? Num(r.deferred) : CCmxIsValueBCD();
        }
        case 5: return Num(14588);
        case 9: return Num(14589);
        default: return CCmxIsValueBCD();
        }
    }

private:
    const RvNokaReturnTax& Items() { return RvNokaFormCode(Id(5), 0) == 0 ? kFormATax : kFormBTax; }
    // An amended return on form B (or no form): the return kind of the
    // basic information is 1, as page 1's increase 9108 and the payment form
    // take it.
    bool Amended() { return RvNokaFormCode(Id(5), 0) != 0 && Num(6) == CCmxIsValueBCD(1); }
};

// Resident tax paid by the taxpayer: the four ordinary instalments.
class CRvNOKA_010_00220 : public CRvNokaPaymentColumn {
public:
    static constexpr int kId = 14621;
    static constexpr int kReads[] = {14617, 14592, 14593, 14594, 14595, -1};
    explicit CRvNOKA_010_00220(const CRvIdMap& map = kRvSameIds) : CRvNokaPaymentColumn(map, kId, kReads) {}

protected:
    CCmxIsValueBCD ForKind(int kind) override
    {
        switch (kind) {
        case 4: return Num(14592);
        case 6: return Num(14593);
        case 8: return Num(14594);
        case 11: return Num(14595);
        default: return CCmxIsValueBCD();
        }
    }
};

// Resident tax collected from salary: the first month on kind 4, each later
// month on kinds 5 to 15.
class CRvNOKA_010_00230 : public CRvNokaPaymentColumn {
public:
    static constexpr int kId = 14622;
    static constexpr int kReads[] = {14617, 14596, 14597, -1};
    explicit CRvNOKA_010_00230(const CRvIdMap& map = kRvSameIds) : CRvNokaPaymentColumn(map, kId, kReads) {}

protected:
    CCmxIsValueBCD ForKind(int kind) override
    {
        if (kind == 4)
            return Num(14596);
        if (kind >= 5 && kind <= 15)
            return Num(14597);
        return CCmxIsValueBCD();
    }
};

// Business tax: the first instalment on kind 6, the second on kind 9.
class CRvNOKA_010_00240 : public CRvNokaPaymentColumn {
public:
    static constexpr int kId = 14623;
    static constexpr int kReads[] = {14617, 14600, 14601, -1};
    explicit CRvNOKA_010_00240(const CRvIdMap& map = kRvSameIds) : CRvNokaPaymentColumn(map, kId, kReads) {}

protected:
    CCmxIsValueBCD ForKind(int kind) override
    {
        if (kind == 6)
            return Num(14600);
        if (kind == 9)
            return Num(14601);
        return CCmxIsValueBCD();
    }
};

// The row total: the four tax columns and the free amount of the same row.
class CRvNOKA_010_00200 : public CRvCalc<CRvRows<CIDCalcNumber>> {
public:
    static constexpr int kId = 14619;
    static constexpr int kReads[] = {14620, 14621, 14622, 14623, 14624, -1};
    explicit CRvNOKA_010_00200(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = Num(14620) + Num(14621) + Num(14622) + Num(14623) + Num(14624);
        return 1;
    }
};

// The totals of the columns over every row.
RV_ITEM(CRvNOKA_010_00260, CRvRowSum, 14603, (14619));
RV_ITEM(CRvNOKA_010_00270, CRvRowSum, 14604, (14620));
RV_ITEM(CRvNOKA_010_00280, CRvRowSum, 14605, (14621));
RV_ITEM(CRvNOKA_010_00290, CRvRowSum, 14606, (14622));
RV_ITEM(CRvNOKA_010_00300, CRvRowSum, 14607, (14623));
RV_ITEM(CRvNOKA_010_00310, CRvRowSum, 14608, (14624));

}  // namespace

// The row number of a payment row.
RV_MAKE(14625, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/NOKA/NOKA_010_PaymentRows.items.inc"
