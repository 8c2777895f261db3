# The libraries of packages.txt, as targets.

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Widgets Charts Test)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(pugixml REQUIRED)
find_package(GTest REQUIRED)

# Qt Test names the source and build folders of every file that links it; nothing here reads them,
# and they would keep a clone in another folder from hitting the compiler cache.
get_target_property(test_definitions Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
if(test_definitions)
    list(FILTER test_definitions EXCLUDE REGEX "QT_TESTCASE_(BUILD|SOURCE)DIR")
    set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${test_definitions}")
endif()

find_package(PkgConfig REQUIRED)
pkg_check_modules(ZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(GSF REQUIRED IMPORTED_TARGET libgsf-1)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

find_library(FIREBIRD_CLIENT fbclient REQUIRED)
