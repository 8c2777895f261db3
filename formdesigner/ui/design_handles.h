// Selecting, moving and resizing the controls of a designed form or search, shared by both
// designers. Five small handles sit on the selected control: its corners and its centre. The
// centre moves it; a corner resizes it, or also moves it where the design is only placed.
#pragma once

#include <QObject>
#include <QRect>

#include <array>
#include <functional>

class QPushButton;
class QWidget;

namespace kzo::formdesigner {

class DesignHandles : public QObject {
public:
    enum class Corners { Resize, Move };
    static constexpr int size = 10;

    // The handles belong to the owner: "BTopleft", "BTopRight", "BBottomLeft", "BBottomRight" and
    // "BMiddle".
    DesignHandles(QWidget& owner, Corners corners);

    QWidget* selected() const { return selected_; }
    // Puts the handles on the control, in its parent.
    void select(QWidget* control);
    // Takes the handles off their parent.
    void clear();
    // SetButtons: places the handles on the selected control, or hides them.
    void show(bool isShown);

    // After a drag has ended on the selected control.
    std::function<void(QWidget& control)> dropped;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum Handle { TopLeft, TopRight, BottomLeft, BottomRight, Middle };

    void press(Handle handle, QPoint inHandle, QPoint onScreen);
    void drag(Handle handle, QPoint inHandle, QPoint onScreen);
    void release();

    Corners corners_;
    std::array<QPushButton*, 5> handles_{};
    QWidget* selected_ = nullptr;
    bool MouseIsDown = false;
    QRect LastRect;
    QPoint LastPoint;
    QPoint MousePoint;
};

// A button as wide as its caption, such as "...".
QPushButton* narrow(QPushButton* button);

// Calls `entered` when the control, or any part of it, receives the focus or a click: that selects
// a field in a designer.
void watchEntering(QWidget* control, std::function<void()> entered);

} // namespace kzo::formdesigner
