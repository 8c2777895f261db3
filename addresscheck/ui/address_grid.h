// The addresses that a lookup found, under a title row, and the one that the user chose.
#pragma once

#include "addresscheck/postcode_service.h"

#include <QTableWidget>

namespace kzo::addresscheck {

class AddressGrid : public QTableWidget {
    Q_OBJECT

public:
    static constexpr int none = -1;

    AddressGrid();

    // The first one becomes the chosen one.
    void showAddresses(const address_array& addresses);

    int SelectedIndex() const { return selected_; }
    void forgetChoice();

Q_SIGNALS:
    // Enter was pressed while an address is chosen.
    void confirmed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    void showRows(const QStringList& texts);

    int selected_ = none;
};

} // namespace kzo::addresscheck
