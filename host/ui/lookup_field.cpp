/*
 * Shows a record as read-only text, keeps its id and lets the user change it. The button asks the
 * picker, the clearing keys supply 0, and both end in take, which stores the id and emits picked.
 * setId by itself emits nothing, so a program can fill the field silently. The constructor with a
 * request wraps the host's lookup as a picker and delegates to the other one.
 */
#include "host/ui/lookup_field.h"

#include "platform/ui/guard.h"
#include "platform/ui/layouts.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>

namespace kzo {
namespace {

class ClearingKeys : public QObject {
public:
    ClearingKeys(QObject* parent, std::function<void()> clear)
        : QObject(parent), clear_(std::move(clear))
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // Other events count as key 0, which matches neither key, so they pass on to the edit.
        const int key =
            event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
        return (key == Qt::Key_Delete || key == Qt::Key_Backspace) && runGuarded(clear_);
    }

private:
    std::function<void()> clear_;
};

} // namespace

LookupField::LookupField(const QString& editName, const QString& buttonName, LookupRequest request,
                         TextOf textOf)
    : LookupField(
        editName, buttonName,
        [request](int currentId) mutable {
            // The request is captured by copy and updated for each pick, so that the lookup opens
            // at the present record. Moving it into the lambda could empty it before request.type
            // is read for the last argument.
            request.currentId = currentId;
            return KZOGetLookupValue(request);
        },
        textOf ? textOf : std::bind_front(lookupText, request.type))
{
}

LookupField::LookupField(const QString& editName, const QString& buttonName, Picker picker,
                         TextOf textOf)
    : picker_(std::move(picker)), textOf_(std::move(textOf)), edit_(named<QLineEdit>(editName)),
      button_(named<QToolButton>(buttonName))
{
    edit_->setReadOnly(true);
    button_->setText("…");
    button_->setToolTip("Kiezen");
    setLayout(hbox({{edit_, 1}, button_}));
    layout()->setContentsMargins({});
    layout()->setSpacing(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusProxy(button_);
    onClick(button_, [this] {
        if (const auto choice = ask()) {
            take(choice->id);
            // Moves on only when the focus is still here, as a receiver of picked may have put it
            // elsewhere.
            if (button_->hasFocus())
                focusNextChild();
        }
    });
}

void LookupField::setId(int id)
{
    // The text is fetched first: if textOf_ throws, the old text and the old id both remain.
    edit_->setText(textOf_(id));
    edit_->setCursorPosition(0);
    id_ = id;
}

void LookupField::allowClearing()
{
    edit_->setToolTip("Delete maakt het veld leeg");
    edit_->installEventFilter(new ClearingKeys(this, [this] { take(0); }));
}

std::optional<LookupChoice> LookupField::ask()
{
    QPalette highlighted = edit_->palette();
    highlighted.setBrush(QPalette::Base, highlighted.highlight());
    highlighted.setBrush(QPalette::Text, highlighted.highlightedText());
    edit_->setPalette(highlighted);
    // Runs however the picker ends, by exception too. An empty palette drops the highlight and
    // lets the edit inherit its colours again.
    const auto restore = qScopeGuard([this] { edit_->setPalette({}); });
    return picker_(id_);
}

void LookupField::take(int id)
{
    // Comes before the signal, so that receivers already read the new id.
    setId(id);
    Q_EMIT picked();
}

} // namespace kzo
