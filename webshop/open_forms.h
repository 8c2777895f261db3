// The forms that the library has handed to the host as pages. Whatever the host has not unloaded
// when the library goes is freed with it.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace kzo::webshop {

class OpenForms {
public:
    OpenForms() = default;
    OpenForms(const OpenForms&) = delete;
    OpenForms& operator=(const OpenForms&) = delete;
    ~OpenForms();

    QWidget* add(QWidget* form);
    bool holds(const QWidget* form) const;
    // Frees the form if it is one of ours; anything else is left alone.
    void unload(const QWidget* form);

private:
    QList<QPointer<QWidget>> forms_;
};

} // namespace kzo::webshop
