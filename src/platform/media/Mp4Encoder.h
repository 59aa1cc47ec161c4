#pragma once
// Encodes a folder of numbered PNG (or JPEG) frames, "0.png", "1.png", ... up to the first
// missing number, into an H.264 MP4 file. Frames of another size are scaled to the requested
// one. The video is written next to the target under a temporary name and renamed into place
// only when complete, so a failed or cancelled encoding never leaves a broken target behind.
// Blocking; it runs on a worker thread (Mp4EncodeJob). Cost: one decode, scale and encode
// per frame.

#include <filesystem>
#include <stop_token>
#include <string>

namespace morvane {

struct Mp4Request {
    std::filesystem::path framesFolder;
    /// Video size; H.264 needs even sides, so an odd side is rounded down.
    int width = 0;
    int height = 0;
    std::filesystem::path target;
    int framesPerSecond = 30;
};

struct Mp4Result {
    bool ok = false;
    int frames = 0;
    /// Why it failed; empty on success.
    std::string error;
};

/// Largest accepted video side.
inline constexpr int kMaxVideoSide = 8192;

/// Encodes the frames; a stop request ends it at the next frame with a failed result.
Mp4Result encodeMp4(const Mp4Request& request, std::stop_token stop = {});

}  // namespace morvane
