// The edit screen of any record: the host's own fields, and a tab for each plug-in's page.
#pragma once

#include "hostapp/records/record_fields.h"
#include "hostapp/records/record_pages.h"
#include "hostapp/records/record_part.h"
#include "platform/ui/form.h"

class QBoxLayout;
class QGridLayout;
class QTabWidget;

namespace kzo {

// Its tabs are "tabs" and its buttons "bRecordOk", "bRecordApply" and "bRecordCancel".
class RecordScreen : public Form {
public:
    RecordScreen(const PluginSet& plugins, const RecordKind& kind, RecordRef record,
                 QWidget* parent);

    // Fills a new record from another.
    void copyFrom(int id);
    // Still new when nothing was saved.
    RecordRef record() const { return record_; }

    // For RecordKind::extendScreen.
    const PluginSet& plugins() const { return plugins_; }
    RecordFields& fields() { return fields_; }
    void addPart(const QString& tab, RecordPart* part);
    void addButton(QPushButton* button);

    void reject() override;

private:
    QGridLayout& gridOf(const QString& tab);
    void addSections();
    void embedPages();
    void load();
    bool save();

    const PluginSet& plugins_;
    const RecordKind& kind_;
    RecordRef record_;
    RecordFields fields_;
    QList<RecordPart*> parts_;
    QMap<QString, QGridLayout*> grids_;
    QTabWidget* tabs_;
    QBoxLayout* buttons_;
    RecordPages pages_;
    // A page that refused the last save still holds what was typed on it.
    bool pagesRefused_ = false;
};

} // namespace kzo
