#include "tests/support/ftp_peer.h"

namespace kzo {

// Debian's own Python is the one that sees Debian's modules.
FtpPeer::FtpPeer(const QString& user, const QString& password)
    : process_("/usr/bin/python3",
               {"-m", "pyftpdlib", "--interface=127.0.0.1", "--port=0", "--write",
                "--directory=" + root_.path(), "--username=" + user, "--password=" + password})
{
}

} // namespace kzo
