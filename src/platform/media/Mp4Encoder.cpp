/*
 * Encodes a folder of numbered PNG frames into an H.264 MP4 with FFmpeg. encodeMp4() checks the
 * request, lets an Encoder write a partial file beside the target, and renames it only on success.
 * Inside, open() prepares the encoder and writer, addFrame() decodes and scales one picture, and
 * send() moves it through the encoder into the file. Errors travel back as optional strings, where
 * an empty optional means success.
 */
#include "platform/media/Mp4Encoder.h"

#include "platform/store/Files.h"
#include "platform/store/ImageCodec.h"

#include <memory>
#include <mutex>
#include <optional>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace morvane {
namespace fs = std::filesystem;
namespace {

struct OutputDeleter {
    void operator()(AVFormatContext* context) const {
        // avformat_free_context() does not close the file, so it is closed here. run() closes it
        // itself on success, which nulls pb and makes this a no-op.
        if (context->pb && !(context->oformat->flags & AVFMT_NOFILE)) avio_closep(&context->pb);
        avformat_free_context(context);
    }
};
struct CodecDeleter {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameDeleter {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketDeleter {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ScalerDeleter {
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};
struct DictionaryDeleter {
    void operator()(AVDictionary* dictionary) const { av_dict_free(&dictionary); }
};

std::string avError(std::string_view action, int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return std::string(action) + ": " + text;
}

// The libraries' own chatter (x264's statistics) would flood stderr; errors still come through.
void quietLibraries() {
    // The log level is global to the process, so setting it once is enough.
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_ERROR); });
}

// Serves a single run(). It keeps a reference to the request, which must outlive it.
class Encoder {
public:
    explicit Encoder(const Mp4Request& request) : request_(request) {}

    // Empty on success, else the reason.
    std::optional<std::string> run(const fs::path& output, std::stop_token stop, int& frames) {
        if (auto failed = open(output)) return failed;
        // frames is the caller's variable, so the count of frames handled survives an early
        // return. Numbering starts at 0 and the first gap ends the video: 0.png, 1.png and 3.png
        // give two frames.
        for (frames = 0;; ++frames) {
            if (stop.stop_requested()) return "cancelled";
            const fs::path file = request_.framesFolder / (std::to_string(frames) + ".png");
            if (!Files::isFile(file)) break;
            if (auto failed = addFrame(file, frames)) return failed;
        }
        if (frames == 0) return "no frames in \"" + request_.framesFolder.string() + "\"";
        // The encoder holds frames back to compress them better; this drains them, and must come
        // before the trailer closes the stream.
        if (auto failed = send(nullptr)) return failed;
        if (const int code = av_write_trailer(output_.get()); code < 0) return avError("cannot finish the video", code);
        // Closed explicitly because buffered data may fail to reach the disk only now, and the
        // deleter would ignore that error.
        if (const int code = avio_closep(&output_->pb); code < 0) return avError("cannot close the video", code);
        return std::nullopt;
    }

private:
    std::optional<std::string> open(const fs::path& output) {
        const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
        // Falls back to whichever H.264 encoder the library offers when libx264 is not built in.
        if (!codec) codec = avcodec_find_encoder(AV_CODEC_ID_H264);
        if (!codec) return "no H.264 encoder available";

        AVFormatContext* rawOutput = nullptr;
        // The format is named outright, since the partial file's extension would not reveal it.
        if (const int code = avformat_alloc_output_context2(&rawOutput, nullptr, "mp4", output.c_str()); code < 0)
            return avError("cannot set up the MP4 writer", code);
        output_.reset(rawOutput);
        stream_ = avformat_new_stream(output_.get(), nullptr);
        codec_.reset(avcodec_alloc_context3(codec));
        if (!stream_ || !codec_) return "out of memory";

        AVCodecContext& c = *codec_;
        c.width = width();
        c.height = height();
        // One tick lasts one frame, so a frame's index serves as its timestamp: at 30 frames per
        // second, index 60 is second 2.
        c.time_base = AVRational{1, request_.framesPerSecond};
        c.framerate = AVRational{request_.framesPerSecond, 1};
        c.pix_fmt = AV_PIX_FMT_YUV420P;
        // Puts key frames at most one second apart, which bounds how far a player must decode when
        // seeking.
        c.gop_size = request_.framesPerSecond;
        // swscale's RGB to YUV conversion is BT.601 limited range; say so in the stream.
        c.color_range = AVCOL_RANGE_MPEG;
        c.colorspace = AVCOL_SPC_SMPTE170M;
        // MP4 stores the codec's parameter sets in the file header rather than in the stream; the
        // flag has to be set before the encoder opens.
        if (output_->oformat->flags & AVFMT_GLOBALHEADER) c.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;

        AVDictionary* rawOptions = nullptr;
        av_dict_set(&rawOptions, "preset", "medium", 0);
        av_dict_set(&rawOptions, "crf", "20", 0);
        const int opened = avcodec_open2(&c, codec, &rawOptions);
        // avcodec_open2() swaps the dictionary for one holding the options it did not use, so
        // ownership is taken only after the call. An encoder that lacks one of these options
        // leaves it there without failing.
        std::unique_ptr<AVDictionary, DictionaryDeleter> codecOptions(rawOptions);
        if (opened < 0) return avError("cannot open the H.264 encoder", opened);

        // Copied after opening, when the encoder has filled in its header data.
        if (const int code = avcodec_parameters_from_context(stream_->codecpar, &c); code < 0)
            return avError("cannot describe the video stream", code);
        stream_->time_base = c.time_base;
        stream_->avg_frame_rate = c.framerate;

        if (const int code = avio_open(&output_->pb, output.c_str(), AVIO_FLAG_WRITE); code < 0)
            return avError("cannot write \"" + output.string() + "\"", code);
        AVDictionary* rawMuxOptions = nullptr;
        av_dict_set(&rawMuxOptions, "movflags", "+faststart", 0);  // playable while still loading
        const int header = avformat_write_header(output_.get(), &rawMuxOptions);
        // Wrapped after the call for the same reason as the codec options.
        std::unique_ptr<AVDictionary, DictionaryDeleter> muxOptions(rawMuxOptions);
        if (header < 0) return avError("cannot start the video", header);

        frame_.reset(av_frame_alloc());
        packet_.reset(av_packet_alloc());
        if (!frame_ || !packet_) return "out of memory";
        frame_->format = c.pix_fmt;
        frame_->width = c.width;
        frame_->height = c.height;
        // This one buffer is reused for each picture.
        if (const int code = av_frame_get_buffer(frame_.get(), 0); code < 0) return avError("cannot allocate a frame", code);
        return std::nullopt;
    }

    std::optional<std::string> addFrame(const fs::path& file, int index) {
        std::string error;
        const auto bytes = Files::readBytes(file, &error);
        if (!bytes) return error;
        const auto image = decodeImage(*bytes, &error);
        if (!image) return "frame \"" + file.string() + "\": " + error;

        // The call either returns the old context or frees it and makes another, so the pointer
        // must give it up first. Frames of equal size share one context, while a differing size is
        // still scaled to the video's.
        scaler_.reset(sws_getCachedContext(scaler_.release(), image->width, image->height, AV_PIX_FMT_RGBA, width(),
                                           height(), AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr));
        if (!scaler_) return "cannot scale frame \"" + file.string() + "\"";
        // The encoder may still refer to the previous picture's buffer; in that case the frame
        // gets a new one instead of overwriting it.
        if (const int code = av_frame_make_writable(frame_.get()); code < 0) return avError("cannot reuse a frame", code);
        const std::uint8_t* source[1] = {image->rgba.data()};
        // Rows are tightly packed at four bytes per pixel: 1920 pixels make 7680 bytes.
        const int sourceStride[1] = {image->width * 4};
        sws_scale(scaler_.get(), source, sourceStride, 0, image->height, frame_->data, frame_->linesize);
        frame_->pts = index;
        return send(frame_.get());
    }

    // Hands a frame (nullptr: the end) to the encoder and writes every packet it gives back.
    std::optional<std::string> send(const AVFrame* frame) {
        // The loop below empties the encoder after each frame, so it is ready to accept the next
        // one here.
        int code = avcodec_send_frame(codec_.get(), frame);
        if (code < 0) return avError("cannot encode a frame", code);
        while (true) {
            code = avcodec_receive_packet(codec_.get(), packet_.get());
            // Both codes are normal ends: the encoder wants more input, or it has been fully
            // drained after the null frame.
            if (code == AVERROR(EAGAIN) || code == AVERROR_EOF) return std::nullopt;
            if (code < 0) return avError("cannot encode a frame", code);
            // Writing the header may have replaced the stream's time base, so timestamps are
            // converted from the encoder's units to the current ones.
            av_packet_rescale_ts(packet_.get(), codec_->time_base, stream_->time_base);
            packet_->stream_index = stream_->index;
            // Takes over the packet's data and leaves the packet blank, so it can be filled again
            // on the next pass.
            code = av_interleaved_write_frame(output_.get(), packet_.get());
            if (code < 0) return avError("cannot write a frame", code);
        }
    }

    // Clears the lowest bit, since YUV 4:2:0 shares one colour sample between 2 x 2 pixels: 1081
    // becomes 1080. encodeMp4() rounds the same way for its range check, so the two must stay in
    // step.
    int width() const { return request_.width & ~1; }
    int height() const { return request_.height & ~1; }

    const Mp4Request& request_;
    // Freed in reverse order, the writer last.
    std::unique_ptr<AVFormatContext, OutputDeleter> output_;
    AVStream* stream_ = nullptr;  // owned by output_
    std::unique_ptr<AVCodecContext, CodecDeleter> codec_;
    std::unique_ptr<AVFrame, FrameDeleter> frame_;
    std::unique_ptr<AVPacket, PacketDeleter> packet_;
    std::unique_ptr<SwsContext, ScalerDeleter> scaler_;
};

Mp4Result failed(std::string error, int frames = 0) { return Mp4Result{false, frames, std::move(error)}; }

}  // namespace

Mp4Result encodeMp4(const Mp4Request& request, std::stop_token stop) {
    // This range also keeps zero out of the time base's denominator.
    if (request.framesPerSecond < 1 || request.framesPerSecond > 240) return failed("frame rate out of range");
    const int width = request.width & ~1;
    const int height = request.height & ~1;
    // Checked after rounding, so a side of 1 becomes 0 and is refused.
    if (width < 2 || height < 2 || width > kMaxVideoSide || height > kMaxVideoSide)
        return failed("video size " + std::to_string(request.width) + " x " + std::to_string(request.height) +
                      " out of range");
    if (request.target.empty() || !request.target.has_filename()) return failed("no target file");
    quietLibraries();

    fs::path partial = request.target;
    // Appends to the whole name: clip.mp4 becomes clip.mp4.part in the same folder, so the rename
    // stays on one file system.
    partial += ".part";
    int frames = 0;
    // The temporary Encoder is destroyed at the end of this statement, so the file is closed
    // before it is renamed or removed.
    std::optional<std::string> error = Encoder(request).run(partial, stop, frames);
    if (!error) {
        std::error_code code;
        fs::rename(partial, request.target, code);
        if (code) error = "cannot rename \"" + partial.string() + "\": " + code.message();
    }
    if (error) {
        // Reached on cancelling too. An existing target file is left as it was, because only the
        // rename touches it.
        Files::remove(partial);
        return failed(*error, frames);
    }
    return Mp4Result{true, frames, {}};
}

}  // namespace morvane
