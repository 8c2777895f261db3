#include "shipping/links/request_tags.h"

#include "host/core_link.h"
#include "host/routines/string_routines.h"
#include "platform/io/files.h"

namespace kzo::shipping {

QString requestTemplate(const QString& name)
{
    return readResource("shipping/links/templates/" + name);
}

Row companyRecord()
{
    return hostConnection().queryRow("select * from SYSVARS");
}

RequestTags RequestTags::forJson()
{
    return RequestTags(TDataBaseStringRoutines::jsonencode);
}

RequestTags RequestTags::forXml()
{
    return RequestTags(TDataBaseStringRoutines::htmlencode);
}

void RequestTags::addRaw(const QString& tag, const QString& text)
{
    if (!values_.contains(tag))
        values_.insert(tag, text);
}

void RequestTags::addColumns(const Row& row, const QString& prefix)
{
    for (const Column& column : row.columns())
        add(prefix + column.name, row[column.name].toText());
}

void RequestTags::addRecords(const Row& parcel)
{
    addColumns(companyRecord());
    addColumns(hostConnection().queryRow("select * from SYSVARSEXT"));
    addColumns(parcel, "P_");
}

RequestTags RequestTags::without(const QStringList& secretTags) const
{
    RequestTags copy = *this;
    for (const QString& tag : secretTags)
        copy.values_[tag].clear();
    return copy;
}

QString RequestTags::fill(const QString& text) const
{
    return TDataBaseStringRoutines::ReplaceTags(text, [this](const QString& tag) {
        return values_.contains(tag) ? std::optional(values_[tag]) : std::nullopt;
    });
}

} // namespace kzo::shipping
