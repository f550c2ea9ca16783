/*
 * Shows a manager's reputation rank as a picture and a translated name, optionally tappable. A
 * numeric level is first mapped to a rank type, after which both placer overloads share one path:
 * prepare the widget, fill it, activate it. The picture path comes from the rank table and is
 * split into the folder and name that the picture lookup takes.
 */
#include "ui/badges/ReputationIcon_Poolable.h"

#include "core/config/TableReader.h"
#include "core/localization/LocalizeHelper.h"
#include "model/ManagerReputationHelper.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButton.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

// A rank picture path is "folder/name" below the resources; the table writes it with its ".png", which
// the folder lookup adds itself.
platform::SpritePtr RankPicture(std::string path) {
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0)
        path.resize(path.size() - 4);
    // Splits at the last slash: "a/b/c.png" becomes folder "a/b" and name "c". A path without a
    // slash is looked up in the folder ".".
    auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return TableReader::ShownPicture(".", path);
    return TableReader::ShownPicture(path.substr(0, slash), path.substr(slash + 1));
}

// Negates the current x scale instead of setting a fixed one, so any custom size survives and a
// second call undoes the first.
void MirrorX(platform::Component* part) {
    if (!part)
        return;
    auto scale = part->GetTransform().LocalScale();
    part->GetTransform().SetLocalScale({-scale.x, scale.y, scale.z});
}

} // namespace

void ReputationIcon_Poolable::Setup(ReputationIconConfig::ManagerReputationType type, Action onClickCallback,
                                    bool flip) {
    const ReputationIconConfig& table = config ? *config : ReputationIconConfig::Instance();
    if (image)
        image->SetSprite(RankPicture(table.GetRankSpriteFromRank(type)));
    if (label)
        label->SetText(LocalizeHelper::GetManagerRankTextFromManagerType(type));
    if (flip) {
        MirrorX(image);
        MirrorX(label);
    }
    // Must be read before the callback is moved into the button below, because a moved-from
    // std::function has an unspecified state.
    bool tappable = static_cast<bool>(onClickCallback);
    // Without a callback the picture does not catch pointer events.
    if (image)
        image->SetRaycastTarget(tappable);
    if (button) {
        // A reused icon must not keep the callback of its previous screen.
        button->Setup("", std::move(onClickCallback));
        if (button->clickBehaviour)
            button->clickBehaviour->isInteractable = tappable;
    }
}

void PPReputationIcon::Setup(ReputationIconConfig::ManagerReputationType type, Action onClickCallback,
                             bool flip) {
    auto* icon = PrepareWidget(placed_);
    if (!icon)
        return;
    icon->Setup(type, std::move(onClickCallback), flip);
    icon->Activate();
}

void PPReputationIcon::Setup(int managerReputationLevel, Action onClickCallback, bool flip) {
    if (managerReputationLevel < MIN_LEVEL || managerReputationLevel > MAX_LEVEL)
        platform::Log::Error("Wrong manager reputation level. Expected value are 0-20. Passed value is : " +
                             std::to_string(managerReputationLevel));
    Setup(ManagerReputationHelper::GetManagerRankTypeFromManagerRepLevel(managerReputationLevel),
          std::move(onClickCallback), flip);
}

} // namespace Quorvela
