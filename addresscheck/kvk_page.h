// Reads a company's entry from the search page of the chamber of commerce (KvK). The page is not
// parsed as HTML: its values are found between literal markers.
#pragma once

#include <QStringList>

namespace kzo::addresscheck {

struct KvkEntry {
    QString Naam;
    QString straat;
    QString Huisnr;
    QString Postcode;
    QString Plaats;
    QString wwwadress; // the page does not give it
    QString extraLine;
    QString remark;
    QString status;

    QStringList lines() const;
};

KvkEntry readKvkPage(const QString& html);

} // namespace kzo::addresscheck
