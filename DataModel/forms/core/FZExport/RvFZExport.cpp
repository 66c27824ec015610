// The export-only items of the foreign module: figures of the return and of
// the module in the form the export writes them. Their rules read items of
// the foreign module that are not built yet, so for now each item has its
// final name and base, reads nothing and calculates nothing: its value stays
// null. The foreign module's rules take their place in these classes.
#include "DataModel/forms/kit/RvKit.h"

namespace {

// Each item registers its ID with an empty read list, and its Calc leaves
// the value as it is (null) until its rule comes.

// Item 16400: the account type in English.
class CRvFZExport_KozaType : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 16400;
    static constexpr int kReads[] = {-1};
    explicit CRvFZExport_KozaType(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override { return 1; }
};

// Item 16401: the tax payable.
class CRvFZExport_NofuZeigaku : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 16401;
    static constexpr int kReads[] = {-1};
    explicit CRvFZExport_NofuZeigaku(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override { return 1; }
};

// Item 16402: the tax payable by an amended return.
class CRvFZExport_ShuseiNofuZeigaku : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 16402;
    static constexpr int kReads[] = {-1};
    explicit CRvFZExport_ShuseiNofuZeigaku(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override { return 1; }
};

// Items 16403 to 16405: the names of the second to fourth companies.
class CRvFZExport_Company2 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 16403;
    static constexpr int kReads[] = {-1};
    explicit CRvFZExport_Company2(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override { return 1; }
};

class CRvFZExport_Company3 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 16404;
    static constexpr int kReads[] = {-1};
    explicit CRvFZExport_Company3(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override { return 1; }
};

class CRvFZExport_Company4 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 16405;
    static constexpr int kReads[] = {-1};
    explicit CRvFZExport_Company4(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override { return 1; }
};

// Items 16406 and 16407: the resident tax by ordinary collection, the first
// instalment and the lump sum.
class CRvFZExport_FutsuChoShuDai1 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 16406;
    static constexpr int kReads[] = {-1};
    explicit CRvFZExport_FutsuChoShuDai1(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override { return 1; }
};

class CRvFZExport_FutsuChoShuIkkatsu : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 16407;
    static constexpr int kReads[] = {-1};
    explicit CRvFZExport_FutsuChoShuIkkatsu(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override { return 1; }
};

// Item 16408: the mark of a spouse living abroad.
class CRvFZExport_HaiguKokugaiIju : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 16408;
    static constexpr int kReads[] = {-1};
    explicit CRvFZExport_HaiguKokugaiIju(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override { return 1; }
};

// Item 16409: the control that fills the ten dependant slots.
class CRvFZExport_Fuyo_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 16409;
    static constexpr int kReads[] = {-1};
    explicit CRvFZExport_Fuyo_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override { return 1; }
};

}  // namespace

#include "DataModel/forms/core/FZExport/RvFZExport.items.inc"
