#include "engine/backend/Codec.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/backend/Sdl.h"

namespace VEY {
namespace {

/// Enough for the pictures of a new screen to be decoded side by side, without crowding a small machine;
/// even on one core, a large picture should not hold up the small ones behind it.
constexpr unsigned kFewestPainters = 2;
constexpr unsigned kMostPainters = 8;
constexpr int kLargestHeapBlock = 1 << 20;

class Painters {
public:
    static Painters& Shared() {
        static Painters painters;
        return painters;
    }

    Painters(const Painters&) = delete;
    ~Painters() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
            waiting_.clear();
        }
        wakeUp_.notify_all();
    }

    std::future<Bitmap> Add(std::function<Bitmap()> paint) {
        std::packaged_task<Bitmap()> task(std::move(paint));
        std::future<Bitmap> result = task.get_future();
        {
            const std::scoped_lock lock(mutex_);
            waiting_.push_back(std::move(task));
            if (waiting_.size() > idle_ && threads_.size() < MostThreads())
                threads_.emplace_back([this] { Work(); });
        }
        wakeUp_.notify_one();
        return result;
    }

private:
    // Each thread would otherwise keep the large pictures that it decoded in a heap of its own, whose
    // memory lingers after they have been uploaded; mapped, it goes back at once.
    Painters() { mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock); }

    static std::size_t MostThreads() {
        return std::clamp(std::thread::hardware_concurrency(), kFewestPainters, kMostPainters);
    }

    void Work() {
        // SDL keeps an error text for each thread that fails, and only the thread itself can free it.
        struct ThreadCleanup {
            ~ThreadCleanup() { SDL_TLSCleanup(); }
        } cleanup;
        for (std::packaged_task<Bitmap()> task; TakeNext(task);) task();
    }

    bool TakeNext(std::packaged_task<Bitmap()>& task) {
        std::unique_lock lock(mutex_);
        ++idle_;
        wakeUp_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        --idle_;
        if (stopping_) return false;
        task = std::move(waiting_.front());
        waiting_.pop_front();
        return true;
    }

    std::mutex mutex_;
    std::condition_variable wakeUp_;
    std::deque<std::packaged_task<Bitmap()>> waiting_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
    std::vector<std::jthread> threads_;  // last, so that they end before the rest goes
};

}  // namespace

Bitmap DecodePicture(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return Sdl::ToBitmap(*Sdl::Own(IMG_Load_RW(stream, SDL_TRUE), "Cannot decode a picture"));
}

std::future<Bitmap> PaintAside(std::function<Bitmap()> paint) {
    return Painters::Shared().Add(std::move(paint));
}

void SavePng(Bitmap bitmap, const std::filesystem::path& file) {
    if (IMG_SavePNG(Sdl::SurfaceOver(bitmap).get(), file.c_str()) != 0)
        Sdl::Fail("Cannot write " + file.string());
}

}  // namespace VEY
