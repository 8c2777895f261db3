/*
 * Moves and resizes a selected control through five small buttons laid over it. select() puts the
 * buttons in the control's own parent, so both share one coordinate system, and the event filter
 * turns their mouse events into press, drag and release. press() records the control's bounds and
 * the mouse position, drag() computes new bounds from that start, and release() reports the result
 * through dropped. clear() must run before the control's parent is deleted, because Qt deletes
 * child widgets with their parent.
 */
#include "formdesigner/ui/design_handles.h"

#include "platform/ui/guard.h"
#include "platform/ui/layouts.h"

#include <QMouseEvent>
#include <QPushButton>

namespace kzo::formdesigner {
namespace {

// A control is never dragged smaller than a handle.
constexpr int smallest = DesignHandles::size;

// Lives as a child of the watched control and is deleted with it. Parts added to the control after
// construction are not watched.
class EnterWatch : public QObject {
public:
    EnterWatch(QWidget* control, std::function<void()> entered)
        : QObject(control), entered_(std::move(entered))
    {
        control->installEventFilter(this);
        for (QWidget* part : control->findChildren<QWidget*>())
            part->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress)
            runGuarded(entered_);
        return false;
    }

private:
    std::function<void()> entered_;
};

void setBounds(QWidget& control, QRect bounds)
{
    control.setFixedSize(std::max(bounds.width(), smallest), std::max(bounds.height(), smallest));
    control.move(bounds.topLeft());
}

} // namespace

DesignHandles::DesignHandles(QWidget& owner, Corners corners) : QObject(&owner), corners_(corners)
{
    // The names stand in the order of the Handle enum, whose values also index handles_ and the
    // places in show().
    const std::array names{"BTopleft", "BTopRight", "BBottomLeft", "BBottomRight", "BMiddle"};
    for (std::size_t index = 0; index < handles_.size(); ++index) {
        auto* handle = named<QPushButton>(names[index]);
        handle->setFixedSize(size, size);
        handle->setFocusPolicy(Qt::NoFocus);
        handle->setCursor(index == Middle                            ? Qt::SizeAllCursor
                          : index == TopLeft || index == BottomRight ? Qt::SizeFDiagCursor
                                                                     : Qt::SizeBDiagCursor);
        handle->setStyleSheet("QPushButton { background: #1a5fb4; border: 1px solid white; }");
        handle->installEventFilter(this);
        handle->hide();
        handles_[index] = handle;
    }
    // While no control is selected, the owner keeps them.
    for (QPushButton* handle : handles_)
        handle->setParent(&owner);
}

QPushButton* narrow(QPushButton* button)
{
    button->setMaximumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 24);
    return button;
}

void watchEntering(QWidget* control, std::function<void()> entered)
{
    new EnterWatch(control, std::move(entered));
}

void DesignHandles::select(QWidget* control)
{
    selected_ = control;
    if (!control)
        return clear();
    for (QPushButton* handle : handles_) {
        // Changing a widget's parent hides it in Qt, so show() below has to bring the handles
        // back.
        handle->setParent(control->parentWidget());
        handle->raise();
    }
    show(true);
}

void DesignHandles::clear()
{
    selected_ = nullptr;
    MouseIsDown = false;
    for (QPushButton* handle : handles_) {
        handle->hide();
        handle->setParent(static_cast<QWidget*>(parent()));
    }
}

void DesignHandles::show(bool isShown)
{
    if (!isShown || !selected_) {
        for (QPushButton* handle : handles_)
            handle->hide();
        return;
    }
    // For a control at (100, 50) of 80 by 20 the handles go to (100, 50), (170, 50), (100, 60),
    // (170, 60) and, for the centre, (135, 55).
    const QRect c = selected_->geometry();
    const std::array<QPoint, 5> places{
        QPoint(c.left(), c.top()), QPoint(c.left() + c.width() - size, c.top()),
        QPoint(c.left(), c.top() + c.height() - size),
        QPoint(c.left() + c.width() - size, c.top() + c.height() - size),
        QPoint(c.left() + (c.width() - size) / 2, c.top() + (c.height() - size) / 2)};
    for (std::size_t index = 0; index < handles_.size(); ++index) {
        handles_[index]->move(places[index]);
        handles_[index]->show();
        handles_[index]->raise();
    }
}

bool DesignHandles::eventFilter(QObject* watched, QEvent* event)
{
    const auto at = std::ranges::find(handles_, watched);
    if (at == handles_.end())
        return false;
    const Handle handle = Handle(at - handles_.begin());
    // A handle gets other events too; only a mouse event may be read as one.
    const auto mouse = [event] { return static_cast<const QMouseEvent*>(event); };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        runGuarded([&] {
            press(handle, mouse()->position().toPoint(), mouse()->globalPosition().toPoint());
        });
        return true;
    case QEvent::MouseMove:
        runGuarded([&] {
            drag(handle, mouse()->position().toPoint(), mouse()->globalPosition().toPoint());
        });
        return true;
    case QEvent::MouseButtonRelease:
        runGuarded([&] { release(); });
        return true;
    default:
        return false;
    }
}

void DesignHandles::press(Handle handle, QPoint inHandle, QPoint onScreen)
{
    if (!selected_)
        return;
    const QPushButton* button = handles_[handle];
    LastRect = selected_->geometry();
    LastPoint = onScreen;
    // The mouse's distance from the control's top left corner, which drag() keeps constant while
    // it moves the control.
    MousePoint = button->pos() - selected_->pos() + inHandle;
    MouseIsDown = true;
}

void DesignHandles::drag(Handle handle, QPoint inHandle, QPoint onScreen)
{
    if (!MouseIsDown || !selected_)
        return;
    // Distance and start both date from the press, so a size held at the minimum during one move
    // does not distort the next.
    const QPoint d = onScreen - LastPoint;
    const QRect r = LastRect;
    QRect bounds = r;
    if (handle == Middle || corners_ == Corners::Move) {
        // The handle travels along with the control, so the position goes through the screen to
        // the parent's coordinates before the offset is taken off.
        const QPoint mouse =
            selected_->parentWidget()->mapFromGlobal(handles_[handle]->mapToGlobal(inHandle));
        bounds.moveTopLeft(mouse - MousePoint);
    } else if (handle == TopLeft) {
        // Moving the left edge changes the width the other way. From left 100 and width 80, a drag
        // of 75 gives left 175 and width 5, which the check below turns into left 170 and width
        // 10, with the right edge unmoved.
        bounds = {r.left() + d.x(), r.top() + d.y(), r.width() - d.x(), r.height() - d.y()};
    } else if (handle == TopRight) {
        bounds = {r.left(), r.top() + d.y(), r.width() + d.x(), r.height() - d.y()};
    } else if (handle == BottomLeft) {
        bounds = {r.left() + d.x(), r.top(), r.width() - d.x(), r.height() + d.y()};
    } else {
        bounds = {r.left(), r.top(), r.width() + d.x(), r.height() + d.y()};
    }
    // A corner dragged past the opposite one leaves that one where it was.
    if (bounds.width() < smallest && bounds.left() != r.left())
        bounds.setLeft(r.left() + r.width() - smallest);
    if (bounds.height() < smallest && bounds.top() != r.top())
        bounds.setTop(r.top() + r.height() - smallest);
    setBounds(*selected_, bounds);
    show(true);
}

void DesignHandles::release()
{
    // The flag is cleared before the callback runs, so the callback finds no drag in progress. A
    // press and release without movement also counts as a drop.
    const bool wasDragging = std::exchange(MouseIsDown, false);
    if (wasDragging && selected_) {
        show(true);
        if (dropped)
            dropped(*selected_);
    }
}

} // namespace kzo::formdesigner
