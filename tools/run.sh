#!/usr/bin/env bash
# Installs what is missing, builds Vorbix and starts it in its own working
# directory, which holds the data files beside the game. With --text, the
# text front end starts there instead (its own options follow: --seed N).
set -euo pipefail
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$source_dir/tools/setup.sh"

build_dir=$(bash "$source_dir/tools/build_dir.sh" game)
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DVORBIX_BUILD_TESTS=OFF -DVORBIX_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build_dir"

shopt -s nullglob
play_dir=${VORBIX_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/vorbix}
mkdir -p "$play_dir"
# The delivered data files are refreshed; the player's own files are never touched.
for file in "$source_dir"/data/*; do
    case "$(basename "$file")" in README*) continue ;; esac
    cp -u "$file" "$play_dir/"
done
cd "$play_dir"

if [[ "${1:-}" == --text ]]; then
    shift
    exec "$build_dir/src/text/vorbix-text" "$@"
fi
echo "Vorbix plays in $play_dir"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "No display found: Vorbix starts on a virtual screen (Xvfb)."
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$build_dir/src/vorbix"
fi
exec "$build_dir/src/vorbix"
