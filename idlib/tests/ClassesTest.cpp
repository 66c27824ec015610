// The classes register under the ID they are given, with the value kind, the
// field kind and the base the callers rely on; row forms are row templates
// whose rows are made with the same constructor arguments.
#include "idlib/tests/IDLibTestKit.h"
#include "idlib/CmxIDCast.h"

#include <typeinfo>

using namespace idlibtest;

namespace {

struct ClassCase {
    const char* name;
    std::function<CIDObject*(int)> make;  // constructs with the given ID
    IDC_KIND kind;
    CmxIsValueType type;
    bool grow;
    std::function<bool(CIDObject*)> isBase;  // the base the callers name
};

void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.name; }

template <class B>
std::function<bool(CIDObject*)> Base()
{
    return [](CIDObject* obj) { return dynamic_cast<B*>(obj) != nullptr; };
}

// The eighteen classes of the factory's kind map, each made from an ID alone.
std::vector<ClassCase> KindMapClasses()
{
    return {
        {"CCmxIDInputNen", [](int id) { return new CCmxIDInputNen(id); }, IDC_KIND_INPUT, CMX_VALUE_BCD, false,
         Base<CIDInputNumber>()},
        {"CCmxIDInputTuki", [](int id) { return new CCmxIDInputTuki(id); }, IDC_KIND_INPUT, CMX_VALUE_BCD, false,
         Base<CIDInputNumber>()},
        {"CCmxIDInputHi", [](int id) { return new CCmxIDInputHi(id); }, IDC_KIND_INPUT, CMX_VALUE_BCD, false,
         Base<CIDInputNumber>()},
        {"CCmxIDGrowInputNen", [](int id) { return new CCmxIDGrowInputNen(id); }, IDC_KIND_INPUT, CMX_VALUE_BCD, true,
         Base<CCmxIDInputNen>()},
        {"CCmxIDGrowInputTuki", [](int id) { return new CCmxIDGrowInputTuki(id); }, IDC_KIND_INPUT, CMX_VALUE_BCD, true,
         Base<CCmxIDInputTuki>()},
        {"CCmxIDGrowInputHi", [](int id) { return new CCmxIDGrowInputHi(id); }, IDC_KIND_INPUT, CMX_VALUE_BCD, true,
         Base<CCmxIDInputHi>()},
        {"CCmxIDGrowInputNumber", [](int id) { return new CCmxIDGrowInputNumber(id); }, IDC_KIND_INPUT, CMX_VALUE_BCD,
         true, Base<CIDInputNumber>()},
        {"CCmxIDGrowInputString", [](int id) { return new CCmxIDGrowInputString(id); }, IDC_KIND_INPUT,
         CMX_VALUE_STRING, true, Base<CIDInputString>()},
        {"CCmxIDGrowInputDate", [](int id) { return new CCmxIDGrowInputDate(id); }, IDC_KIND_INPUT, CMX_VALUE_DATE,
         true, Base<CIDInputDate>()},
        {"CCmxIDGrowInputBOOL", [](int id) { return new CCmxIDGrowInputBOOL(id); }, IDC_KIND_INPUT, CMX_VALUE_BOOL,
         true, Base<CIDInputBOOL>()},
        {"CCmxIDDisableInputString", [](int id) { return new CCmxIDDisableInputString(id); }, IDC_KIND_INPUT,
         CMX_VALUE_STRING, false, Base<CIDInputString>()},
        {"CCmxIDGrowDisableInputString", [](int id) { return new CCmxIDGrowDisableInputString(id); }, IDC_KIND_INPUT,
         CMX_VALUE_STRING, true, Base<CCmxIDDisableInputString>()},
        {"CCmxIDDisableInputDate", [](int id) { return new CCmxIDDisableInputDate(id); }, IDC_KIND_INPUT,
         CMX_VALUE_DATE, false, Base<CIDInputDate>()},
        {"CCmxIDGrowDisableInputDate", [](int id) { return new CCmxIDGrowDisableInputDate(id); }, IDC_KIND_INPUT,
         CMX_VALUE_DATE, true, Base<CCmxIDDisableInputDate>()},
        {"CCmxIDDisableInputNumber", [](int id) { return new CCmxIDDisableInputNumber(id); }, IDC_KIND_INPUT,
         CMX_VALUE_BCD, false, Base<CIDInputNumber>()},
        {"CCmxIDGrowDisableInputNumber", [](int id) { return new CCmxIDGrowDisableInputNumber(id); }, IDC_KIND_INPUT,
         CMX_VALUE_BCD, true, Base<CCmxIDDisableInputNumber>()},
        {"CCmxIDDisableInputBOOL", [](int id) { return new CCmxIDDisableInputBOOL(id); }, IDC_KIND_INPUT,
         CMX_VALUE_BOOL, false, Base<CIDInputBOOL>()},
        {"CCmxIDGrowDisableInputBOOL", [](int id) { return new CCmxIDGrowDisableInputBOOL(id); }, IDC_KIND_INPUT,
         CMX_VALUE_BOOL, true, Base<CCmxIDDisableInputBOOL>()},
    };
}

// The ready-made items with argument lists the factory links pass (the
// sources and parts they name need not exist for the registration).
std::vector<ClassCase> FactoryClasses()
{
    CCmxIsValueString dots;
    dots = "  ・  ・";
    return {
        {"CCmxIDInputGengo(id, 0)", [](int id) { return new CCmxIDInputGengo(id, 0); }, IDC_KIND_INPUT, CMX_VALUE_BCD,
         false, Base<CIDInputNumber>()},
        {"CCmxIDInputGengo(id, 0, 5)", [](int id) { return new CCmxIDInputGengo(id, 0, CCmxIsValueBCD(5)); },
         IDC_KIND_INPUT, CMX_VALUE_BCD, false, Base<CIDInputNumber>()},
        {"CCmxIDGrowInputGengo(id, 1)", [](int id) { return new CCmxIDGrowInputGengo(id, 1); }, IDC_KIND_INPUT,
         CMX_VALUE_BCD, true, Base<CCmxIDInputGengo>()},
        {"CCmxIDGroupDate", [](int id) { return new CCmxIDGroupDate(id, id + 1, id + 2, id + 3, id + 4); },
         IDC_KIND_INPUT, CMX_VALUE_DATE, false, Base<CIDInputDate>()},
        {"CCmxIDGrowGroupDate", [](int id) { return new CCmxIDGrowGroupDate(id, id + 1, id + 2, id + 4, id + 6); },
         IDC_KIND_INPUT, CMX_VALUE_DATE, true, Base<CCmxIDGroupDate>()},
        {"CCmxIDDisableInputGroupDate",
         [](int id) { return new CCmxIDDisableInputGroupDate(id, id + 1, id + 2, id + 3, id + 4); }, IDC_KIND_INPUT,
         CMX_VALUE_DATE, false, Base<CCmxIDGroupDate>()},
        {"CCmxIDInputZeroNum(7 words)", [](int id) { return new CCmxIDInputZeroNum(id, 6, 2, 1, 0, 1, 0, 0); },
         IDC_KIND_INPUT, CMX_VALUE_BCD, false, Base<CIDInputNumber>()},
        {"CCmxIDGrowInputZeroNum(5 words)", [](int id) { return new CCmxIDGrowInputZeroNum(id, 11, 2, 1, 0, 1); },
         IDC_KIND_INPUT, CMX_VALUE_BCD, true, Base<CCmxIDInputZeroNum>()},
        {"CCmxIDAutoNumber", [](int id) { return new CCmxIDAutoNumber(id, 0); }, IDC_KIND_INPUT, CMX_VALUE_BCD, false,
         Base<CIDInputNumber>()},
        {"CCmxIDGrowAutoNumber", [](int id) { return new CCmxIDGrowAutoNumber(id, 1); }, IDC_KIND_INPUT, CMX_VALUE_BCD,
         true, Base<CCmxIDAutoNumber>()},
        {"CCmxIDAutoSum", [](int id) { return new CCmxIDAutoSum(id, 0, -1, id + 1); }, IDC_KIND_CALC, CMX_VALUE_BCD,
         false, Base<CIDCalcNumber>()},
        {"CCmxIDGrowPageSum", [](int id) { return new CCmxIDGrowPageSum(id, 16, 25, id + 1); }, IDC_KIND_CALC,
         CMX_VALUE_BCD, true, Base<CCmxIDPageSum>()},
        {"CCmxIDCalcFlag(amount)", [](int id) { return new CCmxIDCalcFlag(id, id + 1, CCmxIsValueBCD(2), 0); },
         IDC_KIND_CALC, CMX_VALUE_BCD, false, Base<CIDCalcNumber>()},
        {"CCmxIDCalcFlag(list)",
         [](int id) {
             return new CCmxIDCalcFlag(id, id + 1, 1, {2, 4});
         },
         IDC_KIND_CALC, CMX_VALUE_BCD, false, Base<CIDCalcNumber>()},
        {"CCmxIDGrowCalcFlag", [](int id) { return new CCmxIDGrowCalcFlag(id, id - 1, CCmxIsValueBCD(1), 0); },
         IDC_KIND_CALC, CMX_VALUE_BCD, true, Base<CCmxIDCalcFlag>()},
        {"CCmxIDDisable", [](int id) { return new CCmxIDDisable(id, id + 5, id + 1, 1); }, IDC_KIND_CALC,
         CMX_VALUE_STRING, false, Base<CIDCalcString>()},
        {"CCmxIDGrowDisable", [](int id) { return new CCmxIDGrowDisable(id, id + 5, id + 1, 1); }, IDC_KIND_CALC,
         CMX_VALUE_STRING, true, Base<CCmxIDDisable>()},
        {"CCmxIDICDisable", [](int id) { return new CCmxIDICDisable(id, id + 5, id + 1, 0); }, IDC_KIND_INPUTCALC,
         CMX_VALUE_STRING, false, Base<CIDInputCalcString>()},
        {"CCmxIDGrowICDisable", [](int id) { return new CCmxIDGrowICDisable(id, id + 5, id + 1, 1); },
         IDC_KIND_INPUTCALC, CMX_VALUE_STRING, true, Base<CCmxIDICDisable>()},
        {"CCmxIDMaskNumber", [](int id) { return new CCmxIDMaskNumber(id, id - 1, 2, 0); }, IDC_KIND_CALC,
         CMX_VALUE_BCD, false, Base<CIDCalcNumber>()},
        {"CCmxIDAliasMaskNumber", [](int id) { return new CCmxIDAliasMaskNumber(id, id - 1, 2, 0, 0); }, IDC_KIND_CALC,
         CMX_VALUE_BCD, false, Base<CIDCalcNumber>()},
        {"CCmxIDInputCalcAliasMaskNumber",
         [](int id) { return new CCmxIDInputCalcAliasMaskNumber(id, id - 2, 4, 0, 0); }, IDC_KIND_INPUTCALC,
         CMX_VALUE_BCD, false, Base<CIDInputCalcNumber>()},
        {"CCmxIDValueNumber", [](int id) { return new CCmxIDValueNumber(id, id - 1); }, IDC_KIND_INPUT, CMX_VALUE_BCD,
         false, Base<CIDInputNumber>()},
        {"CCmxIDGrowValueNumber", [](int id) { return new CCmxIDGrowValueNumber(id, id - 1); }, IDC_KIND_INPUT,
         CMX_VALUE_BCD, true, Base<CCmxIDValueNumber>()},
        {"CCmxIDAlias", [](int id) { return new CCmxIDAlias(id, id - 21, -1); }, IDC_KIND_CALC, CMX_VALUE_STRING, false,
         Base<CIDCalcString>()},
        {"CCmxIDGrowInputNumber(\"0\")", [](int id) { return new CCmxIDGrowInputNumber(id, "0"); }, IDC_KIND_INPUT,
         CMX_VALUE_BCD, true, Base<CIDInputNumber>()},
        {"CCmxIDGrowInputBOOL(FALSE)", [](int id) { return new CCmxIDGrowInputBOOL(id, FALSE); }, IDC_KIND_INPUT,
         CMX_VALUE_BOOL, true, Base<CIDInputBOOL>()},
        {"CCmxIDGrowInputString(dots)", [dots](int id) { return new CCmxIDGrowInputString(id, dots); }, IDC_KIND_INPUT,
         CMX_VALUE_STRING, true, Base<CIDInputString>()},
    };
}

class Classes : public Registry, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(Classes, RegisterUnderTheirIDWithTheirKindAndBase)
{
    const ClassCase& c = GetParam();
    const int id = 500;
    CIDObject* obj = c.make(id);
    objects.emplace_back(obj);
    EXPECT_TRUE(c.isBase(obj));
    EXPECT_EQ(obj->GetKind(), c.kind);
    EXPECT_EQ(obj->GetDataType(), c.type);
    EXPECT_EQ(CIDObject::zIsGrowType(id), c.grow ? 1 : 0);
    if (!c.grow) {
        EXPECT_EQ(CIDObject::zGetIDObject(id, 0), obj);
        return;
    }
    // A row template: no row of its own; the rows are objects of its class.
    EXPECT_EQ(CIDObject::zGetGrowIDObject(id), obj);
    EXPECT_EQ(CIDObject::zGetArraySize(id), 0);
    CIDObject* row = CIDObject::zAddIDObject(id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(typeid(*row), typeid(*obj));
    EXPECT_EQ(row->GetID(), id);
    EXPECT_EQ(CIDObject::zGetArraySize(id), 1);
}

// The casts the helpers make through CmxCastOf give what dynamic_cast gives,
// at the first cast of a class and at the later ones its class answers
// (among them a cast to a second base, CCmxIDDisableInputState, whose part
// does not begin the object).
TEST_P(Classes, CastsAnsweredByTheirClassAreThoseOfDynamicCast)
{
    const ClassCase& c = GetParam();
    CIDObject* obj = c.make(500);
    objects.emplace_back(obj);
    CIDObject* other = c.make(600);
    objects.emplace_back(other);
    for (CIDObject* o : {obj, other, obj}) {
        EXPECT_EQ(CmxCastOf<CIDInputCalc>(o), dynamic_cast<CIDInputCalc*>(o));
        EXPECT_EQ(CmxCastOf<CCmxIDICDisable>(o), dynamic_cast<CCmxIDICDisable*>(o));
        EXPECT_EQ(CmxCastOf<CCmxIDDisableInputState>(o), dynamic_cast<CCmxIDDisableInputState*>(o));
        EXPECT_EQ(CmxCastOf<CCmxIDGroupDate>(o), dynamic_cast<CCmxIDGroupDate*>(o));
    }
    EXPECT_EQ(CmxCastOf<CIDInputCalc>(nullptr), nullptr);
}

INSTANTIATE_TEST_SUITE_P(KindMap, Classes, ::testing::ValuesIn(KindMapClasses()),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Factory, Classes, ::testing::ValuesIn(FactoryClasses()), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p)
        if ((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z') || (*p >= '0' && *p <= '9'))
            name += *p;
    return name;
});

// With -1 nothing registers, so that an item class can register itself.
TEST_F(Registry, MinusOneRegistersNothing)
{
    Make<CCmxIDInputNen>(-1);
    Make<CCmxIDGrowInputNumber>(-1, CCmxIsValueBCD("0"));
    Make<CCmxIDInputZeroNum>(-1);
    Make<CCmxIDAutoSum>(-1);
    Make<CCmxIDCtrl>(-1);
    Make<CCmxIDStruct>(-1);
    CWordArray ids;
    CIDObject::zGetInstanceID(ids);
    EXPECT_EQ(ids.GetSize(), 0);
}

// New rows of a row input start from the constructor's initial value.
TEST_F(Registry, RowInputsStartFromTheirInitialValue)
{
    Make<CCmxIDGrowInputNumber>(10, CCmxIsValueBCD("1"));
    Make<CCmxIDGrowInputBOOL>(11, TRUE);
    CCmxIsValueString dots;
    dots = "  ・  ・";
    Make<CCmxIDGrowInputString>(12, dots);
    Make<CCmxIDGrowInputGengo>(13, 0, CCmxIsValueBCD(5));
    for (int id : {10, 11, 12, 13})
        CIDObject::zSetArraySize(id, 2);
    EXPECT_EQ(At(10, 1), "1");
    EXPECT_EQ(Str(CIDObject::zGetBOOLValue(11, 1)), "1");
    EXPECT_EQ(TextAt(12, 1), "\x20\x20\x81\x45\x20\x20\x81\x45");  // blanks and CP932 middle dots
    EXPECT_EQ(At(13, 1), "5");
    EXPECT_EQ(CIDObject::zIsInitialValue(10, 1), 1);
}

}  // namespace
