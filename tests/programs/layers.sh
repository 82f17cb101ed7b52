#!/usr/bin/env bash
# Includes point one way, and other people's headers stay behind the runtime.
set -uo pipefail
cd "$(dirname "$0")/../../src"
status=0

# forbid WHY PATTERN PATH...: no include in the paths may match the pattern.
forbid() {
    local why=$1 pattern=$2
    shift 2
    grep -rnP --include='*.h' --include='*.cpp' "^#include $pattern" "$@" && echo "^ $why" && status=1
}

forbid "the runtime knows nothing of the app" '"(?!platform/)' platform
forbid "the app knows nothing of its launch" '"(?!platform/|app/)' app
forbid "the shell includes nothing above it" '"app/(scenes|games|ui|utils|support)/' app/*.* app/core
forbid "widgets and helpers include no scene" '"app/(scenes|games)/' app/ui app/utils app/support
forbid "games include no scene" '"app/scenes/' app/games

for scene in app/scenes/*; do
    name=$(basename "${scene%.*}")
    forbid "no scene includes another" "\"app/scenes/(?!$name\\b)" "$scene"
done
for game in app/games/*/; do
    forbid "no game includes another" "\"app/games/(?!$(basename "$game")/)\\w+/" "$game"
done
forbid "the coloring books are apart" '"app/scenes/ColoringBook/Cpu/' app/scenes/ColoringBook --exclude-dir=Cpu
forbid "the coloring books are apart" '"app/scenes/ColoringBook/Gpu/' app/scenes/ColoringBook --exclude-dir=Gpu

third_party='<(?!pugixml|dlfcn)[^>]*[./][^>]*>'
forbid "libraries are the runtime's business" "$third_party" app
forbid "libraries stay out of the runtime's headers" "$third_party" platform --exclude='*.cpp'
exit $status
