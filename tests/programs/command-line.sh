#!/usr/bin/env bash
# The options of both programs, and the headless player's script language.
source "$(dirname "$0")/common.sh"
app=$programs/quillbury
drive=$programs/quillbury-drive

[[ $("$app" --version) == Quillbury\ [0-9]* ]] || fail "--version"
[[ $("$app" --help) == *--catalogue* ]] || fail "--help"
expect_refusal 2 toaster "$app" --device toaster
expect_refusal 2 --frobnicate "$app" --frobnicate
expect_refusal 2 "no asset tree" "$app" --assets "$scratch"
expect_refusal 1 OpenGL env SDL_VIDEODRIVER=dummy "$app" --storage .
expect_refusal 1 OpenGL env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "$app" --storage .
expect_refusal 2 nowhere.txt "$drive" nowhere.txt

for line in 'tap 1' 'tap 1 2 3' 'tap 10-5' 'down 1.5 3' 'wait -1' 'wait soon' 'up' 'key home' 'state now' 'dance'; do
    printf '# a comment\n\n%s\n' "$line" >script
    expect_refusal 2 "line 3" "$drive" script
done

# Each answer must come while the script is still open.
coproc PLAYER { "$drive" --device ipad --storage saved -; }
printf 'wait 4  # past the splash\ntap 835 695\nshot menu.png\nstate\n' >&"${PLAYER[1]}"
read -r state <&"${PLAYER[0]}"
[[ $state == '{"scene": "Menu", "gpuRunning": true, "sounds": ["Menu"], "texts": [], "images": ['* ]] || fail "$state"
[[ $state == *'{"name": "BG", "x": 683, "y": 384}'*Quillbury_Audio*'"missingAssets": []'* ]] || fail "$state"
[[ $(ffprobe -v error -show_entries stream=width,height -of csv=p=0 menu.png) == 1024,768 ]] || fail "shot"

# One seed, one game.
play() { printf 'wait 4\nmonkey 20\nstate\n' | "$drive" --seed "$1" -; }
[[ $(play 5) == "$(play 5)" ]] || fail "a seeded run did not repeat"
