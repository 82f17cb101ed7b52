#!/usr/bin/env bash
# The real app in a real window, on a virtual display, clicked from outside.
source "$(dirname "$0")/common.sh"

await() {
    for _ in $(seq 1200); do
        "$@" 2>/dev/null && return
        sleep 0.1
    done
    fail "never happened: $* ($(cat log))"
}

start_app() {
    : >log
    env --default-signal=HUP "$programs/quillbury" --verbose --storage saved --photos photos 2>log &
    app=$!
    await grep -q "Showing Menu" log
}

Xvfb -displayfd 3 -screen 0 1366x768x24 3>display 2>/dev/null &
await test -s display
DISPLAY=:$(<display)
export DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
# The X11 graphics driver leaves blocks from its code generator behind at exit, which the leak
# checker cannot even name once the driver is unloaded; the headless tests check our own leaks.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

# Without a driver, Mesa and the X library would each have their own say.
expect_refusal 1 OpenGL env LIBGL_DRIVERS_PATH=/nowhere __EGL_VENDOR_LIBRARY_FILENAMES=/nowhere \
    "$programs/quillbury" --storage saved

start_app
window=$(xdotool search --name '^Quillbury$')
cp saved/QuillburySave.save seeded

# pixel X Y: the red, green and blue of the screen there
pixel() {
    ffmpeg -v error -f x11grab -i "$DISPLAY" -frames:v 1 -vf "crop=2:2:$1:$2" -f rawvideo \
        -pix_fmt rgb24 - | od -An -tu1 -N3
}

# The menu's sign is teal, so this also shows that the picture is upright and its colours right.
sign_is_teal() { pixel 285 112 | { read -r red _ blue && ((blue > red + 40)); }; }
await sign_is_teal

# Options, the music knob dragged to the left, OK.
xdotool mousemove --window "$window" 845 695 click 1 \
    mousemove --window "$window" 642 280 mousedown 1 mousemove --window "$window" 400 280 mouseup 1 \
    mousemove --window "$window" 683 607 click 1
volume_changed() { ! cmp -s seeded saved/QuillburySave.save; }
await volume_changed

xdotool windowfocus "$window" key Escape
wait $app || fail "the back key ended it with $?: $(cat log)"

# Told to end, it goes to the background first, where the coloring book keeps the open page.
start_app
window=$(xdotool search --name '^Quillbury$')
xdotool mousemove --window "$window" 695 495 click 1
await grep -q "Showing ColoringBook" log
# The menu has orange where the sky will be, so the page must be there, blank, before painting.
sky_blank() { pixel 1090 300 | { read -r red green blue && ((red + green + blue > 750)); }; }
await sky_blank
sky_painted() {
    xdotool mousemove --window "$window" 1120 300 mousedown 1 mousemove --window "$window" 1090 300 \
        mousemove --window "$window" 1060 300 mouseup 1
    pixel 1090 300 | { read -r red _ blue && ((red > blue + 40)); }
}
await sky_painted
[[ ! -e saved/Page_1.png ]] || fail "the page was saved before the end"
kill -TERM $app
wait $app || fail "SIGTERM ended it with $?: $(cat log)"
[[ -s saved/Page_1.png ]] || fail "SIGTERM lost the drawing"

start_app
kill -HUP $app
wait $app || fail "SIGHUP ended it with $?: $(cat log)"
