# How a folder becomes a target.

# Qt's headers are compiled once and reused by every target.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/qt_headers.cpp CONTENT "// Carries the precompiled header.")
add_library(qt_headers OBJECT ${CMAKE_BINARY_DIR}/qt_headers.cpp)
target_link_libraries(qt_headers PUBLIC Qt6::Widgets)
target_compile_definitions(qt_headers PUBLIC QT_NO_KEYWORDS)
target_precompile_headers(qt_headers PRIVATE <QtWidgets>)

# kzo_folder(<target> [EXCEPT <regex>])
# Gives the target the C++ files of the current folder and below. Every other file there becomes a
# resource named after its place in the tree, such as ":/shipping/schema.sql".
function(kzo_folder target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" EXCEPT "")
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *)
    list(FILTER files EXCLUDE REGEX "CMakeLists\\.txt$|__pycache__|~$|(^|/)\\.")
    if(arg_EXCEPT)
        list(FILTER files EXCLUDE REGEX "${arg_EXCEPT}")
    endif()
    set(sources ${files})
    list(FILTER sources INCLUDE REGEX "\\.(cpp|h)$")
    list(FILTER files EXCLUDE REGEX "\\.(cpp|h)$")
    if(files)
        file(RELATIVE_PATH prefix ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
        # Relative to the index and without time stamps, the resource code is the same in any
        # clone, so that it hits the compiler cache.
        file(RELATIVE_PATH source ${CMAKE_CURRENT_BINARY_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
        list(TRANSFORM files REPLACE ".+" "<file alias='\\0'>${source}/\\0</file>")
        list(JOIN files "\n" entries)
        set(index ${CMAKE_CURRENT_BINARY_DIR}/${target}.qrc)
        file(CONFIGURE OUTPUT ${index}
             CONTENT "<RCC><qresource prefix='/${prefix}'>\n${entries}\n</qresource></RCC>")
        qt_add_resources(sources ${index} OPTIONS --format-version 1)
    endif()
    target_sources(${target} PRIVATE ${sources})
    # Without this, moc overlooks a header that is added to a folder that was built before.
    set(listing ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.cmake)
    file(CONFIGURE OUTPUT ${listing} CONTENT "# ${sources}")
    include(${listing})
    kzo_use_qt(${target})
endfunction()

function(kzo_use_qt target)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC Qt6::Widgets)
    target_compile_definitions(${target} PUBLIC QT_NO_KEYWORDS)
    target_compile_options(${target} PRIVATE -fPIC)
    target_precompile_headers(${target} REUSE_FROM qt_headers)
endfunction()

add_custom_target(plugins)

# kzo_plugin(<Name> [<object library>...])
# Builds plugins/<Name>.kz5 from the folder's entry_points.cpp and the object libraries. Tests link
# those same libraries; only the entry points are visible from outside the .kz5.
function(kzo_plugin name)
    add_library(${name} MODULE entry_points.cpp)
    kzo_use_qt(${name})
    target_link_libraries(${name} PRIVATE kzoresource ${ARGN})
    target_link_options(${name} PRIVATE
                        -Wl,--version-script=${PROJECT_SOURCE_DIR}/cmake/plugin_exports.map)
    set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX .kz5
                          LIBRARY_OUTPUT_DIRECTORY ${KZO_PLUGIN_DIR}
                          LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/plugin_exports.map)
    add_dependencies(plugins ${name})
endfunction()

# kzo_tests(<label> [<library>...] [PLUGINS <Name>...])
# Builds <label>_tests from the current folder; `ctest -L <label>` runs them.
function(kzo_tests label)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" EXCEPT PLUGINS)
    add_executable(${label}_tests)
    kzo_folder(${label}_tests EXCEPT "${arg_EXCEPT}")
    target_link_libraries(${label}_tests PRIVATE test_main test_support ${arg_UNPARSED_ARGUMENTS})
    add_dependencies(${label}_tests test_template ${arg_PLUGINS})
    gtest_discover_tests(${label}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES LABELS ${label} TIMEOUT 300)
endfunction()
