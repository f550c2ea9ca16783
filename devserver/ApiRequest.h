#pragma once
#include <optional>
#include <string>

#include "devserver/FormFields.h"
#include "platform/engine/Json.h"

namespace Quorvela::DevServer {

// One call of the game API, whatever way its fields travelled (query string, form body or JSON body).
struct ApiRequest {
    std::string method;   // "GET", "POST", "PUT", "DELETE"
    std::string endpoint; // the path below "/api/v1/", e.g. "public/connect"
    // GET: the query; POST: the query, then the form body; PUT: the query, then the JSON body's members
    // (strings as they are, other values as JSON text).
    Fields fields;
    std::optional<platform::Json> json; // the JSON body of a PUT

    std::optional<std::string> Field(std::string_view name) const { return FindField(fields, name); }
};

} // namespace Quorvela::DevServer
