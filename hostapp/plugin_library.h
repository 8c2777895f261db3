// One loaded .kz5 file, with its entry points as plain calls. Errors of the plug-in pass through.
#pragma once

#include "host/plugin_api.h"

#include <QObject>

#include <memory>

namespace kzo {

class PluginPage;

struct PluginAnswer {
    QString text;
    int number = 0;

    bool operator==(const PluginAnswer&) const = default;
};

class PluginLibrary {
public:
    // A file that is no plug-in is an error.
    explicit PluginLibrary(const QString& path);

    // "Parvex" for Parvex.kz5.
    const QString& name() const { return name_; }
    int nameId() const { return nameId_; }
    int groupId() const { return groupId_; }
    const QString& identity() const { return identity_; }

    bool has(const char* entryPoint) const { return find(entryPoint) != nullptr; }
    // entry<decltype(LookupPostcode3)>("LookupPostcode3"); one that is missing is an error.
    template <typename Function>
    Function& entry(const char* entryPoint) const
    {
        return *reinterpret_cast<Function*>(require(entryPoint));
    }

    PluginAnswer enabled(const QString& context) const;
    PluginAnswer context() const;
    int menu(const QString& message = {}, QObject* application = nullptr) const;
    // Through KZODOCSEARCH or one of its siblings.
    QString search(const char* entryPoint) const;
    // Through KZOAddEditItemToDocPlugin or one of its siblings. The page must go before the
    // library.
    std::unique_ptr<PluginPage> createPage(const char* entryPoint,
                                           const QString& message = {}) const;

private:
    struct Close {
        void operator()(void* library) const;
    };

    void* find(const char* entryPoint) const;
    void* require(const char* entryPoint) const;

    QString name_;
    std::unique_ptr<void, Close> library_;
    std::int32_t nameId_ = 0;
    std::int32_t groupId_ = 0;
    QString identity_;
};

// Hands the page back to its plug-in when it is destroyed, which must come before its parent is.
class PluginPage {
public:
    PluginPage(const PluginLibrary& library, PageHandle handle);
    PluginPage(const PluginPage&) = delete;
    PluginPage& operator=(const PluginPage&) = delete;
    ~PluginPage();

    QWidget& widget() const;
    QString caption() const;
    void send(const QString& recordEvent) const;

private:
    // A plug-in has the plain entry point, the one with KZOSTOCK in its name, or both.
    template <typename Function>
    Function& either(const char* plain, const char* stock) const
    {
        return library_.entry<Function>(library_.has(plain) ? plain : stock);
    }

    const PluginLibrary& library_;
    PageHandle handle_;
};

} // namespace kzo
