# Sourced by the test launchers: own_folders ROOT gives the shell, and what it
# starts, a home with the desktop's data, settings and cache folders inside it
# and a runtime folder (where the game keeps its single-instance lock), all
# under ROOT, so that no test reads or writes the player's own files. The
# interface speaks English whatever the desktop's language: the tests read its
# English texts (a test of another language asks for it with --lang).
own_folders() {
    export HOME="$1/home"
    export XDG_DATA_HOME="$HOME/.local/share"
    export XDG_CONFIG_HOME="$HOME/.config"
    export XDG_CACHE_HOME="$HOME/.cache"
    export XDG_RUNTIME_DIR="$1/runtime"
    mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    export LANGUAGE=en
}
