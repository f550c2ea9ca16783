#pragma once
#include "platform/engine/Json.h"
#include "platform/engine/JsonValue.h"

#include <memory>
#include <string_view>

namespace platform {

// Outside text read for reading only: its values are viewed where the fast reader put them, with no Json
// document built. What is taken and refused, the error texts, the depth limit and how numbers and
// repeated names read are those of ParseJson (JsonParse.h). Text whose objects repeat a name is held as
// a Json document, so every view reads a name once, at its first place with its last value.
//
// Views of the root point into the document: keep it while they are used. Moving the document keeps
// them valid.
class JsonDocument {
public:
    // A document holding JSON null.
    JsonDocument();
    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;
    ~JsonDocument();

    JsonValue Root() const;
    // Whether the text was refused without an exception (ReadJson's allowExceptions unset).
    bool is_discarded() const { return json_ != nullptr && json_->is_discarded(); }

private:
    friend JsonDocument ReadJson(std::string_view text, bool allowExceptions);
    struct Fast;
    // The fast reader's document; or else the text held as Json (both stay put when the document moves).
    std::unique_ptr<Fast> fast_;
    std::unique_ptr<Json> json_;
};

// Reads outside text as ParseJson does, for reading only. Use: replies and tables read into records.
JsonDocument ReadJson(std::string_view text, bool allowExceptions = true);

} // namespace platform
