// The form designer in the demo: contact persons on the debtor screen, and a search for debtors
// by place and name.
#include "demo/demo.h"
#include "formdesigner/built_in_search.h"
#include "formdesigner/form_schema.h"
#include "formdesigner/settings.h"
#include "host/core_link.h"

namespace kzo::demo {
namespace {

// One field of the contact form. It serves twice: for the column in the table and for the control
// on the screen.
struct DemoField {
    QString column;
    QString type; // of the column, as the designer lists them
    // Text for the column statement; an empty size becomes a WLength of 0.
    QString size;
    QString controlType;
    QString caption;
    // Left, top, width and height: SNAAM starts at 10, 20 and is 200 wide and 20 high.
    QRect place;
};

// The order gives each field its id, from SNAAM with 1 to LNOTITIE with 7.
const QList<DemoField> contactFields{
    {"SNAAM", "STRING", "60", "S", "Naam", {10, 20, 200, 20}},
    {"SFUNCTIE", "STRING", "40", "S", "Functie", {220, 20, 150, 20}},
    {"STELEFOON", "STRING", "20", "S", "Telefoon", {10, 60, 120, 20}},
    {"SEMAIL", "STRING", "80", "S", "E-mail", {140, 60, 230, 20}},
    {"DVERJAARDAG", "DATE", "", "D", "Verjaardag", {10, 100, 100, 20}},
    {"BNIEUWSBRIEF", "SMALLINT", "", "B", "Nieuwsbrief", {120, 100, 100, 20}},
    {"LNOTITIE", "BLOB", "", "M", "Notitie", {10, 140, 360, 60}}};

// Creates the table, describes it to the designer and then fills it. The statements take their
// names from one definition, but the insert at the end spells out table, key and generator in SQL,
// so a new name must be changed there too.
void addContactForm()
{
    using namespace formdesigner;
    TDMQXCoreLink& link = coreLink();
    const EditFormDefinition form{.id = 1,
                                  .SFORMNAME = "CONTACTPERSONEN",
                                  .SFORMDISPLAYNAME = "Contactpersonen",
                                  .SMASTERTABLE = "DEBTOR",
                                  .STABLE = "XCONTACTPERSOON",
                                  .SPRIMARYKEY = "WXCONTACTPERSOON_ID",
                                  .SSUBKEY = "WACCOUNTID",
                                  .SNEXTIDSQL = generatorStatement("WXCONTACTPERSOON_ID"),
                                  .BMULTILINE = true};
    // The table comes first, since the foreign key and the added columns build on it.
    link.ExecSql(createTableStatement(form));
    link.ExecSql(foreignKeyStatement(form));
    // The name is taken from the form's own statement, so that statement and this generator cannot
    // differ.
    link.ExecSql("Create generator " + generatorOf(form.SNEXTIDSQL));
    DesignedFields fields;
    for (const DemoField& field : contactFields) {
        link.ExecSql(addColumnStatement(form.STABLE, field.column, field.type, field.size, "0"));
        DesignedField designed{.id = int(fields.size()) + 1,
                               .SColumnOrigen = field.column,
                               .WColumnTranslation = link.GetTextNum(field.caption),
                               .SControlType = field.controlType,
                               .WLength = field.size.toInt()};
        designed.setPlace(field.place);
        fields.append(designed);
    }
    hostConnection().insert("KZO_EDIT_FORM", {{"WKZO_EDIT_FORM_ID", form.id},
                                              {"SFORMNAME", form.SFORMNAME},
                                              {"SFORMDISPLAYNAME", form.SFORMDISPLAYNAME},
                                              {"SMASTERTABLE", form.SMASTERTABLE},
                                              {"STABLE", form.STABLE},
                                              {"SPRIMARYKEY", form.SPRIMARYKEY},
                                              {"SSUBKEY", form.SSUBKEY},
                                              {"SNEXTIDSQL", form.SNEXTIDSQL},
                                              {"BMULTILINE", 1}});
    saveEditFields(form.SFORMNAME, fields);
    link.WriteNwReportOp(copyOptionOf(form.STABLE), "True");

    // The first contact of each debtor, from the relations' own contact names.
    hostConnection().execute(
        "insert into XCONTACTPERSOON (WXCONTACTPERSOON_ID, WACCOUNTID, SNAAM, SFUNCTIE, SEMAIL)"
        " select gen_id(GEN_WXCONTACTPERSOON_ID, 1), d.WACCOUNTID, d.SCONTACTNAME, 'Inkoop',"
        " d.SEMAIL from DEBTOR d where d.SCONTACTNAME is not null");
}

// Stores one search as three rows under the same SFORMNAME: the query and two fields to search on.
// The fields name their columns by the aliases a and d of the query, so these must change
// together.
void addDebtorSearch()
{
    Connection& db = hostConnection();
    // The first free id: in an empty table max gives null, coalesce makes it 0 and the search
    // starts at 1. The rows take this id and the next two.
    const int type = db.queryValue("select coalesce(max(WKZO_SEARCH_FIELDS_ID), 0) + 1 from"
                                   " KZO_SEARCH_FIELDS")
                         .toInt();
    // An empty caption is stored as text number 0, without a call to GetTextNum. Only control S
    // gets a length, 40; the query row gets 0.
    const auto row = [&](int id, const QString& column, const QString& caption, QRect place,
                         const QString& control, const Value& match, const QString& sql) {
        db.insert("KZO_SEARCH_FIELDS",
                  {{"WKZO_SEARCH_FIELDS_ID", id},
                   {"SFORMNAME", "DEBITEUREN OP PLAATS"},
                   {"SCOLUMNORIGEN", column},
                   {"WCOLUMNTRANSLATION", caption.isEmpty() ? 0 : coreLink().GetTextNum(caption)},
                   {"WCONTROLX", place.x()},
                   {"WCONTROLY", place.y()},
                   {"WCONTROLWIDTH", place.width()},
                   {"WCONTROLHEIGTH", place.height()},
                   {"SCONTROLTYPE", control},
                   {"WLENGTH", control == "S" ? 40 : 0},
                   {"SUSESTRINGLIKE", match},
                   {"LLOOKUPSQL", sql}});
    };
    // The query has no place on the screen: the empty QRect gives 0 for all four numbers.
    row(type, "SQL", {}, {}, "SQ", {},
        "select a.WACCOUNTID, a.SACCOUNTCODE trn34, a.SDESCRIPTION trn2047, d.SPOSTAL2 FT_PLAATS,"
        " d.SCONTACTNAME FT_CONTACT\nfrom ACCOUNT a\njoin DEBTOR d on (d.WACCOUNTID ="
        " a.WACCOUNTID)");
    row(type + 1, "d.SPOSTAL2", "Plaats", {10, 20, 150, 20}, "S", "E", {});
    row(type + 2, "a.SDESCRIPTION", "Naam", {170, 20, 200, 20}, "S", "B", {});
}

} // namespace

// Needs the debtors in place, because the contact persons are copied from them.
void addFormDesigner()
{
    formdesigner::settings::enabled.write(true);
    addContactForm();
    addDebtorSearch();
    formdesigner::seedStockEntrySearch();
}

} // namespace kzo::demo
