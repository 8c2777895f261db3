// A memo that is given a whole log at once.
#pragma once

#include <QStringList>

class QPlainTextEdit;

namespace kzo {

// Shows the lines, one a line, with the last in view, as a memo that was given them one at a time
// would. For a long log this is many times quicker than appending line by line.
void showLog(QPlainTextEdit& memo, const QStringList& lines);

} // namespace kzo
