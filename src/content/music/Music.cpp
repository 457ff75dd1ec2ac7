#include "content/music/Music.hpp"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "content/music/MusicCache.hpp"
#include "content/music/MusicRender.hpp"
#include "content/music/MusicScore.hpp"
#include "engine/DataFile.hpp"
#include "engine/Log.hpp"
#include "engine/WorkerThreads.hpp"
#include "engine/audio/Synth.hpp"
#include "game/frontend/BGM.hpp"

namespace content {
namespace {

using ClipPtr = std::shared_ptr<const eng::AudioClip>;

using Made = music::MadeTrack;

// The score file, read on the main thread at the first call (its reader logs), then only read.
struct ScoreFile {
    music::Scores scores;
    std::string text;
};

ScoreFile loadScoreFile() {
    ScoreFile f;
    const std::filesystem::path file = music::defaultScoreFile();
    eng::DataFileText content = eng::readDataFile(file);
    if (!content) {
        eng::Log::error("Music: cannot read " + file.string() + " (" + content.error +
                        "); the game plays no music");
        return f;
    }
    f.scores = music::readScores(content.text, file.string());
    f.text = std::move(content.text);
    return f;
}

class MusicMaker {
  public:
    ~MusicMaker() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        if (worker_.joinable()) worker_.join();
    }

    void setFolder(std::filesystem::path folder) {
        std::lock_guard lock(mutex_);
        folder_ = std::move(folder);
    }
    void setAtOnce(bool atOnce) {
        std::lock_guard lock(mutex_);
        atOnce_ = atOnce;
    }

    void ask(std::string_view track) {
        if (ready_.contains(track) || file().scores.find(track) == file().scores.end()) return;
        std::lock_guard lock(mutex_);
        for (const std::string& t : queue_)
            if (t == track) return;
        if (done_.contains(track) || working_ == track) return;
        queue_.emplace_back(track);
        if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
        wake_.notify_one();
    }

    ClipPtr clip(std::string_view track) {
        if (auto it = ready_.find(track); it != ready_.end()) return it->second;
        auto score = file().scores.find(track);
        if (score == file().scores.end()) {
            eng::Log::warn("Music: no track \"" + std::string(track) + "\"; it stays silent");
            return ready_.emplace(std::string(track), nullptr).first->second;
        }
        ask(track);
        std::unique_lock lock(mutex_);
        if (atOnce_) madeOne_.wait(lock, [&] { return stop_ || done_.contains(track); });
        auto done = done_.find(track);
        if (done == done_.end()) return nullptr;
        Made made = std::move(done->second);
        done_.erase(done);
        lock.unlock();
        return handOver(track, std::move(made));
    }

  private:
    const ScoreFile& file() {
        if (!file_) file_ = std::make_unique<const ScoreFile>(loadScoreFile());
        return *file_;
    }
    ClipPtr handOver(std::string_view track, Made made) {
        for (const std::string& line : made.lines) eng::Log::info(line);
        return ready_.emplace(std::string(track), std::move(made.clip)).first->second;
    }

    void work() {
        // On a core shared with the game's own thread the frames come first: a track ready a
        // little later is silence for a moment, a frame late is a stutter.
        eng::workerThreads()->yieldToTheGame();
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            if (stop_) return;
            working_ = queue_.front();
            queue_.pop_front();
            std::filesystem::path folder = folder_;
            lock.unlock();
            Made made = music::makeTrack(
                file_->scores.find(working_)->second, file_->text, working_, kMusicSampleRate,
                music::concertTuning(playbackPitch(working_)), folder, &stop_);
            // A render's notes are scratch buffers of a few dozen kilobytes each, by the
            // thousand: freed, they would stay in this thread's heap, megabytes the game never
            // uses again.
            eng::workerThreads()->giveBackFreedMemory();
            lock.lock();
            // A track that could not be made is handed over all the same, as silence for good:
            // asked for again, it would be made again every frame.
            if (!stop_) done_.emplace(working_, std::move(made));
            working_.clear();
            madeOne_.notify_all();
        }
    }

    // The main thread's own: the score file and the tracks handed over.
    std::unique_ptr<const ScoreFile> file_;
    std::map<std::string, ClipPtr, std::less<>> ready_;

    // Shared with the worker, under the mutex (stop_ also read by the renderer as it goes).
    std::mutex mutex_;
    std::condition_variable wake_, madeOne_;
    bool atOnce_ = false;
    std::deque<std::string> queue_;
    std::string working_;
    std::map<std::string, Made, std::less<>> done_;
    std::filesystem::path folder_;
    std::atomic<bool> stop_ = false;
    std::thread worker_;
};

MusicMaker& maker() {
    static MusicMaker m;
    return m;
}

}  // namespace

void setMusicCacheFolder(std::filesystem::path folder) {
    maker().setFolder(std::move(folder));
}

float playbackPitch(std::string_view track) {
    return track == kMenuTrack ? hf::BGM::kMenuPitch : hf::BGM::kFightPitch;
}

std::shared_ptr<const eng::AudioClip> musicClip(std::string_view track) {
    return maker().clip(track);
}

void setMusicMadeAtOnce(bool atOnce) {
    maker().setAtOnce(atOnce);
}

}  // namespace content
