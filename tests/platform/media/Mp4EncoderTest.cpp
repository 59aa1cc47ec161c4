/*
 * Encodes small generated PNG frames to MP4 and checks the outcome by decoding the file again with
 * libavformat and libavcodec. The fixture writes numbered pictures to a temporary folder, builds
 * the request and names the output. The tests then call encodeMp4() directly, or run it through
 * Mp4EncodeJob, which must be waited for before its result is read. Failed and cancelled runs are
 * judged by what is on disk afterwards as well as by the result.
 */
#include "platform/media/Mp4EncodeJob.h"
#include "platform/media/Mp4Encoder.h"
#include "platform/store/Files.h"
#include "platform/store/ImageCodec.h"

#include "../store/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace morvane {
namespace {

namespace fs = std::filesystem;

// What libavformat and libavcodec find when they read a video back.
struct VideoInfo {
    // Set once a video stream and a decoder for it are found. While it is false the other fields
    // hold their defaults.
    bool opened = false;
    AVCodecID codec = AV_CODEC_ID_NONE;
    int width = 0;
    int height = 0;
    int decodedFrames = 0;
};

// Returns what it has learned so far when a step fails, so a test sees missing values or too few
// frames instead of a crash.
VideoInfo readBack(const fs::path& file) {
    VideoInfo info;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) < 0) return info;
    // The deleter takes the address of the pointer, as avformat_close_input does, so the
    // unique_ptr holds &format and not the context itself. It is made only after opening has
    // succeeded, as a failed open leaves nothing to close.
    std::unique_ptr<AVFormatContext*, void (*)(AVFormatContext**)> closeFormat(&format, avformat_close_input);
    if (avformat_find_stream_info(format, nullptr) < 0) return info;
    const AVCodec* decoder = nullptr;
    const int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (stream < 0 || !decoder) return info;
    info.opened = true;
    const AVCodecParameters* parameters = format->streams[stream]->codecpar;
    info.codec = parameters->codec_id;
    info.width = parameters->width;
    info.height = parameters->height;

    AVCodecContext* codec = avcodec_alloc_context3(decoder);
    std::unique_ptr<AVCodecContext*, void (*)(AVCodecContext**)> freeCodec(&codec, avcodec_free_context);
    avcodec_parameters_to_context(codec, parameters);
    if (avcodec_open2(codec, decoder, nullptr) < 0) return info;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    // One packet can yield no frame or several, so this receives until the decoder has no more to
    // give.
    auto drain = [&] {
        while (avcodec_receive_frame(codec, frame) == 0) ++info.decodedFrames;
    };
    while (av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == stream && avcodec_send_packet(codec, packet) >= 0) drain();
        av_packet_unref(packet);
    }
    // A null packet tells the decoder that the input is over. It then gives out the frames it was
    // still holding back for reordering; without this step the count could fall short.
    avcodec_send_packet(codec, nullptr);
    drain();
    av_frame_free(&frame);
    av_packet_free(&packet);
    return info;
}

class Mp4EncoderTest : public ::testing::Test {
protected:
    // Writes frames 0..count-1 of one size, each a different shade.
    void writeFrames(int count, int width, int height) {
        // An ASSERT here leaves only this helper, not the test that called it.
        ASSERT_TRUE(Files::createFolder(frames));
        for (int i = 0; i < count; ++i) {
            DecodedImage image{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
            for (std::size_t p = 0; p < image.rgba.size(); p += 4) {
                // Red tells the frames apart: 0, 40, 80 and so on, distinct for the few frames
                // used here. Green follows the pixel index p / 4 and starts over after 255, so a
                // picture is not one flat colour.
                image.rgba[p] = std::uint8_t(40 * i);
                image.rgba[p + 1] = std::uint8_t(p / 4 % 256);
                image.rgba[p + 2] = 128;
                image.rgba[p + 3] = 255;
            }
            ASSERT_TRUE(Files::writeBytes(frames / (std::to_string(i) + ".png"), encodePng(image)));
        }
    }
    Mp4Request request(int width, int height) const { return Mp4Request{frames, width, height, video}; }
    // Looks for the finished video and also for the same name with .part added. The += appends to
    // the name itself, where / would make a path below it.
    bool noVideoLeft() const {
        fs::path partial = video;
        partial += ".part";
        return !Files::exists(video) && !Files::exists(partial);
    }

    // Must stay declared before the two paths, which are built from it as members are initialised
    // in order.
    TempFolder temp;
    fs::path frames = temp / "Frames";
    fs::path video = temp / "video_turntable0.mp4";
};

TEST_F(Mp4EncoderTest, FramesReadBackAsH264OfTheRequestedSize) {
    writeFrames(5, 64, 48);
    const Mp4Result result = encodeMp4(request(64, 48));
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.frames, 5);
    const VideoInfo info = readBack(video);
    ASSERT_TRUE(info.opened);
    EXPECT_EQ(info.codec, AV_CODEC_ID_H264);
    EXPECT_EQ(info.width, 64);
    EXPECT_EQ(info.height, 48);
    EXPECT_EQ(info.decodedFrames, 5);
}

// 65 x 49 becomes 64 x 48. Frames 0 to 2 exist and 3 does not, so reading ends there; the three
// bytes in 4.png are no picture and would make the run fail if they were read.
TEST_F(Mp4EncoderTest, FramesOfAnotherSizeAreScaledAndOddSidesRoundedDown) {
    writeFrames(3, 30, 20);
    ASSERT_TRUE(Files::writeBytes(frames / "4.png", std::vector<std::uint8_t>{1, 2, 3}));  // after a gap: not read
    const Mp4Result result = encodeMp4(request(65, 49));
    ASSERT_TRUE(result.ok) << result.error;
    const VideoInfo info = readBack(video);
    EXPECT_EQ(info.width, 64);
    EXPECT_EQ(info.height, 48);
    EXPECT_EQ(info.decodedFrames, 3);
}

TEST_F(Mp4EncoderTest, FailuresLeaveNoFileBehind) {
    struct Case {
        const char* name;
        int frameCount;
        bool corruptSecond;
        int width;
    };
    const Case cases[] = {
        {"no frames", 0, false, 64},
        {"corrupt frame", 3, true, 64},
        {"zero width", 2, false, 0},
        {"side too large", 2, false, kMaxVideoSide + 2},
    };
    for (const Case& c : cases) {
        // Clears the pictures of the case before. Otherwise its higher-numbered frames would still
        // be there, and the corrupt one could fail a later case for the wrong reason.
        Files::remove(frames);
        writeFrames(c.frameCount, 32, 32);
        if (c.frameCount == 0) {
            ASSERT_TRUE(Files::createFolder(frames));
        }
        if (c.corruptSecond) {
            // Replaces the second picture only, so the first one still reads and the failure comes
            // partway through the frames.
            ASSERT_TRUE(Files::writeText(frames / "1.png", "not a picture"));
        }
        const Mp4Result result = encodeMp4(request(c.width, 32));
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_FALSE(result.error.empty()) << c.name;
        EXPECT_TRUE(noVideoLeft()) << c.name;
    }
}

TEST_F(Mp4EncoderTest, AStopRequestCancelsAndKeepsAnEarlierVideo) {
    writeFrames(3, 32, 32);
    ASSERT_TRUE(Files::writeText(video, "earlier"));
    std::stop_source stop;
    // Stopping before the call makes the test independent of timing: the token is already set when
    // encoding begins.
    stop.request_stop();
    const Mp4Result result = encodeMp4(request(32, 32), stop.get_token());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "cancelled");
    EXPECT_EQ(Files::readText(video), "earlier");
}

TEST_F(Mp4EncoderTest, JobPublishesItsResultAndTellsTheListener) {
    writeFrames(4, 32, 32);
    // Starts at -1, so a listener that was never called differs from one told of a failure, which
    // stores 0. Atomic, because the listener may run on another thread than the test.
    std::atomic<int> heard{-1};
    {
        Mp4EncodeJob job;
        ASSERT_TRUE(job.start(request(32, 32), [&heard](const Mp4Result& r) { heard = r.ok ? r.frames : 0; }));
        job.wait();
        ASSERT_TRUE(job.done());
        EXPECT_FALSE(job.running());
        EXPECT_TRUE(job.result().ok) << job.result().error;
        // A finished job takes the next request.
        Files::remove(video);
        ASSERT_TRUE(job.start(request(32, 32)));
        job.wait();
        EXPECT_TRUE(job.result().ok);
    }
    // Still 4 from the first run, as the second was started without a listener. The video read
    // back next comes from the second run, since the first one was removed.
    EXPECT_EQ(heard.load(), 4);
    EXPECT_EQ(readBack(video).decodedFrames, 4);
}

}  // namespace
}  // namespace morvane
