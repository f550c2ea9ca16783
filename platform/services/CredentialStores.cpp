/*
 * Each of the three credential stores has a slot of its own, told apart by the template arguments,
 * with an unavailable store as its local default. Installed and Install of one class must name the
 * same pair of arguments, or one would set a slot the other never reads.
 */
#include "platform/services/CredentialStores.h"

#include "platform/services/ServiceSlot.h"

namespace platform {

KeyChain& KeyChain::Installed() {
    return ServiceSlot<KeyChain, NoCredentialStore<KeyChain>>::Installed();
}
void KeyChain::Install(std::shared_ptr<KeyChain> service) {
    ServiceSlot<KeyChain, NoCredentialStore<KeyChain>>::Install(std::move(service));
}

CredentialLocker& CredentialLocker::Installed() {
    return ServiceSlot<CredentialLocker, NoCredentialStore<CredentialLocker>>::Installed();
}
void CredentialLocker::Install(std::shared_ptr<CredentialLocker> service) {
    ServiceSlot<CredentialLocker, NoCredentialStore<CredentialLocker>>::Install(std::move(service));
}

GameSavedGames& GameSavedGames::Installed() {
    return ServiceSlot<GameSavedGames, NoCredentialStore<GameSavedGames>>::Installed();
}
void GameSavedGames::Install(std::shared_ptr<GameSavedGames> service) {
    ServiceSlot<GameSavedGames, NoCredentialStore<GameSavedGames>>::Install(std::move(service));
}

} // namespace platform
