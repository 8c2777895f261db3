/*
 * Feeds pages built by kvkPage to readKvkPage and checks the entry read from the HTML, with no
 * server or plug-in involved.
 */
#include "addresscheck/kvk_page.h"
#include "tests/addresscheck/peers.h"
#include "tests/support/checks.h"

namespace kzo::addresscheck {
namespace {

TEST(KvkPage, GivesTheEntryWithOrWithoutAnEstablishmentNumber)
{
    // Numeric and named entities are decoded, but R&D; names no entity and stays as written.
    const QString page = kvkPage("Caf&#233; &Eacute;én &amp; R&D;", "Lange&nbsp;Poten 4", "2511CL");
    // Must equal the item and the gap that kvkPage writes, or remove() would leave the item in.
    const QString establishment = "<li>Vestigingsnr. 000012345678</li>          ";
    // The second page lacks the establishment item but has the word at its very end, where it must
    // not shift the address lines.
    for (const QString& html : {page, QString(page).remove(establishment) + "Vestigingsnr"}) {
        EXPECT_EQ(readKvkPage(html).lines().join(u'|'),
                  "Café Één & R&D;|Lange Poten 4|2511CL Den Haag||Hoofdvestiging|");
    }
    // A page without a company gives empty fields, not an error; the two spaces are those between
    // street and number and between postcode and city.
    EXPECT_EQ(readKvkPage("<html>Onderhoud</html>").lines().join(u'|'), "| | |||");
}

TEST(KvkPage, TakesOnlyDigitsAtTheEndForAHouseNumber)
{
    // The number is the run of digits that ends the line, and a space or hyphen before it is
    // dropped: Kade 2-4 gives street Kade 2 and number 4. With a letter behind the digits the
    // whole line is the street.
    const std::tuple<QString, QString, QString> cases[] = {{"2e Kade 2", "2e Kade", "2"},
                                                           {"Plein 1940 40", "Plein 1940", "40"},
                                                           {"Kade&nbsp;12", "Kade", "12"},
                                                           {"Kade12", "Kade", "12"},
                                                           {"Kade 2-4", "Kade 2", "4"},
                                                           {"Kade 12a", "Kade 12a", ""},
                                                           {"12", "", "12"},
                                                           {"", "", ""}};
    for (const auto& [line, street, number] : cases) {
        const KvkEntry entry = readKvkPage(kvkPage("A", line, "2511CL"));
        EXPECT_EQ(entry.straat, street) << line;
        EXPECT_EQ(entry.Huisnr, number) << line;
    }
}

TEST(KvkPage, LetsLaterRemarksAndTheSecondStatusWin)
{
    const QString snippet = R"(<p class="snippet-result"><b>123</b> Oude&nbsp;naam <b>x</b></p>)";
    const auto status = [](const QString& text) { return R"(<p class="status">)" + text + "</p>"; };
    // The snippet's remark is the text between its bold parts, and a later kenmerk replaces it. Of
    // three statuses the second is kept.
    const std::tuple<QString, QString, QString> cases[] = {
        {snippet, "", "Oude naam"},
        {snippet + status("Failliet"), "Failliet", "Oude naam"},
        {status("Een") + status("Twee") + status("Drie"), "Twee", ""},
        {snippet + status("Een") + R"(<p class="kenmerk">Per 1 mei</p>)", "Een", "Per 1 mei"}};
    for (const auto& [tail, expectedStatus, remark] : cases) {
        const KvkEntry entry = readKvkPage(kvkPage("A", "Kade 1", "2511CL", tail));
        EXPECT_EQ(entry.status, expectedStatus) << tail;
        EXPECT_EQ(entry.remark, remark) << tail;
    }
}

} // namespace
} // namespace kzo::addresscheck
