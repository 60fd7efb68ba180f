#include "engine/backend/Codec.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/backend/PictureFile.h"
#include "engine/backend/Sdl.h"
#include "linking/SharedLibrary.h"

namespace VEY {
namespace {

/// Enough for the pictures of a new screen to be decoded side by side, without crowding a small machine;
/// even on one core, a large picture should not hold up the small ones behind it.
constexpr unsigned kFewestPainters = 2;
constexpr unsigned kMostPainters = 8;
constexpr int kLargestHeapBlock = 1 << 20;
/// Of pictures being decoded at once, where each needs room for its file's pixels and for ours: a new screen
/// that brings many large pictures would otherwise need all of that at the same time. One larger than this is
/// decoded alone.
constexpr std::size_t kMostBytesInHand = 16 << 20;

class Painters {
    struct Task {
        std::packaged_task<Bitmap()> paint;
        std::size_t bytes = 0;
    };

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

    void StartAll() {
        const std::scoped_lock lock(mutex_);
        while (threads_.size() < MostThreads()) threads_.emplace_back([this] { Work(); });
    }

    std::future<Bitmap> Add(std::function<Bitmap()> paint, std::size_t bytes) {
        Task task{std::packaged_task<Bitmap()>(std::move(paint)), bytes};
        std::future<Bitmap> result = task.paint.get_future();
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
        for (Task task; TakeNext(task);) {
            task.paint();
            Finish(task);
        }
    }

    /// In order, so that a painting never waits for one that is behind it.
    bool TakeNext(Task& task) {
        std::unique_lock lock(mutex_);
        ++idle_;
        wakeUp_.wait(lock, [this] { return stopping_ || CanStartNext(); });
        --idle_;
        if (stopping_) return false;
        task = std::move(waiting_.front());
        waiting_.pop_front();
        bytesInHand_ += task.bytes;
        return true;
    }

    bool CanStartNext() const {
        return !waiting_.empty() &&
               (bytesInHand_ == 0 || bytesInHand_ + waiting_.front().bytes <= kMostBytesInHand);
    }

    void Finish(const Task& task) {
        {
            const std::scoped_lock lock(mutex_);
            bytesInHand_ -= task.bytes;
        }
        wakeUp_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable wakeUp_;
    std::deque<Task> waiting_;
    std::size_t idle_ = 0;
    std::size_t bytesInHand_ = 0;
    bool stopping_ = false;
    std::vector<std::jthread> threads_;  // last, so that they end before the rest goes
};

/// For pictures in other forms than PNG and JPEG, and for writing screenshots: loaded when first needed,
/// since the start needs neither it nor the many libraries that it brings.
struct ImageLibrary {
    SharedLibrary library{"libSDL2_image-2.0.so.0"};
    decltype(&IMG_Load_RW) load = library.Find("IMG_Load_RW");
    decltype(&IMG_SavePNG) savePng = library.Find("IMG_SavePNG");
};

/// Throws `std::runtime_error` when the library cannot be loaded.
const ImageLibrary& Image() {
    static const ImageLibrary image;
    return image;
}

}  // namespace

Bitmap DecodePicture(std::string_view bytes, PictureSize most) {
    if (std::optional<Bitmap> decoded = DecodePngOrJpeg(bytes, most)) return std::move(*decoded);
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return Sdl::ToBitmap(*Sdl::Own(Image().load(stream, SDL_TRUE), "Cannot decode a picture"));
}

void StartPainters() {
    Painters::Shared().StartAll();
}

std::future<Bitmap> PaintAside(std::function<Bitmap()> paint, std::size_t bytes) {
    return Painters::Shared().Add(std::move(paint), bytes);
}

void SavePng(Bitmap bitmap, const std::filesystem::path& file) {
    if (Image().savePng(Sdl::SurfaceOver(bitmap).get(), file.c_str()) != 0)
        Sdl::Fail("Cannot write " + file.string());
}

}  // namespace VEY
