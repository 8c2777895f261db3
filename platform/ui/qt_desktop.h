// The real desktop: Qt's dialogs with Dutch buttons, and the system's clock.
#pragma once

#include "platform/desktop.h"

namespace kzo {

class QtDesktop : public Desktop {
public:
    ModalResult ask(const QString& text, MessageType type, Buttons buttons) override;
    std::optional<QString> askText(const QString& title, const QString& prompt,
                                   const QString& proposal) override;
    std::optional<FileChoice> chooseFileToOpen(const FileRequest& request) override;
    std::optional<FileChoice> chooseFileToSave(const FileRequest& request) override;
    ModalResult showModal(QDialog& dialog) override;
    // False means that the launch failed at once or within the short wait. After true, lateFailure
    // may still be called, at most once and from the event loop, so what it captures must live
    // long enough.
    bool launch(const QUrl& address, std::function<void()> lateFailure) override;
    void sleep(std::chrono::milliseconds time) override;
    QDateTime now() override;
    std::chrono::milliseconds ticks() override;
};

} // namespace kzo
