// Server certificates for the loopback peers, made once per test process.
#pragma once

#include <QString>

namespace kzo {

enum class Certificate {
    None,      // plain HTTP
    Trusted,   // for 127.0.0.1 and localhost
    Untrusted, // for the same names
    OtherHost  // trusted, but for another name
};

// A PEM file with the key and the certificate. SSL_CERT_FILE is pointed at the trusted ones.
QString certificateFile(Certificate certificate);

} // namespace kzo
