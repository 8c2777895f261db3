/*
 * Shows messages, questions and file dialogs through Qt, hands addresses to the desktop's launcher
 * and reads the clocks. A dialog built here takes the active window as its parent and blocks in
 * exec() until the user answers; closing it without a choice gives No or an empty optional, except
 * for a plain OK box. Opening and saving share chooseFile(), which translates the request's filter
 * text and its index, counted from 1, into Qt's filters and back. launch() is the one method whose
 * work can go on after it returns.
 */
#include "platform/ui/qt_desktop.h"

#include "platform/error.h"
#include "platform/text/lines.h"
#include "platform/text/strings.h"
#include "platform/ui/guard.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include <thread>

namespace kzo {
namespace {

// How long a launcher may take to say that it found no program. Some stay until the program that
// they started ends, so a longer wait is no answer.
constexpr int launcherPatience = 1500; // milliseconds

// Holds only for a launcher that has ended. A crash leaves no meaningful exit code, so the exit
// status is tested first.
bool hasFailed(const QProcess& launcher)
{
    return launcher.exitStatus() != QProcess::NormalExit || launcher.exitCode() != 0;
}

// A box of more than this would outgrow the screen; the whole text goes under "Details".
constexpr int mostLines = 25;
// The line limit alone would let through a few very long lines, which the box has to wrap.
constexpr int mostCharacters = 2000;

// Plain, like a value outside the list, leaves the switch and gets no icon. With no default label,
// the compiler can warn about a message type that is added later.
QMessageBox::Icon iconOf(MessageType type)
{
    switch (type) {
    case MessageType::Information:
        return QMessageBox::Information;
    case MessageType::Confirmation:
        return QMessageBox::Question;
    case MessageType::Warning:
        return QMessageBox::Warning;
    case MessageType::Error:
        return QMessageBox::Critical;
    case MessageType::Plain:
        break;
    }
    return QMessageBox::NoIcon;
}

void setMessage(QMessageBox& box, const QString& text)
{
    const QStringList lines = splitLines(text);
    // Joined again with bare line feeds, so that the comparison with the start sees a cut and not
    // a difference in line endings.
    const QString whole = lines.join(u'\n');
    // The lines are cut first, then the characters: 30 short lines show their first 25, and a
    // single line of 5000 characters shows its first 2000.
    const QString start = firstCharacters(lines.mid(0, mostLines).join(u'\n'), mostCharacters);
    // Left to itself, Qt guesses the format and would render a text that contains tags as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(start == whole ? whole : start + "\n…");
    if (start != whole)
        box.setDetailedText(whole);
}

// Takes captions and patterns in turn: "Images|*.png;*.jpg" becomes "Images (*.png *.jpg)". A last
// piece without a partner is dropped, so an empty filter, which splits into one empty piece, gives
// an empty list.
QStringList nameFiltersOf(const QString& filter)
{
    const QStringList pieces = filter.split(u'|');
    QStringList filters;
    for (int index = 0; index + 1 < pieces.size(); index += 2)
        filters.append(pieces[index] + " (" + QString(pieces[index + 1]).replace(u';', u' ') + ")");
    return filters;
}

std::optional<FileChoice> chooseFile(const FileRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(QApplication::activeWindow(), request.title, request.start);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    const QStringList filters = nameFiltersOf(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // The request counts from 1 and the list from 0: a filterIndex of 2 selects filters[1].
        // value() gives an empty string for an index outside the list, where [] would be invalid.
        dialog.selectNameFilter(filters.value(request.filterIndex - 1));
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // indexOf() gives -1 when there are no filters or the selected one is not in the list; the
    // lower bound of 0 turns that into filter 1.
    return FileChoice{dialog.selectedFiles().value(0),
                      int(std::max<qsizetype>(filters.indexOf(dialog.selectedNameFilter()), 0))
                          + 1};
}

} // namespace

ModalResult QtDesktop::ask(const QString& text, MessageType type, Buttons buttons)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setIcon(iconOf(type));
    setMessage(box, text);
    if (buttons == Buttons::Ok) {
        // OK is also the escape button, and the result is Ok however the box is closed.
        box.setEscapeButton(box.addButton("OK", QMessageBox::AcceptRole));
        box.exec();
        return ModalResult::Ok;
    }
    QPushButton* yes = box.addButton("&Ja", QMessageBox::YesRole);
    QPushButton* no = box.addButton("&Nee", QMessageBox::NoRole);
    // "Alle" shares its role with "Nee", so the answer below is read from the button itself and
    // not from its role.
    if (buttons == Buttons::YesNoAll)
        box.addButton("&Alle", QMessageBox::NoRole);
    box.setDefaultButton(yes);
    // Escape and the window's close button count as "Nee", so that closing the box agrees to
    // nothing.
    box.setEscapeButton(no);
    box.exec();
    if (!box.clickedButton() || box.clickedButton() == no)
        return ModalResult::No;
    return box.clickedButton() == yes ? ModalResult::Yes : ModalResult::All;
}

// An empty optional means that the user cancelled; an accepted empty field comes back as an empty
// string.
std::optional<QString> QtDesktop::askText(const QString& title, const QString& prompt,
                                          const QString& proposal)
{
    // The window's own buttons share the title bar with the title.
    constexpr int titleBarButtons = 150;
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(proposal);
    dialog.setOkButtonText("OK");
    dialog.setCancelButtonText("Annuleren");
    // The dialog keeps the size of its contents, so the field makes the room for the title.
    QFont bold = dialog.font();
    // Bold letters usually run wider, so measuring them leaves room in case the title is drawn in
    // bold.
    bold.setBold(true);
    // On some platforms Qt adds the application's name to a window's title, so the longer text is
    // measured.
    const QString shownTitle = title + " — " + QApplication::applicationDisplayName();
    if (auto* field = dialog.findChild<QLineEdit*>())
        field->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(shownTitle) + titleBarButtons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<FileChoice> QtDesktop::chooseFileToOpen(const FileRequest& request)
{
    return chooseFile(request, QFileDialog::AcceptOpen);
}

std::optional<FileChoice> QtDesktop::chooseFileToSave(const FileRequest& request)
{
    return chooseFile(request, QFileDialog::AcceptSave);
}

// Any result code other than Accepted becomes Cancel, also one that the dialog passes to done()
// itself.
ModalResult QtDesktop::showModal(QDialog& dialog)
{
    return dialog.exec() == QDialog::Accepted ? ModalResult::Ok : ModalResult::Cancel;
}

// Qt's own opener only starts the desktop's launcher, and never hears that it found no program.
bool QtDesktop::launch(const QUrl& address, std::function<void()> lateFailure)
{
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    // On this path the answer is whatever Qt's opener says, and lateFailure is never called.
    if (opener.isEmpty())
        return QDesktopServices::openUrl(address);
    // Not owned: a launcher that is still running when the host ends goes on with its program.
    auto* launcher = new QProcess;
    // Without pipes to the host, the launcher and its program keep valid streams after the host
    // ends, and their output does not pile up in the host's memory.
    launcher->setStandardInputFile(QProcess::nullDevice());
    launcher->setStandardOutputFile(QProcess::nullDevice());
    launcher->setStandardErrorFile(QProcess::nullDevice());
    // The encoded address goes as a single argument, without a shell: a blank in it travels as
    // %20.
    launcher->start(opener, {QString::fromUtf8(address.toEncoded())});
    if (!launcher->waitForStarted()) {
        delete launcher;
        return false;
    }
    // Blocks the calling thread for at most launcherPatience. An exit within that time gives a
    // definite answer; a launcher that still runs is taken as a success for now.
    if (launcher->waitForFinished(launcherPatience)) {
        const bool opened = !hasFailed(*launcher);
        delete launcher;
        return opened;
    }
    // The lambda runs inside the launcher's own signal, so the object is deleted later and not at
    // once; it still exists when hasFailed() reads it.
    on(launcher, &QProcess::finished, launcher, [launcher, lateFailure = std::move(lateFailure)] {
        launcher->deleteLater();
        if (hasFailed(*launcher))
            lateFailure();
    });
    return true;
}

// Blocks the calling thread, so called on the thread of the windows it also stops their
// repainting.
void QtDesktop::sleep(std::chrono::milliseconds time)
{
    std::this_thread::sleep_for(time);
}

QDateTime QtDesktop::now()
{
    return QDateTime::currentDateTime();
}

// The steady clock does not jump when the system's time is changed. Its starting point is
// arbitrary, so only the difference between two readings means anything.
std::chrono::milliseconds QtDesktop::ticks()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
}

} // namespace kzo
