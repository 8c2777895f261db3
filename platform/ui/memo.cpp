/*
 * Replaces the text in one go, then takes the cursor and scroll bar to the end.
 */
#include "platform/ui/memo.h"

#include <QPlainTextEdit>
#include <QScrollBar>

namespace kzo {

void showLog(QPlainTextEdit& memo, const QStringList& lines)
{
    memo.setPlainText(lines.join(u'\n'));
    memo.moveCursor(QTextCursor::End);
    memo.verticalScrollBar()->setValue(memo.verticalScrollBar()->maximum());
}

} // namespace kzo
