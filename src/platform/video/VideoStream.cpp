/*
 * Plays one video at a time: a worker opens the file, a callback starts it, and from then on the
 * sound's position decides which picture is due. Drawing pulls the pictures, so numbers that pass
 * between two calls are not asked for. `play` and the destructor begin with `close`, which lapses
 * a pending opening before it stops the sound and drops the reader.
 */
#include "platform/video/VideoStream.h"

#include "platform/audio/Mixer.h"
#include "platform/base/Log.h"
#include "platform/base/Workers.h"
#include "platform/video/PictureReader.h"
#include "platform/video/Soundtrack.h"

namespace qb {
namespace {

constexpr std::int64_t kNoPicture = -1;

}  // namespace

struct VideoStream::Opened {
    std::unique_ptr<PictureReader> pictures;
    std::unique_ptr<Soundtrack> sound;
};

VideoStream::VideoStream() {
    workers().run(this, &Track::loadLibraries, [](bool) {});
}

VideoStream::~VideoStream() {
    close();
}

void VideoStream::play(const std::filesystem::path& file) {
    close();
    file_ = file;
    paused_ = faultLogged_ = false;
    // `open` is static and gets its own copy of the path, so the worker touches no member that
    // `play` or `close` may change meanwhile.
    workers().run(
        &opening_, [file] { return open(file); },
        [this](Result<Opened> opened) {
            if (opened) return start(std::move(*opened));
            logFault(opened.error());
            onStatus(VideoStatus::Failed);
        });
}

void VideoStream::close() {
    opening_.lapseAll();
    sound_.stop();
    reader_.reset();
    running_ = false;
}

void VideoStream::setVolume(double volume) {
    volume_ = volume;
    sound_.setVolume(volume);
}

void VideoStream::checkForEnd() {
    if (!running_ || sound_.playing()) return;
    running_ = false;
    onStatus(VideoStatus::Ended);
}

const Ref<BitmapData>& VideoStream::picture() {
    if (!reader_) return picture_;
    const std::int64_t due = reader_->numberAt(seconds());
    // The number is noted before the read, so a picture due over several frames is decoded once,
    // and a failed one is not tried again on the next.
    if (std::exchange(shown_, due) != due) {
        if (!reader_->read(due, picture_)) logFault("some pictures are damaged");
        picture_->name = file_.stem();
    }
    return picture_;
}

Result<VideoStream::Opened> VideoStream::open(const std::filesystem::path& file) {
    auto pictures = Track::open(file, Track::Kind::Picture);
    if (!pictures) return Error{pictures.error()};
    Opened opened;
    // The length is taken here because the next line moves the track away.
    opened.sound = std::make_unique<Soundtrack>(file, pictures->seconds());
    opened.pictures = std::make_unique<PictureReader>(std::move(*pictures));
    return opened;
}

void VideoStream::start(Opened opened) {
    reader_ = std::move(opened.pictures);
    shown_ = kNoPicture;
    sound_ = Mixer::current().play(file_.stem(), std::move(opened.sound), 0, 1, volume_);
    // Carries over a pause that was asked for while the file was still opening.
    sound_.setPaused(paused_);
    running_ = true;
    onStatus(VideoStatus::Started);
}

void VideoStream::setPaused(bool paused) {
    paused_ = paused;
    sound_.setPaused(paused);
}

void VideoStream::logFault(const std::string& reason) {
    if (std::exchange(faultLogged_, true)) return;
    logError("Cannot play " + file_.string() + ": " + reason);
}

}  // namespace qb
