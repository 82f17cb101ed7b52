#pragma once

#include <cmath>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/base/TempDir.h"
#include "platform/raster/Color.h"

namespace qb::test {

/// Four seconds of video, 100 by 56, at 25 pictures a second. Picture n is a grey that tells n
/// above an orange band. The sound is a beep on the left, from 1 s to 1.2 s, and ends at 2 s.
class Clip {
public:
    static constexpr int kRate = 25;
    static constexpr int kLastPicture = 99;
    static constexpr Rgb kBand = 0xE06020;

    explicit Clip(const std::string& options = "") {
        const std::string command =
            "ffmpeg -v error -nostdin -f lavfi -i \"nullsrc=s=100x56:r=25:d=4,format=gbrp,"
            "geq=r='if(lt(Y,32),20+2*N,224)':g='if(lt(Y,32),20+2*N,96)':b='if(lt(Y,32),20+2*N,32)',"
            "scale=out_color_matrix=bt709,format=yuv420p\" "
            "-f lavfi -i \"aevalsrc='0.5*sin(2*PI*1000*t)*between(t,1,1.2)|0':s=48000:d=2\" "
            "-c:v libx264 -qp 1 -g 30 -colorspace bt709 -c:a aac -movflags +faststart " +
            options + " " + path().string();
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
    }

    std::filesystem::path path() const { return folder_.path() / "clip.mp4"; }

    /// Good to within one picture.
    static double numberOf(Rgb grey) { return (greenOf(grey) - 20.0) / 2; }

private:
    TempDir folder_;
};

}  // namespace qb::test
