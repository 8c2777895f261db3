// The list of one kind of record, with its filters and the buttons that work on it.
#pragma once

#include "hostapp/records/record_actions.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace kzo {

class DataGrid;

class RecordList : public QWidget {
public:
    RecordList(const PluginSet& plugins, const RecordKind& kind);

    // Reads the rows again, and what the plug-ins now offer.
    void refresh();
    // Makes the record the current one; false when the list does not hold it.
    bool select(int id) { return rows_.locate(kind_.key, id); }

private:
    QLayout* filterBar();
    QLayout* buttonBar();
    QPushButton* rowButton(const QString& caption, const QString& name, std::function<void()> run);
    RecordRef current() const;
    void showRows(int selectedId);
    void fillMenus();
    void filterThrough(const PluginLibrary& plugin);
    void setPluginFilter(const QString& condition);
    void removeCurrent();

    const RecordKind& kind_;
    RecordActions actions_;
    DataSet rows_;
    QString pluginFilter_;
    DataGrid* grid_;
    QComboBox* variants_;
    QLineEdit* filter_;
    QPushButton* searches_;
    QPushButton* clearFilter_;
    QPushButton* context_;
    QLabel* count_;
};

} // namespace kzo
