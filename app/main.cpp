/*
 * Starts the client, runs its frame loop and shuts it down. Everything that can be refused early
 * (arguments, play script, injected push message or notification) is checked before the engine
 * exists. After that the order matters: the renderer is attached to the engine, the HTTP client is
 * wrapped and installed, and only then is the scene built, so that its first requests already pass
 * through the wrappers. Frame hooks and callbacks share main()'s locals by reference, so those
 * must live until the loop has ended. Bad input exits with 2; otherwise the status is 0 or what
 * the play script left.
 */
#include "app/CommandLine.h"
#include "app/MainScene.h"
#include "app/PlayHooks.h"
#include "app/StartTimes.h"

#include "client/services/LocalNotificationHelper.h"
#include "client/services/PushRegistrationConfig.h"
#include "client/services/Vornic_PushNotifications.h"
#include "core/Config.h"
#include "core/tween/LeanTweenHelper.h"
#include "platform/audio/AudioSystem.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/render/Renderer.h"
#include "platform/scene3d/Demo3D.h"
#include "platform/scene3d/GlRenderBackend.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/ui/DemoCanvas.h"
#include "ui/helpers/UtilityFunctions.h"
#include "ui/navigation/PageManager.h"

#include "platform/engine/DataFolder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "platform/play/PlayRecorder.h"
#include "platform/play/PlayRunner.h"
#include "platform/play/PlayScript.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {
// A signal handler may do very little, so it only sets this flag. The Input hook in main() sees it
// on the next frame and quits the engine, which lets the code after Run() finish pictures and
// close devices.
volatile std::sig_atomic_t stopRequested = 0;
void OnSignal(int) {
    stopRequested = 1;
}

// A window when asked for or when a display is there; offscreen drawing when only screenshots are wanted.
std::unique_ptr<platform::Renderer> MakeRenderer(const Quorvela::CommandLine& line) {
    platform::RendererOptions options;
    if (!line.screenshotFolder.empty())
        options.captureFolder = line.screenshotFolder;
    // Nothing to show and nothing to save, so no drawing is set up at all.
    if (line.headless && line.screenshotFolder.empty())
        return platform::Renderer::Create(platform::RendererKind::None, options);
    bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    // --window tries even when neither variable is set. A window that can't be opened is not
    // fatal: control falls through to the choice below.
    if (!line.headless && (line.window || display)) {
        if (auto window = platform::Renderer::Create(platform::RendererKind::Window, options))
            return window;
        platform::Log::Warning("no window could be opened; running without one");
    }
    // Reached by --headless with a screenshot folder, by a run without a display and by a failed
    // window.
    if (!line.screenshotFolder.empty())
        return platform::Renderer::Create(platform::RendererKind::Offscreen, options);
    return platform::Renderer::Create(platform::RendererKind::None, options);
}
} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto line = Quorvela::CommandLine::Parse(args, error);
    if (!line) {
        std::fprintf(stderr, "quorvela: %s\n%s", error.c_str(), Quorvela::CommandLine::Usage().c_str());
        return 2;
    }
    // Tested before --play, so help is printed even if the script named beside it can't be loaded.
    if (line->help) {
        std::fputs(Quorvela::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    // A bad script is refused whole before anything starts.
    std::optional<platform::PlayScript> script;
    if (!line->play.empty()) {
        std::string playError;
        script = platform::PlayScript::Load(line->play, playError);
        if (!script) {
            std::fprintf(stderr, "quorvela: --play: %s\n", playError.c_str());
            return 2;
        }
    }
    // The root has to be set before the settings are opened, so that no later step starts out with
    // the default folder.
    if (!line->dataFolder.empty())
        platform::DataFolder::SetRoot(line->dataFolder);
    platform::Settings::OpenDefault();
    // A slow disk then holds up no frame; the engine's last save waits for the writes.
    platform::Settings::SaveInBackground(true);
    // An option that was not given is handed on as an empty string.
    Quorvela::ConfigOverrides overrides;
    overrides.api = line->api;
    overrides.cdn = line->cdn;
    overrides.live = line->live;
    Quorvela::Config::LoadSettings(overrides);
    if (!line->push.empty())
        Quorvela::PushRegistrationConfig::SetDomain(line->push);
    if (!line->pushMessage.empty()) {
        std::string pushError;
        if (!Quorvela::Vornic_PushNotifications::InjectMessage(line->pushMessage, pushError)) {
            std::fprintf(stderr, "quorvela: --push-message: %s\n", pushError.c_str());
            return 2;
        }
    }
    if (!line->openNotification.empty()) {
        std::string notificationError;
        if (!Quorvela::LocalNotificationHelper::OpenFromCommandLine(line->openNotification,
                                                                    notificationError)) {
            std::fprintf(stderr, "quorvela: --open-notification: %s\n", notificationError.c_str());
            return 2;
        }
    }
    // Later subsystems plug into the hooks the session core owns.
    Quorvela::LeanTweenHelper::InstallCashFormatter([](double cash, bool abbreviated, bool eightDigits) {
        return Quorvela::UtilityFunctions::CashToString(cash, abbreviated, eightDigits);
    });

    // Until here Ctrl+C ends the process at once; from here on it asks for an orderly end.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    platform::Engine engine;
    engine.SetTargetFrameRate(30);
    // The physics step length is a project setting, so it can be tuned without a rebuild.
    if (auto project = platform::Resources::LoadJson("config/projectSettings.json");
        project && project->contains("fixedTimestep") && (*project)["fixedTimestep"].is_number())
        platform::Time::SetFixedDeltaTime((*project)["fixedTimestep"].get<float>());
    // Checked once a frame: at 30 frames a second a signal waits about 33 ms, or longer if a frame
    // is slow.
    engine.AddFrameHook(platform::FramePhase::Input, [&engine] {
        if (stopRequested)
            engine.Quit();
    });
    auto renderer = MakeRenderer(*line);
    if (renderer)
        renderer->AttachTo(engine);
    // Without a display the client runs on unseen: say so once, and how to see frames or end the run.
    if (!line->headless && (!renderer || renderer->Kind() != platform::RendererKind::Window))
        platform::Log::Info("running without a window (no display): --screenshot DIR saves frames, "
                            "--seconds S ends the run, Ctrl+C stops it");
    // 3D renders into textures through OpenGL wherever something is drawn; headless runs draw nothing.
    if (renderer && renderer->Kind() != platform::RendererKind::None)
        platform::RenderSystem::InstallOnFirstUse(
            []() -> std::unique_ptr<platform::RenderBackend> { return platform::GlRenderBackend::Create(); });
    std::unique_ptr<platform::PlayRunner> runner;
    int exitStatus = 0;
    // The script is moved into the runner, so it must not be read from here on; later code asks
    // the runner instead.
    if (script)
        runner = std::make_unique<platform::PlayRunner>(
            std::move(*script), Quorvela::MakePlayHooks(renderer.get(), line->screenshotFolder));
    std::unique_ptr<platform::PlayRecorder> recorder;
    if (!line->record.empty()) {
        std::string recordError;
        recorder = platform::PlayRecorder::Open(line->record, recordError);
        if (!recorder) {
            std::fprintf(stderr, "quorvela: --record: %s\n", recordError.c_str());
            return 2;
        }
        recorder->AttachTo(engine);
    }
    // The wrappers are put on from the inside out. With both --play and --timings a request goes
    // through the timer, then the runner's watcher, then curl.
    std::shared_ptr<platform::HttpClient> http = std::make_shared<platform::CurlHttpClient>();
    if (runner)
        http = runner->WatchRequests(std::move(http));
    if (line->timings) {
        http = Quorvela::StartTimes::ReportConnect(std::move(http));
        Quorvela::StartTimes::ReportFirstFrame(engine);
    }
    platform::HttpClient::Install(std::move(http));
    // --demo wins over --test-page: the main scene, which would show the test page, is not built.
    if (line->demo) {
        platform::BuildDemoCanvas();
        platform::BuildDemoScene();
    } else
        Quorvela::MainScene::Build(line->testPage, line->testPageName == "model");
    // With --screenshot, a picture of every page a few frames after it was shown (once it has faded in).
    int framesToCapture = -1;
    if (renderer && !line->screenshotFolder.empty()) {
        // Each page update starts the count at 5 and each Render run takes one off, so the picture
        // is taken on the fifth run. The count then rests at 0 until the next update. A page that
        // is replaced sooner restarts the count and gets no picture of its own.
        Quorvela::PageManager::OnPageDataUpdated().Add([&framesToCapture] { framesToCapture = 5; });
        engine.AddFrameHook(platform::FramePhase::Render, [&framesToCapture, &renderer, &line] {
            if (framesToCapture > 0 && --framesToCapture == 0)
                renderer->CaptureInto(line->screenshotFolder);
        });
    }
    // Headless runs stay silent: the audio device is not opened for them.
    if (!line->headless)
        platform::AudioSystem::Instance().OpenDevice();

    platform::Log::Info("quorvela running; data folder " + platform::DataFolder::Root().string() +
                        ", game server " + Quorvela::Config::API_URL());
    if (runner) {
        // Set before Start(), so a script that ends very early is still reported. The status is
        // kept in exitStatus because Quit() only ends the loop, and main() returns the value after
        // the shutdown.
        runner->onFinished = [&engine, &runner, &exitStatus](int status) {
            exitStatus = status;
            if (status != 0)
                platform::Log::Error(runner->Failure());
            else
                platform::Log::Info("play: the script reached its end");
            engine.Quit();
        };
        runner->Start(engine);
    }
    // The last picture shows the run's end as it was: quitting lets the pictures of 3D views go.
    engine.Run(line->seconds, [&renderer, &line] {
        if (renderer && !line->screenshotFolder.empty())
            renderer->CaptureInto(line->screenshotFolder);
    });
    // Pictures are written off the frame: every one taken, the last frame's too, is on disk before the end.
    if (renderer)
        renderer->FinishCaptures();
    // The loop can also end through --seconds, a signal or a closed window. A ten-second script
    // run with "--seconds 5" therefore counts as failed, although no step of it did.
    if (runner && !runner->Finished()) {
        platform::Log::Error("play: " + runner->Unfinished() + ": the run ended before the script did");
        exitStatus = platform::PlayRunner::kFailed;
    }

    // The HTTP client and the 3D backend are uninstalled while the runner and the renderer still
    // exist, since main()'s locals are destroyed only after the return.
    platform::HttpClient::Install(nullptr);
    platform::RenderSystem::Install(nullptr);
    platform::AudioSystem::Instance().CloseDevice();
    return exitStatus;
}
