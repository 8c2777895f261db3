#include "platform/db/firebird/client.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <array>

#include <sys/stat.h>
#include <unistd.h>

namespace kzo::firebird {
namespace {

// The engine's default lock folder belongs to whoever ran it first.
void chooseLockFolder()
{
    if (qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
        return;
    const QString folder = QDir::tempPath() + "/kzo-firebird-" + QString::number(getuid());
    mkdir(QFile::encodeName(folder), S_IRWXU);
    if (const QFileInfo info(folder); info.isSymLink() || info.ownerId() != getuid())
        throw Error("De map \"" + folder + "\" is niet van u; stel FIREBIRD_LOCK in.");
    qputenv("FIREBIRD_LOCK", QFile::encodeName(folder));
}

QList<long> codesOf(const intptr_t* errors)
{
    QList<long> codes;
    for (; *errors != isc_arg_end; errors += *errors == isc_arg_cstring ? 3 : 2) {
        if (*errors == isc_arg_gds)
            codes.append(errors[1]);
    }
    return codes;
}

// What another attachment holds, as the user must hear it; empty for any other error.
QString inUseElsewhere(const QList<long>& codes, const QString& message)
{
    static const QRegularExpression table(R"name(object TABLE "([^"]+)" is in use)name");
    if (codes.contains(isc_obj_in_use)) {
        const QRegularExpressionMatch name = table.match(message);
        return "De tabel " + (name.hasMatch() ? name.captured(1) : QString("die u wijzigt"))
               + " is op een andere werkplek in gebruik; probeer het opnieuw wanneer die hem niet "
                 "meer gebruikt.";
    }
    for (const long conflict :
         {isc_lock_conflict, isc_lock_timeout, isc_deadlock, isc_update_conflict}) {
        if (codes.contains(conflict))
            return "Deze gegevens worden op een andere werkplek gewijzigd; probeer het zo opnieuw.";
    }
    return {};
}

} // namespace

Firebird::IMaster& master()
{
    static Firebird::IMaster* const instance = [] {
        chooseLockFolder();
        return Firebird::fb_get_master_interface();
    }();
    return *instance;
}

Status* status()
{
    // Never freed: Firebird may have shut down before static objects are destroyed.
    static Status* const instance = new Status;
    return instance;
}

void Status::checkException(Status* status)
{
    if (!status->isDirty() || !(status->getState() & STATE_ERRORS))
        return;
    std::array<char, 4096> text{};
    master().getUtilInterface()->formatStatus(text.data(), text.size(), status);
    const QList<long> codes = codesOf(status->getErrors());
    QString message = QString::fromUtf8(text.data());
    // The engine says this in English; the user must know that it is the line, not the data.
    for (const long lost : {isc_net_read_err, isc_net_write_err, isc_lost_db_connection,
                            isc_att_shutdown, isc_shutdown}) {
        if (codes.contains(lost)) {
            message = "De verbinding met de database is verbroken: " + message;
            break;
        }
    }
    const QString inUse = inUseElsewhere(codes, message);
    throw DatabaseError(inUse.isEmpty() ? message : inUse, codes, !inUse.isEmpty());
}

} // namespace kzo::firebird
