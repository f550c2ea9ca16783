#include "client/pages/StartupHooks.h"

#include "client/startup/LoginManager.h"
#include "client/startup/LoginServices.h"
#include "client/startup/StartupServices.h"
#include "model/Club.h"
#include "model/DNAManager.h"
#include "model/User.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/LoginState.h"
#include "client/pages/Connecting_Page.h"
#include "client/pages/Loading_Page.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/PoolManager.h"

#include "platform/engine/SceneObject.h"

namespace Quorvela {

namespace {

class ModelLoginServices : public LoginServices {
public:
    std::optional<UserFacts> UserFromToken(const platform::Json& token) override {
        auto user = User::UserFromToken(token);
        if (!user)
            return std::nullopt;
        UserFacts facts;
        facts.id = user->id;
        facts.created = user->userCreated;
        facts.firebaseId = user->firebaseId;
        facts.language = user->language;
        facts.localisationLanguage = user->localisationLanguage;
        facts.facebookId = user->facebookId;
        facts.user = std::move(user);
        return facts;
    }
    std::shared_ptr<SessionClub> ClubFromToken(const platform::Json& token) override {
        return Club::ClubFromToken(token);
    }
    bool PageExists(PageState page) const override {
        auto* pages = PageManager::Instance();
        return !pages || pages->PageConfig().CheckIfPageExists(page);
    }
    void PlayLoginMusic() override {
        auto* sound = SoundManager::Instance();
        if (!sound)
            return;
        sound->soundConfig.generalMusicIntroLogIn.Play();
        // The background music starts when the jingle has ended.
        sound->soundConfig.generalMusicBackground.PlayScheduled(12.304f);
    }
};

class SceneStartupServices : public StartupServices {
public:
    void ClearPageHolder() override {
        if (auto* pages = PageManager::Instance(); pages && pages->pageHolder)
            for (auto& child : pages->pageHolder->Children())
                child->Destroy();
    }
    void EnsureSoundManager() override {
        if (!SoundManager::Instance())
            Missing("sound manager");
    }
    void EnsurePoolManager() override {
        if (!PoolManager::Instance())
            Missing("widget pool");
    }
    void LoadAllDNA() override { DNAManager::LoadAllDNA(); }
};

} // namespace

void StartupHooks::RegisterTemplates() {
    Loading_Page::RegisterTemplate();
    Connecting_Page::RegisterTemplate();
}

void StartupHooks::Install() {
    RegisterTemplates();
    SoundManager::RegisterTemplate();
    LoginServices::Install(std::make_shared<ModelLoginServices>());
    StartupServices::Install(std::make_shared<SceneStartupServices>());
    LoginManager::InstallHooks();
    LoginState::isConnected = [] {
        return LoginManager::IsInstantiated && LoginManager::Instance().IsConnected;
    };
}

} // namespace Quorvela
