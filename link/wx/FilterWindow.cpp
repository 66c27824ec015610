#include "link/wx/FilterWindow.h"

#include "fields/IDObject.h"
#include "link/RvxCaption.h"
#include "link/wx/DatabaseListView.h"
#include "platform/calendar/FmDate.h"
#include "platform/uiwx/WxOwner.h"
#include "platform/uiwx/WxText.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/valtext.h>

#include <cstdlib>

namespace {

// A caption by its localisation key, with its default text.
CString Caption(const char* key, const char* text) { return RvxCaption(key, text); }

wxString Wx(const CString& text) { return UiWxText(text); }
wxString Wx(const char* text) { return UiWxText(text); }

wxStaticText* Label(wxWindow* parent, const CString& text) { return new wxStaticText(parent, wxID_ANY, Wx(text)); }

// The radio captions of a five-way text or date condition, by their keys.
std::vector<CString> Captions(const char* const keys[5], const char* const texts[5])
{
    std::vector<CString> out;
    for (int i = 0; i < 5; ++i)
        out.push_back(Caption(keys[i], texts[i]));
    return out;
}

const char* const kRemarkTexts[5] = {"すべて", "未入力", "下記から始まる", "下記を含む", "下記を含まない"};
const char* const kDateTexts[5] = {"すべて", "未入力", "指定日以前", "指定日", "指定日以後"};

}  // namespace

CRvWxFilterDialog::CRvWxFilterDialog(const CVorrBopDBInfo& info, wxWindow* owner)
    : wxDialog(owner, wxID_ANY, Wx(Caption("D0030_TITLE", "検索（フィルタ）")), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_logic(info, this)
{
    SetName("filterDialog");
    m_logic.OnInitDialog();

    auto* top = new wxBoxSizer(wxVERTICAL);
    m_pages = new wxNotebook(this, wxID_ANY);
    m_pages->SetName("pages");
    m_pages->AddPage(BuildSearchPage(m_pages), Wx(Caption("D0030_TAB_SEARCH", "検索")));
    m_pages->AddPage(BuildAdvancedPage(m_pages), Wx(Caption("D0030_TAB_HIGHSEARCH", "高度な検索")));
    top->Add(m_pages, 1, wxEXPAND | wxALL, 6);
    BuildKeys(top);
    SetSizerAndFit(top);
    // With the full-move mode off Tab passes the read-only database name by.
    if (m_logic.IsFullMoveDisabled())
        m_databaseName->DisableFocusFromKeyboard();

    m_pages->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
        if (m_showing)
            return;
        m_logic.SetPage(event.GetSelection());
        Changed();
    });
    Bind(wxEVT_CHAR_HOOK, &CRvWxFilterDialog::OnCharHook, this);
    Bind(wxEVT_CHILD_FOCUS, &CRvWxFilterDialog::OnChildFocus, this);

    ShowState();
    ShowFocus();
}

CRvWxFilterDialog::~CRvWxFilterDialog()
{
    for (Edit* edit : m_edits)
        delete edit;
    m_logic.OnDestroy();
}

// --- layout ---------------------------------------------------------------------------------

wxPanel* CRvWxFilterDialog::BuildSearchPage(wxNotebook* pages)
{
    auto* page = new wxPanel(pages);
    auto* sizer = new wxBoxSizer(wxVERTICAL);

    auto* clientBox = new wxStaticBoxSizer(wxVERTICAL, page, Wx(Caption("D0030_s00010", "個人指定")));
    wxWindow* clientParent = clientBox->GetStaticBox();
    auto* clientRadios = new wxBoxSizer(wxHORIZONTAL);
    AddRadios(clientParent, clientRadios, "clientCondition", RV_KENSAKU_CLIENT_CONDITION, kD0030ClientCondition,
              {Caption("D0030_00010", "すべて"), Caption("D0030_00020", "下記から始まる"),
               Caption("D0030_00030", "下記を含む"), Caption("D0030_00310", "下記を含まない")});
    clientBox->Add(clientRadios, 0, wxALL, 4);
    auto* clientRow = new wxBoxSizer(wxHORIZONTAL);
    clientRow->Add(AddChoice(clientParent, "clientField", RV_KENSAKU_CLIENT_FIELD, RV_KENSAKU_CLIENT_FIELD_LIST,
                             kD0030ClientField),
                   0, wxRIGHT, 6);
    clientRow->Add(AddEdit(clientParent, "clientCode", RV_KENSAKU_CLIENT_CODE, 10, CRvxStringEdit::kInputCode, 0,
                           kD0030ClientCode),
                   1, wxEXPAND);
    clientRow->Add(
        AddEdit(clientParent, "clientName", RV_KENSAKU_CLIENT_NAME, 32, CRvxStringEdit::kInputAny, 1, kD0030ClientName),
        1, wxEXPAND);
    clientBox->Add(clientRow, 0, wxEXPAND | wxALL, 4);
    sizer->Add(clientBox, 0, wxEXPAND | wxALL, 4);

    auto* grid = new wxFlexGridSizer(2, 4, 8);
    grid->Add(Label(page, Caption("D0030_00380", "申告区分：")), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(AddChoice(page, "returnKind", RV_KENSAKU_RETURN_KIND, RV_KENSAKU_RETURN_KIND_LIST, kD0030ReturnKind));
    grid->Add(Label(page, Caption("D0030_00080", "青白区分：")), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(AddChoice(page, "aoSiro", RV_KENSAKU_AOSIRO, RV_KENSAKU_AOSIRO_LIST, kD0030AoSiro));
    grid->Add(Label(page, Caption("D0030_00350", "申告年度：")), 0, wxALIGN_CENTER_VERTICAL);
    auto* yearRow = new wxBoxSizer(wxHORIZONTAL);
    yearRow->Add(AddEraChoice(page, "yearEra", RV_KENSAKU_YEAR_ERA, kD0030YearEra), 0, wxRIGHT, 4);
    yearRow->Add(AddNumber(page, "year", RV_KENSAKU_YEAR, 2, kD0030Year), 0, wxRIGHT, 4);
    yearRow->Add(Label(page, Caption("D0030_YEAR_NOTE", "年分 （省略された場合は全年度を対象とします）")), 0,
                 wxALIGN_CENTER_VERTICAL);
    grid->Add(yearRow);
    grid->Add(Label(page, Caption("D0030_00340", "ステータス：")), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(AddChoice(page, "status", RV_KENSAKU_STATUS, RV_KENSAKU_STATUS_LIST, kD0030Status));
    sizer->Add(grid, 0, wxALL, 8);

    auto* commentBox = new wxStaticBoxSizer(wxVERTICAL, page, Wx(Caption("D0030_COMMENT", "コメント")));
    wxWindow* commentParent = commentBox->GetStaticBox();
    auto* commentRadios = new wxBoxSizer(wxHORIZONTAL);
    AddRadios(
        commentParent, commentRadios, "commentCondition", RV_KENSAKU_COMMENT_CONDITION, kD0030CommentCondition,
        {Caption("D0030_00240", "すべて"), Caption("D0030_00320", "未入力"), Caption("D0030_00250", "下記から始まる"),
         Caption("D0030_00260", "下記を含む"), Caption("D0030_00330", "下記を含まない")});
    commentBox->Add(commentRadios, 0, wxALL, 4);
    commentBox->Add(
        AddEdit(commentParent, "comment", RV_KENSAKU_COMMENT, 255, CRvxStringEdit::kInputAny, 1, kD0030Comment), 0,
        wxEXPAND | wxALL, 4);
    sizer->Add(commentBox, 0, wxEXPAND | wxALL, 4);

    auto* flags = new wxFlexGridSizer(4, 4, 8);
    flags->Add(Label(page, Caption("D0030_00280", "持ち出し中：")), 0, wxALIGN_CENTER_VERTICAL);
    flags->Add(AddChoice(page, "carryingOut", RV_KENSAKU_CARRYING_OUT, RV_KENSAKU_ONOFF_LIST, kD0030CarryingOut));
    flags->Add(Label(page, Caption("D0030_00300", "読み取り専用：")), 0, wxALIGN_CENTER_VERTICAL);
    flags->Add(AddChoice(page, "readOnly", RV_KENSAKU_READ_ONLY, RV_KENSAKU_ONOFF_LIST, kD0030ReadOnly));
    sizer->Add(flags, 0, wxALL, 8);

    page->SetSizer(sizer);
    return page;
}

wxPanel* CRvWxFilterDialog::BuildAdvancedPage(wxNotebook* pages)
{
    auto* page = new wxPanel(pages);
    auto* sizer = new wxBoxSizer(wxVERTICAL);

    auto* database = new wxBoxSizer(wxHORIZONTAL);
    database->Add(Label(page, Caption("D0030_10130", "事業者データベース名：")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
                  4);
    m_databaseName = AddEdit(page, "databaseName", RV_KENSAKU_DATABASE_NAME, 40, CRvxStringEdit::kInputAny, 1,
                             kD0030DatabaseName, wxTE_READONLY);
    database->Add(m_databaseName, 1, wxEXPAND | wxRIGHT, 4);
    auto* reference = new wxButton(page, wxID_ANY, Wx(Caption("D0030_10140", "参照")));
    reference->SetName("databaseReference");
    reference->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Reference(); });
    m_controls.push_back({reference, kD0030DatabaseReference});
    database->Add(reference);
    sizer->Add(database, 0, wxEXPAND | wxALL, 6);

    m_registeredOnly = new wxCheckBox(
        page, wxID_ANY, Wx(Caption("D0030_10120", "事業者データベースに登録されている事業者のみを表示する")));
    m_registeredOnly->SetName("registeredOnly");
    m_registeredOnly->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
        CIDObject::zSetBOOLValue(RV_KENSAKU_REGISTERED_ONLY, 0, CCmxIsValueBOOL(event.IsChecked() ? 1 : 0));
        Changed();
    });
    m_controls.push_back({m_registeredOnly, kD0030RegisteredOnly});
    sizer->Add(m_registeredOnly, 0, wxALL, 6);

    AddDateRow(page, sizer, "start", Caption("D0030_START_DATE", "関与開始日："), RV_KENSAKU_START_CONDITION, 1115,
               kD0030StartCondition, kD0030StartDate);
    AddDateRow(page, sizer, "end", Caption("D0030_END_DATE", "関与終了日："), RV_KENSAKU_END_CONDITION, 1121,
               kD0030EndCondition, kD0030EndDate);

    const struct {
        const char* name;
        const char* keys[5];
    } texts[] = {
        {"reserve1", {"D0030_10041", "D0030_10044", "D0030_10042", "D0030_10043", "D0030_10045"}},
        {"reserve2", {"D0030_10061", "D0030_10064", "D0030_10062", "D0030_10063", "D0030_10065"}},
        {"reserve3", {"D0030_10081", "D0030_10084", "D0030_10082", "D0030_10083", "D0030_10085"}},
        {"remarks", {"D0030_10101", "D0030_10104", "D0030_10102", "D0030_10103", "D0030_10105"}},
    };
    for (int i = 0; i < 4; ++i) {
        const CString title = i < 3 ? m_logic.GetReserveLabel(i) : Caption("D0030_s10130", "備考指定");
        auto* box = new wxStaticBoxSizer(wxVERTICAL, page, Wx(title));
        if (i < 3)
            m_reserveBoxes[i] = box->GetStaticBox();
        wxWindow* parent = box->GetStaticBox();
        auto* radios = new wxBoxSizer(wxHORIZONTAL);
        const int condition = RV_KENSAKU_RESERVE1_CONDITION + 2 * i;
        AddRadios(parent, radios, (std::string(texts[i].name) + "Condition").c_str(), condition,
                  static_cast<D0030Control>(kD0030Reserve1Condition + 2 * i), Captions(texts[i].keys, kRemarkTexts));
        box->Add(radios, 0, wxALL, 2);
        box->Add(AddEdit(parent, (std::string(texts[i].name) + "Text").c_str(), condition + 1, 100,
                         CRvxStringEdit::kInputAny, 1, static_cast<D0030Control>(kD0030Reserve1Text + 2 * i)),
                 0, wxEXPAND | wxALL, 2);
        sizer->Add(box, 0, wxEXPAND | wxALL, 3);
    }

    page->SetSizer(sizer);
    return page;
}

void CRvWxFilterDialog::AddDateRow(wxWindow* parent, wxBoxSizer* sizer, const char* prefix, const CString& caption,
                                   int conditionItem, int eraItem, D0030Control condition, D0030Control date)
{
    static const char* const startKeys[5] = {"D0030_10001", "D0030_10002", "D0030_10003", "D0030_10004", "D0030_10005"};
    static const char* const endKeys[5] = {"D0030_10021", "D0030_10022", "D0030_10023", "D0030_10024", "D0030_10025"};
    const std::string name = prefix;
    auto* row = new wxBoxSizer(wxVERTICAL);
    row->Add(Label(parent, caption), 0, wxBOTTOM, 2);
    auto* radios = new wxBoxSizer(wxHORIZONTAL);
    AddRadios(parent, radios, (name + "Condition").c_str(), conditionItem, condition,
              Captions(condition == kD0030StartCondition ? startKeys : endKeys, kDateTexts));
    row->Add(radios, 0, wxLEFT, 12);
    auto* parts = new wxBoxSizer(wxHORIZONTAL);
    parts->Add(AddEraChoice(parent, (name + "Era").c_str(), eraItem, date), 0, wxRIGHT, 4);
    const struct {
        const char* suffix;
        const char* key;
        const char* unit;
    } units[] = {
        {"Year", "D0030_UNIT_YEAR", "年"}, {"Month", "D0030_UNIT_MONTH", "月"}, {"Day", "D0030_UNIT_DAY", "日"}};
    for (int i = 0; i < 3; ++i) {
        parts->Add(AddNumber(parent, (name + units[i].suffix).c_str(), eraItem + 1 + i, 2, date), 0, wxRIGHT, 2);
        parts->Add(Label(parent, Caption(units[i].key, units[i].unit)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    }
    row->Add(parts, 0, wxLEFT | wxTOP, 12);
    sizer->Add(row, 0, wxALL, 6);
}

void CRvWxFilterDialog::BuildKeys(wxBoxSizer* sizer)
{
    auto* keys = new wxBoxSizer(wxHORIZONTAL);
    // Each caption is the key's localised name and the function's localised text.
    const struct {
        const char* name;
        int virtualKey;
        const char* captionKey;
        const char* caption;
        int key;
    } buttons[] = {
        {"keyF3", 114, "FKEY_REFERENCE", "参照", WXK_F3},   {"keyF9", 120, "FKEY_RESET", "初期値", WXK_F9},
        {"keyF12", 123, "FKEY_KANJI", "漢字", WXK_F12},     {"keyEnter", 13, "FKEY_CONFIRM", "確定", WXK_RETURN},
        {"keyEsc", 27, "FKEY_CANCEL", "ｷｬﾝｾﾙ", WXK_ESCAPE},
    };
    for (const auto& b : buttons) {
        const CString caption = RvxFunctionKeyLabel(b.virtualKey, Caption(b.captionKey, b.caption));
        auto* button = new wxButton(this, wxID_ANY, Wx(caption));
        button->SetName(b.name);
        const int key = b.key;
        button->Bind(wxEVT_BUTTON, [this, key](wxCommandEvent&) {
            switch (key) {
            case WXK_F3: Reference(); break;
            case WXK_F9: Reset(); break;
            case WXK_RETURN: Confirm(); break;
            case WXK_ESCAPE: EndModal(wxID_CANCEL); break;
            default: break;  // F12 "漢字" has no action
            }
        });
        if (key == WXK_F3)
            m_keyReference = button;
        m_keys.push_back(button);
        keys->Add(button, 0, wxRIGHT, 4);
    }
    sizer->Add(keys, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 6);
}

void CRvWxFilterDialog::AddRadios(wxWindow* parent, wxBoxSizer* sizer, const char* name, int item, D0030Control control,
                                  const std::vector<CString>& captions)
{
    RadioGroup group;
    group.item = item;
    group.control = control;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        auto* radio = new wxRadioButton(parent, wxID_ANY, Wx(captions[i]), wxDefaultPosition, wxDefaultSize,
                                        i == 0 ? wxRB_GROUP : 0);
        radio->SetName(wxString::Format("%s%d", name, static_cast<int>(i)));
        const int position = static_cast<int>(i);
        radio->Bind(wxEVT_RADIOBUTTON, [this, item, position](wxCommandEvent&) {
            CIDObject::zSetBCDValue(item, 0, CCmxIsValueBCD(position));
            Changed();
        });
        group.buttons.push_back(radio);
        m_controls.push_back({radio, control});
        sizer->Add(radio, 0, wxRIGHT, 8);
    }
    m_radios.push_back(group);
}

wxChoice* CRvWxFilterDialog::AddChoice(wxWindow* parent, const char* name, int item, int list, D0030Control control)
{
    auto* choice = new wxChoice(parent, wxID_ANY);
    choice->SetName(name);
    for (int row = 0; row < CIDObject::zGetArraySize(list); ++row)
        choice->Append(Wx(CString(CIDObject::zGetStringValue(list, row).Text())));
    choice->Bind(wxEVT_CHOICE, [this, item](wxCommandEvent& event) {
        CIDObject::zSetBCDValue(item, 0, CCmxIsValueBCD(event.GetSelection()));
        Changed();
    });
    m_choices.push_back({choice, item, list, control});
    m_controls.push_back({choice, control});
    return choice;
}

wxChoice* CRvWxFilterDialog::AddEraChoice(wxWindow* parent, const char* name, int item, D0030Control control)
{
    // Row 0 is no era; row n the era number n.
    auto* choice = new wxChoice(parent, wxID_ANY);
    choice->SetName(name);
    choice->Append(wxString());
    for (int era = 0; era < CFmDate::GetEraCount(); ++era)
        choice->Append(Wx(CFmDate::GetEraInfo(era)->names[0]));
    choice->Bind(wxEVT_CHOICE, [this, item](wxCommandEvent& event) {
        const int era = event.GetSelection();
        CIDObject::zSetBCDValue(item, 0, era > 0 ? CCmxIsValueBCD(era) : CCmxIsValueBCD());
        Changed();
    });
    m_choices.push_back({choice, item, 0, control});
    m_controls.push_back({choice, control});
    return choice;
}

wxTextCtrl* CRvWxFilterDialog::AddEdit(wxWindow* parent, const char* name, int item, int maximumLength, int inputKind,
                                       int fullWidth, D0030Control control, long style)
{
    auto* text = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxSize(220, -1), style);
    text->SetName(name);
    text->SetMaxLength(static_cast<unsigned long>(maximumLength));
    Edit* edit = new Edit;
    edit->text = text;
    edit->edit.Init(item, 0, maximumLength, inputKind, fullWidth);
    edit->control = control;
    m_edits.push_back(edit);
    if (!(style & wxTE_READONLY)) {
        text->Bind(wxEVT_TEXT, [this, edit](wxCommandEvent&) {
            if (m_showing)
                return;
            const wxString shown = edit->text->GetValue();
            const wxString taken = Wx(edit->edit.Store(UiWxToCp932(shown).GetString()));
            if (taken != shown) {
                // What the edit does not take (a kanji in the code) is not shown.
                m_showing = true;
                edit->text->ChangeValue(taken);
                edit->text->SetInsertionPointEnd();
                m_showing = false;
            }
            Changed();
        });
    }
    m_controls.push_back({text, control});
    return text;
}

wxTextCtrl* CRvWxFilterDialog::AddNumber(wxWindow* parent, const char* name, int item, int digits, D0030Control control)
{
    auto* text = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxSize(44, -1), 0,
                                wxTextValidator(wxFILTER_DIGITS));
    text->SetName(name);
    text->SetMaxLength(static_cast<unsigned long>(digits));
    text->Bind(wxEVT_TEXT, [this, text, item](wxCommandEvent&) {
        if (m_showing)
            return;
        long value = 0;
        const wxString shown = text->GetValue();
        if (!shown.IsEmpty() && shown.ToLong(&value))
            CIDObject::zSetBCDValue(item, 0, CCmxIsValueBCD(static_cast<int>(value)));
        else
            CIDObject::zClearValue(item, 0);
        Changed();
    });
    m_numbers.push_back({text, item, control});
    m_controls.push_back({text, control});
    return text;
}

// --- showing --------------------------------------------------------------------------------

void CRvWxFilterDialog::Changed()
{
    m_logic.NotifyControlChange();
    ShowState();
}

void CRvWxFilterDialog::ShowState()
{
    m_showing = true;
    for (const RadioGroup& group : m_radios) {
        const CCmxIsValueBCD value = CIDObject::zGetBCDValue(group.item, 0);
        const long position = value.IsNull() ? 0 : value.GetLong();
        for (std::size_t i = 0; i < group.buttons.size(); ++i)
            if (static_cast<long>(i) == position && !group.buttons[i]->GetValue())
                group.buttons[i]->SetValue(true);
    }
    for (const Choice& c : m_choices) {
        const CCmxIsValueBCD value = CIDObject::zGetBCDValue(c.item, 0);
        const int position = value.IsNull() ? (c.list ? -1 : 0) : static_cast<int>(value.GetLong());
        if (position < static_cast<int>(c.choice->GetCount()) && c.choice->GetSelection() != position)
            c.choice->SetSelection(position);
    }
    for (Edit* e : m_edits) {
        const wxString value = Wx(e->edit.Load());
        if (e->text->GetValue() != value)
            e->text->ChangeValue(value);
    }
    for (const Number& n : m_numbers) {
        const CCmxIsValueBCD value = CIDObject::zGetBCDValue(n.item, 0);
        const wxString text = value.IsNull() ? wxString() : wxString::Format("%ld", value.GetLong());
        if (n.text->GetValue() != text)
            n.text->ChangeValue(text);
    }
    const CCmxIsValueBOOL registered = CIDObject::zGetBOOLValue(RV_KENSAKU_REGISTERED_ONLY, 0);
    m_registeredOnly->SetValue(!registered.IsNull() && static_cast<int>(registered) != 0);
    for (int i = 0; i < 3; ++i)
        m_reserveBoxes[i]->SetLabel(Wx(m_logic.GetReserveLabel(i)));

    bool layout = false;
    for (const auto& [window, control] : m_controls) {
        const CD0030ControlState& state = m_logic.GetControlState(control);
        window->Enable(state.enabled);
        if (window->IsShown() != state.shown) {
            window->Show(state.shown);
            layout = true;
        }
    }
    m_keyReference->Enable(m_logic.IsReferenceKeyEnabled());
    if (layout)
        Layout();
    m_showing = false;
}

wxWindow* CRvWxFilterDialog::FocusWindow(D0030Control control) const
{
    if (control == kD0030DatabaseName)
        return m_databaseName;
    for (const auto& [window, c] : m_controls)
        if (c == control)
            return window;
    return nullptr;
}

void CRvWxFilterDialog::ShowFocus()
{
    m_showing = true;
    if (m_pages->GetSelection() != m_logic.GetPage())
        m_pages->ChangeSelection(static_cast<std::size_t>(m_logic.GetPage()));
    m_showing = false;
    if (wxWindow* window = FocusWindow(m_logic.GetFocus()); window && window->IsEnabled())
        window->SetFocus();
    m_keyReference->Enable(m_logic.IsReferenceKeyEnabled());
}

// --- keys and actions ----------------------------------------------------------------------

void CRvWxFilterDialog::OnChildFocus(wxChildFocusEvent& event)
{
    event.Skip();
    wxWindow* focused = wxWindow::FindFocus();
    if (!focused)
        return;
    // The function buttons do not move the focus for the logic: F3 pressed
    // with the mouse still acts on the database name.
    for (wxButton* key : m_keys)
        if (focused == key)
            return;
    D0030Control control = kD0030OtherControl;
    for (const auto& [window, c] : m_controls)
        if (window == focused)
            control = c;
    m_logic.SetFocus(control);
    m_keyReference->Enable(m_logic.IsReferenceKeyEnabled());
}

void CRvWxFilterDialog::OnCharHook(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_F3:
        if (m_logic.IsReferenceKeyEnabled())
            Reference();
        return;
    case WXK_F9: Reset(); return;
    case WXK_F12: return;  // "漢字" has no action
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        if (m_logic.EnterMovesLikeTab(m_logic.GetFocus()) && MoveLikeTab())
            return;
        Confirm();
        return;
    case WXK_ESCAPE: EndModal(wxID_CANCEL); return;
    default: event.Skip(); return;
    }
}

bool CRvWxFilterDialog::MoveLikeTab()
{
    wxWindow* focused = wxWindow::FindFocus();
    if (!focused || focused == this)
        return false;
    for (wxButton* key : m_keys)
        if (focused == key)
            return false;  // Enter on a function key is that key
    return focused->Navigate(wxNavigationKeyEvent::IsForward);
}

void CRvWxFilterDialog::Confirm()
{
    if (m_logic.OnConfirm()) {
        EndModal(wxID_OK);
        return;
    }
    ShowState();
    ShowFocus();
}

void CRvWxFilterDialog::Reset()
{
    if (m_logic.Reset()) {
        ShowState();
        ShowFocus();
    }
}

void CRvWxFilterDialog::Reference()
{
    if (m_logic.ChooseDatabase())
        ShowState();
}

int CRvWxFilterDialog::ChooseDatabase(CVorrBopDBInfo& info) { return RvWxChooseDatabase(info, this); }

void CRvWxFilterDialog::BeginWaitCursor() { wxBeginBusyCursor(); }

void CRvWxFilterDialog::EndWaitCursor() { wxEndBusyCursor(); }
