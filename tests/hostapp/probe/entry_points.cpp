// A plug-in that notes every call in the application's property "<name>.log". It fails a call that
// begins with the property "<name>.failOn", and runs "<name>.onPost" as SQL when it gets "POST".
#include "host/core_link.h"
#include "host/plugin_api.h"
#include "host/ui/page.h"
#include "platform/ui/layouts.h"

#include <QCoreApplication>
#include <QVariant>

using namespace kzo;

namespace {

// PROBE is a string literal that the compiler joins to its neighbours, so one source can serve for
// several probes, each with its own properties. A property that is not set reads as an empty text,
// which counts as off.
QString setting(const char* name)
{
    return qApp->property(QByteArray(PROBE ".") + name).toString();
}

// Line breaks and runs of spaces become single spaces, so a message of several lines is one entry.
// The call is noted before it may fail, so failing calls are in the log too. The test for an empty
// failOn is needed because each line starts with the empty text.
void record(const QString& call)
{
    const QString line = call.simplified();
    qApp->setProperty(PROBE ".log", qApp->property(PROBE ".log").toStringList() << line);
    if (!setting("failOn").isEmpty() && line.startsWith(setting("failOn")))
        throw Error(PROBE " faalt");
}

class ProbePage : public Page {
public:
    ProbePage() : Page(PROBE, PROBE)
    {
        setLayout(vbox({button("Knop", "b" PROBE, [] { record("click"); })}));
    }

    void HandelMessage(const RecordEvent& event) override
    {
        // If this throws on a POST, the window and the SQL below are skipped.
        record(event.lines().text());
        if (event.is("POST") && !setting("onPost").isEmpty()) {
            // Waits until the window is closed; the SQL runs after that.
            showModal();
            coreLink().ExecSql(setting("onPost"));
        }
    }
};

PageHandle newPage(const QString& kind, const char16_t* message)
{
    // Comes before the page is made, so a failure here leaves no page behind. Kind "Groups" with
    // message "26" is noted as "Groups 26".
    record(kind + u' ' + textFrom(message));
    return handleOf(new ProbePage);
}

} // namespace

void KZOGetPluginInfo(std::int32_t* nameId, std::int32_t* groupId, char16_t** buffer)
{
    PluginInfo{0, 3375, PROBE}.writeTo(nameId, groupId, buffer);
}

void KZOPLUGINENABLED(const char16_t* context, char16_t** buffer, std::int32_t*)
{
    writeToBuffer(buffer, textFrom(context) == "DOCTYPE=15" ? "False" : "USE" PROBE);
}

void KZOPLUGINCONTEXT(std::intptr_t, char16_t** buffer, std::int32_t*)
{
    writeToBuffer(buffer, "PARCELCONTEXT");
}

std::int32_t KZOMenuPlugin(std::intptr_t, std::intptr_t owner, std::intptr_t,
                           const char16_t* message, std::intptr_t)
{
    // The call is noted only if the owner holds the widget fmMain, so a test that finds it in the
    // log also knows the host passed a fitting owner.
    if (reinterpret_cast<QObject*>(owner)->findChild<QWidget*>("fmMain"))
        record("menu " + textFrom(message));
    return 0;
}

// Kind gives both the function's name and the text in the log: Doc makes
// KZOAddEditItemToDocPlugin, which notes "Doc".
#define PAGE_ENTRY_POINT(Kind)                                                                     \
    PageHandle KZOAddEditItemTo##Kind##Plugin(std::intptr_t, const char16_t* message)              \
    {                                                                                              \
        return newPage(#Kind, message);                                                            \
    }

PAGE_ENTRY_POINT(Doc)
PAGE_ENTRY_POINT(DebCred)
PAGE_ENTRY_POINT(Stock)
PAGE_ENTRY_POINT(Options)
PAGE_ENTRY_POINT(Groups)
PAGE_ENTRY_POINT(Projects)
PAGE_ENTRY_POINT(Agenda)

PageHandle KZOAddEditItemToGenKzo(std::intptr_t, const char16_t* message)
{
    const PageHandle page = newPage("General", message);
    // Showing the page here, before the host has it, is what makes it a window of its own.
    if (!setting("ownWindow").isEmpty())
        pageFrom(page)->show();
    return page;
}

void KZOSTOCKMESSAGEFORM(PageHandle page, const char16_t* message)
{
    pageFrom<Page>(page)->HandelMessage(RecordEvent(textFrom(message)));
}

void KZOSTOCKDISPLAYTEXT(PageHandle page, std::intptr_t, char16_t** buffer)
{
    writeToBuffer(buffer, pageFrom(page)->windowTitle());
}

void KZOSTOCKUNLOADFORM(PageHandle page)
{
    // The page made by newPage ends here, and its handle must not be used afterwards.
    delete pageFrom(page);
    record("unload");
}

void KZODEBTORSEARCH(char16_t** buffer)
{
    writeToBuffer(buffer, setting("condition"));
}

// The parameters without a name are left as the caller set them. The company name is emptied and
// the address is filled in, so a caller can be tested on both.
void LookupPostcode3(std::intptr_t, const QString& oldPostcode, const QString& oldStreetLine,
                     QString&, QString&, QString& website, QString& companyName, QString&,
                     QString& city, QString& street, QString&, QString& houseNumber)
{
    record("address " + oldPostcode + u' ' + oldStreetLine);
    website = companyName = QString();
    city = "Utrecht";
    street = "Domplein";
    houseNumber = "9";
}
