/*
 * Stores texts per user in an INI file and uses them to remember where windows stood. Both form
 * methods go through ReadRegValue and WriteRegValue under one section, so a position is just
 * another stored text. When no usable position is stored, the window is centred over a visible one
 * and kept on that one's screen.
 */
#include "host/routines/registry_routines.h"

#include "host/core_link.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>

namespace kzo {
namespace {

constexpr char windowSection[] = "Windows";

// Opened anew for each call, so the path follows the current user id and base folder. The
// temporary QSettings writes its changes out when it is destroyed.
QSettings userFile()
{
    const TDMQXCoreLink& link = coreLink();
    return {link.GetLocalBaseDir() + "user-" + QString::number(link.UserId()) + ".ini",
            QSettings::IniFormat};
}

// What a new window opens over: the shown window that it belongs to, or else the one in use, or
// else the main window.
const QWidget* windowBeneath(const QWidget& window)
{
    QList<const QWidget*> candidates;
    if (const QWidget* parent = window.parentWidget())
        candidates.append(parent->window());
    candidates.append(QApplication::activeWindow());
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (qobject_cast<const QMainWindow*>(top))
            candidates.append(top);
    }
    for (const QWidget* candidate : candidates) {
        // activeWindow is null when no window of the program has the focus, and the window itself
        // may be in the list.
        if (candidate && candidate != &window && candidate->isVisible())
            return candidate;
    }
    return nullptr;
}

void placeOver(QWidget& window, const QWidget& beneath)
{
    QRect place({}, window.frameGeometry().size());
    place.moveCenter(beneath.frameGeometry().center());
    if (const QScreen* screen = beneath.screen()) {
        const QRect room = screen->availableGeometry();
        // Right and bottom go first so that left and top win for a window larger than the screen.
        // With a room of 0 to 1919 and a width of 2000, the left edge goes to -80 and then back to
        // 0.
        place.moveRight(std::min(place.right(), room.right()));
        place.moveBottom(std::min(place.bottom(), room.bottom()));
        place.moveLeft(std::max(place.left(), room.left()));
        place.moveTop(std::max(place.top(), room.top()));
    }
    window.move(place.topLeft());
}

} // namespace

QString TDatabaseRegistyRoutines::ReadRegValue(const QString& section, const QString& name)
{
    return userFile().value(section + u'/' + name).toString();
}

void TDatabaseRegistyRoutines::WriteRegValue(const QString& section, const QString& name,
                                             const QString& value)
{
    userFile().setValue(section + u'/' + name, value);
}

void TDatabaseRegistyRoutines::ReadFormPos(QWidget& window, const QString& key)
{
    // An absent value decodes to no bytes, which restoreGeometry refuses with false, so the
    // placement below takes over.
    if (window.restoreGeometry(QByteArray::fromBase64(ReadRegValue(windowSection, key).toLatin1())))
        return;
    if (const QWidget* beneath = windowBeneath(window))
        placeOver(window, *beneath);
}

void TDatabaseRegistyRoutines::WriteFormPos(const QWidget& window, const QString& key)
{
    // The geometry is binary; Base64 makes it plain text that the INI file can hold.
    WriteRegValue(windowSection, key, QString::fromLatin1(window.saveGeometry().toBase64()));
}

} // namespace kzo
