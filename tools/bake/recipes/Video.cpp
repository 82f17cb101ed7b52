/*
 * Plans a video from shots and layers of sound, and encodes it by piping frames to ffmpeg.
 * planVideo first lays the shots out in time, then collects the input steps: the sound mix, and
 * for each shot its picture and any overlay frames. Shots refer to those inputs by index, so the
 * order in which they are added is fixed. When the step runs, writeVideo composes one screen at a
 * time with drawFrame and feeds it to the encoder.
 */
#include <algorithm>
#include <cmath>

#include "bake/base/Error.h"
#include "bake/base/Parallel.h"
#include "bake/base/Process.h"
#include "bake/base/Text.h"
#include "bake/picture/Encode.h"
#include "bake/recipes/Pictures.h"
#include "bake/recipes/Recipes.h"
#include "bake/recipes/Sounds.h"

namespace bake {
namespace {

constexpr Size kScreen{1024, 576};
constexpr int kFrameRate = 24;

/// What the screen's centre looks at, in shares of the picture's sides. At zoom 1 the picture just
/// covers the screen.
struct Camera {
    double x = 0.5, y = 0.5, zoom = 1;
};

/// Times are in frames. A shot stays on under the next one while that fades in.
struct Shot {
    int start = 0;
    int length = 0;
    int fadeIn = 0;
    // The length plus the next shot's fade, during which this shot is still seen underneath. For
    // the last shot it equals the length.
    int shownFor = 0;
    Camera from, to;
    size_t picture = 0;  ///< Its place among the inputs.
    size_t overlay = 0;  ///< The place of its first frame, or 0 if there is none.
};

// Rounds to the nearest frame: 0.5 s is 12 frames, and 2.02 s is 48.
int framesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * kFrameRate));
}

// Positions are given in the drawing's units and kept as shares, so they still hold once the
// picture is rendered at another size: X 500 in a drawing 2000 wide becomes 0.25. A zoom below 1
// is refused because the picture would no longer cover the screen.
Camera readCamera(const Line& line, const char* attribute, const Drawing& picture,
                  Camera fallback) {
    if (!line.has(attribute)) return fallback;
    const std::vector<double> n = toNumbers(line.required(attribute));
    if (n.size() != 3 || n[2] < 1)
        throw Error(quote(attribute) + " is X Y ZOOM, with a zoom of at least 1");
    return {n[0] / picture.width, n[1] / picture.height, n[2]};
}

// The larger ratio wins, so that neither side falls short: 2048 by 1536 gives 0.5 and 0.375, hence
// 0.5.
double coverScale(double width, double height) {
    return std::max(kScreen.width / width, kScreen.height / height);
}

/// Adds the shot's picture, and its overlay's frames, to `needs`.
void planPicturesOf(const Line& line, Shot& shot, Steps& needs) {
    const Drawing picture = expand(line.library, line.picture());
    shot.from = readCamera(line, "from", picture, {});
    // Without a "to" the camera stays where "from" put it.
    shot.to = readCamera(line, "to", picture, shot.from);
    // The picture is rendered once, large enough for the closest view, so that other moments only
    // shrink it.
    const double closest = std::max(shot.from.zoom, shot.to.zoom);
    shot.picture = needs.size();
    needs.push_back(drawStep(
        picture, scaledSize(picture, closest * coverScale(picture.width, picture.height))));

    if (!line.has("overlay")) return;
    shot.overlay = needs.size();
    // The slots are made before the threads start, as growing the list meanwhile would move the
    // steps under them. There is one for each frame shown, including those beneath the next shot's
    // fade.
    needs.resize(needs.size() + shot.shownFor);
    parallelFor(shot.shownFor, line.threads, [&](size_t frame) {
        PictureSource overlay = line.picture("overlay");
        overlay.frame = static_cast<double>(frame);
        needs[shot.overlay + frame] = drawStep(expand(line.library, overlay), kScreen);
    });
}

void drawPicture(cairo_t* canvas, Image& picture, const Shot& shot, int frame) {
    // Runs from 0 to just under 1 over all the frames shown, so the camera keeps moving while the
    // next shot fades in.
    const double t = static_cast<double>(frame) / shot.shownFor;
    const double scale =
        std::lerp(shot.from.zoom, shot.to.zoom, t) * coverScale(picture.width, picture.height);
    // The camera stops at the picture's edges.
    const auto shift = [&](double from, double to, int side, int screen) {
        // For a picture drawn 1536 wide on the 1024 screen, a centre at 0.1 asks for a shift of
        // 358.4 and gets 0; one at 0.9 asks for -870.4 and gets -512.
        return std::min(0.0, std::max(screen / 2.0 - std::lerp(from, to, t) * side * scale,
                                      screen - side * scale));
    };
    cairo_save(canvas);
    cairo_translate(canvas, shift(shot.from.x, shot.to.x, picture.width, kScreen.width),
                    shift(shot.from.y, shot.to.y, picture.height, kScreen.height));
    cairo_scale(canvas, scale, scale);
    cairo_set_source_surface(canvas, surfaceOf(picture).get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(canvas), CAIRO_FILTER_BILINEAR);
    // Samples beyond the edge repeat the edge's pixels; otherwise the filter would blend
    // transparency into the picture's border.
    cairo_pattern_set_extend(cairo_get_source(canvas), CAIRO_EXTEND_PAD);
    cairo_paint(canvas);
    // Undoes the shift and the scale, so that the overlay is drawn in screen pixels.
    cairo_restore(canvas);
}

Image drawFrame(const std::vector<Shot>& shots, std::vector<Image>& pictures, const Inputs& inputs,
                int time) {
    Image screen(kScreen);
    const Canvas canvas = canvasOn(screen);
    for (size_t i = 0; i < shots.size(); ++i) {
        const Shot& shot = shots[i];
        const int frame = time - shot.start;
        if (frame < 0 || frame >= shot.shownFor) continue;
        // Picture and overlay are gathered in a group, so that they fade in as one image over the
        // shots already drawn.
        cairo_push_group(canvas.get());
        drawPicture(canvas.get(), pictures[i], shot, frame);
        Image overlay;
        if (shot.overlay != 0) {
            overlay = readPng(inputs[shot.overlay + frame] / kInputPicture);
            cairo_set_source_surface(canvas.get(), surfaceOf(overlay).get(), 0, 0);
            cairo_paint(canvas.get());
        }
        cairo_pop_group_to_source(canvas.get());
        // With a fade of 12 frames, frame 0 gets 1/13, frame 11 gets 12/13 and frame 12 is opaque.
        // Without a fade the first frame is already opaque.
        cairo_paint_with_alpha(canvas.get(), std::min(1.0, (frame + 1.0) / (shot.fadeIn + 1)));
    }
    return screen;
}

void writeVideo(const fs::path& file, const std::vector<Shot>& shots, const Inputs& inputs) {
    // In the order of the shots, which is how drawFrame looks them up, and read once for all
    // frames.
    std::vector<Image> pictures;
    pictures.reserve(shots.size());
    for (const Shot& shot : shots)
        pictures.push_back(readPng(inputs[shot.picture] / kInputPicture));

    // A fixed number of threads, and no version stamps, give the same bytes on every bake.
    const TempFolder work;
    // The encoder runs in the work folder, so a link there lets the command use a plain name for
    // the sound.
    fs::create_symlink(inputs[0] / kInputSound, work / "sound.pcm");
    Command command = split(
        "ffmpeg -v error -f rawvideo -pixel_format bgr0 -video_size " + toText(kScreen.width) +
        "x" + toText(kScreen.height) + " -framerate " + toText(kFrameRate) +
        " -i - -f s16le -ar 44100 -ac 2 -i sound.pcm"
        " -c:v libx264 -preset veryfast -crf 22 -g 48 -pix_fmt yuv420p -colorspace smpte170m "
        "-threads 4"
        " -c:a aac -b:a 128k -flags +bitexact -fflags +bitexact -movflags +faststart");
    // Added after the split, so that blanks in the path cannot break it into several arguments.
    command.push_back(file);
    Process encoder(command, work.path());
    for (int time = 0; time < shots.back().start + shots.back().length; ++time) {
        const Image frame = drawFrame(shots, pictures, inputs, time);
        // Four bytes a pixel, row after row, as the bgr0 format and the video size in the command
        // promise.
        encoder.feed({reinterpret_cast<const char*>(frame.pixels.data()), frame.pixels.size() * 4});
    }
    encoder.finish();
}

// Leaves out start, shownFor and picture, which follow from the lengths, fades and overlays of all
// the shots in order.
std::string describe(const Shot& shot) {
    std::string text;
    for (double n : {1. * shot.length, 1. * shot.fadeIn, 1. * shot.overlay, shot.from.x,
                     shot.from.y, shot.from.zoom, shot.to.x, shot.to.y, shot.to.zoom}) {
        text += toText(n) + " ";
    }
    return text;
}

}  // namespace

Steps planVideo(const Line& line) {
    line.allowOnly({"name"});
    std::vector<Line> shotLines, layers;
    // Whatever is not a shot goes to the mix, where layerStep refuses kinds it does not know.
    for (const Line& child : line.children())
        (child.kind() == "shot" ? shotLines : layers).push_back(child);
    if (shotLines.empty()) throw Error("a video needs a <shot>");

    std::vector<Shot> shots;
    int end = 0;
    for (const Line& shotLine : shotLines) {
        const int length = framesIn(shotLine.number("seconds"));
        const int fadeIn = framesIn(shotLine.number("fade", shots.empty() ? 0 : 0.5));
        // This also means a shot is gone before the one after next begins, so at most two overlap.
        if (fadeIn < 0 || length <= fadeIn) throw Error("a shot must be longer than its fade");
        // Shots of 4 s and 3 s with the default fade start at frames 0 and 96. The first is shown
        // for 96 + 12 = 108 frames, and the video ends at 168.
        if (!shots.empty()) shots.back().shownFor += fadeIn;
        shots.push_back({end, length, fadeIn, length});
        end += length;
    }

    // The mix must come first: writeVideo takes its sound from input 0, and an overlay index of 0
    // can therefore mean none.
    Steps needs{mixStep(layers, static_cast<double>(end) / kFrameRate)};
    std::string script;
    // A second pass, because the number of overlay frames depends on shownFor, which the following
    // shot may still have raised.
    for (size_t i = 0; i < shots.size(); ++i) {
        planPicturesOf(shotLines[i], shots[i], needs);
        script += describe(shots[i]);
    }
    const std::string name = line.name(".mp4");
    return {{{"video 1", name, script},
             std::move(needs),
             [=](const fs::path& out, const Inputs& inputs) {
                 writeVideo(out / name, shots, inputs);
             }}};
}

}  // namespace bake
