#pragma once
#include <stdexcept>
#include <string>

namespace Quorvela {

// A server value that does not fit the record field it is read into. Guarded parsers catch it and keep
// what they had read; unguarded ones let it reach their caller.
class ParseError : public std::runtime_error {
public:
    explicit ParseError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace Quorvela
