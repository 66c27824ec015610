// Tosvik: the ready-made calculated items and group dates.
#include "idlib/CmxIDItems.h"

#include "fields/IDModeScope.h"

#include <cstdlib>

using namespace tosvik_detail;

namespace {

// The value of item id read from obj by the row rule.
CIDObject* PeerObject(const CIDObject& obj, int id) { return ObjectAt(id, obj.PeerRow(id)); }

// Adds ids missing from obj's read list (obj must be registered).
template <class Adder>
void AddReads(const std::vector<int>& ids, const CWordArray* current, Adder replace)
{
    std::vector<int> reads = ListOf(current);
    bool missing = false;
    for (int id : ids) {
        if (id >= 0 && !Contains(reads, id)) {
            reads.push_back(id);
            missing = true;
        }
    }
    if (missing)
        replace(Terminated(reads));
}

CCmxIsValueBCD Masked(const CIDObject& obj, int source, int digits, int roundType)
{
    CIDObject* src = PeerObject(obj, source);
    if (!src)
        return CCmxIsValueBCD();
    return CmxRoundBCD(src->GetBCDValue(), digits, static_cast<CmxRoundType>(roundType));
}

}  // namespace

// --- sums over rows ----------------------------------------------------------------------------

CCmxIDAutoSum::CCmxIDAutoSum(int id) : CIDCalcNumber(-1) { IDEntry(id, nullptr); }

CCmxIDAutoSum::CCmxIDAutoSum(int id, int first, int end, int source)
    : CIDCalcNumber(-1), m_First(first), m_End(end), m_SourceID(source)
{
    const int reads[] = {source, -1};
    IDEntry(id, reads);
}

int CCmxIDAutoSum::GetSourceID() const
{
    if (m_SourceID != -1)
        return m_SourceID;
    const CWordArray* reads = GetRelation();
    return reads && reads->GetSize() > 0 ? static_cast<int>((*reads)[0]) : -1;
}

int CCmxIDAutoSum::Calc()
{
    m_Value = SumRows(GetSourceID(), m_First, m_End);
    return 1;
}

CCmxIDPageSum::CCmxIDPageSum(int id, int firstRows, int rowsPerPage, int source)
    : CIDCalcNumber(-1), m_FirstRows(firstRows), m_RowsPerPage(rowsPerPage), m_SourceID(source)
{
    const int reads[] = {source, -1};
    IDEntry(id, reads);
}

int CCmxIDPageSum::Calc()
{
    if (m_RowsPerPage <= 0 || GetIdx() < 0) {
        m_Value.Clear();
        return 1;
    }
    const int first = m_FirstRows + GetIdx() * m_RowsPerPage;
    m_Value = SumRows(m_SourceID, first, first + m_RowsPerPage);
    return 1;
}

CCmxIDGrowPageSum::CCmxIDGrowPageSum(int id, int firstRows, int rowsPerPage, int source)
    : CCmxIDPageSum(-1, firstRows, rowsPerPage, source)
{
    const int reads[] = {source, -1};
    IDEntry(id, reads);
}

CIDObject* CCmxIDGrowPageSum::CreateIDObject()
{
    return new CCmxIDGrowPageSum(GetID(), m_FirstRows, m_RowsPerPage, m_SourceID);
}

// --- flags over a source --------------------------------------------------------------------------

CCmxIDCalcFlag::CCmxIDCalcFlag(int id) : CIDCalcNumber(-1) { IDEntry(id, nullptr); }

CCmxIDCalcFlag::CCmxIDCalcFlag(int id, int source, CCmxIsValueBCD value, int mode)
    : CIDCalcNumber(-1), m_SourceID(source), m_Mode(mode), m_Values{value}
{
    const int reads[] = {source, -1};
    IDEntry(id, reads);
}

CCmxIDCalcFlag::CCmxIDCalcFlag(int id, int source, int mode, std::initializer_list<int> values)
    : CIDCalcNumber(-1), m_SourceID(source), m_Mode(mode)
{
    for (int v : values)
        m_Values.emplace_back(v);
    const int reads[] = {source, -1};
    IDEntry(id, reads);
}

void CCmxIDCalcFlag::AddSourceToReads()
{
    AddReads({m_SourceID}, GetRelation(), [this](const std::vector<int>& list) { CalcRelationEntry(list.data()); });
}

void CCmxIDCalcFlag::Init(int source, CCmxIsValueBCD value)
{
    m_SourceID = source;
    m_Values.assign(1, value);
    AddSourceToReads();
}

void CCmxIDCalcFlag::Init(int source, std::initializer_list<int> values)
{
    m_SourceID = source;
    m_Values.clear();
    for (int v : values)
        m_Values.emplace_back(v);
    AddSourceToReads();
}

int CCmxIDCalcFlag::Calc()
{
    CIDObject* src = PeerObject(*this, m_SourceID);
    const CCmxIsValueBCD held = src ? src->GetBCDValue() : CCmxIsValueBCD();
    if (held.IsNull()) {
        m_Value.Clear();
        return 1;
    }
    int match = 0;
    for (const CCmxIsValueBCD& v : m_Values)
        if (!v.IsNull() && held == v)
            match = 1;
    m_Value = match;
    return 1;
}

CCmxIDGrowCalcFlag::CCmxIDGrowCalcFlag(int id, int source, CCmxIsValueBCD value, int mode)
    : CCmxIDGrowCalcFlag(id, source, mode, std::vector<CCmxIsValueBCD>{value})
{
}

CCmxIDGrowCalcFlag::CCmxIDGrowCalcFlag(int id, int source, int mode, std::initializer_list<int> values)
    : CCmxIDGrowCalcFlag(id, source, mode, std::vector<CCmxIsValueBCD>(values.begin(), values.end()))
{
}

CCmxIDGrowCalcFlag::CCmxIDGrowCalcFlag(int id, int source, int mode, const std::vector<CCmxIsValueBCD>& values)
    : CCmxIDCalcFlag(-1)
{
    m_SourceID = source;
    m_Mode = mode;
    m_Values = values;
    const int reads[] = {source, -1};
    IDEntry(id, reads);
}

CIDObject* CCmxIDGrowCalcFlag::CreateIDObject()
{
    return new CCmxIDGrowCalcFlag(GetID(), m_SourceID, m_Mode, m_Values);
}

// --- masked numbers -------------------------------------------------------------------------------------

CCmxIDMaskNumber::CCmxIDMaskNumber(int id) : CIDCalcNumber(-1) { IDEntry(id, nullptr); }

CCmxIDMaskNumber::CCmxIDMaskNumber(int id, int source, int digits, int roundType)
    : CIDCalcNumber(-1), m_SourceID(source), m_Digits(digits), m_RoundType(roundType)
{
    const int reads[] = {source, -1};
    IDEntry(id, reads);
}

void CCmxIDMaskNumber::Init(int source, int digits, int roundType)
{
    m_SourceID = source;
    m_Digits = digits;
    m_RoundType = roundType;
    AddReads({source}, GetRelation(), [this](const std::vector<int>& list) { CalcRelationEntry(list.data()); });
}

int CCmxIDMaskNumber::Calc()
{
    m_Value = Masked(*this, m_SourceID, m_Digits, m_RoundType);
    return 1;
}

CCmxIDAliasMaskNumber::CCmxIDAliasMaskNumber(int id, int source, int digits, int roundType, int option)
    : CIDCalcNumber(-1), m_SourceID(source), m_Digits(digits), m_RoundType(roundType), m_Option(option)
{
    const int reads[] = {source, -1};
    IDEntry(id, reads);
}

int CCmxIDAliasMaskNumber::Calc()
{
    m_Value = Masked(*this, m_SourceID, m_Digits, m_RoundType);
    return 1;
}

CCmxIDInputCalcAliasMaskNumber::CCmxIDInputCalcAliasMaskNumber(int id, int source, int digits, int roundType,
                                                               int option)
    : CIDInputCalcNumber(-1, IDC_IC_CALC),
      m_SourceID(source),
      m_Digits(digits),
      m_RoundType(roundType),
      m_Option(option)
{
    const int reads[] = {source, -1};
    IDEntry(id, reads);
}

int CCmxIDInputCalcAliasMaskNumber::Calc()
{
    m_Value = Masked(*this, m_SourceID, m_Digits, m_RoundType);
    return 1;
}

// --- disable items --------------------------------------------------------------------------------------------

namespace {

// 1 while the control item holds TRUE; a null control never disables.
int ControlDisables(const CIDObject& obj, int control)
{
    CIDObject* ctl = PeerObject(obj, control);
    if (!ctl)
        return 0;
    const CCmxIsValueBOOL flag = ctl->GetBOOLValue();
    return !flag.IsNull() && static_cast<int>(flag) == 1 ? 1 : 0;
}

// Stores a value into the target through its own setter; the recalculation
// waits for the disable item's own change handling.
template <class Store>
int StoreIntoTarget(CIDObject* target, Store store)
{
    if (!target)
        return 0;
    CIDModeScope hold(CIDModeScope::AutoCalc, 0);
    return store(target);
}

}  // namespace

CCmxIDDisable::CCmxIDDisable(int id, int control, int target, int flag)
    : CIDCalcString(-1), m_ControlID(control), m_TargetID(target), m_Flag(flag)
{
    const int reads[] = {control, target, -1};
    IDEntry(id, reads);
}

int CCmxIDDisable::IsDisable() { return ControlDisables(*this, m_ControlID); }

CmxIsValueType CCmxIDDisable::GetDataType()
{
    CIDObject* target = PeerObject(*this, m_TargetID);
    return target ? target->GetDataType() : CMX_VALUE_STRING;
}

int CCmxIDDisable::Calc()
{
    m_Copy.Take(PeerObject(*this, m_TargetID));
    m_Value = m_Copy.text;
    return 1;
}

int CCmxIDDisable::GetBCD(CCmxIsValueBCD& value)
{
    value = m_Copy.bcd;
    return 1;
}
int CCmxIDDisable::GetBOOL(CCmxIsValueBOOL& value)
{
    value = m_Copy.flag;
    return 1;
}
int CCmxIDDisable::GetDate(CCmxIsValueFmDate& value)
{
    value = m_Copy.date;
    return 1;
}
int CCmxIDDisable::SetBCD(CCmxIsValueBCD value)
{
    return IsDisable()
               ? 0
               : StoreIntoTarget(PeerObject(*this, m_TargetID), [&](CIDObject* t) { return t->SetBCDValue(value); });
}
int CCmxIDDisable::SetString(CCmxIsValueString value)
{
    return IsDisable()
               ? 0
               : StoreIntoTarget(PeerObject(*this, m_TargetID), [&](CIDObject* t) { return t->SetStringValue(value); });
}
int CCmxIDDisable::SetBOOL(CCmxIsValueBOOL value)
{
    return IsDisable()
               ? 0
               : StoreIntoTarget(PeerObject(*this, m_TargetID), [&](CIDObject* t) { return t->SetBOOLValue(value); });
}
int CCmxIDDisable::SetDate(CCmxIsValueFmDate value)
{
    return IsDisable()
               ? 0
               : StoreIntoTarget(PeerObject(*this, m_TargetID), [&](CIDObject* t) { return t->SetDateValue(value); });
}

int CCmxIDDisable::IsInitial()
{
    CIDObject* target = PeerObject(*this, m_TargetID);
    return target ? target->IsInitialValue() : 0;
}

CCmxIDGrowDisable::CCmxIDGrowDisable(int id, int control, int target, int flag)
    : CCmxIDDisable(-1, control, target, flag)
{
    const int reads[] = {control, target, -1};
    IDEntry(id, reads);
}

CIDObject* CCmxIDGrowDisable::CreateIDObject()
{
    return new CCmxIDGrowDisable(GetID(), m_ControlID, m_TargetID, m_Flag);
}

CCmxIDICDisable::CCmxIDICDisable(int id, int control, int target, int flag)
    : CIDInputCalcString(-1, IDC_IC_CALC), m_ControlID(control), m_TargetID(target), m_Flag(flag)
{
    const int reads[] = {control, target, -1};
    IDEntry(id, reads);
}

int CCmxIDICDisable::IsDisable() { return ControlDisables(*this, m_ControlID); }

CmxIsValueType CCmxIDICDisable::GetDataType()
{
    CIDObject* target = PeerObject(*this, m_TargetID);
    return target ? target->GetDataType() : CMX_VALUE_STRING;
}

CIDInputCalc* CCmxIDICDisable::TargetSwitch() { return dynamic_cast<CIDInputCalc*>(PeerObject(*this, m_TargetID)); }

IDC_IC_MODE CCmxIDICDisable::GetICMode()
{
    CIDInputCalc* target = TargetSwitch();
    return target ? target->GetICMode() : CIDInputCalcString::GetICMode();
}

int CCmxIDICDisable::ChangeICMode(IDC_IC_MODE mode)
{
    if (IsDisable())
        return 0;
    CIDInputCalc* target = TargetSwitch();
    return target ? target->ChangeICMode(mode) : 0;
}

int CCmxIDICDisable::Calc()
{
    m_Copy.Take(PeerObject(*this, m_TargetID));
    m_Value = m_Copy.text;
    return 1;
}

int CCmxIDICDisable::GetBCD(CCmxIsValueBCD& value)
{
    value = m_Copy.bcd;
    return 1;
}
int CCmxIDICDisable::GetBOOL(CCmxIsValueBOOL& value)
{
    value = m_Copy.flag;
    return 1;
}
int CCmxIDICDisable::GetDate(CCmxIsValueFmDate& value)
{
    value = m_Copy.date;
    return 1;
}
int CCmxIDICDisable::SetBCD(CCmxIsValueBCD value)
{
    return IsDisable()
               ? 0
               : StoreIntoTarget(PeerObject(*this, m_TargetID), [&](CIDObject* t) { return t->SetBCDValue(value); });
}
int CCmxIDICDisable::SetString(CCmxIsValueString value)
{
    return IsDisable()
               ? 0
               : StoreIntoTarget(PeerObject(*this, m_TargetID), [&](CIDObject* t) { return t->SetStringValue(value); });
}
int CCmxIDICDisable::SetBOOL(CCmxIsValueBOOL value)
{
    return IsDisable()
               ? 0
               : StoreIntoTarget(PeerObject(*this, m_TargetID), [&](CIDObject* t) { return t->SetBOOLValue(value); });
}
int CCmxIDICDisable::SetDate(CCmxIsValueFmDate value)
{
    return IsDisable()
               ? 0
               : StoreIntoTarget(PeerObject(*this, m_TargetID), [&](CIDObject* t) { return t->SetDateValue(value); });
}

int CCmxIDICDisable::IsInitial()
{
    CIDObject* target = PeerObject(*this, m_TargetID);
    return target ? target->IsInitialValue() : 0;
}

CCmxIDGrowICDisable::CCmxIDGrowICDisable(int id, int control, int target, int flag)
    : CCmxIDICDisable(-1, control, target, flag)
{
    const int reads[] = {control, target, -1};
    IDEntry(id, reads);
}

CIDObject* CCmxIDGrowICDisable::CreateIDObject()
{
    return new CCmxIDGrowICDisable(GetID(), m_ControlID, m_TargetID, m_Flag);
}

// --- aliases ---------------------------------------------------------------------------------------------------------

CCmxIDAlias::CCmxIDAlias(int id, int source, int sourceRow)
    : CIDCalcString(-1), m_SourceID(source), m_SourceRow(sourceRow)
{
    const int reads[] = {source, -1};
    IDEntry(id, reads);
}

CmxIsValueType CCmxIDAlias::GetDataType()
{
    CIDObject* source = m_SourceRow < 0 ? PeerObject(*this, m_SourceID) : ObjectAt(m_SourceID, m_SourceRow);
    return source ? source->GetDataType() : CMX_VALUE_STRING;
}

int CCmxIDAlias::Calc()
{
    m_Copy.Take(m_SourceRow < 0 ? PeerObject(*this, m_SourceID) : ObjectAt(m_SourceID, m_SourceRow));
    m_Value = m_Copy.text;
    return 1;
}

int CCmxIDAlias::GetBCD(CCmxIsValueBCD& value)
{
    value = m_Copy.bcd;
    return 1;
}
int CCmxIDAlias::GetBOOL(CCmxIsValueBOOL& value)
{
    value = m_Copy.flag;
    return 1;
}
int CCmxIDAlias::GetDate(CCmxIsValueFmDate& value)
{
    value = m_Copy.date;
    return 1;
}

// --- group dates -----------------------------------------------------------------------------------------------------------

void CCmxIDDateParts::Set(int era, int year, int month, int day)
{
    m_Era = era;
    m_Year = year;
    m_Month = month;
    m_Day = day;
}

std::vector<int> CCmxIDDateParts::GetIDs() const
{
    std::vector<int> ids;
    for (int id : {m_Era, m_Year, m_Month, m_Day})
        if (id >= 0)
            ids.push_back(id);
    return ids;
}

int CCmxIDDateParts::Exists(const CIDObject& date) const
{
    for (int id : GetIDs())
        if (PeerObject(date, id))
            return 1;
    return 0;
}

namespace {

// A part's whole number; false when it is null, missing or has a fraction.
bool WholePart(const CIDObject& date, int id, int& out)
{
    CIDObject* part = PeerObject(date, id);
    if (!part)
        return false;
    const CCmxIsValueBCD value = part->GetBCDValue();
    if (value.IsNull())
        return false;
    const long whole = value.GetLong();
    if (!(value == CCmxIsValueBCD(whole)) || whole < -100000 || whole > 100000)
        return false;
    out = static_cast<int>(whole);
    return true;
}

// The era number of the era part: its amount, or the era its text names.
bool EraPart(const CIDObject& date, int id, int& out)
{
    if (WholePart(date, id, out))
        return true;
    CIDObject* part = PeerObject(date, id);
    if (!part)
        return false;
    const CCmxIsValueString name = part->GetStringValue();
    if (name.IsNull() || name.IsEmpty())
        return false;
    out = CmxGetGengo(name.Text());
    return out != CMX_GENGO_NONE;
}

}  // namespace

CCmxIsValueFmDate CCmxIDDateParts::Read(const CIDObject& date) const
{
    CCmxIsValueFmDate value;
    if (!IsSet())
        return value;
    int era = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    if (!EraPart(date, m_Era, era) || era < CMX_GENGO_MEIJI || era > CMX_GENGO_REIWA || !WholePart(date, m_Year, year))
        return value;
    const CmxGENGO gengo = static_cast<CmxGENGO>(era);
    if (m_Month < 0) {
        value.SetWareki(gengo, year, FMDATE_FLAG_NONE);
        return value;
    }
    if (!WholePart(date, m_Month, month))
        return value;
    if (m_Day < 0) {
        value.SetWareki(gengo, year, month, FMDATE_FLAG_NONE);
        return value;
    }
    if (!WholePart(date, m_Day, day))
        return value;
    value.SetWareki(gengo, year, month, day, FMDATE_FLAG_NONE);  // no valid date leaves it null
    return value;
}

namespace {

// The days of a month in a leap year.
int MostDays(int month)
{
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return kDays[month - 1];
}

}  // namespace

bool CCmxIDDateParts::CanBeDate(const CIDObject& date, int part, const CCmxIsValueBCD& value) const
{
    if (!IsSet())
        return true;
    // Each part's number, 0 while it is empty (any number may come yet).
    const int ids[] = {m_Era, m_Year, m_Month, m_Day};
    int n[] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        if (ids[i] < 0)
            continue;
        if (ids[i] == part) {
            const long whole = value.GetLong();
            if (!(value == CCmxIsValueBCD(whole)) || whole < 1 || whole > 100000)
                return false;
            n[i] = static_cast<int>(whole);
        } else if (!(i == 0 ? EraPart(date, ids[i], n[i]) : WholePart(date, ids[i], n[i])) || n[i] < 1) {
            n[i] = 0;
        }
    }
    const int era = n[0], year = n[1], month = n[2], day = n[3];
    if (era > CMX_GENGO_REIWA || month > 12 || day > 31 || (month && day > MostDays(month)))
        return false;
    // Without the year, a year of any era makes the month and the day (a
    // leap year among them).
    if (!year)
        return true;
    // With the year: some era, month and day still empty must make a date
    // (an era without the year, or a month of the era without it, is passed
    // over whole).
    const int eraFrom = era ? era : CMX_GENGO_MEIJI, eraTo = era ? era : CMX_GENGO_REIWA;
    const int monthFrom = month ? month : 1, monthTo = month ? month : 12;
    const int dayFrom = day ? day : 1, dayTo = day ? day : 31;
    CCmxIsValueFmDate probe;
    for (int e = eraFrom; e <= eraTo; ++e) {
        const CmxGENGO g = static_cast<CmxGENGO>(e);
        if (!probe.SetWareki(g, year, FMDATE_FLAG_NONE))
            continue;
        if (m_Month < 0)
            return true;
        for (int m = monthFrom; m <= monthTo; ++m) {
            if (!probe.SetWareki(g, year, m, FMDATE_FLAG_NONE))
                continue;
            if (m_Day < 0)
                return true;
            for (int d = dayFrom; d <= dayTo; ++d)
                if (probe.SetWareki(g, year, m, d, FMDATE_FLAG_NONE))
                    return true;
        }
    }
    return false;
}

void CCmxIDDateParts::Write(const CIDObject& date, const CCmxIsValueFmDate& value) const
{
    CmxGENGO era = CMX_GENGO_NONE;
    int year = 0;
    int month = 0;
    int day = 0;
    const bool set = !value.IsNull() && value.GetWareki(era, year, month, day);
    const int parts[] = {m_Era, m_Year, m_Month, m_Day};
    const int numbers[] = {static_cast<int>(era), year, month, day};
    {
        CIDModeScope hold(CIDModeScope::AutoCalc, 0);
        for (int i = 0; i < 4; ++i) {
            if (CIDObject* part = PeerObject(date, parts[i]))
                part->SetBCDValue(set ? CCmxIsValueBCD(numbers[i]) : CCmxIsValueBCD());
        }
    }
}

void CCmxIDDateParts::Clear(const CIDObject& date) const { Write(date, CCmxIsValueFmDate()); }

CCmxIDGroupDate::CCmxIDGroupDate(int id) : CIDInputDate(-1) { IDEntry(id, nullptr); }

CCmxIDGroupDate::CCmxIDGroupDate(int id, int era, int year, int month, int day) : CIDInputDate(-1)
{
    m_Parts.Set(era, year, month, day);
    const std::vector<int> reads = Terminated(m_Parts.GetIDs());
    IDEntry(id, reads.data());
    EnterParts();
}

void CCmxIDGroupDate::DateGroupEntry(int era, int year, int month, int day)
{
    m_Parts.Set(era, year, month, day);
    AddReads(m_Parts.GetIDs(), GetRelation(), [this](const std::vector<int>& list) { CalcRelationEntry(list.data()); });
    EnterParts();
}

void CCmxIDGroupDate::EnterParts()
{
    if (GetID() < 0)
        return;
    for (int part : m_Parts.GetIDs())
        DatePartIDEntry(part);
}

int CCmxIDGroupDate::AdmitDatePart(int part, const CCmxIsValueBCD& value)
{
    return m_WritingParts || m_Parts.CanBeDate(*this, part, value) ? 1 : 0;
}

int CCmxIDGroupDate::SetDate(CCmxIsValueFmDate value)
{
    if (m_Value == value)
        return 0;
    m_Value = value;
    m_WritingParts = true;
    try {
        m_Parts.Write(*this, value);
    } catch (...) {
        m_WritingParts = false;
        throw;
    }
    m_WritingParts = false;
    return 1;
}

int CCmxIDGroupDate::SetBCD(CCmxIsValueBCD value)
{
    CCmxIsValueFmDate date;
    if (!value.IsNull())
        date.SetSeireki(value.GetLong());  // no valid date leaves it null
    return AdmitDate(value, date) ? SetDate(date) : 0;
}

int CCmxIDGroupDate::SetString(CCmxIsValueString value)
{
    CCmxIsValueFmDate date;
    if (!value.IsNull() && !value.IsEmpty())
        date.SetSeireki(std::atol(value.GetString()));
    return AdmitDate(value, date) ? SetDate(date) : 0;
}

int CCmxIDGroupDate::CallCalcFunc()
{
    if (m_Parts.IsSet() && m_Parts.Exists(*this))
        m_Value = m_Parts.Read(*this);
    return 1;
}

void CCmxIDGroupDate::ClearValue()
{
    if (!m_Value.IsNull()) {
        SetDateValue(CCmxIsValueFmDate());  // the parts follow, then the change handling
        return;
    }
    m_Parts.Clear(*this);  // parts that made no valid date
    RunPending();
}

CCmxIDGrowGroupDate::CCmxIDGrowGroupDate(int id, int era, int year, int month, int day) : CCmxIDGroupDate(-1)
{
    m_Parts.Set(era, year, month, day);
    const std::vector<int> reads = Terminated(m_Parts.GetIDs());
    IDEntry(id, reads.data());
    EnterParts();
}

CIDObject* CCmxIDGrowGroupDate::CreateIDObject()
{
    return new CCmxIDGrowGroupDate(GetID(), m_Parts.GetEraID(), m_Parts.GetYearID(), m_Parts.GetMonthID(),
                                   m_Parts.GetDayID());
}

CCmxIDDisableInputGroupDate::CCmxIDDisableInputGroupDate(int id, int era, int year, int month, int day)
    : CCmxIDGroupDate(-1)
{
    m_Parts.Set(era, year, month, day);
    const std::vector<int> reads = Terminated(m_Parts.GetIDs());
    IDEntry(id, reads.data());
    EnterParts();
}
