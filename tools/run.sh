#!/usr/bin/env bash
# Installs what is missing, builds Vorbix, installs it into a staging prefix
# inside the build directory and starts it from the home folder, as the
# desktop's menu does: it then plays in the player's data folder, given the
# delivered files at its first start. With --text, the text front end starts
# instead (its own options follow: --seed N).
set -euo pipefail
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$source_dir/tools/setup.sh"

build_dir=$(bash "$source_dir/tools/build_dir.sh" game)
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DVORBIX_BUILD_TESTS=OFF -DVORBIX_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build_dir"
stage="$build_dir/stage"
cmake --install "$build_dir" --prefix "$stage" >/dev/null
cd "$HOME"

if [[ "${1:-}" == --text ]]; then
    shift
    exec "$stage/bin/vorbix-text" "$@"
fi
echo "Vorbix plays in ${XDG_DATA_HOME:-$HOME/.local/share}/vorbix"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "No display found: Vorbix starts on a virtual screen (Xvfb)."
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$stage/bin/vorbix"
fi
exec "$stage/bin/vorbix"
