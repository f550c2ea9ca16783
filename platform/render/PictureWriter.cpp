/*
 * Writes screen pictures as PNG files on a thread of its own. Write queues a picture, Run takes
 * them in order and encodes each with the lock released, and failure texts wait in failures_ until
 * Write or Finish logs them on the caller's thread. Both sides wait on the one condition variable,
 * changed_, so every change wakes all waiters.
 */
#include "platform/render/PictureWriter.h"

#include "platform/engine/Log.h"

#include <png.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <utility>

namespace platform {
namespace {

// Pictures waiting beyond the one being written: each holds a whole screen (8 MB at 1080 x 1920).
constexpr std::size_t kMostWaiting = 3;

} // namespace

PictureWriter::~PictureWriter() {
    // Drains the queue and logs what failed while the worker still runs; only then is it told to
    // stop.
    Finish();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void PictureWriter::Write(ScreenPicture picture) {
    std::unique_lock lock(mutex_);
    ReportFailures(lock);
    // With one picture being written and three waiting, the next call blocks here until the worker
    // takes one, which bounds the memory held.
    changed_.wait(lock, [this] { return waiting_.size() < kMostWaiting; });
    waiting_.push_back(std::move(picture));
    // Started by the first picture, so a writer that is never used has no thread. The new thread
    // waits for the lock held here.
    if (!thread_.joinable())
        thread_ = std::thread([this] { Run(); });
    lock.unlock();
    changed_.notify_all();
}

bool PictureWriter::Finish() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: the last picture has left it while it is still being encoded.
    changed_.wait(lock, [this] { return waiting_.empty() && !writing_; });
    ReportFailures(lock);
    // Also covers failures that Write has logged since the previous Finish, and starts the count
    // afresh.
    return !std::exchange(failedSinceFinish_, false);
}

void PictureWriter::ReportFailures(std::unique_lock<std::mutex>& lock) {
    if (failures_.empty())
        return;
    failedSinceFinish_ = true;
    auto failures = std::move(failures_);
    failures_.clear();
    // The log's sinks may call back into anything: not under the lock.
    lock.unlock();
    for (const auto& failure : failures)
        Log::Error(failure);
    // Callers go on using the guarded fields, so the lock is held again on return.
    lock.lock();
}

void PictureWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        // Reached only when stopping with nothing left, so queued pictures are still written after
        // a stop.
        if (waiting_.empty())
            return;
        ScreenPicture picture = std::move(waiting_.front());
        waiting_.pop_front();
        writing_ = true;
        lock.unlock();
        changed_.notify_all(); // room in the queue
        std::string failure = Encode(picture);
        // Frees the pixels now rather than after waiting for the lock.
        picture.pixels = {};
        lock.lock();
        writing_ = false;
        if (!failure.empty())
            failures_.push_back(std::move(failure));
        changed_.notify_all();
    }
}

std::string PictureWriter::Encode(const ScreenPicture& picture) {
    const std::string name = picture.file.string();
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() < picture.pitch * static_cast<std::size_t>(picture.height))
        return "cannot write " + name + ": no picture";
    // The error code is not looked at: if the folder is missing, fopen fails and gives the reason.
    std::error_code ec;
    if (picture.file.has_parent_path())
        std::filesystem::create_directories(picture.file.parent_path(), ec);
    std::FILE* out = std::fopen(name.c_str(), "wb");
    if (!out)
        return "cannot write " + name + ": " + std::strerror(errno);
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    // An ARGB word's bytes in memory: B, G, R, A on a little-endian machine. libpng reorders each row as
    // it writes it, so the picture is never converted as a whole.
    image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    const int written = png_image_write_to_stdio(&image, out, 0, picture.pixels.data(),
                                                 static_cast<png_int_32>(picture.pitch), nullptr);
    // Closing writes out what is still buffered, so it can fail even after libpng succeeded.
    const bool closed = std::fclose(out) == 0;
    if (!written) {
        // Copied before the image is freed; the partial file is then removed.
        std::string reason = image.message;
        png_image_free(&image);
        std::filesystem::remove(picture.file, ec);
        return "cannot write " + name + ": " + reason;
    }
    if (!closed)
        return "cannot write " + name + ": " + std::strerror(errno);
    return {};
}

} // namespace platform
