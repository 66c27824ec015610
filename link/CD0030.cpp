#include "link/CD0030.h"

#include "link/OrlithProperty.h"

#include "DataModel/helpers/dates/RvDateUtilities.h"
#include "DataModel/helpers/choices/RvSearchConditionLists.h"
#include "fields/IDModeScope.h"
#include "fields/IDObject.h"
#include "link/PravDataStatusInfo.h"
#include "link/RvServerWait.h"
#include "link/RvxMessage.h"
#include "idlib/BrelIDHelper.h"
#include "platform/l10n/L10n.h"
#include "platform/text/Cp932.h"
#include "platform/ui/UiHost.h"

#include <string>
#include <string_view>

CString CommBpSQLLikeLiteralEscape(const char* text)
{
    const std::string_view in = text ? text : "";
    std::string out;
    for (std::size_t pos = 0; pos < in.size();) {
        const std::size_t n = Cp932CharLength(in, pos);
        if (n == 1) {
            const char c = in[pos];
            if (c == '\'')
                out += '\'';
            else if (c == '%' || c == '_' || c == '\\')
                out += '\\';
        }
        out.append(in.substr(pos, n ? n : 1));
        pos += n ? n : 1;
    }
    return CString(out.c_str());
}

namespace {

// The column names of the record list that the filter uses.
const char* const kClientCode = "KomonsakiCode";
const char* const kClientName = "CmEN16_KomonsakiName";
const char* const kReturnKind = "SinkokushoKubun";
const char* const kAoSiro = "AosiroKubun";
const char* const kReturnDate = "SinkokuDate";
const char* const kStatus = "CompletionFlag";
const char* const kComment = "Comment";
const char* const kCarryingOut = "CarryingOutFlag";
const char* const kReadOnly = "ReadOnlyFlag";

// The message numbers of the dialog.
enum {
    kMsgBadEngagementDate = 214,
    kMsgNoDatabase = 220,
    kMsgResetConfirm = 225,
    kMsgBadYear = 241,
    kMsgSearchFailed = 71,
    kMsgNoBusinessOperator = 54,
};

// A choice item's position; -1 when it is null or missing.
int Position(int id)
{
    const CCmxIsValueBCD value = CIDObject::zGetBCDValue(id, 0);
    return value.IsNull() ? -1 : static_cast<int>(value.GetLong());
}

CString Text(int id)
{
    const CCmxIsValueString value = CIDObject::zGetStringValue(id, 0);
    return value.IsNull() ? CString() : CString(value.Text());
}

bool FlagOn(int id)
{
    const CCmxIsValueBOOL value = CIDObject::zGetBOOLValue(id, 0);
    return !value.IsNull() && static_cast<int>(value) != 0;
}

// A whole number of a part item; false when it is null or has a fraction.
bool WholeNumber(int id, int& out)
{
    const CCmxIsValueBCD value = CIDObject::zGetBCDValue(id, 0);
    if (value.IsNull())
        return false;
    const long whole = value.GetLong();
    if (!(value == CCmxIsValueBCD(whole)) || whole < -100000 || whole > 100000)
        return false;
    out = static_cast<int>(whole);
    return true;
}

bool IsEra(int era) { return era >= CMX_GENGO_MEIJI && era <= CMX_GENGO_REIWA; }

// The whole date of four part items (era, year, month, day); null when they
// make none.
CCmxIsValueFmDate PartsDate(int eraId)
{
    int era = 0, year = 0, month = 0, day = 0;
    CCmxIsValueFmDate date;
    if (WholeNumber(eraId, era) && IsEra(era) && WholeNumber(eraId + 1, year) && WholeNumber(eraId + 2, month) &&
        WholeNumber(eraId + 3, day))
        date.SetWareki(static_cast<CmxGENGO>(era), year, month, day, FMDATE_FLAG_NONE);
    return date;
}

void FillList(int id, const std::vector<CString>& texts)
{
    CIDObject::zRemoveIDObjectAll(id);
    for (const CString& text : texts)
        CIDObject::zAddIDObject(id, CCmxIsValueString(text));
}

// The three text conditions the filter text writes out.
enum TextMatch { kBeginsWith, kContains, kNotContains };

void AddTextCondition(CPravDataListFilter& filter, std::vector<CString>& parts, const char* column, TextMatch match,
                      const CString& raw)
{
    const CString text = CommBpSQLLikeLiteralEscape(raw.GetString());
    CString part;
    PravFilterOp op = PravFilterOp::Contains;
    switch (match) {
    case kBeginsWith:
        part.Format("( %s like '%s%%' )", column, text.GetString());
        op = PravFilterOp::BeginsWith;
        break;
    case kContains:
        part.Format("( %s like '%%%s%%' )", column, text.GetString());
        op = PravFilterOp::Contains;
        break;
    case kNotContains:
        part.Format("(( %s not like '%%%s%%' ) or ( %s IS NULL ))", column, text.GetString(), column);
        op = PravFilterOp::NotContainsOrNull;
        break;
    }
    parts.push_back(part);
    filter.AddCondition(CPravFilterCondition::String(column, op, raw.GetString()));
}

void AddNumberCondition(CPravDataListFilter& filter, std::vector<CString>& parts, const char* format,
                        const char* column, int value)
{
    CString part;
    part.Format(format, column, value);
    parts.push_back(part);
    filter.AddCondition(CPravFilterCondition::Number(column, PravFilterOp::Equal, value));
}

// The common database's operator of an engagement-date choice: the choice
// list reads all, not set, on or before, on, on or after.
int DateOperator(int code)
{
    switch (code) {
    case 1: return 1;
    case 2: return 4;
    case 3: return 2;
    case 4: return 3;
    default: return 0;
    }
}

// The choices 2 to 4 of a date or text condition compare with a value.
bool TakesValue(int code) { return code >= 2 && code <= 4; }

// The condition items and their initial values that the reset puts back, and
// the date parts with them, so that no era or year stays on the screen.
const int kResetItems[] = {1090, 1092, 1093, 1094, 1096, 1098, 1099, 1105, 1106, 1107, 1109, 1110, 1111,
                           1113, 1114, 1119, 1120, 1125, 1126, 1127, 1128, 1129, 1130, 1131, 1132, 1100,
                           1101, 1102, 1103, 1115, 1116, 1117, 1118, 1121, 1122, 1123, 1124};

}  // namespace

CD0030::CD0030(const CVorrBopDBInfo& info, CD0030Window* window) : CRvxDialog(222, 0, 1), m_info(info), m_window(window)
{
}

int CD0030::InitDialog()
{
    COrlithMoveMode mode;
    COrlithPropertyDlg::GetMoveMode("SYOTOKU", "Rv52", mode);
    m_enterTab = mode.enterMove;
    m_fullMoveDisabled = mode.fullMove ? 0 : 1;
    FillLists();
    RefreshDatabase();
    m_registeredOnly = FlagOn(RV_KENSAKU_REGISTERED_ONLY) ? 1 : 0;
    m_page = 0;
    m_focus = kD0030ClientCondition;
    ComputeState();
    return 1;
}

void CD0030::FillLists()
{
    FillList(RV_KENSAKU_ONOFF_LIST,
             {L10nGetTextByKey("D0030_DP_S_SUBETE", "すべて"), L10nGetTextByKey("D0030_DP_S_ON", "オン"),
              L10nGetTextByKey("D0030_DP_S_OFF", "オフ")});
    FillList(RV_KENSAKU_CLIENT_FIELD_LIST,
             {RvxGetKensakuKoumokuSentakuString(0), RvxGetKensakuKoumokuSentakuString(1)});
    std::vector<CString> kinds, colours;
    for (int position = 0; position < 3; ++position) {
        kinds.push_back(RvxGetKensakuSKubunSentakuString(position));
        colours.push_back(RvxGetKensakuAoSiroSentakuString(position));
    }
    FillList(RV_KENSAKU_RETURN_KIND_LIST, kinds);
    FillList(RV_KENSAKU_AOSIRO_LIST, colours);

    std::vector<CString> statuses{L10nGetTextByKey("D0030_DP_STATUS_SUBETE", "すべて")};
    m_statusCodes.assign(1, -1);
    std::vector<CPravDataStatusInfo> infos;
    PravGetDataStatusInfo(infos);
    for (const CPravDataStatusInfo& info : infos) {
        statuses.push_back(info.code == 0 ? L10nGetTextByKey("D0030_DP_STATUS_NULL", "未設定") : info.text);
        m_statusCodes.push_back(info.code);
    }
    FillList(RV_KENSAKU_STATUS_LIST, statuses);
}

void CD0030::RefreshDatabase()
{
    const bool chosen = !m_info.m_strDBName.IsEmpty();
    CIDObject::zSetStringValue(RV_KENSAKU_DATABASE_NAME, 0,
                               CCmxIsValueString(chosen ? m_info.m_strDispName : CString("未選択")));
    CString names[3];
    bool read = false;
    if (chosen) {
        // A wait given up leaves the labels of their own.
        CRvServerWait wait;
        read = ReadReserveFieldNames(CVorrCommonDatabase::GetDefaultServer().GetString(),
                                     m_info.m_strDBName.GetString(), names) != 0;
    }
    for (int i = 0; i < 3; ++i) {
        CString key;
        if (read) {
            key.Format("D0030_Sitei%d", i + 1);
            m_reserveLabels[i] = names[i] + L10nGetTextByKey(key.GetString(), "指定");
        } else {
            CString text;
            key.Format("D0030_Reserve%d", i + 1);
            text.Format("予備%d指定", i + 1);
            m_reserveLabels[i] = L10nGetTextByKey(key.GetString(), text.GetString());
        }
    }
}

int CD0030::SearchBusinessOperators(const char* server, const char* database, const CVorrBopSearchCondition& condition,
                                    CStringArray& codes)
{
    return VorrSearchBusinessOperators(server, database, condition, codes);
}

int CD0030::ReadReserveFieldNames(const char* server, const char* database, CString names[3])
{
    return VorrGetReserveFieldNames(server, database, names);
}

// --- change handling ---------------------------------------------------------------------

void CD0030::NotifyControlChange()
{
    if (m_page == 0)
        HandleSearchPage();
    else
        HandleAdvancedPage();
    ComputeState();
}

void CD0030::HandleSearchPage()
{
    const int client = RvxGetKensakuKojinSentaku(RV_KENSAKU_CLIENT_CONDITION, 0);
    const int field = RvxGetKensakuKoumokuSentaku(RV_KENSAKU_CLIENT_FIELD, 0);
    if (client <= 0) {
        CIDObject::zClearValue(RV_KENSAKU_CLIENT_CODE, 0);
        CIDObject::zClearValue(RV_KENSAKU_CLIENT_NAME, 0);
    } else if (field == 1) {
        CIDObject::zClearValue(RV_KENSAKU_CLIENT_CODE, 0);
    } else {
        CIDObject::zClearValue(RV_KENSAKU_CLIENT_NAME, 0);
    }
    if (Position(RV_KENSAKU_COMMENT_CONDITION) < 2)
        CIDObject::zClearValue(RV_KENSAKU_COMMENT, 0);
}

void CD0030::HandleAdvancedPage()
{
    // Resetting six conditions would recalculate and refresh after each one.
    CIDModeScope quiet(CIDModeScope::AutoCalc | CIDModeScope::UpdateView, 0);
    const int registeredOnly = FlagOn(RV_KENSAKU_REGISTERED_ONLY) ? 1 : 0;
    if (registeredOnly && !m_registeredOnly) {
        for (int id : {1113, 1119, 1125, 1127, 1129, 1131})
            CIDObject::zInitializeValue(id, 0);
    }
    m_registeredOnly = registeredOnly;
    // Both modes back, then once for all six what they ask for.
    quiet.Restore();
    if (quiet.Saved(CIDModeScope::AutoCalc))
        CIDObject::zCalcAll();
    if (quiet.Saved(CIDModeScope::UpdateView))
        CIDObject::zUpdateView();
}

void CD0030::ComputeState()
{
    for (CD0030ControlState& state : m_state)
        state = CD0030ControlState();

    const int client = Position(RV_KENSAKU_CLIENT_CONDITION);
    const bool byName = Position(RV_KENSAKU_CLIENT_FIELD) == 1;
    const bool clientOn = client > 0;
    m_state[kD0030ClientField].enabled = clientOn;
    m_state[kD0030ClientCode] = {clientOn && !byName, !byName};
    m_state[kD0030ClientName] = {clientOn && byName, byName};
    m_state[kD0030Comment].enabled = Position(RV_KENSAKU_COMMENT_CONDITION) >= 2;

    const bool free = !FlagOn(RV_KENSAKU_REGISTERED_ONLY);
    m_state[kD0030StartCondition].enabled = free;
    m_state[kD0030StartDate].enabled = free && TakesValue(Position(RV_KENSAKU_START_CONDITION));
    m_state[kD0030EndCondition].enabled = free;
    m_state[kD0030EndDate].enabled = free && TakesValue(Position(RV_KENSAKU_END_CONDITION));
    for (int i = 0; i < 4; ++i) {
        const int condition = RV_KENSAKU_RESERVE1_CONDITION + 2 * i;
        m_state[kD0030Reserve1Condition + 2 * i].enabled = free;
        m_state[kD0030Reserve1Text + 2 * i].enabled = free && TakesValue(Position(condition));
    }

    // Where Enter keeps its confirm: the remarks edit (a disabled one cannot
    // have the focus, so always there), the "registered only" check box while
    // it is on, and the remarks radios while the remarks edit is disabled (in
    // each case the last control the keyboard reaches on the page).
    m_state[kD0030RemarksText].enterTabOff = true;
    m_state[kD0030RegisteredOnly].enterTabOff = !free;
    m_state[kD0030RemarksCondition].enterTabOff = !m_state[kD0030RemarksText].enabled;
}

bool CD0030::EnterMovesLikeTab(D0030Control control) const
{
    if (!m_enterTab)
        return false;
    return control >= kD0030ControlCount || !m_state[control].enterTabOff;
}

// --- apply ----------------------------------------------------------------------------------

int CD0030::OnConfirm()
{
    // The controls have written their items already; the Enter function is
    // the whole confirmation.
    return OnEnter();
}

int CD0030::OnEnter()
{
    m_waiting = m_window != nullptr;
    if (m_waiting)
        m_window->BeginWaitCursor();
    m_filter.Clear();
    int result = BuildFilterString();
    if (result)
        result = BuildAdvancedSearch();
    if (m_waiting)
        m_window->EndWaitCursor();
    m_waiting = false;
    return result;
}

int CD0030::Message(int id)
{
    // A message box shows the usual pointer, not the wait cursor.
    if (m_waiting)
        m_window->EndWaitCursor();
    const int answer = ShowMessage(id);
    if (m_waiting)
        m_window->BeginWaitCursor();
    return answer;
}

int CD0030::BuildFilterString()
{
    // The return year: an era and an era year, or neither.
    const CCmxIsValueBCD eraValue = CIDObject::zGetBCDValue(RV_KENSAKU_YEAR_ERA, 0);
    const CCmxIsValueBCD yearValue = CIDObject::zGetBCDValue(RV_KENSAKU_YEAR, 0);
    CCmxIsValueFmDate returnYear;
    if (!eraValue.IsNull() || !yearValue.IsNull()) {
        int era = 0, year = 0;
        if (WholeNumber(RV_KENSAKU_YEAR_ERA, era) && IsEra(era) && WholeNumber(RV_KENSAKU_YEAR, year))
            returnYear.SetWareki(static_cast<CmxGENGO>(era), year, FMDATE_FLAG_NONE);
        if (returnYear.IsNull()) {
            Message(kMsgBadYear);
            m_page = 0;
            m_focus = kD0030YearEra;
            return 0;
        }
    }
    CIDObject::zSetDateValue(RV_KENSAKU_YEAR_DATE, 0, returnYear);

    std::vector<CString> parts;

    const int client = RvxGetKensakuKojinSentaku(RV_KENSAKU_CLIENT_CONDITION, 0);
    const bool byName = RvxGetKensakuKoumokuSentaku(RV_KENSAKU_CLIENT_FIELD, 0) == 1;
    const CString clientText = Text(byName ? RV_KENSAKU_CLIENT_NAME : RV_KENSAKU_CLIENT_CODE);
    if (!clientText.IsEmpty() && client >= 1 && client <= 3)
        AddTextCondition(m_filter, parts, byName ? kClientName : kClientCode, static_cast<TextMatch>(client - 1),
                         clientText);

    const int kind = RvxGetKensakuSinkokuSentaku(RV_KENSAKU_RETURN_KIND, 0);
    if (kind == 1 || kind == 2)
        AddNumberCondition(m_filter, parts, "( %s = '%d' )", kReturnKind, kind - 1);

    const int colour = RvxGetKensakuAoSiroSentaku(RV_KENSAKU_AOSIRO, 0);
    if (colour == 1 || colour == 2)
        AddNumberCondition(m_filter, parts, "( %s = '%d' )", kAoSiro, colour - 1);

    const CCmxIsValueFmDate yearDate = CIDObject::zGetDateValue(RV_KENSAKU_YEAR_DATE, 0);
    const CCmxIsValueBCD western = yearDate.IsNull() ? CCmxIsValueBCD() : RvxGetYYYYFromDate(yearDate);
    if (!western.IsNull()) {
        const int y = static_cast<int>(western.GetLong());
        CString from, to, part;
        from.Format("%04d/01/01", y);
        to.Format("%04d/01/01", y + 1);
        part.Format("( %s >= '%s' AND %s < '%s' )", kReturnDate, from.GetString(), kReturnDate, to.GetString());
        parts.push_back(part);
        m_filter.AddCondition(
            CPravFilterCondition::Date(kReturnDate, PravFilterOp::GreaterEqual, COleDateTime(y, 1, 1, 0, 0, 0)));
        m_filter.AddCondition(
            CPravFilterCondition::Date(kReturnDate, PravFilterOp::Less, COleDateTime(y + 1, 1, 1, 0, 0, 0)));
    }

    const int statusRow = Position(RV_KENSAKU_STATUS);
    const int status = statusRow >= 0 && statusRow < static_cast<int>(m_statusCodes.size())
                           ? m_statusCodes[static_cast<std::size_t>(statusRow)]
                           : -1;
    if (status != -1)
        AddNumberCondition(m_filter, parts, "( %s = '%d' )", kStatus, status);

    const int comment = Position(RV_KENSAKU_COMMENT_CONDITION);
    const CString commentText = Text(RV_KENSAKU_COMMENT);
    if (comment == 1) {
        CString part;
        part.Format("( %s IS NULL )", kComment);
        parts.push_back(part);
        m_filter.AddCondition(CPravFilterCondition::Null(kComment));
    } else if (comment >= 2 && comment <= 4 && !commentText.IsEmpty()) {
        AddTextCondition(m_filter, parts, kComment, static_cast<TextMatch>(comment - 2), commentText);
    }

    const struct {
        int item;
        const char* column;
    } flags[] = {{RV_KENSAKU_CARRYING_OUT, kCarryingOut}, {RV_KENSAKU_READ_ONLY, kReadOnly}};
    for (const auto& flag : flags) {
        const int position = Position(flag.item);
        if (position == 1 || position == 2)
            AddNumberCondition(m_filter, parts, "( %s = %d )", flag.column, position == 1 ? 1 : 0);
    }

    CString text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i)
            text += " AND ";
        text += parts[i];
    }
    m_filter.SetFilterString(text.GetString());
    return 1;
}

int CD0030::BuildAdvancedSearch()
{
    const struct {
        int condition;
        int date;
        int era;
        D0030Control control;
    } dates[] = {{RV_KENSAKU_START_CONDITION, RV_KENSAKU_START_DATE, 1115, kD0030StartDate},
                 {RV_KENSAKU_END_CONDITION, RV_KENSAKU_END_DATE, 1121, kD0030EndDate}};
    int dateCodes[2] = {0, 0};
    CCmxIsValueFmDate dateValues[2];
    for (int i = 0; i < 2; ++i) {
        const int code = RvxGetKensakuConsultingSentaku(dates[i].condition, 0);
        dateCodes[i] = code > 0 ? code : 0;
        if (!TakesValue(code))
            continue;
        dateValues[i] = PartsDate(dates[i].era);
        if (dateValues[i].IsNull()) {
            Message(kMsgBadEngagementDate);
            m_page = 1;
            m_focus = dates[i].control;
            return 0;
        }
        CIDObject::zSetDateValue(dates[i].date, 0, dateValues[i]);
    }

    // A text condition without a text counts as "すべて", except "未入力".
    int textCodes[4];
    CString texts[4];
    bool anyText = false;
    for (int i = 0; i < 4; ++i) {
        const int code = RvxGetKensakuRemarkSentaku(RV_KENSAKU_RESERVE1_CONDITION + 2 * i, 0);
        texts[i] = Text(RV_KENSAKU_RESERVE1_CONDITION + 2 * i + 1);
        textCodes[i] = (texts[i].IsEmpty() && code != 1) || code < 0 ? 0 : code;
        anyText = anyText || textCodes[i] != 0;
    }
    if (!FlagOn(RV_KENSAKU_REGISTERED_ONLY) && dateCodes[0] == 0 && dateCodes[1] == 0 && !anyText)
        return 1;

    if (m_info.m_strDBName.IsEmpty()) {
        Message(kMsgNoDatabase);
        return 0;
    }

    // With "registered only" on every other condition is "すべて" already, so
    // the search gives every business operator of the database.
    CVorrBopSearchCondition condition;
    condition.m_nStartOperator = DateOperator(dateCodes[0]);
    condition.m_nEndOperator = DateOperator(dateCodes[1]);
    condition.m_dtStart.SetStatus(COleDateTime::null);
    condition.m_dtEnd.SetStatus(COleDateTime::null);
    if (TakesValue(dateCodes[0]))
        condition.m_dtStart = dateValues[0].GetOleDateTime();
    if (TakesValue(dateCodes[1]))
        condition.m_dtEnd = dateValues[1].GetOleDateTime();
    for (int i = 0; i < 4; ++i) {
        condition.m_texts[i].m_nCode = textCodes[i];
        condition.m_texts[i].m_strText = texts[i];
    }

    CStringArray codes;
    bool searched = false, gaveUp = false;
    {
        CRvServerWait wait;
        searched = SearchBusinessOperators(CVorrCommonDatabase::GetDefaultServer().GetString(),
                                           m_info.m_strDBName.GetString(), condition, codes) != 0;
        gaveUp = wait.GaveUp();
    }
    // The user stopped waiting for the server: the dialog stays as it was.
    if (!searched && gaveUp)
        return 0;
    if (!searched) {
        Message(kMsgSearchFailed);
        m_info.m_strDBName.Empty();
        m_info.m_strDispName.Empty();
        RefreshDatabase();
        return 0;
    }
    if (codes.GetSize() == 0) {
        Message(kMsgNoBusinessOperator);
        return 0;
    }
    m_filter.SetCodeFilterList(codes);
    return 1;
}

// --- reset and database choice ---------------------------------------------------------------

int CD0030::Reset()
{
    if (static_cast<unsigned>(ShowMessage(kMsgResetConfirm)) != IDOK)
        return 0;
    {
        CBrelIDObjectTransaction transaction;
        for (int id : kResetItems)
            CIDObject::zInitializeValue(id, 0);
    }
    m_focus = m_page == 0 ? kD0030ClientCondition : kD0030DatabaseName;
    NotifyControlChange();
    return 1;
}

int CD0030::ChooseDatabase()
{
    if (!m_window)
        return 0;
    CVorrBopDBInfo chosen = m_info;
    const int shown = m_window->ChooseDatabase(chosen);
    if (shown) {
        m_info = chosen;
        RefreshDatabase();
    }
    return shown;
}
