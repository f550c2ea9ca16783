#include "model/DNAManager.h"

#include "core/APICallManager.h"
#include "core/JsonRead.h"
#include "core/ParseError.h"
#include "platform/engine/Clock.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/JsonParse.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Singleton.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <functional>
#include <system_error>
#include <utility>

namespace Quorvela {
namespace {
using platform::Json;
using Done = std::function<void(bool ok)>;

struct State {
    std::map<int, DNAManager::DNAInfoAndChecksum> cache;
    bool present = false;
    std::optional<Json> stored;
    bool loadingAll = false;
    // Waiting for the download of all definitions.
    std::vector<Done> fullWaiters;
    // Bumped by every reset, so that a reply to a request of an earlier run is dropped.
    std::uint64_t generation = 0;
};

State& S() {
    return platform::Singleton<State>([](State& state) {
        const auto next = state.generation + 1;
        state = State{};
        state.generation = next;
    });
}

bool Current(std::uint64_t generation) {
    return S().generation == generation;
}

// A reply that can fill the cache: "data"."dna" is an array and "error" is missing or null.
bool Usable(const Json& reply) {
    if (!reply.is_object() || JsonRead::Has(reply, "error") || !JsonRead::Has(reply, "data"))
        return false;
    const Json& data = *JsonRead::Member(reply, "data");
    return data.is_object() && JsonRead::Has(data, "dna") && JsonRead::Member(data, "dna")->is_array();
}

const Json::array_t& DefinitionEntries(const Json& reply) {
    return JsonRead::Array(*JsonRead::Member(*JsonRead::Member(reply, "data"), "dna"), "dna");
}

struct Entry {
    int id = 0;
    DNAManager::DNAInfoAndChecksum definition;
};

// Every complete entry of a usable reply, read before any is used, so that a broken reply changes
// nothing. Entries without "id", "checksum" or "franchise" are skipped.
std::vector<Entry> ReadEntries(const Json& reply) {
    std::vector<Entry> entries;
    for (const auto& element : DefinitionEntries(reply)) {
        if (!JsonRead::Has(element, "id") || !JsonRead::Has(element, "checksum") ||
            !JsonRead::Has(element, "franchise"))
            continue;
        Entry entry;
        entry.id = JsonRead::As<int>(*JsonRead::Member(element, "id"), "id");
        entry.definition.checksum =
            JsonRead::As<std::string>(*JsonRead::Member(element, "checksum"), "checksum");
        entry.definition.dnaInfo = DNAInfo::DNAInfoFromToken(*JsonRead::Member(element, "franchise"));
        entries.push_back(std::move(entry));
    }
    return entries;
}

void Apply(const std::vector<Entry>& entries) {
    for (const auto& entry : entries)
        S().cache[entry.id] = entry.definition;
}

// The id of a stored entry, when it has a readable one.
std::optional<int> StoredId(const Json& element) {
    try {
        int id = 0;
        if (element.is_object() && JsonRead::Field(element, "id", id))
            return id;
    } catch (const ParseError&) {
        // An entry the cache never used; it matches no id.
    }
    return std::nullopt;
}

// A refetched definition takes the place of the first stored entry with its id; a new one is appended.
void MergeIntoStored(const Json& reply) {
    Json& stored = *S().stored;
    Json merged = *JsonRead::Member(*JsonRead::Member(stored, "data"), "dna");
    for (const auto& element : DefinitionEntries(reply)) {
        if (!JsonRead::Has(element, "id") || !JsonRead::Has(element, "checksum") ||
            !JsonRead::Has(element, "franchise"))
            continue;
        const int id = JsonRead::As<int>(*JsonRead::Member(element, "id"), "id");
        bool replaced = false;
        for (auto& storedElement : merged) {
            if (StoredId(storedElement) == id) {
                storedElement = element;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            merged.push_back(element);
    }
    stored["data"]["dna"] = std::move(merged);
}

void SetAside(const std::string& why) {
    const auto path = platform::DataFolder::Resolve(DNAManager::FILE_PATH);
    if (!path)
        return;
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
        platform::Clock::Current().UtcNow().time_since_epoch());
    std::filesystem::path aside = *path;
    aside += ".damaged-" + std::to_string(stamp.count());
    std::error_code error;
    std::filesystem::rename(*path, aside, error);
    if (error) {
        platform::DataFolder::Delete(DNAManager::FILE_PATH);
        platform::Log::Error("DNA definitions: " + path->string() + " is damaged (" + why +
                             ") and could not be kept; downloading them again");
        return;
    }
    platform::Log::Error("DNA definitions: " + path->string() + " is damaged (" + why + "); kept as " +
                         aside.string() + ", downloading them again");
}

bool LoadFromDisk() {
    if (!platform::DataFolder::Exists(DNAManager::FILE_PATH))
        return false;
    try {
        auto text = platform::DataFolder::ReadText(DNAManager::FILE_PATH);
        if (!text)
            throw ParseError("it cannot be read");
        Json parsed = platform::ParseJson(*text);
        if (!Usable(parsed))
            throw ParseError("it holds no DNA definitions");
        auto entries = ReadEntries(parsed);
        S().stored = std::move(parsed);
        Apply(entries);
        return true;
    } catch (const std::exception& failure) {
        SetAside(failure.what());
        return false;
    }
}

// Calls every waiter even when one throws; the first failure goes on to the game-API client.
void AnswerAll(std::vector<Done> waiters, bool ok) {
    std::exception_ptr first;
    for (auto& waiter : waiters) {
        try {
            waiter(ok);
        } catch (...) {
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}

// The answer to one "public/get-dna-data" call, given exactly once. The calls have no failure callback
// of their own, so a failure gets the game-API client's usual handling (popup, error log); and a call
// can also end without its success callback when the application-wide checks stop the reply. Either
// way the call is dropped unanswered, and the answer is then a failure, given on the next frame rather
// than inside the client's own clean-up.
class PendingAnswer {
public:
    PendingAnswer(std::uint64_t generation, Done done) : generation_(generation), done_(std::move(done)) {}
    PendingAnswer(const PendingAnswer&) = delete;
    PendingAnswer& operator=(const PendingAnswer&) = delete;
    ~PendingAnswer() {
        if (!done_)
            return;
        platform::MainThreadQueue::Instance().Post([generation = generation_, done = std::move(done_)] {
            if (Current(generation))
                done(false);
        });
    }

    // The call belongs to an earlier run of the cache (before a reset): its reply is dropped.
    bool Stale() const { return !Current(generation_); }

    void Answer(bool ok) {
        if (!done_)
            return;
        Done once = std::move(done_);
        done_ = nullptr;
        if (Current(generation_))
            once(ok);
    }

private:
    std::uint64_t generation_;
    Done done_;
};

void FinishFullDownload(bool ok) {
    auto& state = S();
    state.loadingAll = false;
    if (!ok)
        state.present = false; // the next lookup starts the first load again
    AnswerAll(std::move(state.fullWaiters), ok);
}

void SendFullDownload() {
    auto pending = std::make_shared<PendingAnswer>(S().generation, [](bool ok) { FinishFullDownload(ok); });
    APICallManager::Instance().Post(
        platform::HttpFields{}, DNAManager::ENDPOINT,
        [pending](const Json& reply) {
            if (pending->Stale())
                return;
            bool ok = false;
            try {
                if (Usable(reply)) {
                    auto entries = ReadEntries(reply);
                    S().stored = reply;
                    Apply(entries);
                    DNAManager::SaveDataLocally(reply);
                    ok = true;
                }
            } catch (...) {
                pending->Answer(false);
                throw;
            }
            pending->Answer(ok);
        },
        nullptr);
}

// The first load with an answer either way.
void StartFirstLoad(Done done) {
    auto& state = S();
    if (state.loadingAll) {
        state.fullWaiters.push_back(std::move(done));
        return;
    }
    state.cache.clear();
    state.present = true;
    state.stored.reset();
    if (LoadFromDisk()) {
        done(true);
        return;
    }
    state.loadingAll = true;
    state.fullWaiters.push_back(std::move(done));
    SendFullDownload();
}

// Fetches some definitions; done is called exactly once, false when the call failed.
void Fetch(const std::vector<int>& ids, Done done) {
    // Once the stored reply exists, a request for everything is merged into it like any other fetch.
    if (ids.empty() && (S().loadingAll || !S().stored)) {
        auto& state = S();
        state.fullWaiters.push_back(std::move(done));
        if (!state.loadingAll) {
            state.loadingAll = true;
            SendFullDownload();
        }
        return;
    }
    std::string joined;
    for (int id : ids)
        joined += (joined.empty() ? "" : ",") + std::to_string(id);
    platform::HttpFields fields;
    if (!ids.empty())
        fields = platform::HttpFields{{"ids", joined}};
    auto pending = std::make_shared<PendingAnswer>(S().generation, std::move(done));
    APICallManager::Instance().Post(
        fields, DNAManager::ENDPOINT,
        [pending](const Json& reply) {
            if (pending->Stale())
                return;
            try {
                DNAManager::StoreDNAInfo(reply, false);
            } catch (...) {
                pending->Answer(false);
                throw;
            }
            pending->Answer(true);
        },
        nullptr);
}

std::shared_ptr<DNAInfo> Cached(int id) {
    auto it = S().cache.find(id);
    return it == S().cache.end() ? nullptr : it->second.dnaInfo;
}

// Runs the step once the cache is present: at once, or after the first load.
void WhenPresent(Done step) {
    if (S().present)
        step(true);
    else
        StartFirstLoad(std::move(step));
}
} // namespace

void DNAManager::LoadAllDNA(LoadedCallback OnSuccess) {
    StartFirstLoad([OnSuccess](bool ok) {
        if (ok)
            OnSuccess();
    });
}

void DNAManager::LoadDNA(const std::vector<int>& ids, LoadedCallback OnSuccess) {
    Fetch(ids, [OnSuccess](bool ok) {
        if (ok)
            OnSuccess();
    });
}

void DNAManager::LoadDNA(int id, LoadedCallback OnSuccess) {
    LoadDNA(std::vector<int>{id}, std::move(OnSuccess));
}

void DNAManager::StoreDNAInfo(const Json& data, bool initialLoadFromDisk) {
    if (!Usable(data))
        return;
    auto entries = ReadEntries(data);
    Apply(entries);
    // Only a download of all definitions becomes the stored reply; without one there is nothing to
    // merge into, and a part must never stand for the whole file.
    if (!initialLoadFromDisk && S().stored) {
        MergeIntoStored(data);
        SaveDataLocally(*S().stored);
    }
}

bool DNAManager::SaveDataLocally(const Json& data) {
    if (platform::DataFolder::WriteAtomic(FILE_PATH, data.dump()))
        return true;
    platform::Log::Error(std::string("DNA definitions: could not write ") + FILE_PATH);
    return false;
}

void DNAManager::GetDNA(const Json& dnaToken, DNACallback OnSuccess) {
    if (!dnaToken.is_object() || !JsonRead::Has(dnaToken, "id") || !JsonRead::Has(dnaToken, "checksum") ||
        !JsonRead::Has(dnaToken, "sell_value"))
        return;
    GetDNA(JsonRead::As<int>(*JsonRead::Member(dnaToken, "id"), "id"),
           JsonRead::As<std::string>(*JsonRead::Member(dnaToken, "checksum"), "checksum"),
           JsonRead::As<std::int64_t>(*JsonRead::Member(dnaToken, "sell_value"), "sell_value"),
           std::move(OnSuccess));
}

void DNAManager::GetDNA(int id, const std::string& checksum, std::int64_t sellValue, DNACallback OnSuccess) {
    const auto generation = S().generation;
    auto answer = [generation, id, sellValue, OnSuccess](bool ok) {
        if (!Current(generation))
            return;
        auto dna = ok ? Cached(id) : nullptr;
        if (dna)
            dna->SellValue = sellValue;
        OnSuccess(dna);
    };
    WhenPresent([generation, id, checksum, answer](bool ok) {
        if (!Current(generation))
            return;
        if (!ok) {
            answer(false);
            return;
        }
        auto it = S().cache.find(id);
        const bool fetch = it == S().cache.end() || (!checksum.empty() && checksum != it->second.checksum);
        if (fetch)
            Fetch({id}, answer);
        else
            answer(true);
    });
}

void DNAManager::GetDNAList(const Json& dnaTokens, DNAListCallback OnSuccess) {
    if (dnaTokens.is_null())
        return;
    std::vector<int> ids;
    std::vector<std::string> checksums;
    std::vector<std::shared_ptr<DNAInfo>> figures;
    bool anyChecksum = false;
    for (const auto& entry : JsonRead::Array(dnaTokens, "dna")) {
        // The three lists stay matched by position: an entry without an id is left out of all of them.
        int id = 0;
        if (!JsonRead::Field(entry, "id", id))
            continue;
        ids.push_back(id);
        std::string checksum;
        anyChecksum = JsonRead::Field(entry, "checksum", checksum) || anyChecksum;
        checksums.push_back(checksum);
        std::shared_ptr<DNAInfo> owned;
        if (JsonRead::Has(entry, "sell_value") || JsonRead::Has(entry, "available") ||
            JsonRead::Has(entry, "total") || JsonRead::Has(entry, "owned")) {
            owned = std::make_shared<DNAInfo>();
            JsonRead::Field(entry, "sell_value", owned->SellValue);
            JsonRead::Field(entry, "available", owned->Available);
            JsonRead::Field(entry, "total", owned->Total);
            JsonRead::Field(entry, "owned", owned->OwnedHistory);
            JsonRead::Field(entry, "new", owned->IsNew);
        }
        figures.push_back(owned);
    }
    GetDNAList(ids, anyChecksum ? std::optional(checksums) : std::nullopt, figures, std::move(OnSuccess));
}

void DNAManager::GetDNAList(const std::vector<int>& ids, DNAListCallback OnSuccess) {
    GetDNAList(ids, std::nullopt, {}, std::move(OnSuccess));
}

void DNAManager::GetDNAList(const std::vector<int>& ids, const std::vector<std::string>& checksums,
                            DNAListCallback OnSuccess) {
    GetDNAList(ids, std::optional(checksums), {}, std::move(OnSuccess));
}

void DNAManager::GetDNAList(const std::vector<int>& ids,
                            const std::optional<std::vector<std::string>>& checksums,
                            const std::vector<std::shared_ptr<DNAInfo>>& additionalDNAInfos,
                            DNAListCallback OnSuccess) {
    const auto generation = S().generation;
    auto answer = [generation, ids, additionalDNAInfos, OnSuccess](bool ok) {
        if (!Current(generation))
            return;
        std::vector<std::shared_ptr<DNAInfo>> result;
        for (std::size_t i = 0; ok && i < ids.size(); ++i) {
            auto dna = Cached(ids[i]);
            if (!dna)
                continue;
            if (i < additionalDNAInfos.size() && additionalDNAInfos[i]) {
                const auto& figures = *additionalDNAInfos[i];
                dna->SellValue = figures.SellValue;
                dna->Available = figures.Available;
                dna->Total = figures.Total;
                dna->OwnedHistory = figures.OwnedHistory;
                dna->IsNew = figures.IsNew;
            }
            result.push_back(dna);
        }
        OnSuccess(result);
    };
    WhenPresent([generation, ids, checksums, answer](bool ok) {
        if (!Current(generation))
            return;
        if (!ok) {
            answer(false);
            return;
        }
        std::vector<int> toFetch;
        if (checksums && !checksums->empty()) {
            for (std::size_t i = 0; i < ids.size(); ++i) {
                auto it = S().cache.find(ids[i]);
                // A requested checksum that is empty never matches a definition's, so it is fetched.
                if (it == S().cache.end() ||
                    (i < checksums->size() && (*checksums)[i] != it->second.checksum))
                    toFetch.push_back(ids[i]);
            }
        }
        if (toFetch.empty())
            answer(true);
        else
            Fetch(toFetch, answer);
    });
}

bool DNAManager::CachePresent() {
    return S().present;
}

const std::map<int, DNAManager::DNAInfoAndChecksum>& DNAManager::currentDNAInfos() {
    return S().cache;
}

const Json* DNAManager::storedData() {
    return S().stored ? &*S().stored : nullptr;
}

bool DNAManager::isLoadingAllDNA() {
    return S().loadingAll;
}

} // namespace Quorvela
