/*
 * Copies the login reply key by key into a new account object; several keys differ from the names
 * of the fields they fill. A failed conversion leaves by exception before the return, so the
 * caller gets no half-filled account.
 */
#include "model/User.h"

#include "core/JsonRead.h"

namespace Quorvela {

std::shared_ptr<User> User::UserFromToken(const platform::Json& userdata) {
    auto user = std::make_shared<User>();
    JsonRead::Field(userdata, "id", user->id);
    JsonRead::Field(userdata, "name", user->managerName);
    JsonRead::Field(userdata, "credits", user->credits);
    JsonRead::Field(userdata, "picture", user->picture);
    JsonRead::Field(userdata, "language", user->language);
    JsonRead::Field(userdata, "language_unity", user->localisationLanguage);
    JsonRead::Field(userdata, "facebook_id", user->facebookId);
    JsonRead::Field(userdata, "firebase_id", user->firebaseId);
    JsonRead::Field(userdata, "google_play", user->googlePlay);
    JsonRead::Field(userdata, "starter_pack_purchased", user->hasPurchasedStarterPack);
    // A missing or null key keeps the field's default, so without this one the tutorial counts as
    // not completed.
    JsonRead::Field(userdata, "tutorial_done", user->hasCompletedTutorial);
    JsonRead::Field(userdata, "created", user->userCreated);
    JsonRead::Field(userdata, "retention_day1_received", user->hasGottenRetentionRewards);
    JsonRead::Field(userdata, "retention_started", user->hasStartedRetentionFlow);
    return user;
}

} // namespace Quorvela
