/*
 * Adds a strip with one line edit per title below the column titles, and a hint over it while the
 * strip is unused. sizeHint asks for the extra height, updateGeometries keeps it free as a bottom
 * margin, and placeEditors lays the editors in it. Resized sections place them anew; after
 * scrolling the caller must do so.
 */
#include "platform/ui/analysis/filter_header.h"

#include "platform/ui/layouts.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace kzo {

FilterHeader::FilterHeader(const QStringList& titles) : QHeaderView(Qt::Horizontal)
{
    for (const QString& title : titles) {
        auto* editor = named<QLineEdit>("filter:" + title, this);
        editor->setFocusPolicy(Qt::ClickFocus);
        editor->setToolTip("Een tekst om te zoeken, of een waarde na = <> < <= > >=");
        connect(editor, &QLineEdit::textChanged, this, &FilterHeader::updateHint);
        editors_.append(editor);
    }
    hint_ = named<QLabel>("filterHint", "Klik hier om een nieuw filter te maken", this);
    hint_->setAlignment(Qt::AlignCenter);
    hint_->setAutoFillBackground(true);
    hint_->setForegroundRole(QPalette::PlaceholderText);
    // The label lies on top of the editors, so a click must pass through it to give the editor
    // below the focus, which in turn hides the label.
    hint_->setAttribute(Qt::WA_TransparentForMouseEvents);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setStretchLastSection(true);
    connect(qApp, &QApplication::focusChanged, this, &FilterHeader::updateHint);
    connect(this, &QHeaderView::sectionResized, this, &FilterHeader::placeEditors);
}

// The focus may still move while the editors are being destroyed.
FilterHeader::~FilterHeader()
{
    // The child editors are destroyed by the base class, after editors_ is gone, and updateHint
    // would still read that list.
    qApp->disconnect(this);
}

int FilterHeader::rowHeight() const
{
    return editors_.isEmpty() ? 0 : editors_.first()->sizeHint().height();
}

QSize FilterHeader::sizeHint() const
{
    return QHeaderView::sizeHint() + QSize(0, rowHeight());
}

void FilterHeader::updateGeometries()
{
    setViewportMargins(0, 0, 0, rowHeight());
    QHeaderView::updateGeometries();
    placeEditors();
}

void FilterHeader::placeEditors()
{
    const int top = height() - rowHeight();
    // There may be fewer sections than editors, as before a model is set.
    for (int column = 0; column < std::min<int>(editors_.size(), count()); ++column) {
        editors_[column]->setVisible(!isSectionHidden(column));
        editors_[column]->setGeometry(sectionViewportPosition(column), top, sectionSize(column),
                                      rowHeight());
    }
    hint_->setGeometry(0, top, width(), rowHeight());
}

void FilterHeader::updateHint()
{
    hint_->setVisible(std::ranges::none_of(editors_, [](const QLineEdit* editor) {
        return editor->hasFocus() || !editor->text().isEmpty();
    }));
}

} // namespace kzo
