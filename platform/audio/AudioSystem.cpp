/*
 * Owns the one backend in use and the audio clock, which is the backend's clock plus an offset. A
 * device is opened on a separate thread, which leaves its result in opened_ and openError_ and
 * posts work to the main thread; EndOpening joins the thread before reading either. SwitchTo then
 * replaces the backend, choosing the offset so that the clock runs on, and has every channel
 * publish itself again. Channels are listed by plain pointer and take themselves off the list when
 * destroyed.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SdlMixerBackend.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Singleton.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace platform {
namespace {
constexpr float kSilentDecibels = -80.0f;
constexpr float kLoudestDecibels = 20.0f;

// Decibels to a linear factor: 0 gives 1, -20 gives 0.1 and +20 gives 10. The lowest setting is
// cut to true zero instead of a faint 0.0001.
float GainOf(float decibels) {
    return decibels <= kSilentDecibels ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}
} // namespace

AudioSystem& AudioSystem::Instance() {
    // Never destroyed: channels held by other long-lived objects may go away after it otherwise.
    auto& instance = Singleton<AudioSystem*>([](AudioSystem*& system) {
        if (system)
            system->Reset();
    });
    if (!instance)
        instance = new AudioSystem();
    return *instance;
}

AudioSystem::AudioSystem() : backend_(std::make_unique<NullAudioBackend>()) {}

void AudioSystem::Reset() {
    // Comes first, so that a device still being opened cannot take over after the reset.
    EndOpening(false);
    for (auto* source : std::vector<AudioSource*>(sources_))
        source->Stop();
    if (music_) {
        music_->SetClip(nullptr);
        music_->SetVolume(1);
        music_->SetPitch(1);
        music_->SetMute(false);
        music_->SetLoop(false);
    }
    masterDecibels_ = 0;
    paused_ = false;
    // A fresh silent clock from zero, as at start-up.
    SwitchTo(std::make_unique<NullAudioBackend>(), false);
    // SwitchTo has just carried the old time over in the offset; zeroing it restarts the clock.
    // The channels are stopped by then, so no running play is anchored to the old time.
    offset_ = 0;
}

void AudioSystem::OpenDevice(DeviceOpener open) {
    if (deviceOpen_ || DeviceOpening())
        return;
    if (!open)
        open = [](std::string& error) -> std::unique_ptr<AudioBackend> {
            auto backend = SdlMixerBackend::Open(error);
            SdlMixerBackend::EndOfThread(); // the opening thread ends here
            return backend;
        };
    // The posted work compares this number with the current one. If FinishOpening ends opening 1,
    // the count becomes 2 and a later opening gets 3, so work left over from 1 does nothing
    // instead of blocking on the new thread's join.
    std::uint64_t count = ++openingCount_;
    opening_ = std::thread([this, count, open = std::move(open)] {
        try {
            opened_ = open(openError_);
        } catch (const std::exception& e) {
            opened_.reset();
            openError_ = e.what();
        } catch (...) {
            opened_.reset();
            openError_ = "unknown exception";
        }
        if (!opened_ && openError_.empty())
            openError_ = "no reason given";
        // The system is never destroyed; an opening ended in the meantime makes this a no-op.
        MainThreadQueue::Instance().Post([this, count] {
            if (count == openingCount_)
                EndOpening(true);
        });
    });
}

bool AudioSystem::FinishOpening() {
    EndOpening(true);
    return deviceOpen_;
}

void AudioSystem::EndOpening(bool takeOver) {
    if (!opening_.joinable())
        return;
    opening_.join();
    ++openingCount_;
    auto backend = std::move(opened_);
    std::string error = std::move(openError_);
    // A moved-from string has no guaranteed content, and the next opening tests this one for being
    // empty.
    openError_.clear();
    if (!takeOver)
        return; // a device that did open closes here, unheard
    if (!backend) {
        Log::Warning("no audio device (" + error + "); playing without sound");
        return;
    }
    SwitchTo(std::move(backend), true);
    Log::Info("sound through " + BackendName());
}

void AudioSystem::CloseDevice() {
    EndOpening(false);
    if (deviceOpen_)
        SwitchTo(std::make_unique<NullAudioBackend>(), false);
}

void AudioSystem::SwitchTo(std::unique_ptr<AudioBackend> backend, bool device) {
    // Must be read while the old backend still exists.
    double now = DspTime();
    // The old backend (and with it a device) goes before the new one starts.
    backend_.reset();
    backend_ = std::move(backend);
    deviceOpen_ = device;
    // With the audio clock at 12.5 and a new backend starting at 0, the offset becomes 12.5 and
    // DspTime goes on from there. Channel anchors stay valid because they are in audio clock time.
    offset_ = now - backend_->DspTime();
    backend_->SetPaused(paused_);
    backend_->SetMasterGain(GainOf(masterDecibels_));
    for (auto* source : sources_)
        if (source->clip_)
            backend_->Prepare(*source->clip_);
    // Taken only after the clips are prepared, so decoding does not hold up mixing; Publish needs
    // it held.
    auto hold = backend_->Hold();
    for (auto* source : sources_)
        source->Publish();
}

double AudioSystem::DspTime() {
    return backend_->DspTime() + offset_;
}

void AudioSystem::SetMasterVolume(float decibels) {
    // clamp would let a NaN through, as its comparisons with one are false.
    if (std::isnan(decibels)) {
        Log::Warning("master volume is not a number; left at " + std::to_string(masterDecibels_) + " dB");
        return;
    }
    masterDecibels_ = std::clamp(decibels, kSilentDecibels, kLoudestDecibels);
    backend_->SetMasterGain(GainOf(masterDecibels_));
}

void AudioSystem::PauseAll(bool paused) {
    paused_ = paused;
    backend_->SetPaused(paused);
}

std::shared_ptr<AudioSource> AudioSystem::CreateSource() {
    // Ids count up and are not reused, so a new channel cannot meet a voice stored under an old
    // one's id.
    auto source = std::make_shared<AudioSource>(AudioSource::Key{}, ++lastSourceId_);
    sources_.push_back(source.get());
    return source;
}

const std::shared_ptr<AudioSource>& AudioSystem::Music() {
    if (!music_)
        music_ = CreateSource();
    return music_;
}

void AudioSystem::PrepareClip(AudioClip& clip) {
    backend_->Prepare(clip);
}

} // namespace platform
