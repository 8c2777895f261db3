/*
 * Holds the installed Desktop and builds the simple messages and questions on ask(), and opening
 * on launch(), so an implementation supplies only the virtual calls.
 */
#include "platform/desktop.h"

#include "platform/error.h"

namespace kzo {
namespace {

// Not owned: whoever installs a Desktop keeps it alive.
Desktop* installed = nullptr;

} // namespace

Desktop::~Desktop()
{
    // A Desktop installed in its place stays installed.
    if (installed == this)
        installed = nullptr;
}

bool Desktop::open(const QUrl& address)
{
    // The address is copied because a launcher may report failure after this returns; the Desktop
    // itself must still exist then.
    return open(address, [this, address] { tellNotOpened(address); });
}

bool Desktop::open(const QUrl& address, std::function<void()> notOpened)
{
    if (launch(address, notOpened))
        return true;
    notOpened();
    return false;
}

void Desktop::tellNotOpened(const QUrl& address)
{
    tell("Er is geen programma gevonden om dit te openen: "
             + address.toDisplayString(QUrl::PreferLocalFile),
         MessageType::Warning);
}

void Desktop::tell(const QString& text, MessageType type)
{
    ask(text, type, Buttons::Ok);
}

bool Desktop::confirm(const QString& question, MessageType type)
{
    return ask(question, type, Buttons::YesNo) == ModalResult::Yes;
}

void Desktop::showError(const std::exception& error)
{
    if (!dynamic_cast<const Abort*>(&error))
        tell(messageOf(error), MessageType::Error);
}

Desktop& desktop()
{
    if (!installed)
        throw std::logic_error("No desktop is installed.");
    return *installed;
}

void installDesktop(Desktop* desktop)
{
    installed = desktop;
}

} // namespace kzo
