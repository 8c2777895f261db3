// The base of every dialog. A form loads its data before it is shown, so that a failure reaches
// the caller instead of the event loop.
#pragma once

#include "platform/desktop.h"

#include <QDialog>

class QPushButton;

namespace kzo {

class Form : public QDialog {
public:
    // Without a parent it is centred on the active window.
    Form(const QString& name, const QString& caption, QWidget* parent = nullptr);

    ModalResult showModal();
    // A starting size: the form still grows to fit its controls, and never outgrows the screen.
    void startAt(int width, int height);

    // Buttons that close the form. The OK button is the default one.
    QPushButton* okButton(const QString& caption, const QString& name);
    QPushButton* cancelButton(const QString& caption, const QString& name);

    void done(int result) override;

protected:
    // Asked on every way of closing. False or an error keeps the form open.
    virtual bool FormCloseQuery() { return true; }
};

} // namespace kzo
