#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// A place of the device or of a platform account that keeps small secrets by name, readable only by
// this app: the keychain, the Windows credential locker, the game service's saved games. Main thread
// only. Values are credentials: implementations never log them.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;
    // The device has this store and the app may use it.
    virtual bool Available() const = 0;
    // The value kept under the name, or none.
    virtual std::optional<std::string> Read(const std::string& name) const = 0;
    // Keeps the value under the name, replacing one kept before; false when it was not kept.
    virtual bool Write(const std::string& name, const std::string& value) = 0;
};

// The Apple keychain.
class KeyChain : public CredentialStore {
public:
    static KeyChain& Installed();
    // Null goes back to the local one.
    static void Install(std::shared_ptr<KeyChain> service);
};

// The Windows credential locker.
class CredentialLocker : public CredentialStore {
public:
    static CredentialLocker& Installed();
    static void Install(std::shared_ptr<CredentialLocker> service);
};

// The saved games of the game service (Google Play Games).
class GameSavedGames : public CredentialStore {
public:
    static GameSavedGames& Installed();
    static void Install(std::shared_ptr<GameSavedGames> service);
};

// A device without the store: not available, nothing kept, nothing can be written.
template <class Store> class NoCredentialStore : public Store {
public:
    bool Available() const override { return false; }
    std::optional<std::string> Read(const std::string&) const override { return std::nullopt; }
    bool Write(const std::string&, const std::string&) override { return false; }
};

// Keeps the values in memory; tests make it unavailable or make writes fail.
template <class Store> class FakeCredentialStore : public Store {
public:
    bool Available() const override { return available; }
    std::optional<std::string> Read(const std::string& name) const override {
        if (!available)
            return std::nullopt;
        auto it = values.find(name);
        return it == values.end() ? std::nullopt : std::optional(it->second);
    }
    bool Write(const std::string& name, const std::string& value) override {
        if (!available || failWrites)
            return false;
        values[name] = value;
        return true;
    }

    bool available = true;
    bool failWrites = false;
    std::map<std::string, std::string> values;
};

} // namespace platform
