/*
 * Decodes one stream of an MP4 file through FFmpeg, which is loaded while the program runs.
 * Track::open finds the stream, opens its decoder and decodes the first frame, so a track that
 * opened has a frame to copy from the start. next feeds packets until another frame comes out and
 * makes it the held one, which position and both forms of copyTo read. Damage met on the way is
 * noted in the state, and decoding goes on where it can.
 */
#include "platform/video/Track.h"

#include <array>
#include <cmath>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "platform/base/SharedLibrary.h"

namespace qb {
namespace {

constexpr std::int64_t kMaxPixels = 4096 * 2304;
constexpr double kMaxSeconds = 24 * 60 * 60;

/// The FFmpeg functions in use, from the major versions that the headers describe.
class Ffmpeg {
    // Major 60 of libavcodec gives libavcodec.so.60. The version has to match, because this code
    // reads FFmpeg's structs directly, laid out as in the headers.
    static SharedLibrary load(const std::string& name, int major) {
        return SharedLibrary((name + ".so." + std::to_string(major)).c_str());
    }

    SharedLibrary util_ = load("libavutil", LIBAVUTIL_VERSION_MAJOR);
    SharedLibrary codec_ = load("libavcodec", LIBAVCODEC_VERSION_MAJOR);
    SharedLibrary format_ = load("libavformat", LIBAVFORMAT_VERSION_MAJOR);
    SharedLibrary scale_ = load("libswscale", LIBSWSCALE_VERSION_MAJOR);

public:
    Ffmpeg() {
        if (complete()) av_log_set_level(AV_LOG_QUIET);
    }

    bool complete() const {
        return util_.complete() && codec_.complete() && format_.complete() && scale_.complete();
    }

    QB_IMPORT(util_, av_log_set_level);
    QB_IMPORT(util_, av_frame_alloc);
    QB_IMPORT(util_, av_frame_free);
    QB_IMPORT(codec_, av_packet_alloc);
    QB_IMPORT(codec_, av_packet_unref);
    QB_IMPORT(codec_, av_packet_free);
    QB_IMPORT(codec_, avcodec_alloc_context3);
    QB_IMPORT(codec_, avcodec_parameters_to_context);
    QB_IMPORT(codec_, avcodec_open2);
    QB_IMPORT(codec_, avcodec_send_packet);
    QB_IMPORT(codec_, avcodec_receive_frame);
    QB_IMPORT(codec_, avcodec_flush_buffers);
    QB_IMPORT(codec_, avcodec_free_context);
    QB_IMPORT(format_, av_find_input_format);
    QB_IMPORT(format_, avformat_open_input);
    QB_IMPORT(format_, av_find_best_stream);
    QB_IMPORT(format_, avformat_index_get_entries_count);
    QB_IMPORT(format_, avformat_index_get_entry);
    QB_IMPORT(format_, avio_size);
    QB_IMPORT(format_, av_read_frame);
    QB_IMPORT(format_, av_seek_frame);
    QB_IMPORT(format_, avformat_close_input);
    QB_IMPORT(scale_, sws_getCachedContext);
    QB_IMPORT(scale_, sws_getCoefficients);
    QB_IMPORT(scale_, sws_setColorspaceDetails);
    QB_IMPORT(scale_, sws_scale);
    QB_IMPORT(scale_, sws_freeContext);
};

const Ffmpeg& ffmpeg() {
    static const Ffmpeg functions;
    return functions;
}

}  // namespace

struct Track::State {
    ~State() {
        av.sws_freeContext(converter);
        av.av_frame_free(&incoming);
        av.av_frame_free(&held);
        av.av_packet_free(&packet);
        av.avcodec_free_context(&decoder);
        av.avformat_close_input(&file);
    }

    bool openDecoder(AVMediaType type) {
        const AVCodec* codec = nullptr;
        const int index = av.av_find_best_stream(file, type, -1, -1, &codec, 0);
        if (index < 0) return false;
        // The reader then skips the packets of the other streams, which nobody here decodes.
        for (AVStream* other : std::span(file->streams, file->nb_streams)) {
            if (other->index != index) other->discard = AVDISCARD_ALL;
        }
        stream = file->streams[index];
        decoder = av.avcodec_alloc_context3(codec);
        if (!decoder || av.avcodec_parameters_to_context(decoder, stream->codecpar) < 0) {
            return false;
        }
        decoder->pkt_timebase = stream->time_base;
        decoder->max_pixels = kMaxPixels;
        return av.avcodec_open2(decoder, codec, nullptr) == 0;
    }

    // Compares where the last indexed sample ends with the file's size: one at 9000 of 500 bytes
    // needs 9500. Without an index there is no last entry, and the answer is no.
    bool isCutShort() const {
        const AVIndexEntry* last =
            av.avformat_index_get_entry(stream, av.avformat_index_get_entries_count(stream) - 1);
        return last && last->pos + last->size > av.avio_size(file->pb);
    }

    /// Gives the decoder a packet or, after the last, the word that none follows.
    bool feed() {
        // A null packet makes the decoder give out the frames it still holds back. A second one is
        // refused, so feed then returns false.
        if (av.av_read_frame(file, packet) < 0)
            return av.avcodec_send_packet(decoder, nullptr) == 0;
        if (packet->stream_index == stream->index && av.avcodec_send_packet(decoder, packet) < 0) {
            damaged = true;
        }
        av.av_packet_unref(packet);
        return true;
    }

    double secondsOf(std::int64_t ticks) const {
        return static_cast<double>(ticks) * av_q2d(stream->time_base);
    }

    // Comes first, since the packet and the frames below are allocated through it.
    const Ffmpeg& av = ffmpeg();
    AVFormatContext* file = nullptr;
    AVStream* stream = nullptr;
    AVCodecContext* decoder = nullptr;
    AVPacket* packet = av.av_packet_alloc();
    // The frame on offer. The next one is decoded into incoming and swapped in on success, so a
    // failed step leaves this one whole.
    AVFrame* held = av.av_frame_alloc();
    AVFrame* incoming = av.av_frame_alloc();
    SwsContext* converter = nullptr;
    double rate = 0;
    // Nothing resets it, so damage met while reading ahead still shows later.
    bool damaged = false;
};

bool Track::loadLibraries() {
    return ffmpeg().complete();
}

Result<Track> Track::open(const std::filesystem::path& file, Kind kind) {
    if (!loadLibraries()) return Error{"FFmpeg's libraries are not installed"};
    Track track(std::make_unique<State>());
    State& state = *track.state_;

    // With both named, neither the path nor the contents can lead anywhere but this file.
    const int opened = state.av.avformat_open_input(&state.file, ("file:" + file.string()).c_str(),
                                                    state.av.av_find_input_format("mp4"), nullptr);
    if (opened == AVERROR(ENOENT)) return Error{"there is no such file"};

    const bool isPicture = kind == Kind::Picture;
    // The order matters: the decoder needs the opened file, the index check its stream, and next
    // the decoder.
    if (opened < 0 || !state.openDecoder(isPicture ? AVMEDIA_TYPE_VIDEO : AVMEDIA_TYPE_AUDIO) ||
        state.isCutShort() || !track.next()) {
        return Error{"the file is damaged"};
    }
    state.rate = isPicture ? av_q2d(state.stream->avg_frame_rate) : state.held->sample_rate;
    // A rate of 0, infinity or 0/0 isn't normal, and an unknown duration comes out negative; both
    // are turned away.
    const bool timed = std::isnormal(state.rate) && track.seconds() > 0;
    if (!timed || track.seconds() > kMaxSeconds) return Error{"the file's timing is damaged"};
    return track;
}

Track::Track(std::unique_ptr<State> state) : state_(std::move(state)) {}

// Defined here, where State is complete, as the unique_ptr needs for deleting it.
Track::Track(Track&&) noexcept = default;

Track::~Track() = default;

double Track::seconds() const {
    return state_->secondsOf(state_->stream->duration);
}

double Track::rate() const {
    return state_->rate;
}

std::int64_t Track::position() const {
    return std::llround(state_->secondsOf(state_->held->best_effort_timestamp) * rate());
}

bool Track::next() {
    State& state = *state_;
    // EAGAIN means that the decoder wants another packet; it may take several before a frame comes
    // out. At the end the last frame stays held, so position stays too.
    while (const int status = state.av.avcodec_receive_frame(state.decoder, state.incoming)) {
        if (status == AVERROR_EOF) return false;
        if (status != AVERROR(EAGAIN)) state.damaged = true;
        if (!state.feed()) return false;
    }
    std::swap(state.held, state.incoming);
    if (state.held->decode_error_flags) state.damaged = true;
    return true;
}

void Track::seek(std::int64_t position) {
    State& state = *state_;
    // Position 50 at 25 a second is 2 seconds, or 25600 ticks of 1/12800.
    const auto ticks = std::llround(static_cast<double>(position) / rate() / state.secondsOf(1));
    // Lands on a key picture at or before the position, so the caller still has to decode forward.
    if (state.av.av_seek_frame(state.file, state.stream->index, ticks, AVSEEK_FLAG_BACKWARD) < 0) {
        return;
    }
    // Drops frames from the old place, which would otherwise come out first.
    state.av.avcodec_flush_buffers(state.decoder);
    next();
}

bool Track::damaged() const {
    return state_->damaged;
}

void Track::copyTo(Picture& picture) {
    State& state = *state_;
    const Ffmpeg& av = state.av;
    const AVFrame& frame = *state.held;

    // The converter writes in wide steps that may pass the end of a row.
    constexpr int kRowStep = 32;
    picture.width = frame.width;
    picture.height = frame.height;
    // A width of 1920 gives 1952: the division rounds down and a step is added, so at least one
    // spare pixel follows each row.
    picture.stride = (frame.width / kRowStep + 1) * kRowStep;
    picture.pixels.resize(static_cast<std::size_t>(picture.stride) * picture.height,
                          opaque(kBlack));

    // Reuses the converter while size and format stay the same, and otherwise frees it and makes
    // another.
    state.converter = av.sws_getCachedContext(
        state.converter, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
        frame.width, frame.height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!state.converter) {
        state.damaged = true;
        return;
    }
    // FFmpeg's 16.16 fixed point, in which this is 1.0, for contrast and saturation.
    constexpr int kUnchanged = 1 << 16;
    const int* colors = av.sws_getCoefficients(frame.colorspace);
    // Frames not marked as full range are taken as limited range and stretched to full.
    av.sws_setColorspaceDetails(state.converter, colors, frame.color_range == AVCOL_RANGE_JPEG,
                                colors, 1, 0, kUnchanged, kUnchanged);

    const std::array<std::uint8_t*, 4> planes{
        reinterpret_cast<std::uint8_t*>(picture.pixels.data())};
    const std::array<int, 4> strides{picture.stride * static_cast<int>(sizeof(Pixel))};
    av.sws_scale(state.converter, frame.data, frame.linesize, 0, frame.height, planes.data(),
                 strides.data());
}

void Track::copyTo(std::vector<StereoFrame>& samples) const {
    const AVFrame& frame = *state_->held;
    // Another format still gives a blank block of the right length, so positions keep their count.
    samples.assign(frame.nb_samples, {});

    // AAC and the other lossy codecs all decode to this form.
    if (frame.format != AV_SAMPLE_FMT_FLTP) return;
    const auto* left = reinterpret_cast<const float*>(frame.data[0]);
    // Mono has no second plane, so its one channel goes to both sides.
    const auto* right = frame.data[1] ? reinterpret_cast<const float*>(frame.data[1]) : left;
    for (StereoFrame& sample : samples) sample = {*left++, *right++};
}

}  // namespace qb
