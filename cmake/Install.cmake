# Installation on Linux: the programs, the udev rule that lets the user at the seat open the mouse, the
# desktop entry, AppStream metainfo, the icon in the hicolor theme, man pages, and a .deb built by CPack.
# Included at the end of the top CMakeLists.txt, after every program target exists.

include(GNUInstallDirs)

set(VEXIL_APP_ID "io.github.vexil8k.VexilConfig")

# udev reads rules only from its own directories, never from under /usr/local, so the rule goes where this
# system's udev looks for packaged rules even when the rest of the install has another prefix.
if(NOT DEFINED CACHE{VEXIL_UDEV_RULES_DIR})
    find_package(PkgConfig QUIET)
    set(_udevdir "")
    if(PKG_CONFIG_FOUND)
        pkg_get_variable(_udevdir udev udevdir)
    endif()
    if(NOT _udevdir)
        set(_udevdir "/usr/lib/udev")
        message(STATUS "udev.pc not found (Debian: package udev); udev rules go to ${_udevdir}/rules.d")
    endif()
    set(VEXIL_UDEV_RULES_DIR "${_udevdir}/rules.d" CACHE PATH "Directory the udev rule is installed into")
endif()

# The vendor id in the metainfo's modalias follows the same constant as the udev rule (upper-case hex there).
string(TOUPPER "${VEXIL_VENDOR_ID_UDEV}" VEXIL_VENDOR_ID_MODALIAS)
string(TOUPPER "${VEXIL_PRODUCT_ID_UDEV}" VEXIL_PRODUCT_ID_MODALIAS)
configure_file(${CMAKE_SOURCE_DIR}/res/${VEXIL_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/${VEXIL_APP_ID}.metainfo.xml @ONLY)

# Programs, each with its man page. vexilctl joins as soon as its target exists (its add_subdirectory comes
# before the include of this file) and man/vexilctl.1 is installed with it; a program whose man page
# is missing fails the install check rather than shipping without one.
set(VEXIL_PROGRAMS vexil-config vexilctl)
set(VEXIL_MAN_PAGES "")
set(VEXIL_MAN_SOURCES "")
foreach(_program IN LISTS VEXIL_PROGRAMS)
    if(NOT TARGET ${_program})
        continue()
    endif()
    install(TARGETS ${_program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    set(_source ${CMAKE_SOURCE_DIR}/man/${_program}.1)
    if(EXISTS ${_source})
        # The page's .TH line takes the project version from here, as --version does.
        set(_page ${CMAKE_BINARY_DIR}/man/${_program}.1)
        configure_file(${_source} ${_page} @ONLY)
        list(APPEND VEXIL_MAN_SOURCES ${_page})
        # Compressed the way Debian ships man pages; -n keeps the archive free of a time stamp.
        set(_gz ${CMAKE_BINARY_DIR}/man/${_program}.1.gz)
        add_custom_command(OUTPUT ${_gz}
            COMMAND gzip -9nc ${_page} > ${_gz}
            DEPENDS ${_page}
            COMMENT "Compressing man page ${_program}.1"
            VERBATIM)
        list(APPEND VEXIL_MAN_PAGES ${_gz})
    endif()
endforeach()
if(VEXIL_MAN_PAGES)
    add_custom_target(vexil_man ALL DEPENDS ${VEXIL_MAN_PAGES})
    install(FILES ${VEXIL_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# vexilctl's bash completion, named after the command as bash-completion loads it on first use, where
# bash-completion looks for it: the directory its pkg-config file names, taken relative to its prefix so that
# it follows the install prefix (share/bash-completion/completions under /usr and /usr/local alike).
if(TARGET vexilctl)
    if(NOT DEFINED CACHE{VEXIL_BASH_COMPLETION_DIR})
        find_package(PkgConfig QUIET)
        set(_completions "")
        set(_completions_prefix "")
        if(PKG_CONFIG_FOUND)
            pkg_get_variable(_completions bash-completion completionsdir)
            pkg_get_variable(_completions_prefix bash-completion prefix)
        endif()
        if(_completions AND _completions_prefix AND _completions MATCHES "^${_completions_prefix}/(.+)$")
            set(_completions ${CMAKE_MATCH_1})
        elseif(NOT _completions)
            set(_completions "${CMAKE_INSTALL_DATADIR}/bash-completion/completions")
        endif()
        set(VEXIL_BASH_COMPLETION_DIR "${_completions}" CACHE STRING
            "Directory vexilctl's bash completion is installed into (relative: under the install prefix)")
    endif()
    install(FILES ${CMAKE_SOURCE_DIR}/res/vexilctl.bash-completion DESTINATION ${VEXIL_BASH_COMPLETION_DIR}
            RENAME vexilctl)
endif()

# The rate check's plots (Qt Charts), loaded by vexil-config when the check first opens: a directory of the
# program's own, where vexil-config looks for them relative to its own place (ratecheck/CMakeLists.txt).
# Not executable, as Debian wants shared objects.
install(TARGETS vexil_rateplots LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/vexil-config
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

install(FILES ${CMAKE_BINARY_DIR}/70-vexil8k.rules DESTINATION ${VEXIL_UDEV_RULES_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/res/${VEXIL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/${VEXIL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Icon: the SVG the window icon was drawn from, plus PNG renderings of it for desktops and software centres
# that want bitmaps. Rendered at build time so the SVG stays the only source.
install(FILES ${CMAKE_SOURCE_DIR}/res/vexil.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${VEXIL_APP_ID}.svg)
set(VEXIL_ICON_SIZES 16 22 24 32 48 64 128 256 512)
find_program(VEXIL_RSVG_CONVERT rsvg-convert)
if(VEXIL_RSVG_CONVERT)
    set(_pngs "")
    foreach(_size IN LISTS VEXIL_ICON_SIZES)
        set(_dir ${CMAKE_BINARY_DIR}/icons/${_size}x${_size})
        set(_png ${_dir}/${VEXIL_APP_ID}.png)
        add_custom_command(OUTPUT ${_png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${_dir}
            COMMAND ${VEXIL_RSVG_CONVERT} --width=${_size} --height=${_size} --keep-aspect-ratio
                    --output=${_png} ${CMAKE_SOURCE_DIR}/res/vexil.svg
            DEPENDS ${CMAKE_SOURCE_DIR}/res/vexil.svg
            COMMENT "Rendering ${_size}x${_size} icon"
            VERBATIM)
        list(APPEND _pngs ${_png})
        install(FILES ${_png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps)
    endforeach()
    add_custom_target(vexil_icons ALL DEPENDS ${_pngs})
else()
    message(WARNING "rsvg-convert not found (Debian: package librsvg2-bin): "
                    "the install gets the SVG icon only, without PNG sizes")
endif()

# Debian keeps a package's licence as /usr/share/doc/<package>/copyright, and the changelog of a package
# without a Debian revision (a native one) as changelog.gz beside it, compressed as man pages are.
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vexil-config RENAME copyright)
set(_changelog_gz ${CMAKE_BINARY_DIR}/doc/changelog.gz)
add_custom_command(OUTPUT ${_changelog_gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
    COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/res/debian/changelog > ${_changelog_gz}
    DEPENDS ${CMAKE_SOURCE_DIR}/res/debian/changelog
    COMMENT "Compressing the changelog"
    VERBATIM)
add_custom_target(vexil_changelog ALL DEPENDS ${_changelog_gz})
install(FILES ${_changelog_gz} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vexil-config)

# --- .deb ----------------------------------------------------------------------------------------------
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "vexil-config")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGE_VENDOR "Vexil 8k project")
set(CPACK_PACKAGE_CONTACT "Vexil 8k developers <vexil8k@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Configuration tool for the Morvane Vexil 8k v2 mouse")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Reads and changes the settings stored in the Morvane Vexil 8k v2 gaming\n"
    "mouse: polling rate, lift-off distance, CPI stages, sensor tuning, click\n"
    "filters and button mapping. Includes a udev rule that gives the user at\n"
    "the seat access to the mouse's hidraw nodes.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# dpkg-shlibdeps turns the libraries the programs link into Debian package names. The Qt platform plugins
# are loaded at run time, so no library reference leads to them: without qt6-qpa-plugins no window opens.
# (libqt6charts6, the rate check's plots, is linked by their module, so dpkg-shlibdeps names it.)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# qt6-wayland: the window runs natively on Wayland desktops instead of through XWayland.
# qt6-translations-l10n: Qt's own texts (standard buttons, its dialogs) in the user's language; the tool's
# own translations are built into the programs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "udev, qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${CMAKE_SOURCE_DIR}/res/debian/postinst ${CMAKE_SOURCE_DIR}/res/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
