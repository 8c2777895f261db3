// The desktop of a test. The script names every dialog that it expects, in order; a dialog that
// was not expected fails the test, and so does a step that was not used.
#pragma once

#include "platform/desktop.h"

#include <QDialog>

#include <deque>
#include <functional>

namespace kzo {

class ScriptedUser : public Desktop {
public:
    ScriptedUser();
    ~ScriptedUser() override;

    // Each step names a part of the text, prompt or window title that it is meant for.
    void reads(const QString& notice);
    void answers(const QString& question, ModalResult answer);
    void enters(const QString& prompt, std::optional<QString> text);
    // An empty path cancels the dialog.
    void picksFile(const QString& path, int filterIndex = 1);
    // The window is really shown. If the script leaves it open, it is closed by its close box.
    // Dialogs that the window raises may be scripted inside the function, just before they come.
    void inWindow(const QString& title, std::function<void(QDialog&)> script);

    QDateTime clock{{2024, 3, 7}, {14, 5, 9}}; // moves only by sleeping
    std::function<void()> whileSleeping;
    std::chrono::milliseconds slept{0};
    QStringList messages;            // every text shown, in full
    QList<MessageType> messageTypes; // of each of the messages
    QList<QUrl> opened;              // also what no program took
    bool hasPrograms = true;         // false: no program takes what is opened
    FileRequest lastFileRequest;

    ModalResult ask(const QString& text, MessageType type, Buttons buttons) override;
    std::optional<QString> askText(const QString& title, const QString& prompt,
                                   const QString& proposal) override;
    std::optional<FileChoice> chooseFileToOpen(const FileRequest& request) override;
    std::optional<FileChoice> chooseFileToSave(const FileRequest& request) override;
    ModalResult showModal(QDialog& dialog) override;
    bool launch(const QUrl& address, std::function<void()>) override
    {
        opened.append(address);
        return hasPrograms;
    }
    void sleep(std::chrono::milliseconds time) override;
    QDateTime now() override { return clock; }
    std::chrono::milliseconds ticks() override;

private:
    struct Step {
        QString kind;
        QString part;
        ModalResult answer = ModalResult::No;
        std::optional<QString> text;
        int filterIndex = 1;
        std::function<void(QDialog&)> script;
    };

    void add(Step step);
    Step take(const QString& kind, const QString& text);

    std::deque<Step> steps_;
    std::size_t forLater_ = 0; // steps at the back that were scripted outside the open window
};

} // namespace kzo
