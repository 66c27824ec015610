#include "DataModel/helpers/records/RvRecordListSupport.h"

#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>

#include "DataModel/tables/RvSinkokuDateEraTable.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/dates/RvDateUtilities.h"
#include "DataModel/helpers/choices/RvNamedText.h"
#include "fields/IDObject.h"
#include "platform/mfc/Types.h"
#include "platform/settings/Settings.h"

namespace {

// --- choice tables of the converters ---------------------------------------------

struct CodeRow {
    const char* key;
    const char* defaultText;
    int code;
};

const CodeRow kSinkokushoKubun[] = {
    {"CD_DlgSinkokushoKubun_01", "確定", 0},
    {"CD_DlgSinkokushoKubun_02", "修正/更正", 1},
    {nullptr, nullptr, 0},
};
const CodeRow kSinkokushoKubunOld[] = {
    {"CD_DlgSinkokushoKubun_Old_01", "確定", 0},
    {"CD_DlgSinkokushoKubun_Old_02", "修正", 1},
    {nullptr, nullptr, 0},
};
const CodeRow kJouhou[] = {
    {"CD_DlgSinkokuJouhou_01", "一般", 1},
    {"CD_DlgSinkokuJouhou_02", "分離", 2},
    {"CD_DlgSinkokuJouhou_03", "損失", 3},
    {nullptr, nullptr, 0},
};
const CodeRow kAosiro[] = {
    {"CD_DlgAoSiroKubun_01", "青色", 0},
    {"CD_DlgAoSiroKubun_02", "白色", 1},
    {nullptr, nullptr, 0},
};

const CSentakuTable::Source kHojinKojin[] = {
    {"QM_KIHON_HKK_HOJIN", "法人", 0, 1},
    {"QM_KIHON_HKK_KOJIN", "個人", 1, 2},
    {nullptr, nullptr, 0, 0},
};
const CSentakuTable::Source kTeisyutu[] = {
    {"QM_KIHON_TSK_NEW", "新規", 0, 1},       {"QM_KIHON_TSK_ADD", "追加", 1, 2}, {"QM_KIHON_TSK_MOD", "訂正", 2, 3},
    {"QM_KIHON_TSK_DEL", "無効(取消)", 3, 4}, {nullptr, nullptr, 0, 0},
};

CString TextOfCode(const CodeRow* rows, int code)
{
    CString text;
    // Every row is tested; the codes are unique, so this is the one match.
    for (const CodeRow* r = rows; r->defaultText; ++r)
        if (r->code == code)
            text = RvDxGetNamedText(r->key, r->defaultText);
    return text;
}

int CodeOfText(const CodeRow* rows, const CString& text, int none)
{
    for (const CodeRow* r = rows; r->defaultText; ++r)
        if (std::strcmp(RvDxGetNamedText(r->key, r->defaultText).GetString(), text.GetString()) == 0)
            return r->code;
    return none;
}

int IntOf(void* value) { return value ? *static_cast<const int*>(value) : 0; }

// --- comparers -------------------------------------------------------------------

// The text of the sorted column of a row; false when the row or the column
// is not there (such rows compare as equal).
bool SortedText(std::intptr_t row, const RvxSortParam* sort, CString& text)
{
    const CStringArray* texts = reinterpret_cast<const CStringArray*>(row);
    if (!texts || !sort || sort->column < 0 || sort->column >= texts->GetSize())
        return false;
    text = texts->GetAt(sort->column);
    return true;
}

template <class Key, Key (*ToKey)(const CString&)>
int CompareBy(std::intptr_t row1, std::intptr_t row2, std::intptr_t sortParam)
{
    const RvxSortParam* sort = reinterpret_cast<const RvxSortParam*>(sortParam);
    CString t1, t2;
    if (!SortedText(row1, sort, t1) || !SortedText(row2, sort, t2))
        return 0;
    const Key k1 = ToKey(t1);
    const Key k2 = ToKey(t2);
    const int result = k1 < k2 ? -1 : (k2 < k1 ? 1 : 0);
    return sort->ascending ? result : -result;
}

int SinkokushoKubunKey(const CString& t) { return RvxSinkokushoKubunConvert(t); }
int SinkokushoKubunOldKey(const CString& t) { return RvxSinkokushoKubunOldConvert(t); }
int JouhouKey(const CString& t) { return RvxJouhouConvert(t); }
int AosiroKey(const CString& t) { return RvxAosiroConvert(t); }
int SinkokuDateKey(const CString& t) { return RvxGetYYYYFromDate(RvxSinkokuDateConvert(t)).GetInt(); }
int HKKubunKey(const CString& t) { return QmxHKKubunConvert(t); }
int TeisyutuKubunKey(const CString& t) { return QmxTeisyutuKubunConvert(t); }
int NendoOldKey(const CString& t) { return QmxNendoConvertOld(t); }
CCmxIsValueFmDate NendoDateKey(const CString& t) { return QmxNendoDateConvert(t); }
long StatusKey(const CString& t) { return std::strtol(t.GetString(), nullptr, 10); }
std::string PlainKey(const CString& t) { return t.GetString(); }

// --- the return-year text ------------------------------------------------------------

// The localised "%s年分": used only while it takes exactly one text.
CString YearFormat()
{
    static const char* const kDefault = "%s年分";
    const CString& text = RvDxGetNamedText("CD_DlgSinkokuDate", kDefault);
    int texts = 0;
    for (const char* p = text.GetString(); *p; ++p) {
        if (*p != '%')
            continue;
        if (p[1] == '%') {
            ++p;
            continue;
        }
        if (p[1] != 's')
            return kDefault;
        ++texts;
        ++p;
    }
    return texts == 1 ? text : CString(kDefault);
}

CString EraText(int era)
{
    const RvSinkokuDateEraRow* row = RvFindSinkokuDateEra(era);
    return row ? RvDxGetNamedText(row->pszKey, row->strDefault.GetString()) : CString();
}

std::string RegexEscape(const char* text)
{
    std::string out;
    for (const char* p = text; *p; ++p) {
        if (std::strchr("\\^$.|?*+()[]{}", *p))
            out += '\\';
        out += *p;
    }
    return out;
}

// The integer at the text from its fifth byte: blanks skipped, digits read.
int NumberFromFifthByte(const char* text)
{
    const char* p = text + 4;
    while (*p == ' ')
        ++p;
    int n = 0;
    while (*p >= '0' && *p <= '9')
        n = n * 10 + (*p++ - '0');
    return n;
}

bool EndsWith(const CString& text, const char* tail)
{
    const std::size_t n = std::strlen(tail), len = std::strlen(text.GetString());
    return len >= n && std::memcmp(text.GetString() + len - n, tail, n) == 0;
}

CCmxIsValueFmDate DateOfOle(const COleDateTime* value)
{
    CCmxIsValueFmDate date;
    if (value)
        date.SetOleDateTime(*value);
    return date;
}

void AddColumn(CArray<stColumnInfo, const stColumnInfo&>& columns, const CString& title, short format, short width,
               const char* field, unsigned short type, RvxConvertFunc convert, RvxCompareFunc compare, int flag)
{
    stColumnInfo c;
    c.title = title;
    c.format = format;
    c.width = width;
    c.fieldName = field;
    c.dataType = type;
    c.convertFunc = convert;
    c.compareFunc = compare;
    c.flag = flag;
    columns.Add(c);
}

void AddExport(CArray<stExpItemInfo, const stExpItemInfo&>& items, const CString& title, const char* field,
               unsigned short type, RvxConvertFunc convert, int flag)
{
    stExpItemInfo e;
    e.title = title;
    e.fieldName = field;
    e.dataType = type;
    e.convertFunc = convert;
    e.flag = flag;
    items.Add(e);
}

// Converters and comparers by their list form.
constexpr RvxConvertFunc kSinkokuDateConv = static_cast<int (*)(void*, CString&)>(&RvxSinkokuDateConvert);
constexpr RvxConvertFunc kKubunConv = static_cast<int (*)(void*, CString&)>(&RvxSinkokushoKubunConvert);
constexpr RvxConvertFunc kKubunOldConv = static_cast<int (*)(void*, CString&)>(&RvxSinkokushoKubunOldConvert);
constexpr RvxConvertFunc kJouhouConv = static_cast<int (*)(void*, CString&)>(&RvxJouhouConvert);
constexpr RvxConvertFunc kAosiroConv = static_cast<int (*)(void*, CString&)>(&RvxAosiroConvert);
constexpr RvxConvertFunc kNendoDateConv = static_cast<int (*)(void*, CString&)>(&QmxNendoDateConvert);
constexpr RvxConvertFunc kNendoOldConv = static_cast<int (*)(void*, CString&)>(&QmxNendoConvertOld);
constexpr RvxConvertFunc kTeisyutuConv = static_cast<int (*)(void*, CString&)>(&QmxTeisyutuKubunConvert);
constexpr RvxConvertFunc kHKConv = static_cast<int (*)(void*, CString&)>(&QmxHKKubunConvert);

void RvColumns(CArray<stColumnInfo, const stColumnInfo&>& columns, bool old)
{
    columns.RemoveAll();
    AddColumn(columns, RvDxGetNamedText("CD_DIALOGCOLUMNINFO_001", "個人コード"), 0, 100, "KomonsakiCode",
              RVX_DBTYPE_STR, nullptr, nullptr, 1);
    AddColumn(columns, RvDxGetNamedText("CD_DIALOGCOLUMNINFO_002", "氏名"), 0, 208, "CmEN16_KomonsakiName",
              RVX_DBTYPE_STR, nullptr, nullptr, 0);
    AddColumn(columns, RvDxGetNamedText("CD_DIALOGCOLUMNINFO_003", "申告年度"), 2, 76, "SinkokuDate",
              RVX_DBTYPE_DBTIMESTAMP, kSinkokuDateConv, RvxSinkokuDateCompare, 1);
    if (old)
        AddColumn(columns, RvDxGetNamedText("CD_DIALOGCOLUMNINFO_004", "申告区分"), 2, 68, "SinkokushoKubun",
                  RVX_DBTYPE_I4, kKubunOldConv, RvxSinkokushoKubunOldCompare, 1);
    else
        AddColumn(columns, RvDxGetNamedText("CD_DIALOGCOLUMNINFO_004", "申告区分"), 2, 74, "SinkokushoKubun",
                  RVX_DBTYPE_I4, kKubunConv, RvxSinkokushoKubunCompare, 1);
    AddColumn(columns, RvDxGetNamedText("CD_DIALOGCOLUMNINFO_005", "申告情報"), 2, 68, "SinkokuJouhou", RVX_DBTYPE_I4,
              kJouhouConv, RvxJouhouCompare, 0);
    AddColumn(columns, RvDxGetNamedText("CD_DIALOGCOLUMNINFO_006", "青白区分"), 2, 68, "AosiroKubun", RVX_DBTYPE_I4,
              kAosiroConv, RvxAosiroCompare, 0);
    AddColumn(columns, RvDxGetNamedText("CD_DIALOGCOLUMNINFO_007", "ステータス"), 2, 135, "CompletionFlag",
              RVX_DBTYPE_UI1, DataStatusConvert, DataStatusCompare, 0);
    AddColumn(columns, RvDxGetNamedText("CD_DIALOGCOLUMNINFO_008", "保存年月日"), 2, old ? 130 : 124, "DataUpdateDate",
              RVX_DBTYPE_DBTIMESTAMP, JDateTimeConvert, JDateTimeCompare, 0);
}

}  // namespace

// --- column descriptions -----------------------------------------------------------

void RvxSetDialogColumnInfo(CArray<stColumnInfo, const stColumnInfo&>& columns) { RvColumns(columns, false); }

void RvxSetDialogColumnInfoOld(CArray<stColumnInfo, const stColumnInfo&>& columns) { RvColumns(columns, true); }

void QmxSetDialogColumnInfo(CArray<stColumnInfo, const stColumnInfo&>& columns)
{
    columns.RemoveAll();
    AddColumn(columns, RvDxGetNamedText("CD_QM_DIALOGCOLUMNINFO_001", "事業者コード"), 0, 100, "KomonsakiCode",
              RVX_DBTYPE_STR, nullptr, nullptr, 1);
    AddColumn(columns, RvDxGetNamedText("CD_QM_DIALOGCOLUMNINFO_002", "事業者名"), 0, 171, "CmEN16_KomonsakiName",
              RVX_DBTYPE_STR, nullptr, nullptr, 0);
    AddColumn(columns, RvDxGetNamedText("CD_QM_DIALOGCOLUMNINFO_003", "申告年度"), 2, 72, "SinkokuDate",
              RVX_DBTYPE_DBTIMESTAMP, kNendoDateConv, QmxNendoDateCompare, 1);
    AddColumn(columns, RvDxGetNamedText("CD_QM_DIALOGCOLUMNINFO_004", "データ名称"), 0, 108, "DataMeisyo",
              RVX_DBTYPE_STR, nullptr, nullptr, 1);
    AddColumn(columns, RvDxGetNamedText("CD_QM_DIALOGCOLUMNINFO_005", "提出区分"), 2, 72, "TeisyutuKubun",
              RVX_DBTYPE_I4, kTeisyutuConv, QmxTeisyutuKubunCompare, 0);
    AddColumn(columns, RvDxGetNamedText("CD_QM_DIALOGCOLUMNINFO_006", "法人個人区分"), 2, 85, "HojinKojinKubun",
              RVX_DBTYPE_I4, kHKConv, QmxHKKubunCompare, 0);
    AddColumn(columns, RvDxGetNamedText("CD_QM_DIALOGCOLUMNINFO_007", "ステータス"), 2, 132, "CompletionFlag",
              RVX_DBTYPE_UI1, DataStatusConvert, DataStatusCompare, 0);
    AddColumn(columns, RvDxGetNamedText("CD_QM_DIALOGCOLUMNINFO_008", "保存年月日"), 2, 115, "DataUpdateDate",
              RVX_DBTYPE_DBTIMESTAMP, JDateTimeConvert, JDateTimeCompare, 0);
}

void QmxSetDialogColumnInfoOld(CArray<stColumnInfo, const stColumnInfo&>& columns)
{
    columns.RemoveAll();
    AddColumn(columns, "事業者コード", 0, 100, "KomonsakiCode", RVX_DBTYPE_STR, nullptr, nullptr, 1);
    AddColumn(columns, "事業者名", 0, 171, "CmEN16_KomonsakiName", RVX_DBTYPE_STR, nullptr, nullptr, 0);
    AddColumn(columns, "申告年度", 2, 72, "SinkokuNendo", RVX_DBTYPE_I4, kNendoOldConv, QmxNendoCompareOld, 1);
    AddColumn(columns, "データ名称", 0, 108, "DataMeisyo", RVX_DBTYPE_STR, nullptr, nullptr, 1);
    AddColumn(columns, "提出区分", 2, 72, "TeisyutuKubun", RVX_DBTYPE_I4, kTeisyutuConv, QmxTeisyutuKubunCompare, 0);
    AddColumn(columns, "法人個人区分", 2, 85, "HojinKojinKubun", RVX_DBTYPE_I4, kHKConv, QmxHKKubunCompare, 0);
    AddColumn(columns, "ステータス", 2, 132, "CompletionFlag", RVX_DBTYPE_UI1, DataStatusConvert, DataStatusCompare, 0);
    AddColumn(columns, "保存年月日", 2, 115, "DataUpdateDate", RVX_DBTYPE_DBTIMESTAMP, JDateTimeConvert,
              JDateTimeCompare, 0);
}

// --- sort texts ------------------------------------------------------------------------

namespace {

void Join(CString* out, std::initializer_list<const char*> pieces)
{
    if (!out)
        return;
    CString text;
    for (const char* piece : pieces)
        text += piece;
    *out = text;
}

}  // namespace

void RvxGetSortInfo(CString* out)
{
    Join(out, {"KomonsakiCode", ",", "CmEN16_KomonsakiName", ",", "SinkokuDate", " desc", ",", "SinkokushoKubun", ",",
               "SinkokuJouhou", ",", "AosiroKubun"});
}

void RvxGetSortInfoOld(CString* out) { RvxGetSortInfo(out); }

void QmxGetSortInfo(CString* out)
{
    Join(out, {"KomonsakiCode", " asc", ",", "CmEN16_KomonsakiName", " asc", ",", "SinkokuDate", " desc", ",",
               "DataMeisyo", " desc"});
}

void QmxGetSortInfoOld(CString* out)
{
    Join(out, {"KomonsakiCode", " asc", ",", "CmEN16_KomonsakiName", " asc", ",", "SinkokuNendo", " desc", ",",
               "DataMeisyo", " desc"});
}

// --- export items ------------------------------------------------------------------------

void RvxSetDialogExportInfo(CArray<stExpItemInfo, const stExpItemInfo&>& items)
{
    struct Row {
        int number;
        const char* title;
        const char* field;
        unsigned short type;
        RvxConvertFunc convert;
        int flag;
    };
    static const Row rows[] = {
        {101, "個人コード", "KomonsakiCode", RVX_DBTYPE_STR, nullptr, 1},
        {102, "氏名", "CmEN16_KomonsakiName", RVX_DBTYPE_STR, nullptr, 1},
        {103, "申告年度", "SinkokuDate", RVX_DBTYPE_DBTIMESTAMP, kSinkokuDateConv, 0},
        {127, "申告区分", "SinkokushoKubun", RVX_DBTYPE_I4, kKubunConv, 0},
        {105, "申告情報", "SinkokuJouhou", RVX_DBTYPE_I4, kJouhouConv, 0},
        {106, "青白区分", "AosiroKubun", RVX_DBTYPE_I4, kAosiroConv, 0},
        {107, "郵便番号(前)", "CmENEA_YuubinBangou1", RVX_DBTYPE_STR, nullptr, 0},
        {108, "郵便番号(後)", "CmENEA_YuubinBangou2", RVX_DBTYPE_STR, nullptr, 0},
        {109, "住所(上段)", "CmENEA_Jyusyo1", RVX_DBTYPE_STR, nullptr, 0},
        {110, "住所(下段)", "CmENEA_Jyusyo2", RVX_DBTYPE_STR, nullptr, 0},
        {111, "TEL(市外)", "CmENEA_JyusyoTel1", RVX_DBTYPE_STR, nullptr, 0},
        {112, "TEL(市内)", "CmENEA_JyusyoTel2", RVX_DBTYPE_STR, nullptr, 0},
        {113, "TEL(局番)", "CmENEA_JyusyoTel3", RVX_DBTYPE_STR, nullptr, 0},
        {126, "メールアドレス", "CmENEA_Mail", RVX_DBTYPE_STR, nullptr, 0},
        {114, "職業", "Gyousyu", RVX_DBTYPE_STR, nullptr, 0},
        {115, "屋号・雅号", "CmENEA_Yagou", RVX_DBTYPE_STR, nullptr, 0},
        {116, "事業所郵便番号(前)", "CmENEA_JigyousyoZipCode1", RVX_DBTYPE_STR, nullptr, 0},
        {117, "事業所郵便番号(後)", "CmENEA_JigyousyoZipCode2", RVX_DBTYPE_STR, nullptr, 0},
        {118, "事業所住所(上段)", "CmENEA_JigyousyoSyozaiti1", RVX_DBTYPE_STR, nullptr, 0},
        {119, "事業所住所(下段)", "CmENEA_JigyousyoSyozaiti2", RVX_DBTYPE_STR, nullptr, 0},
        {120, "事業所TEL(市外)", "CmENEA_JigyousyoTel1", RVX_DBTYPE_STR, nullptr, 0},
        {121, "事業所TEL(市内)", "CmENEA_JigyousyoTel2", RVX_DBTYPE_STR, nullptr, 0},
        {122, "事業所TEL(局番)", "CmENEA_JigyousyoTel3", RVX_DBTYPE_STR, nullptr, 0},
        {123, "税務署", "TeisyutuZeimusyo", RVX_DBTYPE_STR, nullptr, 0},
        {124, "整理番号", "CmENEA_NouzeisyaBangou", RVX_DBTYPE_STR, nullptr, 0},
        {125, "利用者識別番号", "CmENEA_EtaxID", RVX_DBTYPE_STR, nullptr, 0},
    };
    items.RemoveAll();
    for (const Row& r : rows) {
        CString key;
        key.Format("CD0130_IDC_DTM_DT_LIST1_%d", r.number);
        AddExport(items, RvDxGetNamedText(key.GetString(), r.title), r.field, r.type, r.convert, r.flag);
    }

    int off = 1;
    if (!RvDxGetForeignTaxValue(off) || off != 0)
        return;
    CString t;
    const auto money = [&](const CString& title, const char* field) {
        AddExport(items, title, field, RVX_DBTYPE_CY, RvxNormalMoneyConvert, 0);
    };
    const auto text = [&](const CString& title, const char* field) {
        AddExport(items, title, field, RVX_DBTYPE_STR, nullptr, 0);
    };
    t.Format("%d National Tax (Resident) Due date on March 17, %d", 2024, 2025);
    money(t, "P_00001");
    t.Format("%d National Tax (Resident) Refund ", 2024);
    money(t, "P_00002");
    t.Format("%d National Tax (Non Resident) Due date on March 17, %d", 2024, 2025);
    money(t, "P_00003");
    t.Format("%d National 1st Provisional Tax Due date on July 31, %d", 2025, 2025);
    money(t, "P_00004");
    t.Format("%d National 2nd Provisional Tax Due date on December 1, %d", 2025, 2025);
    money(t, "P_00005");
    t.Format("%d Local Inhabitants Tax Due date on June 30, %d Lump Sum Payment", 2024, 2025);
    money(t, "P_00006");
    t.Format("%d Local Inhabitants Tax Due date on June 30, %d 1st Installments", 2024, 2025);
    money(t, "P_00007");
    t.Format("%d Local Inhabitants Tax Due date on September 1, %d 2nd Installments", 2024, 2025);
    money(t, "P_00008");
    t.Format("%d Local Inhabitants Tax Due date on October 31, %d 3rd Installments", 2024, 2025);
    money(t, "P_00009");
    t.Format("%d Local Inhabitants Tax Due date on February 2, %d 4th Installments", 2024, 2026);
    money(t, "P_00010");
    t.Format("%d Local Inhabitants Tax via Payroll", 2024);
    money(t, "P_00011");
    t.Format("Departure Date / Address as of Jan.1.%d", 2025);
    text(t, "CmENEA_P_00012");
    text("Seirei Shitei Toshi", "P_00025");
    text("TA from Resident Return", "CmENEA_P_00013");
    text("TA from NR Return", "CmENEA_P_00014");
    text("Date of Birth", "P_00015");
    text("Entry Date", "P_00016");
    text("Resident Card No.", "CmENEA_P_00017");
    money("Line 12 (Form 1)", "P_00018");
    money("予定納税基準額 Projected Tax Liability", "P_00019");
    text("Nationality", "CmENEA_P_00020");
    text("Male / Female", "P_00021");
    text("NR Period on Resident Status Form", "P_00022");
    text("NPR Period on Resident Status Form", "P_00023");
    text("PR Period on Resident Status Form", "P_00024");
}

void QmxSetDialogExportInfo(CArray<stExpItemInfo, const stExpItemInfo&>& items)
{
    items.RemoveAll();
    AddExport(items, "事業者コード", "KomonsakiCode", RVX_DBTYPE_STR, nullptr, 1);
    AddExport(items, "事業者名", "CmEN16_KomonsakiName", RVX_DBTYPE_STR, nullptr, 1);
    AddExport(items, "申告年度", "SinkokuDate", RVX_DBTYPE_DBTIMESTAMP, kNendoDateConv, 0);
    AddExport(items, "データ名称", "DataMeisyo", RVX_DBTYPE_STR, nullptr, 1);
    AddExport(items, "提出区分", "TeisyutuKubun", RVX_DBTYPE_I4, kTeisyutuConv, 0);
    AddExport(items, "法人個人区分", "HojinKojinKubun", RVX_DBTYPE_I4, kHKConv, 0);
    AddExport(items, "法人番号", "CmENEA_EmployerIdentificationNumber", RVX_DBTYPE_STR, nullptr, 1);
    static const char* const rest[][2] = {
        {"郵便番号(前)", "CmENEA_YuubinBangou1"},
        {"郵便番号(後)", "CmENEA_YuubinBangou2"},
        {"所在地", "CmENEA_Syozaiti"},
        {"電話番号(市外)", "CmENEA_Tel1"},
        {"電話番号(市内)", "CmENEA_Tel2"},
        {"電話番号(局番)", "CmENEA_Tel3"},
        {"メールアドレス", "CmENEA_Mail"},
        {"代表者名", "CmENEA_Daihyousya"},
        {"事業種目", "JigyouSyumoku"},
        {"提出税務署", "TeisyutuZeimusyo"},
        {"署番号", "ZeimusyoBangou"},
        {"整理番号", "SeiriBangou"},
        {"利用者識別番号", "CmENEA_EtaxID"},
        {"利用者ID", "CmENEA_LtaxID"},
    };
    for (const auto& r : rest)
        AddExport(items, r[0], r[1], RVX_DBTYPE_STR, nullptr, 0);
}

// --- converter families ------------------------------------------------------------------

CString RvxSinkokushoKubunConvert(int code) { return TextOfCode(kSinkokushoKubun, code); }
int RvxSinkokushoKubunConvert(const CString& text) { return CodeOfText(kSinkokushoKubun, text, -1); }
int RvxSinkokushoKubunConvert(void* value, CString& text)
{
    text = RvxSinkokushoKubunConvert(IntOf(value));
    return 1;
}
int RvxSinkokushoKubunCompare(std::intptr_t a, std::intptr_t b, std::intptr_t s)
{
    return CompareBy<int, SinkokushoKubunKey>(a, b, s);
}

CString RvxSinkokushoKubunOldConvert(int code) { return TextOfCode(kSinkokushoKubunOld, code); }
int RvxSinkokushoKubunOldConvert(const CString& text) { return CodeOfText(kSinkokushoKubunOld, text, -1); }
int RvxSinkokushoKubunOldConvert(void* value, CString& text)
{
    text = RvxSinkokushoKubunOldConvert(IntOf(value));
    return 1;
}
int RvxSinkokushoKubunOldCompare(std::intptr_t a, std::intptr_t b, std::intptr_t s)
{
    return CompareBy<int, SinkokushoKubunOldKey>(a, b, s);
}

CString RvxJouhouConvert(int code) { return TextOfCode(kJouhou, code); }
int RvxJouhouConvert(const CString& text) { return CodeOfText(kJouhou, text, 0); }
int RvxJouhouConvert(void* value, CString& text)
{
    text = RvxJouhouConvert(IntOf(value));
    return 1;
}
int RvxJouhouCompare(std::intptr_t a, std::intptr_t b, std::intptr_t s) { return CompareBy<int, JouhouKey>(a, b, s); }

CString RvxAosiroConvert(int code) { return TextOfCode(kAosiro, code); }
int RvxAosiroConvert(const CString& text) { return CodeOfText(kAosiro, text, -1); }
int RvxAosiroConvert(void* value, CString& text)
{
    text = RvxAosiroConvert(IntOf(value));
    return 1;
}
int RvxAosiroCompare(std::intptr_t a, std::intptr_t b, std::intptr_t s) { return CompareBy<int, AosiroKey>(a, b, s); }

const char* RvxSinkokuDateConvert(const CCmxIsValueFmDate& date)
{
    static CString result;
    CmxGENGO era = CMX_GENGO_NONE;
    int year = 0, month = 0, day = 0;
    if (!date.GetWareki(era, year, month, day)) {
        era = CMX_GENGO_NONE;
        year = 0;
    }
    CString eraYear;
    eraYear.Format("%s%2d", EraText(era).GetString(), year);
    const CString format = YearFormat();
    CString text;
    text.Format(format.GetString(), eraYear.GetString());
    result = text;
    return result.GetString();
}

CCmxIsValueFmDate RvxSinkokuDateConvert(const CString& text)
{
    CCmxIsValueFmDate date;
    const std::string subject = text.GetString();
    for (const RvSinkokuDateEraRow& row : RvGetSinkokuDateEraTable()) {
        const CString eraText = RvDxGetNamedText(row.pszKey, row.strDefault.GetString());
        const std::regex pattern("(" + RegexEscape(eraText.GetString()) + ")([ 1-9][0-9])", std::regex::ECMAScript);
        std::smatch match;
        if (!std::regex_search(subject, match, pattern))
            continue;
        const int year = std::atoi(match[2].str().c_str());
        date.SetWareki(row.nEra, year, static_cast<FmDateFlags>(0));
        break;
    }
    return date;
}

int RvxSinkokuDateConvert(void* value, CString& text)
{
    text = RvxSinkokuDateConvert(DateOfOle(static_cast<const COleDateTime*>(value)));
    return 1;
}

int RvxSinkokuDateCompare(std::intptr_t a, std::intptr_t b, std::intptr_t s)
{
    return CompareBy<int, SinkokuDateKey>(a, b, s);
}

int RvxNormalMoneyConvert(void* value, CString& text)
{
    text.Format("%0.0f", value ? *static_cast<const double*>(value) : 0.0);
    return 1;
}

CString QmxHKKubunConvert(int code)
{
    CSentakuTable table;
    table.Fill(kHojinKojin);
    return table.GetText(code);
}
int QmxHKKubunConvert(const CString& text)
{
    CSentakuTable table;
    table.Fill(kHojinKojin);
    return table.GetCode(text);
}
int QmxHKKubunConvert(void* value, CString& text)
{
    text = QmxHKKubunConvert(IntOf(value));
    return 1;
}
int QmxHKKubunCompare(std::intptr_t a, std::intptr_t b, std::intptr_t s) { return CompareBy<int, HKKubunKey>(a, b, s); }

CString QmxTeisyutuKubunConvert(int code)
{
    CSentakuTable table;
    table.Fill(kTeisyutu);
    return table.GetText(code);
}
int QmxTeisyutuKubunConvert(const CString& text)
{
    CSentakuTable table;
    table.Fill(kTeisyutu);
    return table.GetCode(text);
}
int QmxTeisyutuKubunConvert(void* value, CString& text)
{
    text = QmxTeisyutuKubunConvert(IntOf(value));
    return 1;
}
int QmxTeisyutuKubunCompare(std::intptr_t a, std::intptr_t b, std::intptr_t s)
{
    return CompareBy<int, TeisyutuKubunKey>(a, b, s);
}

const char* QmxNendoConvertOld(int year)
{
    static CString result;
    result.Format("平成%2d年分", year);
    return result.GetString();
}

int QmxNendoConvertOld(const CString& text)
{
    if (std::strncmp(text.GetString(), "平成", 4) != 0 || !EndsWith(text, "年分"))
        return -1;
    return NumberFromFifthByte(text.GetString());
}

int QmxNendoConvertOld(void* value, CString& text)
{
    text = QmxNendoConvertOld(IntOf(value));
    return 1;
}

int QmxNendoCompareOld(std::intptr_t a, std::intptr_t b, std::intptr_t s)
{
    return CompareBy<int, NendoOldKey>(a, b, s);
}

CString QmxNendoDateConvert(const CCmxIsValueFmDate& date) { return date.GetFormat("ＷＷYY年分", 1, 2, 0); }

CCmxIsValueFmDate QmxNendoDateConvert(const CString& text)
{
    const char* s = text.GetString();
    const int year = EndsWith(text, "年分") && std::strlen(s) >= 4 ? NumberFromFifthByte(s) : -1;
    const CmxGENGO era = CmxGetGengo(CString(std::string(s, std::strlen(s) < 4 ? std::strlen(s) : 4).c_str()));
    CCmxIsValueFmDate date;
    date.SetWareki(era, year, static_cast<FmDateFlags>(0));
    return date;
}

int QmxNendoDateConvert(void* value, CString& text)
{
    const COleDateTime* dt = static_cast<const COleDateTime*>(value);
    const bool valid = dt && dt->GetStatus() == COleDateTime::valid;
    const int year = valid ? dt->GetYear() : -1;
    const int month = valid ? dt->GetMonth() : -1;
    const int day = valid ? dt->GetDay() : -1;
    text = QmxNendoDateConvert(CCmxIsValueFmDate(year, month, day));
    return 1;
}

int QmxNendoDateCompare(std::intptr_t a, std::intptr_t b, std::intptr_t s)
{
    return CompareBy<CCmxIsValueFmDate, NendoDateKey>(a, b, s);
}

int DataStatusConvert(void* value, CString& text)
{
    text.Format("%d", value ? static_cast<int>(*static_cast<const unsigned char*>(value)) : 0);
    return 1;
}

int DataStatusCompare(std::intptr_t a, std::intptr_t b, std::intptr_t s) { return CompareBy<long, StatusKey>(a, b, s); }

int JDateTimeConvert(void* value, CString& text)
{
    text.Empty();
    const COleDateTime* dt = static_cast<const COleDateTime*>(value);
    int y, mo, d, h, mi, se;
    if (dt && dt->GetStatus() == COleDateTime::valid && dt->GetParts(y, mo, d, h, mi, se))
        text.Format("%04d/%02d/%02d %02d:%02d:%02d", y, mo, d, h, mi, se);
    return 1;
}

int JDateTimeCompare(std::intptr_t a, std::intptr_t b, std::intptr_t s)
{
    return CompareBy<std::string, PlainKey>(a, b, s);
}

// --- log key and debug switch ----------------------------------------------------------------

int RvxMakeLogKeyData(const CArnwRowset1* rowset, CString& key, int old)
{
    key.Empty();
    if (!rowset)
        return 0;
    COleDateTime date;
    int status = 0;
    if (!rowset->GetColumnDateTime("SinkokuDate", date, status) || !status)
        return 0;
    CString text = RvxSinkokuDateConvert(DateOfOle(&date));
    int kind = 0, info = 0, aosiro = 0;
    if (!rowset->GetColumnInt("SinkokushoKubun", kind, status) || !status)
        return 0;
    text += " ";
    text += old ? RvxGetSinkokuKubunOldString(kind) : RvxGetSinkokuKubunString(kind);
    if (!rowset->GetColumnInt("SinkokuJouhou", info, status) || !status)
        return 0;
    text += " ";
    text += RvxGetSinkokuJouhouString(info);
    if (!rowset->GetColumnInt("AosiroKubun", aosiro, status) || !status)
        return 0;
    text += " ";
    text += RvxGetAoSiroKubunSentakuString(aosiro);
    key = text;
    return 1;
}

int RvxCreateLogKeyDataOld(CArnwRowset1* rowset, CString& key) { return RvxMakeLogKeyData(rowset, key, 1); }

int RvxIsOEMDataConvert()
{
    CSettingsKey key;
    if (!key.Open("SYOTOKU", "Rv52"))
        return 0;
    DWORD mode = 0;
    return key.GetDWORD("Debug", "DataConvertMode", mode) && mode == 1 ? 1 : 0;
}

// --- the small choice table -----------------------------------------------------------------

int CSentakuTable::Fill(const Source* sources)
{
    m_Rows.RemoveAll();
    m_Count = 0;
    for (const Source* s = sources; s && s->defaultText; ++s) {
        Row row;
        row.text = RvDxGetNamedText(s->key, s->defaultText);
        row.position = s->position;
        row.code = s->code;
        m_Rows.Add(row);
        ++m_Count;
    }
    return 1;
}

CString CSentakuTable::GetText(int code) const
{
    for (INT_PTR i = 0; i < m_Rows.GetSize(); ++i)
        if (m_Rows[i].code == code)
            return m_Rows[i].text;
    return CString();
}

int CSentakuTable::GetCode(const CString& text) const
{
    for (INT_PTR i = 0; i < m_Rows.GetSize(); ++i)
        if (std::strcmp(m_Rows[i].text.GetString(), text.GetString()) == 0)
            return m_Rows[i].code;
    return -1;
}

int CSentakuTable::GetCodeOfPosition(int position) const
{
    for (INT_PTR i = 0; i < m_Rows.GetSize(); ++i)
        if (m_Rows[i].position == position)
            return m_Rows[i].code;
    return -1;
}

int CSentakuTable::GetCodeOfItem(int id, int row) const
{
    const CCmxIsValueBCD position = CIDObject::zGetBCDValue(id, row);
    return position.IsNull() ? -1 : GetCodeOfPosition(position.GetInt());
}

int CSentakuTable::FillItemRows(int id, int start, int count) const
{
    const int n = count == -1 ? static_cast<int>(m_Rows.GetSize()) : count;
    if (CIDObject::zGetArraySize(id) < start + n)
        CIDObject::zSetArraySize(id, start + n);
    for (int i = 0; i < n && i < m_Rows.GetSize(); ++i) {
        CCmxIsValueString text;
        text = m_Rows[i].text;
        CIDObject::zSetStringValue(id, start + i, text);
    }
    return 1;
}
