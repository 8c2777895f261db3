// The boundary between the host and a plug-in. A plug-in defines the entry points that it offers;
// the host finds them by name. An Error that leaves an entry point is shown by the host.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

namespace kzo {

// A window of the plug-in, opaque to the host but for parenting it.
using PageHandle = std::intptr_t;

// A host buffer holds this many UTF-16 units and a closing zero.
inline constexpr qsizetype bufferCapacity = 4096;

// A null pointer is the empty text.
QString textFrom(const char16_t* text);
// A text that does not fit is an error, and nothing is written.
void writeToBuffer(char16_t** buffer, const QString& text);
// For the hosts that take the first units of a text that is too long.
void writeCutToBuffer(char16_t** buffer, const QString& text);

// The body of KZOGetPluginInfo. It never raises.
struct PluginInfo {
    std::int32_t nameId;
    std::int32_t groupId;
    const char* identity;

    void writeTo(std::int32_t* name, std::int32_t* group, char16_t** buffer) const noexcept;
};

// For the entry points that never raise.
void swallowErrors(const std::function<void()>& action) noexcept;

inline PageHandle handleOf(QWidget* page)
{
    return reinterpret_cast<PageHandle>(page);
}

// Null when the handle is of another class.
template <typename Page = QWidget>
Page* pageFrom(PageHandle handle)
{
    return dynamic_cast<Page*>(reinterpret_cast<QWidget*>(handle));
}

} // namespace kzo

extern "C" {

void KZOGetPluginInfo(std::int32_t* nameId, std::int32_t* groupId, char16_t** buffer);
// Gives the name of the report option that switches the plug-in on, or "True" or "False" itself.
void KZOPLUGINENABLED(const char16_t* context, char16_t** buffer, std::int32_t* number);
void KZOPLUGINCONTEXT(std::intptr_t, char16_t** buffer, std::int32_t* number);
// The owner is the host's application object, a QObject.
std::int32_t KZOMenuPlugin(std::intptr_t, std::intptr_t owner, std::intptr_t,
                           const char16_t* message, std::intptr_t);

kzo::PageHandle KZOAddEditItemToDocPlugin(std::intptr_t, const char16_t* message);
kzo::PageHandle KZOAddEditItemToDebCredPlugin(std::intptr_t, const char16_t* message);
kzo::PageHandle KZOAddEditItemToStockPlugin(std::intptr_t, const char16_t* message);
kzo::PageHandle KZOAddEditItemToOptionsPlugin(std::intptr_t, const char16_t* message);
kzo::PageHandle KZOAddEditItemToGroupsPlugin(std::intptr_t, const char16_t* message);
kzo::PageHandle KZOAddEditItemToProjectsPlugin(std::intptr_t, const char16_t* message);
kzo::PageHandle KZOAddEditItemToAgendaPlugin(std::intptr_t, const char16_t* message);
kzo::PageHandle KZOAddEditItemToGenKzo(std::intptr_t, const char16_t* message);

void KZOMESSAGEFORM(kzo::PageHandle page, const char16_t* message);
void KZOSTOCKMESSAGEFORM(kzo::PageHandle page, const char16_t* message);
void KZODISPLAYTEXT(kzo::PageHandle page, std::intptr_t, char16_t** buffer);
void KZOSTOCKDISPLAYTEXT(kzo::PageHandle page, std::intptr_t, char16_t** buffer);
void KZOUNLOADFORM(kzo::PageHandle page);
void KZOSTOCKUNLOADFORM(kzo::PageHandle page);

// Each gives a condition, beginning with "and", for the query of one of the host's lists.
void KZODOCSEARCH(char16_t** buffer);
void KZODEBTORSEARCH(char16_t** buffer);
void KZOCREDITORRSEARCH(char16_t** buffer);

void LookupPostcode3(std::intptr_t, const QString& oldPostcode, const QString& oldStreetLine,
                     QString& taxNumber, QString& companyNumber, QString& website,
                     QString& companyName, QString& province, QString& city, QString& street,
                     QString& postcode, QString& houseNumber);
}
