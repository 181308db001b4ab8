# The control as one library with its public headers, pictures and text store, installed so that
# another project finds it with find_package(ShiftSelect) (ShiftSelect::ShiftSelect) or with
# pkg-config (ShiftSelect.pc). Shared unless BUILD_SHARED_LIBS is OFF.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)
include(GenerateExportHeader)
include(CheckLinkerFlag)

if(NOT DEFINED BUILD_SHARED_LIBS OR BUILD_SHARED_LIBS)
  set(shiftselect_art SHARED)
else()
  set(shiftselect_art STATIC)
endif()

# Made of every object of the layer libraries, not only what some other object needs.
set(shiftselect_layers ss_shell_widgets ss_shell ss_motion ss_calendar ss_archive ss_platform_qt
    ss_platform_bilder ss_platform_qtgui ss_platform_host ss_platform_posix ss_platform_virtuell
    ss_global ss_platform_dienste)
set(shiftselect_objekte)
foreach(layer ${shiftselect_layers})
  list(APPEND shiftselect_objekte $<TARGET_OBJECTS:${layer}>)
endforeach()
add_library(ShiftSelect ${shiftselect_art} ${shiftselect_objekte})
add_library(ShiftSelect::ShiftSelect ALIAS ShiftSelect)
# In the build tree the library lies where it is installed relative to the pictures and texts, so
# it finds them from there as well (add_subdirectory, or LD_LIBRARY_PATH on the build folder).
set_target_properties(ShiftSelect PROPERTIES AUTOMOC OFF LINKER_LANGUAGE CXX
  VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
  LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${CMAKE_INSTALL_LIBDIR})
generate_export_header(ShiftSelect BASE_NAME SHIFTSELECT
  EXPORT_FILE_NAME ${PROJECT_BINARY_DIR}/include/ShiftSelect/ShiftSelectExport.h)
target_link_libraries(ShiftSelect PUBLIC Qt6::Widgets Qt6::Gui Qt6::Core PRIVATE ${CMAKE_DL_LIBS})
# Every symbol it uses is resolved at link time (the sanitizers' runtime comes with the program),
# where the linker can say so.
check_linker_flag(CXX "LINKER:--no-undefined" SHIFTSELECT_LINKER_NO_UNDEFINED)
if(shiftselect_art STREQUAL "SHARED" AND SHIFTSELECT_LINKER_NO_UNDEFINED AND NOT SHIFTSELECT_SANITIZE)
  target_link_options(ShiftSelect PRIVATE "LINKER:--no-undefined")
endif()
target_include_directories(ShiftSelect INTERFACE
  $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
  $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/include>
  $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
target_compile_features(ShiftSelect INTERFACE cxx_std_17)

set(SHIFTSELECT_PICTURES_DIR ${CMAKE_INSTALL_DATADIR}/ShiftSelect/pictures)
set(SHIFTSELECT_TEXTS_DIR ${CMAKE_INSTALL_DATADIR}/ShiftSelect/texts)
set(SHIFTSELECT_LICENSE_FILE ${CMAKE_INSTALL_DOCDIR}/LICENSE)

# The shared library and the programs find the pictures and texts relative to where they lie, so an
# installed tree still works when moved to another prefix. A static library is part of a program
# that may lie anywhere: it finds them at the prefix it was configured for.
file(RELATIVE_PATH shiftselect_daten_von_bin ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/ShiftSelect)
if(shiftselect_art STREQUAL "SHARED")
  file(RELATIVE_PATH shiftselect_daten_von_lib ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}
       ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/ShiftSelect)
else()
  set(shiftselect_daten_von_lib ${CMAKE_INSTALL_FULL_DATADIR}/ShiftSelect)
endif()
target_compile_definitions(ss_shell_widgets PRIVATE
  SHIFTSELECT_DATEN_VON_LIB="${shiftselect_daten_von_lib}")

# The pictures and texts in the build tree, where they are installed relative to the library and
# the QML module. Copied on every build, so an edited asset never goes stale.
add_custom_target(shiftselect-daten ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets/pictures
          ${PROJECT_BINARY_DIR}/${SHIFTSELECT_PICTURES_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets/texts
          ${PROJECT_BINARY_DIR}/${SHIFTSELECT_TEXTS_DIR}
  VERBATIM)
add_dependencies(ShiftSelect shiftselect-daten)

# What is installed comes in three parts, which the Debian packages follow (below): the library
# with its data and the QML module (Bibliothek), what building against it needs (Entwicklung, with
# the Designer plugin), and the programs (Programme).
install(TARGETS ShiftSelect EXPORT ShiftSelectTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Bibliothek
          NAMELINK_COMPONENT Entwicklung
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Entwicklung)
install(DIRECTORY assets/pictures/ DESTINATION ${SHIFTSELECT_PICTURES_DIR} COMPONENT Bibliothek)
install(DIRECTORY assets/texts/ DESTINATION ${SHIFTSELECT_TEXTS_DIR} COMPONENT Bibliothek)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT Bibliothek)
install(DIRECTORY include/ShiftSelect ${PROJECT_BINARY_DIR}/include/ShiftSelect
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT Entwicklung)
install(EXPORT ShiftSelectTargets NAMESPACE ShiftSelect::
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ShiftSelect COMPONENT Entwicklung)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/ShiftSelectConfig.cmake.in
  ${PROJECT_BINARY_DIR}/ShiftSelectConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ShiftSelect
  PATH_VARS SHIFTSELECT_PICTURES_DIR SHIFTSELECT_TEXTS_DIR SHIFTSELECT_QML_DIR
            SHIFTSELECT_LICENSE_FILE)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ShiftSelectConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ShiftSelectConfig.cmake
  ${PROJECT_BINARY_DIR}/ShiftSelectConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ShiftSelect COMPONENT Entwicklung)

# pkg-config: the prefix is taken from where the .pc file lies, so it moves with the tree.
file(RELATIVE_PATH shiftselect_pc_prefix ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/pkgconfig
     ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" shiftselect_pc_prefix "${shiftselect_pc_prefix}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/ShiftSelect.pc.in ${PROJECT_BINARY_DIR}/ShiftSelect.pc
               @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/ShiftSelect.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
        COMPONENT Entwicklung)

# A program's manual page, made from its own --help and --version at build time and installed with
# the programs.
find_program(HELP2MAN_PROGRAM help2man)
if(NOT HELP2MAN_PROGRAM)
  message(STATUS "help2man not found: the programs' manual pages are not made")
endif()
function(ss_handbuch programm beschreibung)
  if(NOT HELP2MAN_PROGRAM)
    return()
  endif()
  set(seite ${CMAKE_CURRENT_BINARY_DIR}/${programm}.1)
  add_custom_command(OUTPUT ${seite}.gz
    COMMAND ${HELP2MAN_PROGRAM} --no-info --name ${beschreibung} --output ${seite}
            $<TARGET_FILE:${programm}>
    COMMAND gzip -9nf ${seite}
    DEPENDS ${programm} VERBATIM)
  add_custom_target(${programm}-handbuch ALL DEPENDS ${seite}.gz)
  install(FILES ${seite}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT Programme)
endfunction()

# The Debian packages (cpack -G DEB, from a build configured with CMAKE_INSTALL_PREFIX=/usr): the
# library, its development files and the programs, each with the licence as its copyright file and
# a changelog.
set(shiftselect_deb_bibliothek libshiftselect${PROJECT_VERSION_MAJOR})
set(shiftselect_deb_entwicklung libshiftselect-dev)
set(shiftselect_deb_programme shiftselect-panel)
set(SHIFTSELECT_DEB_MAINTAINER "The PYMShiftSelect authors <shiftselect@example.org>" CACHE STRING
    "The Maintainer field of the Debian packages")
string(TIMESTAMP shiftselect_deb_datum "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${PROJECT_SOURCE_DIR}/cmake/changelog.in ${PROJECT_BINARY_DIR}/deb/changelog @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/deb/changelog.gz
  COMMAND gzip -9nkf ${PROJECT_BINARY_DIR}/deb/changelog
  DEPENDS ${PROJECT_BINARY_DIR}/deb/changelog VERBATIM)
add_custom_target(shiftselect-deb-changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/deb/changelog.gz)
# Only in the packages: components of their own, which neither a plain install nor one of the
# three parts installs.
foreach(teil Bibliothek Entwicklung Programme)
  string(TOLOWER ${teil} gruppe)
  string(TOUPPER ${teil} gross)
  set(doc ${CMAKE_INSTALL_DATAROOTDIR}/doc/${shiftselect_deb_${gruppe}})
  install(FILES LICENSE DESTINATION ${doc} RENAME copyright COMPONENT Debian${teil}
          EXCLUDE_FROM_ALL)
  install(FILES ${PROJECT_BINARY_DIR}/deb/changelog.gz DESTINATION ${doc}
          COMPONENT Debian${teil} EXCLUDE_FROM_ALL)
  set(CPACK_COMPONENT_${gross}_GROUP ${gruppe})
  set(CPACK_COMPONENT_DEBIAN${gross}_GROUP ${gruppe})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME shiftselect)
set(CPACK_PACKAGE_VENDOR "The PYMShiftSelect authors")
set(CPACK_PACKAGE_CONTACT ${SHIFTSELECT_DEB_MAINTAINER})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL Bibliothek DebianBibliothek Entwicklung Designer DebianEntwicklung
    Programme DebianProgramme)
set(CPACK_COMPONENT_DESIGNER_GROUP entwicklung)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
# The Designer plugin links the library, which is in another of these packages: it is found in the
# build tree, and the development package depends on the library's package by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/${CMAKE_INSTALL_LIBDIR})
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(shiftselect_deb_genau "(= ${PROJECT_VERSION})")

set(CPACK_DEBIAN_BIBLIOTHEK_PACKAGE_NAME ${shiftselect_deb_bibliothek})
set(CPACK_DEBIAN_BIBLIOTHEK_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_BIBLIOTHEK_DESCRIPTION "touch-screen shift-selection calendar control
An embeddable calendar control for the operator panel of a production
machine: six month pages of large day keys on a strip that the operator
swipes; a tap on a day lists its shifts from a folder archive of
per-shift files, and OK reports the choice to the host.

This package holds the shared library (Qt Widgets), the QML module
ShiftSelect (Qt Quick), and their pictures and texts.")
# The library's package tells the dynamic linker's cache to update itself.
file(WRITE ${PROJECT_BINARY_DIR}/deb/triggers "activate-noawait ldconfig\n")
set(CPACK_DEBIAN_BIBLIOTHEK_PACKAGE_CONTROL_EXTRA ${PROJECT_BINARY_DIR}/deb/triggers)
set(CPACK_DEBIAN_BIBLIOTHEK_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_ENTWICKLUNG_PACKAGE_NAME ${shiftselect_deb_entwicklung})
set(CPACK_DEBIAN_ENTWICKLUNG_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_ENTWICKLUNG_PACKAGE_DEPENDS
    "${shiftselect_deb_bibliothek} ${shiftselect_deb_genau}, qt6-base-dev")
set(CPACK_DEBIAN_ENTWICKLUNG_DESCRIPTION "shift-selection calendar control - development files
The public headers, the CMake package (find_package(ShiftSelect)) and
the pkg-config file (ShiftSelect.pc) to build against the touch-screen
shift-selection calendar control, and its Qt Designer plugin.")

set(CPACK_DEBIAN_PROGRAMME_PACKAGE_NAME ${shiftselect_deb_programme})
set(CPACK_DEBIAN_PROGRAMME_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PROGRAMME_PACKAGE_DEPENDS "${shiftselect_deb_bibliothek} ${shiftselect_deb_genau}")
set(CPACK_DEBIAN_PROGRAMME_DESCRIPTION "operator panel program of the shift-selection calendar
The panel program shows the touch-screen shift-selection calendar as
the operator panel does, on Qt Widgets or Qt Quick, in a window or
headless with a script. With it come the generator of the control's
pictures and the generator of a sample shift archive.")
# Used through add_subdirectory, the including project's packaging is its own.
if(PROJECT_IS_TOP_LEVEL)
  include(CPack)
endif()
