# Install rules (cmake --install): the programs, the delivered data files, and
# what a freedesktop desktop needs to list the game in its menu.
include(GNUInstallDirs)

set(VORBIX_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/vorbix)
set(VORBIX_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/vorbix)

# The programs find the delivered files from their own folder, so that an
# install under DESTDIR or a moved prefix finds its own.
file(RELATIVE_PATH vorbix_delivered_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/vorbix)
foreach(program vorbix vorbix-text)
    if(TARGET ${program})
        target_compile_definitions(${program} PRIVATE VORBIX_DELIVERED_FILES="${vorbix_delivered_from_bin}")
    endif()
endforeach()

# The about window names the licences' file where the install puts it.
file(RELATIVE_PATH vorbix_documentation_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/doc/vorbix)
if(TARGET vorbix_ui)
    target_compile_definitions(vorbix_ui PRIVATE VORBIX_INSTALLED_DOCUMENTATION="${vorbix_documentation_from_bin}")
endif()

install(TARGETS vorbix-text RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/vorbix1.ret data/vorbix2.ret data/vorbix3.ret data/vorbix1.lev data/vorbix2.lev data/vorbix3.lev
              data/links.htm data/coucou.wav data/option.ret
        DESTINATION ${VORBIX_INSTALL_DATADIR})
install(FILES packaging/copyright DESTINATION ${VORBIX_INSTALL_DOCDIR})

# Manual pages, compressed as the desktop's manual reader expects them.
function(vorbix_man_page name)
    set(page ${CMAKE_CURRENT_BINARY_DIR}/man/${name}.6.gz)
    add_custom_command(OUTPUT ${page}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man
                       COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/packaging/${name}.6 > ${page}
                       DEPENDS packaging/${name}.6)
    add_custom_target(${name}_man_page ALL DEPENDS ${page})
    install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endfunction()
vorbix_man_page(vorbix-text)

if(NOT VORBIX_BUILD_WINDOWS)
    return()
endif()

install(TARGETS vorbix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A program named website has no place on the PATH, where it would stand for any site.
install(TARGETS website RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/vorbix)
vorbix_man_page(vorbix)

install(FILES packaging/vorbix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/org.example.vorbix.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The game's icon: the drawing itself, and pictures of the fixed sizes made
# from it by a small tool of the build.
add_executable(vorbix_render_icon packaging/render_icon.cpp)
target_link_libraries(vorbix_render_icon PRIVATE Qt6::Svg Qt6::Gui)
set(icon_sizes 16 22 24 32 48 64 128 256)
set(icon_folder ${CMAKE_CURRENT_BINARY_DIR}/icons/hicolor)
set(icon_pictures)
foreach(size ${icon_sizes})
    list(APPEND icon_pictures ${icon_folder}/${size}x${size}/apps/vorbix.png)
endforeach()
add_custom_command(OUTPUT ${icon_pictures}
                   COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
                           $<TARGET_FILE:vorbix_render_icon> ${PROJECT_SOURCE_DIR}/src/ui/icons/vorbix.svg
                           ${icon_folder} vorbix ${icon_sizes}
                   DEPENDS vorbix_render_icon src/ui/icons/vorbix.svg
                   VERBATIM)
add_custom_target(vorbix_icon_pictures ALL DEPENDS ${icon_pictures})
install(DIRECTORY ${icon_folder} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES src/ui/icons/vorbix.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
