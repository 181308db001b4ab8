# The control as one shared library with its headers, pictures and text store, installed so that
# another project finds it with find_package(ShiftSelect) and links ShiftSelect::ShiftSelect.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# All code comes from the layer libraries; the library itself compiles nothing.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/shiftselect_library.cpp CONTENT "")
add_library(ShiftSelect SHARED ${PROJECT_BINARY_DIR}/shiftselect_library.cpp)
add_library(ShiftSelect::ShiftSelect ALIAS ShiftSelect)
set_target_properties(ShiftSelect PROPERTIES AUTOMOC OFF VERSION ${PROJECT_VERSION}
                                             SOVERSION ${PROJECT_VERSION_MAJOR})
# Every object of the layer libraries goes in, not only what some other object needs, so the
# library offers the whole interface.
set(shiftselect_layers ss_shell ss_motion ss_calendar ss_archive ss_platform_qt ss_platform_host
    ss_global ss_platform)
set(shiftselect_archives)
foreach(layer ${shiftselect_layers})
  list(APPEND shiftselect_archives $<TARGET_FILE:${layer}>)
endforeach()
add_dependencies(ShiftSelect ${shiftselect_layers})
target_link_libraries(ShiftSelect
  PUBLIC Qt6::Widgets
  PRIVATE -Wl,--whole-archive ${shiftselect_archives} -Wl,--no-whole-archive)
target_include_directories(ShiftSelect INTERFACE
  $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
  $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/ShiftSelect>)
target_compile_features(ShiftSelect INTERFACE cxx_std_20)

set(SHIFTSELECT_PICTURES_DIR ${CMAKE_INSTALL_DATADIR}/ShiftSelect/pictures)
set(SHIFTSELECT_TEXTS_DIR ${CMAKE_INSTALL_DATADIR}/ShiftSelect/texts)

install(TARGETS ShiftSelect EXPORT ShiftSelectTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY platform global archive calendar motion shell
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ShiftSelect
  FILES_MATCHING PATTERN "*.h")
install(DIRECTORY assets/pictures/ DESTINATION ${SHIFTSELECT_PICTURES_DIR})
install(DIRECTORY assets/texts/ DESTINATION ${SHIFTSELECT_TEXTS_DIR})
install(EXPORT ShiftSelectTargets NAMESPACE ShiftSelect::
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ShiftSelect)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/ShiftSelectConfig.cmake.in
  ${PROJECT_BINARY_DIR}/ShiftSelectConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ShiftSelect
  PATH_VARS SHIFTSELECT_PICTURES_DIR SHIFTSELECT_TEXTS_DIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ShiftSelectConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ShiftSelectConfig.cmake
  ${PROJECT_BINARY_DIR}/ShiftSelectConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ShiftSelect)
