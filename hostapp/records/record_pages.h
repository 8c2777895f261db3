// The plug-ins' pages for one record. The error of one page is shown, and the others carry on.
#pragma once

#include "hostapp/plugin_set.h"
#include "hostapp/records/record_kind.h"

namespace kzo {

class RecordPages {
public:
    // Makes the page of every plug-in that is switched on for the record, and sends it "INIT=".
    RecordPages(const PluginSet& plugins, const RecordKind& kind, RecordRef record);

    const std::vector<std::unique_ptr<PluginPage>>& all() const { return pages_; }

    // True when no page failed.
    bool send(const QString& event) const;
    bool send(const QString& verb, int id) const { return send(verb + u'=' + QString::number(id)); }

private:
    std::vector<std::unique_ptr<PluginPage>> pages_;
};

// The ACCOUNTID and TYPEID lines that follow a verb.
QStringList recordLines(const PageRequest& request);

} // namespace kzo
