// Makes the administration that tests copy: a new one of a small company. Usage: make_template
// <file> [--forced-writes]; tests leave the writes to the system's cache, the benchmarks wait for
// the disk as every administration of a user does.
#include "host/schema/administration.h"
#include "platform/io/files.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
try {
    const bool forcedWrites = argc > 2 && std::strcmp(argv[2], "--forced-writes") == 0;
    kzo::removeFile(argv[1]);
    kzo::Connection connection({.database = argv[1]},
                               forcedWrites ? kzo::OpenMode::Create : kzo::OpenMode::CreateScratch);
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
