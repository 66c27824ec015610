// A switch of a field's mode reaches the items that read the mode. A total
// that sums its boxes while one of them is typed in, and takes another
// calculation's figure otherwise, reads the boxes' modes: a box switched to
// entry while it holds its figure changes no value, yet the total follows at
// once. A box that shows another field, and answers that field's mode as its
// own, passes the switch on to the items that read it.
#include "fields/tests/FieldTestKit.h"

#include <string>

using namespace fieldtest;

namespace {

constexpr int kSwitch = 40;  // switchable: copies kSource while it calculates
constexpr int kSource = 41;  // an input
constexpr int kReader = 42;  // reads kSwitch's figure and mode
constexpr int kShown = 43;   // shows kSwitch: its figure, and its mode as its own
constexpr int kOuter = 44;   // reads kShown's figure and mode

bool Entered(int id)
{
    auto* field = dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(id, 0));
    const IDC_IC_MODE mode = field ? field->GetICMode() : 0;
    return mode == IDC_IC_INPUT_FIXED || mode == IDC_IC_INPUT;
}

// The figure of id while it is entered, else 0.
CCmxIsValueBCD WhileEntered(int id) { return Entered(id) ? CIDObject::zGetBCDValue(id, 0) : Amount(0); }

// A switchable amount that copies from while it calculates. One that shows
// from calculates always and answers from's mode as its own.
class CopyField : public CIDInputCalcNumber {
public:
    CopyField(int id, int from, bool shows) : CIDInputCalcNumber(-1, IDC_IC_CALC), m_reads{from, -1}, m_shows(shows)
    {
        IDEntry(id, m_reads);
    }
    int IsCalc() override { return m_shows ? 1 : CIDInputCalcNumber::IsCalc(); }
    IDC_IC_MODE GetICMode() override
    {
        auto* shown = m_shows ? dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(m_reads[0], 0)) : nullptr;
        return shown ? shown->GetICMode() : CIDInputCalcNumber::GetICMode();
    }

protected:
    int Calc() override
    {
        m_Value = GetBCDValue(m_reads[0]);
        return 1;
    }

private:
    int m_reads[2];
    bool m_shows;
};

class ModeReaders : public Registry {
protected:
    void SetUp() override
    {
        Registry::SetUp();
        Input(kSource);
        field = Make(std::make_unique<CopyField>(kSwitch, kSource, false));
        reader = Calc(kReader, std::vector<int>{kSwitch}, [](CalcItem&) { return WhileEntered(kSwitch); });
        Make(std::make_unique<CopyField>(kShown, kSwitch, true));
        outer = Calc(kOuter, std::vector<int>{kShown}, [](CalcItem&) { return WhileEntered(kShown); });
        CIDObject::zSetBCDValue(kSource, Amount(100));
    }

    CopyField* field = nullptr;
    CalcItem* reader = nullptr;
    CalcItem* outer = nullptr;
};

// Each step switches kSwitch, whose figure stays 100 throughout (kSource
// holds 100): the readers show 100 while it is entered and 0 while it
// calculates, at once.
TEST_F(ModeReaders, ASwitchReachesTheReadersOfTheModeWhileTheFigureStays)
{
    enum Call { Set, Change };
    struct Step {
        int line;
        Call call;
        IDC_IC_MODE mode;
        IDC_IC_MODE after;
        const char* read;  // by kReader and kOuter
    };
    const Step steps[] = {
        {__LINE__, Set, IDC_IC_INPUT, IDC_IC_INPUT, "100"},
        {__LINE__, Set, IDC_IC_CALC, IDC_IC_CALC, "0"},
        {__LINE__, Change, 0, IDC_IC_INPUT, "100"},  // the user's toggle
        {__LINE__, Change, 0, IDC_IC_CALC, "0"},
        {__LINE__, Change, IDC_IC_INPUT, IDC_IC_INPUT, "100"},
        {__LINE__, Set, IDC_IC_INPUT_FIXED, IDC_IC_INPUT_FIXED, "100"},  // entry to entry
        {__LINE__, Set, IDC_IC_CALC_FIXED, IDC_IC_CALC_FIXED, "0"},
    };
    ASSERT_EQ(Str(field->GetBCDValue()), "100");
    ASSERT_EQ(Str(reader->GetBCDValue()), "0");
    ASSERT_EQ(Str(outer->GetBCDValue()), "0");
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "line " << s.line);
        if (s.call == Set)
            field->SetICMode(s.mode);
        else
            ASSERT_EQ(field->ChangeICMode(s.mode), 1);
        ASSERT_EQ(field->GetICMode(), s.after);
        EXPECT_EQ(Str(field->GetBCDValue()), "100");
        EXPECT_EQ(Str(reader->GetBCDValue()), s.read);
        EXPECT_EQ(Str(outer->GetBCDValue()), s.read);
    }
}

// Without automatic calculation the switch marks the readers, and the next
// recalculation brings them up to date.
TEST_F(ModeReaders, WithoutAutomaticCalculationTheSwitchMarksTheReaders)
{
    CIDObject::zSetAutoCalc(0);
    field->SetICMode(IDC_IC_INPUT);
    EXPECT_EQ(Str(reader->GetBCDValue()), "0");
    CIDObject::zCalcAll();
    EXPECT_EQ(Str(reader->GetBCDValue()), "100");
    EXPECT_EQ(Str(outer->GetBCDValue()), "100");
}

}  // namespace
