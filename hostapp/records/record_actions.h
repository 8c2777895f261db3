// What the user can do with a record, with the plug-ins taking part.
#pragma once

#include "hostapp/plugin_set.h"
#include "hostapp/records/record_kind.h"

namespace kzo {

struct ContextEntry {
    QString caption;
    std::function<void(RecordRef)> run;
};

struct RecordActions {
    const PluginSet& plugins;
    const RecordKind& kind;
    QWidget* window;

    // These show the record's screen and give its id, which is still unsaved after a cancel.
    int edit(RecordRef record) const;
    int copy(RecordRef original) const;
    // Nothing is deleted when the host or one of the pages fails.
    void remove(RecordRef record) const;

    // What plug-ins offer for a document of this type.
    QList<ContextEntry> contextEntries(int variant) const;
};

} // namespace kzo
