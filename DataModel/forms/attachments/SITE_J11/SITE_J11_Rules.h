// The rules that several items of sheet 1 of the housing-loan credit
// statement share: the single dates with their parts, the share of an
// amount, the totals of the sections and the printed whole and decimal
// parts of areas, shares and ratios.
#pragma once

#include "DataModel/forms/kit/RvKit.h"

#include <string>

namespace {

// A single date kept in step with its four parts (era, era year, month,
// day), which are given after the reads.
class CRvJ11Date : public CRvCalc<CCmxIDGroupDate> {
public:
    CRvJ11Date(const CRvIdMap& map, int id, const int* reads, int era, int year, int month, int day) : CRvCalc(map)
    {
        Register(id, reads);
        DateGroupEntry(Id(era), Id(year), Id(month), Id(day));
    }
};

// The parts of a single date: plain inputs of the part's kind (an era part
// names its era in two kanji).
class CRvJ11EraPart : public CRvCalc<CCmxIDInputGengo> {
public:
    CRvJ11EraPart(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
};
class CRvJ11YearPart : public CRvCalc<CCmxIDInputNen> {
public:
    CRvJ11YearPart(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
};
class CRvJ11MonthPart : public CRvCalc<CCmxIDInputTuki> {
public:
    CRvJ11MonthPart(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
};
class CRvJ11DayPart : public CRvCalc<CCmxIDInputHi> {
public:
    CRvJ11DayPart(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
};

// The share of an amount. Reads (amount, numerator, denominator), in modes 3
// and 4: null while the amount is null; the amount itself while the
// numerator or the denominator is empty; null for a denominator of 0; else
// amount x numerator / denominator, the product formed first and any
// remainder of the exact share raised to the next whole yen.
class CRvJ11Share : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvJ11Share(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD amount = CIDObject::zGetBCDValue(ReadAt(0), 0);
        const CCmxIsValueBCD numerator = CIDObject::zGetBCDValue(ReadAt(1), 0);
        const CCmxIsValueBCD denominator = CIDObject::zGetBCDValue(ReadAt(2), 0);
        if (amount.IsNull())
            return 1;
        if (numerator.IsNull() || denominator.IsNull()) {
            m_Value = amount;
            return 1;
        }
        if (denominator == CCmxIsValueBCD(0))
            return 1;
        m_Value = CmxMulDivBCD(amount, numerator, denominator, 0, CMX_ROUND_UP);
        return 1;
    }
};

// A total of the sections: while the dwelling's share 10925 is null the
// land and the extension, else the dwelling and the land, added by the
// amount rules. The read list starts with 10925; the
// three figures (dwelling, land, extension) follow from `first` on.
inline CCmxIsValueBCD RvJ11SectionTotal(const int* reads, int first)
{
    const auto at = [reads](int index) { return CIDObject::zGetBCDValue(reads[index], 0); };
    if (at(0).IsNull())
        return at(first + 1) + at(first + 2);
    return at(first) + at(first + 1);
}

// The share total. Reads (10925, land share, extension share), in modes 3
// and 4; 10925 is the dwelling's figure too.
class CRvJ11ShareTotal : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvJ11ShareTotal(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        const int reads[] = {ReadAt(0), ReadAt(1), ReadAt(2)};
        m_Value = RvJ11SectionTotal(reads, 0);
        return 1;
    }
};

// The deduction and net totals. Reads (10925, then the dwelling's, the
// land's and the extension's figure).
class CRvJ11Total : public CRvCalc<CIDCalcNumber> {
public:
    CRvJ11Total(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        const int reads[] = {ReadAt(0), ReadAt(1), ReadAt(2), ReadAt(3)};
        m_Value = RvJ11SectionTotal(reads, 1);
        return 1;
    }
};

// The printed whole part of a decimal number (the first read): the number
// cut to whole units; null while it is null.
class CRvJ11Whole : public CRvCalc<CIDCalcNumber> {
public:
    CRvJ11Whole(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD source = CIDObject::zGetBCDValue(ReadAt(0), 0);
        if (!source.IsNull())
            m_Value = CmxRoundBCD(source, 0, CMX_ROUND_DOWN);
        return 1;
    }
};

// Whether the printed decimals of a negative number lose their sign.
enum class RvJ11Sign { Keep, Positive };

// The printed decimal places of a decimal number (the first read): its
// fraction moved left by the number of places and cut to whole units,
// written with leading zeros to that many places (85.05 at two places
// prints "05"); null while the number is null.
class CRvJ11Decimals : public CRvCalc<CIDCalcString> {
public:
    CRvJ11Decimals(const CRvIdMap& map, int id, const int* reads, int places, RvJ11Sign sign)
        : CRvCalc(map), m_Places(places), m_Sign(sign)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueBCD source = CIDObject::zGetBCDValue(ReadAt(0), 0);
        if (source.IsNull())
            return 1;
        CCmxIsValueBCD fraction = source % CCmxIsValueBCD(1);
        for (int i = 0; i < m_Places; ++i)
            fraction = fraction * CCmxIsValueBCD(10);
        if (m_Sign == RvJ11Sign::Positive && fraction < CCmxIsValueBCD(0))
            fraction = -fraction;
        std::string digits = std::to_string(fraction.GetInt());
        if (static_cast<int>(digits.size()) < m_Places)
            digits.insert(0, m_Places - digits.size(), '0');
        m_Value = CCmxIsValueString(digits.c_str());
        return 1;
    }

private:
    int m_Places;
    RvJ11Sign m_Sign;
};

}  // namespace
