#include "platform/audio/SdlMixerBackend.h"

#include "platform/audio/AudioClip.h"
#include "platform/engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <string>
#include <type_traits>

#include <dlfcn.h>

namespace platform {
namespace {
constexpr int kRate = 48000;
constexpr int kChannels = 2;
constexpr int kChunkFrames = 1024; // about 21 ms at 48 kHz

#if defined(__linux__)
void DropAlsaError(const char*, int, const char*, int, const char*, ...) {}
#endif

// SDL2_mixer and the dozen decoder libraries behind it (about 2 MB resident) are loaded when a device is
// first opened rather than at program start, so a run without sound never maps them. Loaded once, never
// unloaded: the audio thread runs its code until the device closes.
struct Mixer {
    decltype(&::Mix_Init) init = nullptr;
    decltype(&::Mix_Quit) quit = nullptr;
    decltype(&::Mix_OpenAudioDevice) openAudioDevice = nullptr;
    decltype(&::Mix_CloseAudio) closeAudio = nullptr;
    decltype(&::Mix_SetPostMix) setPostMix = nullptr;
    decltype(&::Mix_LoadWAV) loadWav = nullptr;
    decltype(&::Mix_FreeChunk) freeChunk = nullptr;
    std::string error; // why it could not be loaded; empty once loaded

    static const Mixer& Library() {
        static const Mixer mixer = Load();
        return mixer;
    }

private:
    static Mixer Load() {
        Mixer mixer;
        void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            const char* reason = dlerror();
            mixer.error = reason ? reason : "libSDL2_mixer-2.0.so.0 cannot be loaded";
            return mixer;
        }
        auto find = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            if (!function && mixer.error.empty())
                mixer.error = std::string("SDL2_mixer has no ") + name;
        };
        find(mixer.init, "Mix_Init");
        find(mixer.quit, "Mix_Quit");
        find(mixer.openAudioDevice, "Mix_OpenAudioDevice");
        find(mixer.closeAudio, "Mix_CloseAudio");
        find(mixer.setPostMix, "Mix_SetPostMix");
        find(mixer.loadWav, "Mix_LoadWAV");
        find(mixer.freeChunk, "Mix_FreeChunk");
        return mixer;
    }
};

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
    const Mixer& mixer = Mixer::Library();
    if (!mixer.error.empty()) {
        error = mixer.error;
        return nullptr;
    }
    QuietAlsaErrors();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    mixer.init(MIX_INIT_OGG);
    // No changes allowed: SDL converts to what the hardware wants, the mixer always sees this format.
    if (mixer.openAudioDevice(kRate, AUDIO_F32SYS, kChannels, kChunkFrames, nullptr, 0) != 0) {
        error = Mix_GetError();
        mixer.quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend(kRate, kChannels));
    mixer.setPostMix(&SdlMixerBackend::PostMix, backend.get());
    return backend;
}

void SdlMixerBackend::EndOfThread() {
    SDL_TLSCleanup();
}

SdlMixerBackend::~SdlMixerBackend() {
    const Mixer& mixer = Mixer::Library();
    mixer.setPostMix(nullptr, nullptr);
    mixer.closeAudio();
    mixer.quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double SdlMixerBackend::DspTime() {
    return static_cast<double>(samples_.load()) / rate_;
}

void SdlMixerBackend::Prepare(AudioClip& clip) {
    if (clip.Pcm() || clip.DecodeFailed())
        return;
    const Mixer& mixer = Mixer::Library();
    Mix_Chunk* chunk = mixer.loadWav(clip.Path().string().c_str());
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
    mixer.freeChunk(chunk);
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
