#include "home/onboarding/IntroVideo_Page.h"

#include "home/onboarding/IntroFilmStudio.h"
#include "home/onboarding/IntroVideo_Slide.h"

#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/effects/SubtitlePlayer.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/audio/VideoPlayer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Texture.h"

namespace Quorvela {

SubtitlePlayerDataConfig IntroVideo_Page::LoadSubtitles(const std::string& resource) {
    SubtitlePlayerDataConfig config;
    const auto table = platform::Resources::LoadJson(resource);
    const platform::Json* rows = table ? JsonRead::Member(*table, "subtitles") : nullptr;
    if (!rows || !rows->is_array()) {
        DebugLog::LogError("Subtitles missing or damaged: " + resource);
        return config;
    }
    for (const auto& row : *rows) {
        SubtitleInfo info;
        float from = 0, to = 0;
        if (!row.is_object() || !JsonRead::Field(row, "term", info.term) ||
            !JsonRead::Field(row, "from", from) || !JsonRead::Field(row, "to", to)) {
            DebugLog::LogError("Subtitle row skipped in " + resource);
            continue;
        }
        info.time = {from, to};
        config.subtitles.push_back(std::move(info));
    }
    return config;
}

namespace {

// The share of the screen's width left free on each side of the subtitles and the progress bar.
constexpr float kSideMargin = 0.05f;

} // namespace

platform::SceneObject* IntroVideo_Page::Build(platform::SceneObject* parent) {
    auto* slideRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "IntroVideo_Slide");
    auto* slideObject = &slideRect->GetSceneObject();
    auto* page = slideObject->Parent()->Parent();
    auto* slide = slideObject->AddComponent<IntroVideo_Slide>();
    slide->videoPlayer->SetClip(CLIP);

    auto* film = platform::RectTransform::Create("rawImage", slideObject);
    film->Stretch();
    slide->rawImage = film->GetSceneObject().AddComponent<platform::RawImage>();
    // No film is decoded here: the film is the game's own, drawn by the 3D renderer (a texture-less
    // image would draw the frame white).
    IntroFilmStudio::Build(page, slide->rawImage, slide);

    // The tap area lies under the skip button, so a tap on the button skips.
    auto* tap = platform::RectTransform::Create("screenButton", slideObject);
    tap->Stretch();
    slide->screenButton = TemplateBlocks::Input(&tap->GetSceneObject());

    // The subtitles and the progress bar span the screen's width less a margin, so that no line is cut.
    auto* subtitles = TemplateBlocks::Child(slideObject, "subtitlePlayer", {0, 120}, {0, -250});
    subtitles->SetAnchors({kSideMargin, 0.5f}, {1 - kSideMargin, 0.5f});
    subtitles->SetSizeDelta({0, 120});
    // A dark band under the words, so that they read over the bright pitch of the film.
    TemplateBlocks::Picture(&subtitles->GetSceneObject(), "subtitleBand", {0, 0}, ShapeSprites::Plain(),
                            SUBTITLE_BAND)
        ->GetRectTransform()
        ->Stretch(-20, -10, -20, -10);
    slide->subtitlePlayer = subtitles->GetSceneObject().AddComponent<SubtitlePlayer>();
    slide->subtitlePlayer->subtitleLabel =
        TemplateBlocks::Caption(&subtitles->GetSceneObject(), "subtitleLabel", {0, 120}, 30);
    slide->subtitlePlayer->subtitleLabel->GetRectTransform()->Stretch();
    slide->subtitlePlayer->subtitleData = LoadSubtitles(SUBTITLES);

    slide->playProgressBarBackground =
        TemplateBlocks::Picture(slideObject, "playProgressBarBackground", {0, 10}, ShapeSprites::Plain(),
                                {1, 1, 1, 0.25f}, {0, -340});
    auto* track = slide->playProgressBarBackground->GetRectTransform();
    track->SetAnchors({kSideMargin, 0.5f}, {1 - kSideMargin, 0.5f});
    track->SetSizeDelta({0, 10});
    slide->playProgressBar =
        TemplateBlocks::Picture(&slide->playProgressBarBackground->GetSceneObject(), "playProgressBar",
                                {0, 10}, ShapeSprites::Plain(), {1, 0.8f, 0.2f, 1});
    auto* bar = slide->playProgressBar->GetRectTransform();
    bar->SetAnchors({0, 0.5f}, {0, 0.5f});
    bar->SetPivot({0, 0.5f});

    auto* skip = TemplateBlocks::Child(slideObject, "skipVideo", {260, 90}, {0, 300});
    skip->GetTransform().SetLocalPosition({IntroVideo_Slide::SKIP_PARKED_X, 300, 0});
    slide->skipVideo = skip->GetSceneObject().AddComponent<PPMainButton>();

    auto* hint = TemplateBlocks::Child(slideObject, "holderSoundOn", {700, 140});
    slide->holderSoundOn = &hint->GetSceneObject();
    slide->canvasGroupSoundOn = slide->holderSoundOn->AddComponent<platform::FadeGroup>();
    slide->labelSoundOn = TemplateBlocks::Caption(slide->holderSoundOn, "labelSoundOn", {700, 140}, 40);

    page->AddComponent<IntroVideo_Page>()->pageState = PageState::INTRO_VIDEO;
    page->SetActive(true);
    return page;
}

void IntroVideo_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
