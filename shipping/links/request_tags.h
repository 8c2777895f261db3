// The values for the tags of a request template. The first value given for a tag wins, and every
// value is encoded for the template's language unless it is added raw.
#pragma once

#include "platform/db/row.h"

namespace kzo::shipping {

// A file of links/templates.
QString requestTemplate(const QString& name);
Row companyRecord();

class RequestTags {
public:
    static RequestTags forJson();
    static RequestTags forXml();

    void add(const QString& tag, const QString& value) { addRaw(tag, encode_(value)); }
    void addRaw(const QString& tag, const QString& text);
    // A tag for each column of the company's two records, and "P_" and its name for each of the
    // parcel's.
    void addRecords(const Row& parcel);
    // For the copy of a request that is filed.
    RequestTags without(const QStringList& secretTags) const;

    QString fill(const QString& text) const;

private:
    using Encoder = QString (*)(const QString&);
    explicit RequestTags(Encoder encode) : encode_(encode) {}

    void addColumns(const Row& row, const QString& prefix = {});

    Encoder encode_;
    QHash<QString, QString> values_;
};

} // namespace kzo::shipping
