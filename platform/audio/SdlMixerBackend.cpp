#include "platform/audio/SdlMixerBackend.h"

#include "platform/audio/AudioClip.h"
#include "platform/engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

#if defined(__linux__)
#include <dlfcn.h>
#endif

namespace platform {
namespace {
constexpr int kRate = 48000;
constexpr int kChannels = 2;
constexpr int kChunkFrames = 1024; // about 21 ms at 48 kHz

#if defined(__linux__)
void DropAlsaError(const char*, int, const char*, int, const char*, ...) {}
#endif

// While SDL looks for a device, ALSA writes lines of its own to standard error (eight on a machine
// without a sound card) ahead of our one warning that says what it means; its handler is replaced by
// one that drops them. The library is loaded rather than linked, and stays loaded: SDL opens the same
// one, so the handler holds for it.
void QuietAlsaErrors() {
#if defined(__linux__)
    [[maybe_unused]] static const bool quiet = [] {
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!alsa)
            return false;
        auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
        return setHandler && setHandler(&DropAlsaError) == 0;
    }();
#endif
}
} // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string& error) {
    QuietAlsaErrors();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    // No changes allowed: SDL converts to what the hardware wants, the mixer always sees this format.
    if (Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, kChannels, kChunkFrames, nullptr, 0) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend(kRate, kChannels));
    Mix_SetPostMix(&SdlMixerBackend::PostMix, backend.get());
    return backend;
}

SdlMixerBackend::~SdlMixerBackend() {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double SdlMixerBackend::DspTime() {
    return static_cast<double>(samples_.load()) / rate_;
}

void SdlMixerBackend::Prepare(AudioClip& clip) {
    if (clip.Pcm() || clip.DecodeFailed())
        return;
    Mix_Chunk* chunk = Mix_LoadWAV(clip.Path().string().c_str());
    if (!chunk) {
        clip.SetDecodeFailed();
        Log::Error("sound clip \"" + clip.Name() + "\" cannot be decoded: " + Mix_GetError());
        return;
    }
    auto pcm = std::make_shared<PcmBuffer>();
    pcm->rate = rate_;
    pcm->channels = channels_;
    pcm->samples.resize(chunk->alen / sizeof(float));
    std::memcpy(pcm->samples.data(), chunk->abuf, pcm->samples.size() * sizeof(float));
    Mix_FreeChunk(chunk);
    clip.SetPcm(std::move(pcm));
}

void SdlMixerBackend::Submit(std::uint64_t source, const Voice& voice) {
    voices_[source] = voice;
}

void SdlMixerBackend::Remove(std::uint64_t source) {
    voices_.erase(source);
}

void SdlMixerBackend::PostMix(void* self, unsigned char* stream, int length) {
    auto* backend = static_cast<SdlMixerBackend*>(self);
    int frames = length / static_cast<int>(sizeof(float) * backend->channels_);
    backend->MixInto(reinterpret_cast<float*>(stream), frames);
}

void SdlMixerBackend::MixInto(float* out, int frames) {
    // Paused: the buffer stays as SDL2_mixer left it (silence, as none of its own channels play) and the
    // clock stands still.
    if (paused_)
        return;
    float master = masterGain_;
    std::lock_guard lock(mutex_);
    std::int64_t first = samples_.load();
    for (auto& [id, voice] : voices_)
        VoiceMixer::Mix(out, frames, channels_, rate_, first, voice, master);
    VoiceMixer::Clip(out, static_cast<std::size_t>(frames) * channels_);
    samples_ = first + frames;
}

} // namespace platform
