// The income-breakdown source calculation before its sources exist: no pair
// has a calculator but the one a test puts in place.
#include "DataModel/forms/core/SITE/RvSITE_SYOCalc.h"

namespace {

CRvSITE_SYOTestCalculator* g_TestCalculator = nullptr;

// The calculator of the pair, or null.
CRvSITE_SYOTestCalculator* CalculatorOf(RvSyotokuSyurui kind, RvSyotokuRendo link)
{
    CRvSITE_SYOTestCalculator* c = g_TestCalculator;
    return c && c->Kind() == kind && c->Link() == link ? c : nullptr;
}

CCmxIsValueString TextOf(const char* column, RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key)
{
    CRvSITE_SYOTestCalculator* c = CalculatorOf(kind, link);
    return c ? c->Text(column, key) : CCmxIsValueString();
}

CCmxIsValueBCD AmountOf(const char* column, RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key)
{
    CRvSITE_SYOTestCalculator* c = CalculatorOf(kind, link);
    return c ? c->Amount(column, key) : CCmxIsValueBCD();
}

}  // namespace

RvSyotokuRendo CRvSITE_SYOCalc::GetRendoValue(RvSyotokuSyurui kind, int itemId, int row)
{
    CRvSITE_SYOTestCalculator* c = g_TestCalculator;
    return c && c->Kind() == kind ? c->Rendo(itemId, row) : 0;
}

CCmxIsValueString CRvSITE_SYOCalc::GetSyotokuSyuruiViewString(RvSyotokuSyurui kind, RvSyotokuRendo link,
                                                              const CString& key)
{
    return TextOf("caption", kind, link, key);
}

CCmxIsValueString CRvSITE_SYOCalc::GetItem0001(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key)
{
    return TextOf("0001", kind, link, key);
}

CCmxIsValueString CRvSITE_SYOCalc::GetItem0002(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key)
{
    return TextOf("0002", kind, link, key);
}

CCmxIsValueString CRvSITE_SYOCalc::GetItem0003_1(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key)
{
    return TextOf("0003_1", kind, link, key);
}

CCmxIsValueString CRvSITE_SYOCalc::GetItem0003_2(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key)
{
    return TextOf("0003_2", kind, link, key);
}

CCmxIsValueString CRvSITE_SYOCalc::GetItem0003_3(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key)
{
    return TextOf("0003_3", kind, link, key);
}

CCmxIsValueBCD CRvSITE_SYOCalc::GetItem0004(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key)
{
    return AmountOf("0004", kind, link, key);
}

CCmxIsValueString CRvSITE_SYOCalc::GetItem0005(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key)
{
    return TextOf("0005", kind, link, key);
}

CCmxIsValueBCD CRvSITE_SYOCalc::GetItem0006(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key)
{
    return AmountOf("0006", kind, link, key);
}

CCmxIsValueBCD CRvSITE_SYOCalc::GetItem0007(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key)
{
    return AmountOf("0007", kind, link, key);
}

CCmxIsValueBCD CRvSITE_SYOCalc::GetItem0008(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key)
{
    return AmountOf("0008", kind, link, key);
}

CCmxIsValueFmDate CRvSITE_SYOCalc::GetItem0009(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key)
{
    CRvSITE_SYOTestCalculator* c = CalculatorOf(kind, link);
    return c ? c->Date("0009", key) : CCmxIsValueFmDate();
}

CCmxIsValueBCD CRvSITE_SYOCalc::GetItem0010(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key)
{
    return AmountOf("0010", kind, link, key);
}

CCmxIsValueBCD CRvSITE_SYOCalc::GetItem0011(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key)
{
    return AmountOf("0011", kind, link, key);
}

CCmxIsValueBCD CRvSITE_SYOCalc::GetItem0012(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key)
{
    return AmountOf("0012", kind, link, key);
}

CCmxIsValueBCD CRvSITE_SYOCalc::GetItem0013(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key)
{
    return AmountOf("0013", kind, link, key);
}

CCmxIsValueString CRvSITE_SYOCalc::GetItem0014(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key)
{
    return TextOf("0014", kind, link, key);
}

// --- the test calculator --------------------------------------------------------------------

CRvSITE_SYOTestCalculator::CRvSITE_SYOTestCalculator(RvSyotokuSyurui kind, RvSyotokuRendo link)
    : m_Kind(kind), m_Link(link), m_Before(g_TestCalculator)
{
    g_TestCalculator = this;
}

CRvSITE_SYOTestCalculator::~CRvSITE_SYOTestCalculator()
{
    if (g_TestCalculator == this)
        g_TestCalculator = m_Before;
}

RvSyotokuRendo CRvSITE_SYOTestCalculator::Rendo(int, int) { return m_Link; }

CCmxIsValueString CRvSITE_SYOTestCalculator::Text(const char*, const CString&) { return CCmxIsValueString(); }

CCmxIsValueBCD CRvSITE_SYOTestCalculator::Amount(const char*, const CString&) { return CCmxIsValueBCD(); }

CCmxIsValueFmDate CRvSITE_SYOTestCalculator::Date(const char*, const CString&) { return CCmxIsValueFmDate(); }
