// Makes the administration that tests copy: a new one of a small company.
#include "host/schema/administration.h"
#include "platform/io/files.h"

#include <cstdio>

int main(int, char** argv)
try {
    kzo::removeFile(argv[1]);
    kzo::Connection connection({.database = argv[1]}, kzo::OpenMode::CreateScratch);
    kzo::createAdministration(connection);
    connection.update("SYSVARS",
                      {{"SCOMPANYNAME", "Proef & Zoon"},
                       {"SADDRESS1", "Dorpsstraat 7 bis"},
                       {"SADDRESS2", "Gouda"},
                       {"SADDRESS3", "Nederland"},
                       {"SPOSTCODE", "2801AB"},
                       {"SPHONENUMBER", "0182-123456"},
                       {"SEMAILADDRESS", "info@proef.example"},
                       {"STAXREGNO", "NL001234567B01"},
                       {"DYEARSTART", QDate(2024, 1, 1)}},
                      {"WSYSVARSID", 1});
    connection.update("SYSVARSEXT", {{"SCONTACTNAME", "Piet Proef"}}, {"WSYSVARSID", 1});
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
