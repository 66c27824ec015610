// The table of generic shapes (DataModel/factory/RvGenericShapes.h) proved
// against the classes it names.
//
// Each row has one case here: the class and a maker of the class as a
// maker-table line writes it (the item's ID, then constant arguments). When
// this file compiles, every row must have exactly one case, and the value
// type, input-or-calculated form and input form that the class's bases give
// must be the row's (static_assert over the cases). When the tests run, each
// case makes one object under a test ID and the object must give the row's
// constants: it registers under the ID, is a row template exactly when the
// row says rows (and its rows are objects of its class), is input or
// calculated and is an input exactly when the row says so, and gives its
// values in the row's type (a class of type source shows each value kind of
// the item it stands for). Every item class that the headers of the
// ID-object library declare must have a row.
#include <gtest/gtest.h>

#include "DataModel/factory/RvGenericShapes.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "fields/IDObject.h"
#include "idlib/Tosvik.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

using namespace kittest;

namespace {

// --- what a class's bases give --------------------------------------------------------------

template <class T, class V>
inline constexpr bool kOwnField = std::is_base_of_v<CIDTypedField<V>, T>;
template <class T, class V>
inline constexpr bool kOwnSwitchable = std::is_base_of_v<CIDInputCalcField<V>, T>;
// An input field of one of the four value types: what a user types is its value.
template <class T>
inline constexpr bool kOwnInput =
    std::is_base_of_v<CIDInputField<CCmxIsValueBCD>, T> || std::is_base_of_v<CIDInputField<CCmxIsValueString>, T> ||
    std::is_base_of_v<CIDInputField<CCmxIsValueFmDate>, T> || std::is_base_of_v<CIDInputField<CCmxIsValueBOOL>, T>;

// The value type of the class's own field, as the catalogue names it.
template <class T>
constexpr const char* OwnType()
{
    if constexpr (kOwnField<T, CCmxIsValueBCD> || kOwnSwitchable<T, CCmxIsValueBCD>)
        return "amount";
    else if constexpr (kOwnField<T, CCmxIsValueString> || kOwnSwitchable<T, CCmxIsValueString>)
        return "text";
    else if constexpr (kOwnField<T, CCmxIsValueFmDate> || kOwnSwitchable<T, CCmxIsValueFmDate>)
        return "date";
    else if constexpr (kOwnField<T, CCmxIsValueBOOL>)
        return "flag";
    else
        return "none";
}

// The catalogue's type of what an item of the class holds.
template <class T>
constexpr const char* HeldType()
{
    if constexpr (std::is_base_of_v<CCmxIDCtrl, T> || std::is_base_of_v<CCmxIDStruct, T>)
        return "none";  // a control keeps its own amount null; a row group holds no value
    else if constexpr (std::is_base_of_v<CCmxIDCalcFlag, T>)
        return "flag";  // its amounts 1 and 0 are the flag's TRUE and FALSE
    else if constexpr (std::is_base_of_v<CCmxIDDisable, T> || std::is_base_of_v<CCmxIDICDisable, T> ||
                       std::is_base_of_v<CCmxIDAlias, T>)
        return "source";  // the value of the item it stands for
    else
        return OwnType<T>();
}

struct RvShapeCase {
    const char* name;  // the class as the table names it
    const char* type;  // HeldType
    const char* own;   // OwnType
    bool inputCalc;    // its bases: CIDInputCalc
    bool input;        // its bases: an input field (kOwnInput)
    CIDObject* (*make)(int id);
};

#define RV_SHAPE_CASE_AS(Name, Class, ...)                                                                   \
    RvShapeCase                                                                                              \
    {                                                                                                        \
        Name, HeldType<Class>(), OwnType<Class>(), std::is_base_of_v<CIDInputCalc, Class>, kOwnInput<Class>, \
            [](int id) -> CIDObject* { return new Class(id __VA_OPT__(, ) __VA_ARGS__); }                    \
    }
// RV_SHAPE_CASE(Class, arguments after the ID...): the case of a class, made
// as RV_MAKE(id, Class, arguments...) makes it.
#define RV_SHAPE_CASE(Class, ...) RV_SHAPE_CASE_AS(#Class, Class __VA_OPT__(, ) __VA_ARGS__)

// The items that the made objects read or stand for, and their date parts.
constexpr int kMade = 61900, kShown = 61901, kControl = 61902, kEra = 61903, kYear = 61904, kMonth = 61905,
              kDay = 61906;

// A row group as the groups of the kit are: the base leaves the row form to
// the class over it (every group of a family repeats), so its case is a
// class over it that is a row type. It registers itself, as item classes do,
// once it is of its own class.
class CShapeRowGroup : public CCmxIDStruct {
public:
    explicit CShapeRowGroup(int id) : CCmxIDStruct(-1) { IDEntry(id, nullptr); }

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override { return new CShapeRowGroup(GetID()); }
};

// clang-format off
constexpr RvShapeCase kCases[] = {
    // The typed field objects.
    RV_SHAPE_CASE(CIDCalcNumber),
    RV_SHAPE_CASE(CIDCalcString),
    RV_SHAPE_CASE(CIDCalcBOOL),
    RV_SHAPE_CASE(CIDCalcDate),
    RV_SHAPE_CASE(CIDInputNumber, CCmxIsValueBCD("0")),
    RV_SHAPE_CASE(CIDInputString),
    RV_SHAPE_CASE(CIDInputBOOL, CCmxIsValueBOOL(0)),
    RV_SHAPE_CASE(CIDInputDate),
    RV_SHAPE_CASE(CIDInputCalcNumber, IDC_IC_CALC),
    RV_SHAPE_CASE(CIDInputCalcString, IDC_IC_CALC),
    RV_SHAPE_CASE(CIDInputCalcDate, IDC_IC_CALC),
    // Bases of item classes.
    RV_SHAPE_CASE(CCmxIDCtrl),
    RV_SHAPE_CASE_AS("CCmxIDStruct", CShapeRowGroup),
    RV_SHAPE_CASE(CCmxIDAutoSum, 0, -1, kShown),
    RV_SHAPE_CASE(CCmxIDCalcPlusNumber),
    RV_SHAPE_CASE(CCmxIDCalcZeroClearNumber),
    RV_SHAPE_CASE(CCmxIDCalcRoundNumber),
    RV_SHAPE_CASE(CCmxIDCalcZeroNum),
    RV_SHAPE_CASE(CCmxIDCalcFormatString),
    RV_SHAPE_CASE(CCmxIDFormDate),
    RV_SHAPE_CASE(CCmxIDCalcGroupDate),
    RV_SHAPE_CASE(CCmxIDInputCalcGroupDate, IDC_IC_CALC),
    // Generic items made with constant arguments.
    RV_SHAPE_CASE(CCmxIDInputNen),
    RV_SHAPE_CASE(CCmxIDInputTuki),
    RV_SHAPE_CASE(CCmxIDInputHi),
    RV_SHAPE_CASE(CCmxIDGrowInputNen),
    RV_SHAPE_CASE(CCmxIDGrowInputTuki),
    RV_SHAPE_CASE(CCmxIDGrowInputHi),
    RV_SHAPE_CASE(CCmxIDGrowInputNumber, CCmxIsValueBCD("0")),
    RV_SHAPE_CASE(CCmxIDGrowInputString),
    RV_SHAPE_CASE(CCmxIDGrowInputDate),
    RV_SHAPE_CASE(CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0)),
    RV_SHAPE_CASE(CCmxIDInputGengo, 0),
    RV_SHAPE_CASE(CCmxIDGrowInputGengo, 0),
    RV_SHAPE_CASE(CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0),
    RV_SHAPE_CASE(CCmxIDGrowInputZeroNum, 11, 2, 1, 0, 1),
    RV_SHAPE_CASE(CCmxIDAutoNumber, 0),
    RV_SHAPE_CASE(CCmxIDGrowAutoNumber, 1),
    RV_SHAPE_CASE(CCmxIDValueNumber, kShown),
    RV_SHAPE_CASE(CCmxIDGrowValueNumber, kShown),
    RV_SHAPE_CASE(CCmxIDGroupDate, kEra, kYear, kMonth, kDay),
    RV_SHAPE_CASE(CCmxIDGrowGroupDate, kEra, kYear, kMonth, kDay),
    RV_SHAPE_CASE(CCmxIDCalcFlag, kShown, CCmxIsValueBCD(1), 0),
    RV_SHAPE_CASE(CCmxIDGrowCalcFlag, kShown, CCmxIsValueBCD(1), 0),
    RV_SHAPE_CASE(CCmxIDDisable, kControl, kShown, 1),
    RV_SHAPE_CASE(CCmxIDGrowDisable, kControl, kShown, 1),
    RV_SHAPE_CASE(CCmxIDICDisable, kControl, kShown, 1),
    RV_SHAPE_CASE(CCmxIDGrowICDisable, kControl, kShown, 1),
    RV_SHAPE_CASE(CCmxIDAlias, kShown, -1),
    RV_SHAPE_CASE(CCmxIDMaskNumber, kShown, 2, 0),
    RV_SHAPE_CASE(CCmxIDAliasMaskNumber, kShown, 3, 0, 0),
    RV_SHAPE_CASE(CCmxIDInputCalcAliasMaskNumber, kShown, 4, 0, 0),
    RV_SHAPE_CASE(CCmxIDPageSum, 16, 25, kShown),
    RV_SHAPE_CASE(CCmxIDGrowPageSum, 16, 25, kShown),
    RV_SHAPE_CASE(CCmxIDDisableInputGroupDate, kEra, kYear, kMonth, kDay),
    // Inputs that can be disabled.
    RV_SHAPE_CASE(CCmxIDDisableInputString),
    RV_SHAPE_CASE(CCmxIDGrowDisableInputString),
    RV_SHAPE_CASE(CCmxIDDisableInputDate),
    RV_SHAPE_CASE(CCmxIDGrowDisableInputDate),
    RV_SHAPE_CASE(CCmxIDDisableInputNumber),
    RV_SHAPE_CASE(CCmxIDGrowDisableInputNumber),
    RV_SHAPE_CASE(CCmxIDDisableInputBOOL),
    RV_SHAPE_CASE(CCmxIDGrowDisableInputBOOL),
};
// clang-format on

// --- the checks when the file compiles --------------------------------------------------------

constexpr bool Same(const char* a, const char* b) { return std::string_view(a) == std::string_view(b); }

// The faults of a row; the checks return one of these, or null.
constexpr const char* kNoCase = "no case names the row's class: add one that makes it as its maker-table line does";
constexpr const char* kTwoCases = "two cases name the row's class";
constexpr const char* kOtherType = "the class's bases give another value type than the row";
constexpr const char* kOtherInputCalc =
    "the class's bases are input or calculated where the row says not, or not where the row says so";
constexpr const char* kOtherInput =
    "the class's bases are an input field where the row says not, or not where the row says so";

constexpr const char* Misfit(const RvGenericShape& row, std::span<const RvShapeCase> cases)
{
    const RvShapeCase* found = nullptr;
    for (const RvShapeCase& c : cases) {
        if (!Same(c.name, row.name))
            continue;
        if (found)
            return kTwoCases;
        found = &c;
    }
    if (!found)
        return kNoCase;
    if (!Same(found->type, row.type))
        return kOtherType;
    if (found->inputCalc != row.inputCalc)
        return kOtherInputCalc;
    if (found->input != row.input)
        return kOtherInput;
    return nullptr;
}

// The index of the first row that does not fit its class, or -1.
constexpr int FirstMisfit(std::span<const RvGenericShape> rows, std::span<const RvShapeCase> cases)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (Misfit(rows[i], cases))
            return static_cast<int>(i);
    return -1;
}

// The index of the first case whose class has no row, or -1: a generic class
// of the library that the table lacks.
constexpr int FirstCaseWithoutRow(std::span<const RvGenericShape> rows, std::span<const RvShapeCase> cases)
{
    for (std::size_t i = 0; i < cases.size(); ++i) {
        bool named = false;
        for (const RvGenericShape& r : rows)
            named = named || Same(r.name, cases[i].name);
        if (!named)
            return static_cast<int>(i);
    }
    return -1;
}

// A row that does not fit, or a case without a row, fails the build here;
// the compiler names the template with the index (from 0) of the row of
// kRvGenericShapes, or of the case of kCases, at fault.
template <int Row>
struct RvRowThatDoesNotFitItsClass {
    static_assert(Row == -1, "a row of DataModel/factory/RvGenericShapes.h does not fit its class");
};
template <int Case>
struct RvCaseWithoutARow {
    static_assert(Case == -1, "a class of the cases has no row in DataModel/factory/RvGenericShapes.h");
};
template struct RvRowThatDoesNotFitItsClass<FirstMisfit(kRvGenericShapes, kCases)>;
template struct RvCaseWithoutARow<FirstCaseWithoutRow(kRvGenericShapes, kCases)>;

// Rows with a wrong constant, each refused for its fault.
struct RvWrongRow {
    int line;
    RvGenericShape row;
    const char* fault;
};
constexpr RvWrongRow kWrongRows[] = {
    {__LINE__, {"CIDCalcNumber", "text", false, false}, kOtherType},
    {__LINE__, {"CIDInputCalcDate", "amount", false, true}, kOtherType},
    {__LINE__, {"CCmxIDCalcFlag", "amount", false, false}, kOtherType},  // its amounts are a flag's
    {__LINE__, {"CCmxIDCtrl", "amount", false, false}, kOtherType},      // a control holds no value
    {__LINE__, {"CCmxIDAlias", "text", false, false}, kOtherType},       // it shows its source's kind
    {__LINE__, {"CCmxIDMaskNumber", "source", false, false}, kOtherType},
    {__LINE__, {"CIDInputCalcNumber", "amount", false, false}, kOtherInputCalc},
    {__LINE__, {"CCmxIDICDisable", "source", false, false}, kOtherInputCalc},
    {__LINE__, {"CCmxIDDisable", "source", false, true}, kOtherInputCalc},
    {__LINE__, {"CCmxIDNoSuchClass", "amount", false, false}, kNoCase},
    // What a user types: the build refuses an input without a stored home by this form.
    {__LINE__, {"CIDInputNumber", "amount", false, false, false}, kOtherInput},
    {__LINE__, {"CCmxIDGrowDisableInputBOOL", "flag", true, false, false}, kOtherInput},
    {__LINE__, {"CCmxIDGroupDate", "date", false, false, false}, kOtherInput},  // a date of parts, typed whole too
    {__LINE__, {"CIDCalcNumber", "amount", false, false, true}, kOtherInput},
    {__LINE__, {"CIDInputCalcString", "text", false, true, true}, kOtherInput},  // its own kind
    {__LINE__, {"CCmxIDCtrl", "none", false, false, true}, kOtherInput},
};
constexpr bool EveryWrongRowIsRefused()
{
    for (const RvWrongRow& w : kWrongRows)
        if (!Same(Misfit(w.row, kCases) ? Misfit(w.row, kCases) : "", w.fault))
            return false;
    return true;
}
static_assert(EveryWrongRowIsRefused(), "the compile-time check lets a wrong row of the faulty fixture pass");
// A class with two cases; a class with a case and no row.
constexpr RvShapeCase kTwiceCases[] = {RV_SHAPE_CASE(CIDCalcNumber), RV_SHAPE_CASE(CIDCalcNumber)};
static_assert(Same(Misfit({"CIDCalcNumber", "amount", false, false}, kTwiceCases), kTwoCases));
constexpr RvGenericShape kOneRow[] = {{"CIDCalcNumber", "amount", false, false}};
constexpr RvShapeCase kTwoClasses[] = {RV_SHAPE_CASE(CIDCalcNumber), RV_SHAPE_CASE(CIDCalcString)};
static_assert(FirstMisfit(kOneRow, kTwoClasses) == -1 && FirstCaseWithoutRow(kOneRow, kTwoClasses) == 1);

// --- the checks when the test runs ------------------------------------------------------------

CmxIsValueType KindOf(const char* type)
{
    const std::string_view t(type);
    return t == "amount" ? CMX_VALUE_BCD
           : t == "text" ? CMX_VALUE_STRING
           : t == "date" ? CMX_VALUE_DATE
           : t == "flag" ? CMX_VALUE_BOOL
                         : CMX_VALUE_NONE;
}

// 1 when the object gives its value in the kind (the slot serves it).
bool Serves(CIDObject& obj, CmxIsValueType kind)
{
    int ok = 0;
    switch (kind) {
    case CMX_VALUE_BCD: obj.GetBCDValue(&ok); break;
    case CMX_VALUE_STRING: obj.GetStringValue(&ok); break;
    case CMX_VALUE_DATE: obj.GetDateValue(&ok); break;
    case CMX_VALUE_BOOL: obj.GetBOOLValue(&ok); break;
    default: break;
    }
    return ok == 1;
}

// The item a made object reads or shows, of a kind, with a value.
CCmxIsValueString TextOf(const char* text)
{
    CCmxIsValueString v;
    v = text;
    return v;
}
CCmxIsValueFmDate DateOf(long yyyymmdd)
{
    CCmxIsValueFmDate v;
    v.SetSeireki(yyyymmdd);
    return v;
}
const struct RvShownItem {
    const char* type;
    int kind;  // of the kind map
    void (*set)(int id);
} kShownItems[] = {
    {"amount", 4, [](int id) { CIDObject::zSetBCDValue(id, CCmxIsValueBCD("1")); }},
    {"text", 6, [](int id) { CIDObject::zSetStringValue(id, TextOf("名前")); }},
    {"date", 9, [](int id) { CIDObject::zSetDateValue(id, DateOf(20240401)); }},
    {"flag", 10, [](int id) { CIDObject::zSetBOOLValue(id, CCmxIsValueBOOL(1)); }},
};

class GenericShapes : public CRvKitTest {
protected:
    // Makes the case's object over a shown item of the type, with the
    // control item FALSE; its object, or null with why.
    CIDObject* MakeOver(const RvShapeCase& c, const RvShownItem& shown, std::string& why)
    {
        Fresh();
        Input(kShown, shown.kind);
        Input(kControl, 10);
        shown.set(kShown);
        CIDObject::zSetBOOLValue(kControl, CCmxIsValueBOOL(0));
        CIDObject* obj = Keep(c.make(kMade));
        CIDObject* registered =
            CIDObject::zIsGrowType(kMade) ? CIDObject::zGetGrowIDObject(kMade) : CIDObject::zGetIDObject(kMade, 0);
        if (registered != obj) {
            why = "the object does not register under the ID it is made with";
            return nullptr;
        }
        return obj;
    }

    // The object at row 0: the object itself, or for a row template its first
    // row, which must be an object of its class.
    static CIDObject* RowZero(CIDObject* obj, bool rows, std::string& why)
    {
        if (!rows)
            return obj;
        CIDObject* row = CIDObject::zAddIDObject(kMade);
        if (!row || row == obj || typeid(*row) != typeid(*obj)) {
            why = "a new row is no object of the class";
            return nullptr;
        }
        return row;
    }

    // The faults of the object the case makes, against the row; "" when none.
    std::string MadeMisfit(const RvGenericShape& row, const RvShapeCase& c)
    {
        std::string why, inputFault;
        const bool source = Same(row.type, "source");
        for (const RvShownItem& shown : kShownItems) {
            CIDObject* obj = MakeOver(c, shown, why);
            if (!obj)
                return why;
            if ((CIDObject::zIsGrowType(kMade) == 1) != row.rows)
                return row.rows ? "the object is no row template" : "the object is a row template";
            if ((dynamic_cast<CIDInputCalc*>(obj) != nullptr) != row.inputCalc ||
                (obj->GetKind() == IDC_KIND_INPUTCALC) != row.inputCalc)
                return row.inputCalc ? "the object is not input or calculated" : "the object is input or calculated";
            // Whether it is an input is checked last, so that the other
            // faults of a row are named as they are without it.
            if ((obj->GetKind() == IDC_KIND_INPUT) != row.input)
                inputFault = row.input ? "the object is no input" : "the object is an input";
            CIDObject* probe = RowZero(obj, row.rows, why);
            if (!probe)
                return why;
            CIDObject::zCalcAll();
            if (source) {
                // It shows the item it stands for in that item's kind, each kind in turn.
                if (probe->GetDataType() != KindOf(shown.type) || ValueText(kMade, 0) != ValueText(kShown, 0))
                    return std::string("the object does not show its source's ") + shown.type + " (it gives " +
                           ValueText(kMade, 0) + ")";
                continue;
            }
            if (Same(row.type, "none")) {
                if (!probe->IsEmpty())
                    return "the object holds a value";
            } else {
                if (!Serves(*probe, KindOf(row.type)))
                    return std::string("the object does not give its value as ") + row.type;
                if (probe->GetDataType() != KindOf(c.own))
                    return std::string("the object's field is not of the value type its bases give (") + c.own + ")";
            }
            return inputFault;  // the item it reads matters only to a class of type source
        }
        return inputFault;
    }

    static const RvShapeCase& CaseOf(const char* name)
    {
        for (const RvShapeCase& c : kCases)
            if (Same(c.name, name))
                return c;
        ADD_FAILURE() << "no case " << name;
        return kCases[0];
    }
};

TEST_F(GenericShapes, EveryRowFitsItsClass)
{
    // What the static_asserts prove, row by row with the fault named.
    for (const RvGenericShape& row : kRvGenericShapes) {
        const char* fault = Misfit(row, kCases);
        EXPECT_EQ(fault, nullptr) << row.name << ": " << fault;
    }
    const int orphan = FirstCaseWithoutRow(kRvGenericShapes, kCases);
    EXPECT_EQ(orphan, -1) << kCases[orphan < 0 ? 0 : orphan].name << " has no row";
}

// The item classes of the ID-object library as its headers declare them: a
// class CCmxID... with bases that is no template, or a name given to an
// instance of a template (using CCmxID... = ...). The helpers without bases
// (the date parts, the display settings, a search key) are no item classes.
std::set<std::string> LibraryItemClasses()
{
    static const std::regex kClass(R"(^class (CCmxID\w+) : public )");
    static const std::regex kName(R"(^using (CCmxID\w+) = )");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(VANTA_IDLIB_DIR)) {
        if (entry.path().extension() != ".h")
            continue;
        std::ifstream in(entry.path());
        std::string line, previous;
        std::smatch m;
        for (; std::getline(in, line); previous = line)
            if ((std::regex_search(line, m, kClass) && previous.rfind("template", 0) != 0) ||
                std::regex_search(line, m, kName))
                names.insert(m[1]);
    }
    return names;
}

TEST_F(GenericShapes, EveryItemClassOfTheLibraryHasARow)
{
    const std::set<std::string> classes = LibraryItemClasses();
    // The scan finds the classes where they are declared.
    ASSERT_TRUE(classes.count("CCmxIDCtrl") && classes.count("CCmxIDGrowDisableInputBOOL") &&
                classes.count("CCmxIDDisableInputGroupDate"))
        << "no headers of the library in " << VANTA_IDLIB_DIR;
    EXPECT_FALSE(classes.count("CCmxIDDateParts") || classes.count("CCmxIDGrowInputField"));
    for (const std::string& name : classes) {
        bool row = false;
        for (const RvGenericShape& r : kRvGenericShapes)
            row = row || name == r.name;
        EXPECT_TRUE(row) << name << " has no row in DataModel/factory/RvGenericShapes.h: add its row and its case here";
    }
}

TEST_F(GenericShapes, EveryRowMakesAnObjectWithTheRowsConstants)
{
    for (const RvGenericShape& row : kRvGenericShapes)
        EXPECT_EQ(MadeMisfit(row, CaseOf(row.name)), "") << row.name;
}

// The faulty fixture: rows with a wrong constant, refused when the file
// compiles (above) and, for a row form, when the object is made.
TEST_F(GenericShapes, AWrongConstantIsRefused)
{
    for (const RvWrongRow& w : kWrongRows)
        EXPECT_STREQ(Misfit(w.row, kCases), w.fault) << "line " << w.line << ": " << w.row.name;

    // The row form is the object's own answer, so it is proved by making one.
    const struct {
        int line;
        RvGenericShape row;
        const char* fault;
    } made[] = {
        {__LINE__, {"CCmxIDGrowInputNumber", "amount", false, false}, "the object is a row template"},
        {__LINE__, {"CCmxIDPageSum", "amount", true, false}, "the object is no row template"},
        {__LINE__, {"CCmxIDGrowICDisable", "source", false, true}, "the object is a row template"},
        {__LINE__, {"CCmxIDDisableInputGroupDate", "date", true, false}, "the object is no row template"},
        {__LINE__,
         {"CCmxIDValueNumber", "source", false, false},
         "the object does not show its source's amount (it gives <null>)"},
        {__LINE__, {"CIDInputNumber", "none", false, false}, "the object holds a value"},
        {__LINE__, {"CIDCalcDate", "flag", false, false}, "the object does not give its value as flag"},
        {__LINE__, {"CCmxIDDisableInputNumber", "amount", false, false, false}, "the object is an input"},
        {__LINE__, {"CCmxIDAlias", "source", false, false, true}, "the object is no input"},
    };
    for (const auto& m : made)
        EXPECT_EQ(MadeMisfit(m.row, CaseOf(m.row.name)), m.fault) << "line " << m.line << ": " << m.row.name;
}

}  // namespace
