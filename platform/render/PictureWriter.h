#pragma once
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

// A screen's pixels as the renderer holds them: 32-bit ARGB words, rows from the top, `pitch` bytes apart.
struct ScreenPicture {
    std::filesystem::path file;
    int width = 0, height = 0;
    std::size_t pitch = 0;
    std::vector<std::uint8_t> pixels;
};

// Encodes pictures to PNG files on a thread of its own, one after the other in the order they came, so a
// screenshot costs the frame only the copy of its pixels. The thread starts with the first picture. Going,
// it writes every picture still waiting first.
class PictureWriter {
public:
    PictureWriter() = default;
    ~PictureWriter();
    PictureWriter(const PictureWriter&) = delete;
    PictureWriter& operator=(const PictureWriter&) = delete;

    // Queues the picture; waits while a few are still waiting, so screenshots taken faster than they can
    // be written hold a bounded amount of memory and none is dropped.
    void Write(ScreenPicture picture);
    // Waits until every queued picture is written; false when one could not be since the last call.
    // Failures are logged here and in Write, on the calling thread.
    bool Finish();

private:
    // Writes the picture; empty, or the reason it could not.
    static std::string Encode(const ScreenPicture& picture);
    void Run();
    void ReportFailures(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<ScreenPicture> waiting_;
    std::vector<std::string> failures_;
    bool failedSinceFinish_ = false;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace platform
