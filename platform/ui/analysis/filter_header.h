// Column titles with the filter row below them.
#pragma once

#include <QHeaderView>

class QLabel;
class QLineEdit;

namespace kzo {

class FilterHeader : public QHeaderView {
public:
    // The editor of a column is named "filter:" and the column's title.
    explicit FilterHeader(const QStringList& titles);
    ~FilterHeader() override;

    const QList<QLineEdit*>& editors() const { return editors_; }
    // Follows the columns; call it when they scroll.
    void placeEditors();

    QSize sizeHint() const override;

protected:
    void updateGeometries() override;

private:
    int rowHeight() const;
    void updateHint();

    QList<QLineEdit*> editors_;
    QLabel* hint_;
};

} // namespace kzo
