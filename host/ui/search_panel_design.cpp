// The search panel while a search type is designed, and its panel file.
#include "host/core_link.h"
#include "host/ui/search_panel.h"
#include "platform/io/files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>

#include <cmath>
#include <limits>

namespace kzo {
namespace {

constexpr char fileFormat[] = "KZO-SEARCHPANEL";
constexpr int fileVersion = 1;

QJsonObject toJson(const DesignedField& field)
{
    return {{"id", field.id},
            {"SColumnOrigen", field.SColumnOrigen},
            {"WColumnTranslation", field.WColumnTranslation},
            {"WControlX", field.WControlX},
            {"WControly", field.WControly},
            {"WControlWidth", field.WControlWidth},
            {"WControlHeigth", field.WControlHeigth},
            {"SControlType", field.SControlType},
            {"WLength", field.WLength},
            {"SUseStringLike", field.SUseStringLike},
            {"LLOOKUPSQL", field.LLOOKUPSQL}};
}

[[noreturn]] void damaged(const QString& path, const QString& what)
{
    throw Error("Het bestand " + path + " is geen geldig zoekscherm: " + what + ".");
}

DesignedField fieldFrom(const QJsonValue& json, const QString& path)
{
    const QJsonObject object = json.toObject();
    // JSON knows only doubles: 1.5 and 4294967311 are numbers too, but no place, size or id.
    const auto number = [&](const char* name) {
        if (!object[name].isDouble())
            damaged(path, QString("\"%1\" ontbreekt of is geen getal").arg(name));
        const double value = object[name].toDouble();
        if (value != std::trunc(value) || value < std::numeric_limits<int>::min()
            || value > std::numeric_limits<int>::max())
            damaged(path, QString("\"%1\" is geen geheel getal binnen zijn bereik").arg(name));
        return int(value);
    };
    const auto text = [&](const char* name) {
        if (!object[name].isString())
            damaged(path, QString("\"%1\" ontbreekt of is geen tekst").arg(name));
        return object[name].toString();
    };
    return {.id = number("id"),
            .SColumnOrigen = text("SColumnOrigen"),
            .WColumnTranslation = number("WColumnTranslation"),
            .WControlX = number("WControlX"),
            .WControly = number("WControly"),
            .WControlWidth = number("WControlWidth"),
            .WControlHeigth = number("WControlHeigth"),
            .SControlType = text("SControlType"),
            .WLength = number("WLength"),
            .LLOOKUPSQL = text("LLOOKUPSQL"),
            .SUseStringLike = text("SUseStringLike")};
}

} // namespace

void TSearchPanel::SetEditor(bool isDesign)
{
    isDesign_ = isDesign;
    rebuild();
}

void TSearchPanel::hideDeleted()
{
    for (int index = 0; index < shown_.size(); ++index) {
        if (!shown_[index].Delete)
            continue;
        const FieldControls& controls = surface_->controls()[index];
        for (QWidget* control : {controls.Component, static_cast<QWidget*>(controls.TextLabel),
                                 static_cast<QWidget*>(controls.TypeDropdown)}) {
            if (control)
                control->hide();
        }
    }
}

void TSearchPanel::UpdateFromActiveControl(QWidget* control)
{
    for (int index = 0; index < surface_->controls().size() && index < type_.fields.size();
         ++index) {
        if (surface_->controls()[index].Component == control)
            type_.fields[index].setPlace(control->geometry());
    }
}

void TSearchPanel::SaveEditedToDatabase()
{
    Connection& db = hostConnection();
    Transaction transaction(db);
    int highest = db.queryValue("select coalesce(max(WKZO_SEARCH_FIELDS_ID), 0) from"
                                " KZO_SEARCH_FIELDS")
                      .toInt();
    for (DesignedField& field : type_.fields) {
        if (field.id == 0)
            field.id = ++highest;
        // An id that another type took in the meantime is never taken over.
        if (const Row owner = db.queryRow("select SFORMNAME, SCOLUMNORIGEN from KZO_SEARCH_FIELDS"
                                          " where WKZO_SEARCH_FIELDS_ID = ?",
                                          {field.id});
            owner && (owner[0].toText().trimmed() != type_.name || owner[1].toText() == "SQL")) {
            throw Error(QString("Zoekveld-id %1 is al in gebruik in zoekscherm %2.")
                            .arg(field.id)
                            .arg(owner[0].toText().trimmed()));
        }
        if (field.Delete) {
            db.execute("delete from KZO_SEARCH_FIELDS where WKZO_SEARCH_FIELDS_ID = ?", {field.id});
            continue;
        }
        Fields row = field.commonColumns();
        row.insert(row.begin(), {{"WKZO_SEARCH_FIELDS_ID", field.id}, {"SFORMNAME", type_.name}});
        row.push_back({"SUSESTRINGLIKE",
                       field.SUseStringLike.isEmpty() ? Value() : Value(field.SUseStringLike)});
        db.execute("delete from KZO_SEARCH_FIELDS where WKZO_SEARCH_FIELDS_ID = ?", {field.id});
        db.insert("KZO_SEARCH_FIELDS", row);
    }
    transaction.commit();
    type_.fields.removeIf([](const DesignedField& field) { return field.Delete; });
}

void TSearchPanel::ClearComponents()
{
    surface_->build({}, FieldUse::Design);
    shown_.clear();
}

void TSearchPanel::saveToFile(const QString& path) const
{
    QJsonArray fields;
    for (const DesignedField& field : type_.fields) {
        if (!field.Delete)
            fields.append(toJson(field));
    }
    const QJsonObject panel{{"format", fileFormat},
                            {"version", fileVersion},
                            {"name", type_.name},
                            {"baseQuery", type_.baseQuery},
                            {"fields", fields}};
    AtomicFile file(path);
    file.write(QJsonDocument(panel).toJson());
    file.commit();
}

void TSearchPanel::loadFromFile(const QString& path)
{
    if (!QFile::exists(path)) {
        type_ = {};
        return rebuild();
    }
    QJsonParseError fault;
    const QJsonDocument document = QJsonDocument::fromJson(readFile(path), &fault);
    if (fault.error != QJsonParseError::NoError)
        damaged(path, fault.errorString());
    const QJsonObject panel = document.object();
    if (panel["format"].toString() != fileFormat || panel["version"].toInt() != fileVersion)
        damaged(path, "het is geen bestand van een zoekscherm van deze versie");
    if (!panel["fields"].isArray() || !panel["baseQuery"].isString())
        damaged(path, "de velden ontbreken");
    SearchType type{panel["name"].toString(), panel["baseQuery"].toString()};
    for (const QJsonValue& field : panel["fields"].toArray())
        type.fields.append(fieldFrom(field, path));
    type_ = type;
    rebuild();
}

} // namespace kzo
