// Hand-written items over the single forms of three generic bases, through
// the kit's CRvCalc: a calculated group date (CCmxIDCalcGroupDate), whose
// date the base writes into its era, year, month and day parts after each
// Calc, a formatted text (CCmxIDCalcFormatString), whose text the base makes
// from its read items, and a printed figure (CCmxIDMaskNumber), which the
// base cuts from the source it is set up with. None is input or calculated;
// all are single items. Test IDs 60700 to 60829 and 60950 to 60979, run as
// scenario tables through the kit's fixture.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

// Kinds of the kind map for the plain inputs of the tests.
constexpr int kAmount = 4, kDate = 9, kAmountRows = 42, kYear = 19, kMonth = 20, kDay = 21;

class KitGenericBases : public CRvKitTest {};

// --- a calculated group date ----------------------------------------------------------------

// The page's copy of a date (60701), shown in its parts 60703 to 60706; a
// copy of the page (60800 and up) has parts of its own.
RV_OFFSET_COPY(DateCopy, CTestDate_, CTestDateS_, RV_SHIFT(60700, 60709, 100), , );

class CTestDate_Copy : public CRvCalc<CCmxIDCalcGroupDate> {
public:
    static constexpr int kId = 60700;
    static constexpr int kReads[] = {60701, -1};
    explicit CTestDate_Copy(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
        DateGroupEntry(Id(60703), Id(60704), Id(60705), Id(60706));
    }

protected:
    int Calc() override
    {
        m_Value = Date(60701);
        return 1;
    }
};

// The class of the copy, as the build writes it into a family's items file.
class CTestDateS_Copy : public CTestDate_Copy {
public:
    static constexpr int kId = 60800;
    CTestDateS_Copy() : CTestDate_Copy(kRvMap_DateCopy) {}
};

TEST_F(KitGenericBases, ACalculatedGroupDateWritesItsDateIntoItsParts)
{
    auto make = [this] {
        for (int copy : {0, 100}) {
            Input(60701 + copy, kDate);
            Keep(new CCmxIDInputGengo(60703 + copy, 0));
            Input(60704 + copy, kYear);
            Input(60705 + copy, kMonth);
            Input(60706 + copy, kDay);
        }
        Keep(new CTestDate_Copy);
        Keep(new CTestDateS_Copy);
    };
    // Era numbers: 4 Heisei, 5 Reiwa; Reiwa began on 1 May 2019 (Heisei 31
    // ended on 30 April), so 2024 is Reiwa 6.
    // clang-format off
    RunOn(make, {
        {__LINE__, "no date: the date and its parts are null", {},
         {{60700, 0, RV_NULL}, {60703, 0, RV_NULL}, {60704, 0, RV_NULL}, {60705, 0, RV_NULL}, {60706, 0, RV_NULL}}},
        {__LINE__, "a date of Reiwa", {{60701, 0, "20240401"}},
         {{60700, 0, "20240401"}, {60703, 0, "5"}, {60704, 0, "6"}, {60705, 0, "4"}, {60706, 0, "1"}},
         {{{{60701, 0, RV_NULL}},
           {{60700, 0, RV_NULL}, {60703, 0, RV_NULL}, {60704, 0, RV_NULL}, {60705, 0, RV_NULL}, {60706, 0, RV_NULL}}}}},
        {__LINE__, "the last day of Heisei, then the first of Reiwa", {{60701, 0, "20190430"}},
         {{60703, 0, "4"}, {60704, 0, "31"}, {60705, 0, "4"}, {60706, 0, "30"}},
         {{{{60701, 0, "20190501"}}, {{60703, 0, "5"}, {60704, 0, "1"}, {60705, 0, "5"}, {60706, 0, "1"}}}}},
        {__LINE__, "each copy writes its own parts",
         {{60701, 0, "20240401"}, {60801, 0, "20181231"}},
         {{60703, 0, "5"}, {60704, 0, "6"}, {60706, 0, "1"},
          {60800, 0, "20181231"}, {60803, 0, "4"}, {60804, 0, "30"}, {60805, 0, "12"}, {60806, 0, "31"}}},
    });
    // clang-format on
}

// --- a formatted text --------------------------------------------------------------------------

// A count over a total, each right-aligned in three places ("  5/ 12"), as a
// form prints a share of a number of persons; the total is a repeating item,
// which a single item reads at row 0. The copy (60820 and up) reads its own
// items.
RV_OFFSET_COPY(TextCopy, CTestText_, CTestTextS_, RV_SHIFT(60720, 60729, 100), , );

class CTestText_Share : public CRvCalc<CCmxIDCalcFormatString> {
public:
    static constexpr int kId = 60720;
    static constexpr int kReads[] = {60721, 60722, -1};
    explicit CTestText_Share(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
        SetFormat("%3D/%3D");
    }
};

class CTestTextS_Share : public CTestText_Share {
public:
    static constexpr int kId = 60820;
    CTestTextS_Share() : CTestText_Share(kRvMap_TextCopy) {}
};

TEST_F(KitGenericBases, AFormattedTextPutsItsReadsIntoItsFormat)
{
    auto make = [this] {
        for (int copy : {0, 100}) {
            Input(60721 + copy, kAmount);
            Input(60722 + copy, kAmountRows);
        }
        Keep(new CTestText_Share);
        Keep(new CTestTextS_Share);
    };
    // clang-format off
    RunOn(make, {
        {__LINE__, "null reads give blanks, never a null text", {}, {{60720, 0, "   /   "}}},
        {__LINE__, "both set", {{60721, 0, "5"}, {60722, 0, "12"}}, {{60720, 0, "  5/ 12"}}},
        {__LINE__, "one null", {{60722, 0, "12"}}, {{60720, 0, "   / 12"}},
         {{{{60721, 0, "3"}}, {{60720, 0, "  3/ 12"}}}, {{{60722, 0, RV_NULL}}, {{60720, 0, "  3/   "}}}}},
        {__LINE__, "a number wider than its place is written whole; a fraction is cut; a minus sign kept",
         {{60721, 0, "1234"}, {60722, 0, "-2.5"}}, {{60720, 0, "1234/ -2"}}},
        {__LINE__, "a single item reads row 0 of a repeating one",
         {{60721, 0, "1"}, {60722, 0, "8"}, {60722, 1, "9"}}, {{60720, 0, "  1/  8"}}},
        {__LINE__, "each copy reads its own items",
         {{60721, 0, "1"}, {60722, 0, "2"}, {60821, 0, "30"}, {60822, 0, "40"}},
         {{60720, 0, "  1/  2"}, {60820, 0, " 30/ 40"}}},
    });
    // clang-format on
}

// --- a printed figure --------------------------------------------------------------------------

// The figure of an amount as a form prints it, in whole hundreds: the item
// registers no read list and is set up with its source (60951), which
// becomes its read. The copy (60970 and up) cuts its own source.
RV_OFFSET_COPY(FigureCopy, CTestFigure_, CTestFigureS_, RV_SHIFT(60950, 60959, 20), , );

class CTestFigure_Hundreds : public CRvCalc<CCmxIDMaskNumber> {
public:
    static constexpr int kId = 60950;
    explicit CTestFigure_Hundreds(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, nullptr);
        Init(Id(60951), 2, 0);
    }
};

class CTestFigureS_Hundreds : public CTestFigure_Hundreds {
public:
    static constexpr int kId = 60970;
    CTestFigureS_Hundreds() : CTestFigure_Hundreds(kRvMap_FigureCopy) {}
};

TEST_F(KitGenericBases, APrintedFigureCutsTheSourceItIsSetUpWith)
{
    auto make = [this] {
        Input(60951, kAmount);
        Input(60971, kAmount);
        Keep(new CTestFigure_Hundreds);
        Keep(new CTestFigureS_Hundreds);
    };
    // clang-format off
    RunOn(make, {
        {__LINE__, "no source amount: null", {}, {{60950, 0, RV_NULL}}},
        {__LINE__, "the part below a hundred dropped, and the figure follows its source",
         {{60951, 0, "123456"}}, {{60950, 0, "123400"}},
         {{{{60951, 0, "99"}}, {{60950, 0, "0"}}}, {{{60951, 0, RV_NULL}}, {{60950, 0, RV_NULL}}}}},
        {__LINE__, "each copy cuts its own source", {{60951, 0, "250"}, {60971, 0, "1999"}},
         {{60950, 0, "200"}, {60970, 0, "1900"}}},
    });
    // clang-format on
}

}  // namespace
