# What `cmake --install` puts beside the programs, and the Debian package `cpack` makes of it
# (scripts/package.sh): the data under share/keltra, manual pages written from the programs' own
# --help and --version, the AppStream metadata and the package's documents.
include(GNUInstallDirs)

# Working data: the default case, climate file and material list, and the weather file the
# climate file is made from, with its licence note. The desktop launchers copy from here.
install(FILES ${PROJECT_SOURCE_DIR}/data/DEFAULT.DAT ${PROJECT_SOURCE_DIR}/data/CANADA.CLI
              ${PROJECT_SOURCE_DIR}/data/Mtrlkeltra.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/keltra)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/weather/ DESTINATION ${CMAKE_INSTALL_DATADIR}/keltra/weather)

set(package_dir ${PROJECT_BINARY_DIR}/package)
# The package documents in share/doc/keltra (CMAKE_INSTALL_DOCDIR would take the project name
# "Keltra").
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/keltra)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${doc_dir})
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${package_dir}/changelog @ONLY)
add_custom_command(OUTPUT ${package_dir}/changelog.gz
                   COMMAND gzip -9nkf ${package_dir}/changelog
                   DEPENDS ${package_dir}/changelog VERBATIM)
set(package_files ${package_dir}/changelog.gz)
install(FILES ${package_dir}/changelog.gz DESTINATION ${doc_dir})

if(KELTRA_GUI)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/io.github.keltra.Keltra.metainfo.xml
                   ${package_dir}/io.github.keltra.Keltra.metainfo.xml @ONLY)
    install(FILES ${package_dir}/io.github.keltra.Keltra.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# Manual pages written from each program's own --help and --version (packaging/manpage.py), so
# that the two never disagree.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
set(man_dir ${package_dir}/man)
file(MAKE_DIRECTORY ${man_dir})
set(man_keltra-batch "run wall cases, checks, conversions and parameter sweeps without windows")
set(man_keltra-climate "make climate files from EPW weather data and summarise them")
set(man_keltra "heat, air and moisture transport through a wall or roof")
set(man_ostrum "the classic edition of Keltra")
set(programs keltra-batch keltra-climate)
if(KELTRA_GUI)
    list(APPEND programs keltra ostrum)
endif()
foreach(program IN LISTS programs)
    set(others ${programs})
    list(REMOVE_ITEM others ${program})
    list(SORT others)
    add_custom_command(OUTPUT ${man_dir}/${program}.1.gz
                       COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/packaging/manpage.py
                               $<TARGET_FILE:${program}> "${man_${program}}" ${man_dir}/${program}.1 ${others}
                       COMMAND gzip -9nf ${man_dir}/${program}.1
                       DEPENDS ${program} ${PROJECT_SOURCE_DIR}/packaging/manpage.py VERBATIM)
    list(APPEND package_files ${man_dir}/${program}.1.gz)
    install(FILES ${man_dir}/${program}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
# The desktop launchers take no options: their pages are those of the programs they start.
if(KELTRA_GUI)
    foreach(program keltra ostrum)
        file(CREATE_LINK ${program}.1.gz ${man_dir}/${program}-desktop.1.gz SYMBOLIC)
        install(FILES ${man_dir}/${program}-desktop.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    endforeach()
endif()
add_custom_target(package_files ALL DEPENDS ${package_files})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME keltra)
set(CPACK_PACKAGE_VENDOR "The Keltra developers")
set(CPACK_PACKAGE_CONTACT "The Keltra developers <keltra@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "heat, air and moisture transport through walls and roofs")
# Lines of at most 80 characters, as Debian asks.
set(CPACK_PACKAGE_DESCRIPTION
    "Keltra simulates one-dimensional, time-dependent, coupled heat, air and
moisture transport through a wall or roof of up to 20 layers, driven by an
hourly climate file, with live temperature, relative humidity and
vapour-content profiles.

The package holds the programs keltra and ostrum (the classic edition), the
command-line tools keltra-batch (runs and parameter sweeps without windows)
and keltra-climate (climate files from EPW weather data), the default case,
climate file and material list, and the Ottawa weather file the climate file
is made from.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/keltra/keltra)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
