#pragma once

#include <filesystem>
#include <memory>

#include "platform/audio/SoundChannel.h"
#include "platform/base/Callback.h"
#include "platform/base/Ref.h"
#include "platform/base/Result.h"
#include "platform/raster/BitmapData.h"

namespace qb {

class PictureReader;

enum class VideoStatus { Started, Ended, Failed };

/// Plays a local MP4 file: its sound through the mixer, its pictures on a `VideoSurface`.
/// The picture follows the sound's position, so the two agree on any clock.
class VideoStream : public Owner {
public:
    VideoStream();
    ~VideoStream() override;

    /// Opens the file on a worker and plays it from its start, in place of what was playing.
    /// A missing or damaged file is logged.
    void play(const std::filesystem::path& file);

    /// After this, as at the video's end, the last picture shown stays.
    void close();

    void pause() { setPaused(true); }
    void resume() { setPaused(false); }
    void setVolume(double volume);

    double seconds() const { return sound_.position() / 1000; }

    /// Reports the end once it is reached. The surface calls this every frame.
    void checkForEnd();

    /// The picture that is due, decoded only now that it is wanted. Null before the first.
    const Ref<BitmapData>& picture();

    Callback<VideoStatus> onStatus;

private:
    struct Opened;

    static Result<Opened> open(const std::filesystem::path& file);
    void start(Opened opened);
    void setPaused(bool paused);
    void logFault(const std::string& reason);

    std::filesystem::path file_;
    Owner opening_;
    SoundChannel sound_;
    std::unique_ptr<PictureReader> reader_;
    Ref<BitmapData> picture_;
    std::int64_t shown_ = 0;
    double volume_ = 1;
    bool paused_ = false;
    bool running_ = false;
    bool faultLogged_ = false;
};

}  // namespace qb
