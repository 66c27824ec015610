#include "platform/viewwx/WxViewDialog.h"

#include "platform/viewwx/WxBoardWindow.h"

#include <wx/dialog.h>

INT_PTR WxViewDialog::DoModal()
{
    if (!m_dialog)
        return 2;
    CWendalBoard* board = nullptr;
    if (WxBoardWindow* window = WxBoardWindow::GetKeyboardBoard())
        board = window->GetBoard();
    if (board)
        board->ViewKeyboardLost();
    const int result = m_dialog->ShowModal();
    if (board && WxBoardWindow::GetKeyboardBoard() && WxBoardWindow::GetKeyboardBoard()->GetBoard() == board)
        board->ViewKeyboardBack();
    return result == wxID_OK ? 1 : result == wxID_CANCEL ? 2 : result;
}
