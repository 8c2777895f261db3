// What the current user's screens remember, in a file of that user in the base folder.
#pragma once

#include <QString>

class QWidget;

namespace kzo {

struct TDatabaseRegistyRoutines {
    static QString ReadRegValue(const QString& section, const QString& name);
    static void WriteRegValue(const QString& section, const QString& name, const QString& value);

    // A window that has no stored position opens over the window that it belongs to, or else
    // over the one in use.
    static void ReadFormPos(QWidget& window, const QString& key);
    static void WriteFormPos(const QWidget& window, const QString& key);
};

} // namespace kzo
