// The host's numbered texts: the built-in ones, and those that plug-ins added to its file.
#pragma once

#include <QMap>
#include <QString>

namespace kzo {

class Translations {
public:
    explicit Translations(QString file);

    const QMap<int, QString>& all() const { return texts_; }
    void add(int id, const QString& text);
    void save() const;

private:
    QString file_;
    QMap<int, QString> added_;
    QMap<int, QString> texts_;
};

} // namespace kzo
