#include "platform/viewwx/WxSheetWindow.h"

#include "platform/viewwx/WxBoardWindow.h"
#include "platform/viewwx/WxTitleWindow.h"

#include <wx/sizer.h>

WxSheetWindow::WxSheetWindow(wxWindow* parent, CWysiwygSheet* sheet)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "hvSheet"), m_sheet(sheet)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    if (CTitleBoard* title = sheet->GetViewTitleBoard()) {
        m_title = new WxTitleWindow(this, title, sheet);
        column->Add(m_title, 0, wxEXPAND);
    }
    if (CWysiwygBoard* board = sheet->GetViewBoard()) {
        m_board = new WxBoardWindow(this, board, sheet);
        column->Add(m_board, 1, wxEXPAND);
    }
    SetSizer(column);
}
