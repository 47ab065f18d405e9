# Qt's and GoogleTest's headers are most of each file's compile time: they are
# parsed once per target instead of once per file, and once for all the window
# tests, which are built with the same flags.
option(VORBIX_PRECOMPILED_HEADERS "Parse the common system headers once per target" ON)

set(VORBIX_CORE_HEADERS <QCoreApplication> <QDir> <QFile> <QString> <QStringList>
                        <algorithm> <array> <functional> <memory> <optional> <vector>)
set(VORBIX_WINDOW_HEADERS ${VORBIX_CORE_HEADERS} <QCheckBox> <QKeyEvent> <QLabel> <QPushButton> <QScreen> <QWidget>)

function(vorbix_precompile_headers target)
    if(VORBIX_PRECOMPILED_HEADERS)
        target_precompile_headers(${target} PRIVATE ${ARGN})
    endif()
endfunction()

# The target takes the headers another target has parsed: both must be built with the same flags.
function(vorbix_reuse_precompiled_headers target from)
    if(VORBIX_PRECOMPILED_HEADERS)
        target_precompile_headers(${target} REUSE_FROM ${from})
    endif()
endfunction()
