/*
 * Wraps the C entry points of a loaded library. The constructor opens the file and refuses one
 * without KZOGetPluginInfo; later calls look their function up by name, pass text as UTF-16 and
 * read answers from a buffer that answerOf lends. createPage turns a handle into a PluginPage,
 * which gives it back on destruction and therefore must not outlive the library.
 */
#include "hostapp/plugin_library.h"

#include "platform/error.h"

#include <QFileInfo>
#include <QWidget>

#include <vector>

#include <dlfcn.h>

namespace kzo {
namespace {

// Calls an entry point that answers in a host buffer.
QString answerOf(const std::function<void(char16_t**)>& call)
{
    // The unit beyond bufferCapacity holds the final zero that is set after the call, so an answer
    // that fills the buffer still ends. The units start as zero, so a plug-in that writes nothing
    // gives an empty text.
    std::vector<char16_t> units(bufferCapacity + 1);
    char16_t* buffer = units.data();
    call(&buffer);
    units.back() = 0;
    return textFrom(units.data());
}

} // namespace

void PluginLibrary::Close::operator()(void* library) const
{
    dlclose(library);
}

// RTLD_NOW makes a file with unresolved symbols fail here instead of at a later call, and
// RTLD_LOCAL keeps the equally named entry points of plug-ins from being bound to one another.
PluginLibrary::PluginLibrary(const QString& path)
    : name_(QFileInfo(path).completeBaseName()),
      library_(dlopen(QFile::encodeName(QFileInfo(path).absoluteFilePath()), RTLD_NOW | RTLD_LOCAL))
{
    const QString refusal = "\"" + path + "\" is geen plug-in: ";
    if (!library_)
        throw Error(refusal + QString::fromLocal8Bit(dlerror()));
    // Throwing from here on closes the file again, as library_ already owns it.
    if (!has("KZOGetPluginInfo"))
        throw Error(refusal + "KZOGetPluginInfo ontbreekt.");
    identity_ = answerOf([&](char16_t** buffer) {
        entry<decltype(KZOGetPluginInfo)>("KZOGetPluginInfo")(&nameId_, &groupId_, buffer);
    });
}

void* PluginLibrary::find(const char* entryPoint) const
{
    return dlsym(library_.get(), entryPoint);
}

void* PluginLibrary::require(const char* entryPoint) const
{
    if (void* function = find(entryPoint))
        return function;
    throw Error("De plug-in " + name_ + " heeft geen " + entryPoint + ".");
}

PluginAnswer PluginLibrary::enabled(const QString& context) const
{
    PluginAnswer answer;
    answer.text = answerOf([&](char16_t** buffer) {
        entry<decltype(KZOPLUGINENABLED)>("KZOPLUGINENABLED")(context.toStdU16String().c_str(),
                                                              buffer, &answer.number);
    });
    return answer;
}

PluginAnswer PluginLibrary::context() const
{
    PluginAnswer answer;
    answer.text = answerOf([&](char16_t** buffer) {
        entry<decltype(KZOPLUGINCONTEXT)>("KZOPLUGINCONTEXT")(0, buffer, &answer.number);
    });
    return answer;
}

int PluginLibrary::menu(const QString& message, QObject* application) const
{
    return entry<decltype(KZOMenuPlugin)>("KZOMenuPlugin")(
        0, reinterpret_cast<std::intptr_t>(application), 0, message.toStdU16String().c_str(), 0);
}

QString PluginLibrary::search(const char* entryPoint) const
{
    return answerOf(entry<decltype(KZODOCSEARCH)>(entryPoint));
}

std::unique_ptr<PluginPage> PluginLibrary::createPage(const char* entryPoint,
                                                      const QString& message) const
{
    // The text passed in exists only during the call. The sibling entry points are called through
    // this same signature, so they must share it.
    const PageHandle handle =
        entry<decltype(KZOAddEditItemToDocPlugin)>(entryPoint)(0, message.toStdU16String().c_str());
    if (!handle)
        throw Error("De plug-in " + name_ + " heeft geen pagina gemaakt.");
    return std::make_unique<PluginPage>(*this, handle);
}

PluginPage::PluginPage(const PluginLibrary& library, PageHandle handle)
    : library_(library), handle_(handle)
{
}

PluginPage::~PluginPage()
{
    // An exception leaving a destructor would end the program, also the one for a plug-in with
    // neither entry point.
    swallowErrors(
        [&] { either<decltype(KZOUNLOADFORM)>("KZOUNLOADFORM", "KZOSTOCKUNLOADFORM")(handle_); });
}

QWidget& PluginPage::widget() const
{
    return *pageFrom(handle_);
}

QString PluginPage::caption() const
{
    return answerOf([&](char16_t** buffer) {
        either<decltype(KZODISPLAYTEXT)>("KZODISPLAYTEXT", "KZOSTOCKDISPLAYTEXT")(handle_, 0,
                                                                                  buffer);
    });
}

void PluginPage::send(const QString& recordEvent) const
{
    either<decltype(KZOMESSAGEFORM)>("KZOMESSAGEFORM", "KZOSTOCKMESSAGEFORM")(
        handle_, recordEvent.toStdU16String().c_str());
}

} // namespace kzo
