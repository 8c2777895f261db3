// Everything that involves the person at the screen or the passing of time. Logic is handed a
// Desktop; the application installs the real one and tests install a scripted one.
#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

class QDialog;

namespace kzo {

// The numbers cross the plug-in boundary.
enum class ModalResult { Ok = 1, Cancel = 2, Yes = 6, No = 7, All = 12 };

enum class MessageType { Plain, Information, Confirmation, Warning, Error };
enum class Buttons { Ok, YesNo, YesNoAll };

struct FileRequest {
    QString title;
    QString start;         // a folder, a file, or a bare name to propose
    QString filter;        // "XML|*.xml|HTML|*.html;*.htm"
    int filterIndex = 1;   // counted from 1
    QString defaultSuffix; // without the dot
};

struct FileChoice {
    QString path;
    int filterIndex = 1;
};

class Desktop {
public:
    virtual ~Desktop();

    // Closing a question counts as No.
    virtual ModalResult ask(const QString& text, MessageType type, Buttons buttons) = 0;
    virtual std::optional<QString> askText(const QString& title, const QString& prompt,
                                           const QString& proposal) = 0;
    virtual std::optional<FileChoice> chooseFileToOpen(const FileRequest& request) = 0;
    virtual std::optional<FileChoice> chooseFileToSave(const FileRequest& request) = 0;
    virtual ModalResult showModal(QDialog& dialog) = 0;

    // Hands a file, folder or web page to the user's own program, without a shell. False when
    // none took it. A launcher that is still looking when this returns calls `lateFailure` when
    // it finds none.
    virtual bool launch(const QUrl& address, std::function<void()> lateFailure) = 0;

    virtual void sleep(std::chrono::milliseconds time) = 0;
    virtual QDateTime now() = 0;
    // A clock that only runs forward, from an arbitrary start.
    virtual std::chrono::milliseconds ticks() = 0;

    // Opens it in the user's own program. When none takes it, the user is told so, with its path
    // or address, and it gives false.
    bool open(const QUrl& address);
    // The same, but what the user is told when no program takes it, now or later, is
    // `notOpened`'s.
    bool open(const QUrl& address, std::function<void()> notOpened);
    // What the user is told when nothing opened it.
    void tellNotOpened(const QUrl& address);
    void tell(const QString& text, MessageType type = MessageType::Plain);
    bool confirm(const QString& question, MessageType type = MessageType::Confirmation);
    void showError(const std::exception& error);
    QDate today() { return now().date(); }
};

// The one that is installed; forms use it and hand it on to their logic.
Desktop& desktop();
void installDesktop(Desktop* desktop);

} // namespace kzo
