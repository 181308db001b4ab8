# The control as one shared library with its public headers, pictures and text store, installed so
# that another project finds it with find_package(ShiftSelect) (ShiftSelect::ShiftSelect) or with
# pkg-config (ShiftSelect.pc).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)
include(GenerateExportHeader)

# All code comes from the layer libraries; the library itself compiles nothing.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/shiftselect_library.cpp CONTENT "")
add_library(ShiftSelect SHARED ${PROJECT_BINARY_DIR}/shiftselect_library.cpp)
add_library(ShiftSelect::ShiftSelect ALIAS ShiftSelect)
set_target_properties(ShiftSelect PROPERTIES AUTOMOC OFF VERSION ${PROJECT_VERSION}
                                             SOVERSION ${PROJECT_VERSION_MAJOR})
generate_export_header(ShiftSelect BASE_NAME SHIFTSELECT
  EXPORT_FILE_NAME ${PROJECT_BINARY_DIR}/include/ShiftSelect/ShiftSelectExport.h)

# Every object of the layer libraries goes in, not only what some other object needs. The Qt
# libraries come after them on the link line: the linker keeps a library only for the objects
# before it that use it, and the library must record each one it uses.
set(shiftselect_layers ss_shell_widgets ss_shell ss_motion ss_calendar ss_archive ss_platform_qt
    ss_platform_bilder ss_platform_qtgui ss_platform_host ss_platform_posix ss_platform_virtuell
    ss_global ss_platform_dienste)
set(shiftselect_archives)
foreach(layer ${shiftselect_layers})
  list(APPEND shiftselect_archives $<TARGET_FILE:${layer}>)
endforeach()
add_dependencies(ShiftSelect ${shiftselect_layers})
target_link_libraries(ShiftSelect
  PRIVATE -Wl,--whole-archive ${shiftselect_archives} -Wl,--no-whole-archive
  PUBLIC Qt6::Widgets Qt6::Gui Qt6::Core)
# Every symbol it uses is resolved at link time (the sanitizers' runtime comes with the program).
if(NOT SHIFTSELECT_SANITIZE)
  target_link_options(ShiftSelect PRIVATE -Wl,--no-undefined)
endif()
target_include_directories(ShiftSelect INTERFACE
  $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
  $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/include>
  $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
target_compile_features(ShiftSelect INTERFACE cxx_std_17)

set(SHIFTSELECT_PICTURES_DIR ${CMAKE_INSTALL_DATADIR}/ShiftSelect/pictures)
set(SHIFTSELECT_TEXTS_DIR ${CMAKE_INSTALL_DATADIR}/ShiftSelect/texts)

# The library and the programs find the pictures and texts relative to where they lie, so an
# installed tree still works when moved to another prefix.
file(RELATIVE_PATH shiftselect_daten_von_lib ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}
     ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/ShiftSelect)
file(RELATIVE_PATH shiftselect_daten_von_bin ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/ShiftSelect)
target_compile_definitions(ss_shell_widgets PRIVATE
  SHIFTSELECT_DATEN_VON_LIB="${shiftselect_daten_von_lib}")

install(TARGETS ShiftSelect EXPORT ShiftSelectTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY include/ShiftSelect ${PROJECT_BINARY_DIR}/include/ShiftSelect
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY assets/pictures/ DESTINATION ${SHIFTSELECT_PICTURES_DIR})
install(DIRECTORY assets/texts/ DESTINATION ${SHIFTSELECT_TEXTS_DIR})
install(EXPORT ShiftSelectTargets NAMESPACE ShiftSelect::
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ShiftSelect)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/ShiftSelectConfig.cmake.in
  ${PROJECT_BINARY_DIR}/ShiftSelectConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ShiftSelect
  PATH_VARS SHIFTSELECT_PICTURES_DIR SHIFTSELECT_TEXTS_DIR SHIFTSELECT_QML_DIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ShiftSelectConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ShiftSelectConfig.cmake
  ${PROJECT_BINARY_DIR}/ShiftSelectConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ShiftSelect)

# pkg-config: the prefix is taken from where the .pc file lies, so it moves with the tree.
file(RELATIVE_PATH shiftselect_pc_prefix ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/pkgconfig
     ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" shiftselect_pc_prefix "${shiftselect_pc_prefix}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/ShiftSelect.pc.in ${PROJECT_BINARY_DIR}/ShiftSelect.pc
               @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/ShiftSelect.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
