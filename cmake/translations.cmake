# The interface's translations: translations/vorbix_LANGUAGE.ts, made into
# .qm files by lrelease and embedded in the target under :/i18n, so that the
# programs carry their languages with them. The target update_translations
# runs lupdate over the sources, adding every new text to each file.
find_program(VORBIX_LRELEASE NAMES lrelease lrelease-qt6 HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" /usr/lib/qt6/bin
             REQUIRED)
find_program(VORBIX_LUPDATE NAMES lupdate lupdate-qt6 HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" /usr/lib/qt6/bin
             REQUIRED)
set(VORBIX_TRANSLATIONS ${PROJECT_SOURCE_DIR}/translations/vorbix_fr.ts ${PROJECT_SOURCE_DIR}/translations/vorbix_es.ts)
# Where the texts a player sees are written.
set(VORBIX_TRANSLATED_SOURCES ${PROJECT_SOURCE_DIR}/src/dictionary ${PROJECT_SOURCE_DIR}/src/game ${PROJECT_SOURCE_DIR}/src/ui ${PROJECT_SOURCE_DIR}/src/text
                              ${PROJECT_SOURCE_DIR}/src/storage ${PROJECT_SOURCE_DIR}/src/model ${PROJECT_SOURCE_DIR}/src/session
                              ${PROJECT_SOURCE_DIR}/src/network)

function(vorbix_embed_translations target)
    # Ninja makes an output's folder; the default generator does not.
    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/i18n)
    set(qm_files)
    foreach(ts ${VORBIX_TRANSLATIONS})
        get_filename_component(name ${ts} NAME_WE)
        set(qm ${CMAKE_CURRENT_BINARY_DIR}/i18n/${name}.qm)
        add_custom_command(OUTPUT ${qm} COMMAND ${VORBIX_LRELEASE} -silent ${ts} -qm ${qm} DEPENDS ${ts} VERBATIM)
        list(APPEND qm_files ${qm})
    endforeach()
    add_custom_target(${target}_translations DEPENDS ${qm_files})
    qt_add_resources(${target} translations PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}/i18n FILES ${qm_files})
endfunction()

add_custom_target(update_translations
                  COMMAND ${VORBIX_LUPDATE} -locations none -no-obsolete ${VORBIX_TRANSLATED_SOURCES} -ts ${VORBIX_TRANSLATIONS}
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
