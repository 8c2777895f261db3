/*
 * Gives dialogs their starting size, their closing buttons and one place to refuse closing. The
 * buttons call accept or reject, which QDialog passes on to done, where FormCloseQuery decides.
 */
#include "platform/ui/form.h"

#include "platform/ui/guard.h"
#include "platform/ui/layouts.h"

#include <QScreen>

namespace kzo {

Form::Form(const QString& name, const QString& caption, QWidget* parent) : QDialog(parent)
{
    setObjectName(name);
    setWindowTitle(caption);
}

ModalResult Form::showModal()
{
    return desktop().showModal(*this);
}

void Form::startAt(int width, int height)
{
    // Each side is limited by itself: 1200 by 900 on a screen with 1024 by 1000 free becomes 1024
    // by 900.
    resize(QSize(width, height).boundedTo(screen()->availableSize()));
}

QPushButton* Form::okButton(const QString& caption, const QString& name)
{
    QPushButton* ok = button(caption, name, [this] { accept(); });
    // button switches autoDefault off, so without this Enter would press nothing.
    ok->setDefault(true);
    return ok;
}

QPushButton* Form::cancelButton(const QString& caption, const QString& name)
{
    return button(caption, name, [this] { reject(); });
}

void Form::done(int result)
{
    bool mayClose = false;
    runGuarded([&] { mayClose = FormCloseQuery(); });
    if (mayClose)
        QDialog::done(result);
}

} // namespace kzo
