#pragma once
#include "model/DNAInfo.h"
#include "platform/engine/Json.h"
#include "platform/engine/OwnedCallback.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quorvela {

// The DNA definition cache. Every definition is kept in memory for the whole run, filled from the DNA
// file in the data folder or, without a usable file, by downloading all definitions
// ("public/get-dna-data"); single definitions are fetched again when a reply names a checksum the cache
// does not have, and merged into the file. Lookups attach the club's figures to the cached records,
// which are shared with every holder.
//
// Only a complete, error-free download of all definitions becomes the file's content, and the file is
// written atomically, so a crash mid-write leaves the old file whole. A file that cannot be read is set
// aside (kept beside it as "dna.quor.damaged-<time>") and everything is downloaded again. A failed
// download (also one whose reply the application-wide checks stopped) answers every lookup waiting on
// it, with nothing; after a failed or unusable download of all definitions the next lookup starts the
// first load again.
//
// Every answer comes through its callback, on the main thread, and only while the callback's owner
// exists.
class DNAManager {
public:
    class DNAInfoAndChecksum {
    public:
        std::shared_ptr<DNAInfo> dnaInfo;
        // An opaque version mark of the definition, compared for equality only.
        std::string checksum;
    };
    using LoadedCallback = platform::OwnedCallback<>;
    // Null when the definition could not be had.
    using DNACallback = platform::OwnedCallback<std::shared_ptr<DNAInfo>>;
    using DNAListCallback = platform::OwnedCallback<const std::vector<std::shared_ptr<DNAInfo>>&>;

    // In the data folder.
    static constexpr const char* FILE_PATH = "/dna.quor";
    static constexpr const char* ENDPOINT = "public/get-dna-data";

    // The first load: from the file, else a download of all definitions. OnSuccess follows once the
    // cache is filled; it is not called when the download fails.
    static void LoadAllDNA(LoadedCallback OnSuccess = {});
    // Fetches the definitions (all of them for no ids); OnSuccess once they are stored. After the first
    // load, a fetch of all of them is merged into the stored reply like a partial one.
    static void LoadDNA(const std::vector<int>& ids, LoadedCallback OnSuccess = {});
    static void LoadDNA(int id, LoadedCallback OnSuccess = {});
    // Puts the entries of a reply into the cache and, unless it comes from the file, merges them into
    // the stored reply and writes it. A reply with "error" or without "data"."dna" changes nothing.
    // Throws ParseError for an entry that does not convert (and then changes nothing).
    static void StoreDNAInfo(const platform::Json& data, bool initialLoadFromDisk);
    // Writes the object as the DNA file, replacing it atomically; false when it could not be written.
    static bool SaveDataLocally(const platform::Json& data);

    // The token form needs "id", "checksum" and "sell_value"; without them nothing happens.
    static void GetDNA(const platform::Json& dnaToken, DNACallback OnSuccess);
    // The definition, fetched first when the cache lacks it or holds another (non-empty) checksum, with
    // its sell value set.
    static void GetDNA(int id, const std::string& checksum, std::int64_t sellValue, DNACallback OnSuccess);

    // The definitions of an owned-DNA array of a reply ({"id", "checksum", "sell_value", "available",
    // "total", "owned", "new"}), with their figures. A null token does nothing; throws ParseError for a
    // value that does not convert.
    static void GetDNAList(const platform::Json& dnaTokens, DNAListCallback OnSuccess);
    // The cached definitions of the ids, in order; ids the cache lacks are left out. With checksums,
    // the ids that are missing or whose checksum differs are fetched first (an empty checksum always
    // differs). Figures at the same position are copied onto the definitions.
    static void GetDNAList(const std::vector<int>& ids, DNAListCallback OnSuccess);
    static void GetDNAList(const std::vector<int>& ids, const std::vector<std::string>& checksums,
                           DNAListCallback OnSuccess);
    static void GetDNAList(const std::vector<int>& ids,
                           const std::optional<std::vector<std::string>>& checksums,
                           const std::vector<std::shared_ptr<DNAInfo>>& additionalDNAInfos,
                           DNAListCallback OnSuccess);

    // The cache counts as present from the start of the first load.
    static bool CachePresent();
    static const std::map<int, DNAInfoAndChecksum>& currentDNAInfos();
    // The stored reply (what the file holds), or null.
    static const platform::Json* storedData();
    static bool isLoadingAllDNA();
};

} // namespace Quorvela
