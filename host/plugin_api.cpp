/*
 * Carries texts between QString and the host's zero-terminated UTF-16 buffers, and holds back
 * standard exceptions where an entry point may not raise.
 */
#include "host/plugin_api.h"

#include "platform/error.h"
#include "platform/text/strings.h"

#include <algorithm>

namespace kzo {

QString textFrom(const char16_t* text)
{
    return QStringView(text).toString();
}

void writeToBuffer(char16_t** buffer, const QString& text)
{
    // Tested before copying, so a failure leaves the buffer as it was. A text of exactly 4096
    // units still fits, with its zero after it.
    if (!buffer || !*buffer || text.size() > bufferCapacity)
        throw Error("De tekst past niet in de buffer van het programma.");
    *std::copy_n(text.utf16(), text.size(), *buffer) = 0;
}

void writeCutToBuffer(char16_t** buffer, const QString& text)
{
    writeToBuffer(buffer, firstUnits(text, bufferCapacity));
}

void PluginInfo::writeTo(std::int32_t* name, std::int32_t* group, char16_t** buffer) const noexcept
{
    *name = nameId;
    *group = groupId;
    swallowErrors([&] { writeToBuffer(buffer, identity); });
}

void swallowErrors(const std::function<void()>& action) noexcept
{
    try {
        action();
    } catch (const std::exception&) {
    }
}

} // namespace kzo
