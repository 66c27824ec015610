// Cutting the texts of the printed confirmation questions into the lines the
// checklists print (the confirmation-text control, item 3322, uses it).
#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Collections.h"

// Empties lines, then cuts text into printed lines of at most width bytes.
// The text is read paragraph by paragraph (a paragraph ends at CR LF), while
// fewer than maxLines lines are made; each paragraph gives as many lines as it
// needs, so that the last paragraph may take the list beyond maxLines. An
// empty paragraph gives no line (blank lines vanish); a lone CR or LF stays
// inside its line. A line never ends inside a double-byte character and never
// has more than width bytes, except that every line takes at least one whole
// character (a width of 1 cannot hold a double-byte one).
void SplitKakuninText(const CString& text, int maxLines, int width, CStringArray& lines);
