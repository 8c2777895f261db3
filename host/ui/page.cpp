#include "host/ui/page.h"

#include "host/routines/registry_routines.h"
#include "platform/ui/form.h"
#include "platform/ui/guard.h"
#include "platform/ui/layouts.h"

#include <QEvent>
#include <QScopeGuard>
#include <QScreen>

namespace kzo {
namespace {

// Keeps a page's place in its screen while the page is away.
class Absence {
public:
    explicit Absence(QWidget& page)
        : page_(page), home_(page.parentWidget()), wasShown_(!page.isHidden())
    {
        if (home_ && home_->layout())
            delete home_->layout()->replaceWidget(&page_, &placeholder_);
    }

    ~Absence()
    {
        page_.setParent(home_);
        if (home_ && home_->layout())
            delete home_->layout()->replaceWidget(&placeholder_, &page_);
        page_.setVisible(wasShown_);
    }

private:
    QWidget& page_;
    QWidget* home_;
    bool wasShown_;
    QWidget placeholder_;
};

// The window of a page, which asks before it closes.
class PageWindow : public Form {
public:
    PageWindow(const QString& name, const QString& caption, QWidget* parent,
               std::function<bool(ModalResult)> mayClose)
        : Form(name, caption, parent), mayClose_(std::move(mayClose))
    {
    }

    void done(int result) override
    {
        bool closes = !mayClose_;
        if (mayClose_) {
            runGuarded([&] {
                closes =
                    mayClose_(result == QDialog::Accepted ? ModalResult::Ok : ModalResult::Cancel);
            });
        }
        if (closes)
            Form::done(result);
    }

private:
    std::function<bool(ModalResult)> mayClose_;
};

} // namespace

Page::Page(const QString& name, const QString& caption)
{
    setObjectName(name);
    setWindowTitle(caption);
}

ModalResult Page::showModal(const QString& positionKey, std::function<bool(ModalResult)> mayClose)
{
    PageWindow frame(objectName() + "Window", windowTitle(), parentWidget(), std::move(mayClose));
    const Absence absence(*this);
    frame_ = &frame;
    const QScopeGuard leaveFrame([this] { frame_ = nullptr; });
    frame.setLayout(vbox({this}));
    frame.layout()->setContentsMargins({});
    show();
    setWindowSize(windowSize_);
    if (positionKey.isEmpty())
        return frame.showModal();

    TDatabaseRegistyRoutines::ReadFormPos(frame, positionKey);
    const ModalResult result = frame.showModal();
    TDatabaseRegistyRoutines::WriteFormPos(frame, positionKey);
    return result;
}

QWidget* Page::ownWindow()
{
    if (frame_)
        return frame_;
    return isWindow() ? this : nullptr;
}

void Page::setButtonBar(QWidget* bar)
{
    buttonBar_ = bar;
}

void Page::closeWith(ModalResult result)
{
    if (frame_)
        frame_->done(result == ModalResult::Ok ? QDialog::Accepted : QDialog::Rejected);
    else if (isWindow())
        close();
}

void Page::setWindowSize(QSize size)
{
    windowSize_ = size;
    QWidget* window = ownWindow();
    if (!window || !size.isValid())
        return;
    // The least size still counts controls that were hidden a moment ago.
    for (QWidget* widget : {static_cast<QWidget*>(this), window}) {
        if (widget->layout())
            widget->layout()->activate();
    }
    const QRect room = window->screen()->availableGeometry();
    window->resize(size.boundedTo(room.size()));
    window->move(room.center() - window->rect().center());
}

bool Page::event(QEvent* event)
{
    if (event->type() == QEvent::ParentChange && buttonBar_)
        buttonBar_->setVisible(ownWindow() != nullptr);
    return QWidget::event(event);
}

} // namespace kzo
