// Asks the public search site of the chamber of commerce for the entry of a KvK number.
#pragma once

#include "addresscheck/kvk_page.h"
#include "platform/net/http_client.h"

namespace kzo::addresscheck {

struct KvkAnswer {
    KvkEntry entry;
    bool failed = false; // the entry then holds only a remark that says why
};

class KvkSite {
public:
    explicit KvkSite(QString baseFolder);

    // Never raises: the address lookup and the batch check go on without the entry.
    KvkAnswer read(const QString& number);

private:
    QString baseFolder_;
    HttpClient http_;
};

} // namespace kzo::addresscheck
