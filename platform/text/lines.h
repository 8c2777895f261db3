// Texts of lines, and lists of name=value lines such as record events and settings files.
#pragma once

#include <QStringList>

#include <optional>

namespace kzo {

inline constexpr char crlf[] = "\r\n";

// CR, LF and CR LF all end a line; a break at the very end adds no empty line.
QStringList splitLines(const QString& text);
// Every line is followed by CR LF.
QString joinLines(const QStringList& lines);

// Names match in any case, and the first line with a name wins.
class NameValues {
public:
    NameValues() = default;
    explicit NameValues(const QString& text) : lines_(splitLines(text)) {}

    std::optional<QString> find(const QString& name) const;
    QString value(const QString& name) const { return find(name).value_or(QString()); }
    // An empty value removes the line.
    void set(const QString& name, const QString& value);

    const QStringList& lines() const { return lines_; }
    QString text() const { return joinLines(lines_); }

private:
    qsizetype indexOf(const QString& name) const;

    QStringList lines_;
};

} // namespace kzo
