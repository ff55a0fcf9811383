/*
 * Builds, by name, the faults that stand in for or spoil a server's reply. One group answers at
 * once with a fixed response and never lets the request proceed. The other lets it proceed, parses
 * the JSON body, changes its "data" in place and serializes the whole envelope again.
 */
#include "tests/drive/Faults.h"

#include <limits>

#include <boost/json.hpp>
#include <fmt/format.h>

#include "tests/drive/Command.h"

namespace dugout::drive {
namespace {

namespace json = boost::json;

using Damage = void (*)(json::value& data);

// The first key of an object goes, or else the first entry of a list.
void dropKey(json::value& data) {
    if (json::object* object = data.if_object(); object && !object->empty()) {
        object->erase(object->begin());
    } else if (json::array* array = data.if_array(); array && !array->empty()) {
        // For a list of objects the key goes from the first one: `[{"a":1,"b":2}]` becomes
        // `[{"b":2}]`, while `[1,2]` becomes `[2]`.
        if (array->front().is_object()) return dropKey(array->front());
        array->erase(array->begin());
    }
}

// The result is of another kind for any input: texts become a number, objects and lists a text,
// and numbers, booleans and null an object.
json::value wrongTypeFor(const json::value& value) {
    if (value.is_string()) return 7;
    if (value.is_object() || value.is_array()) return "x";
    return json::object{{"x", 1}};
}

// The first key's value turns into something of another kind: a number for a text, a text for a list.
void retype(json::value& data) {
    if (json::object* object = data.if_object(); object && !object->empty()) {
        object->begin()->value() = wrongTypeFor(object->begin()->value());
    } else {
        // Lists, empty objects and plain values have no first key and are replaced whole, so
        // `[1,2]` becomes "x".
        data = wrongTypeFor(data);
    }
}

void emptyLists(json::value& data) {
    if (json::array* array = data.if_array()) return array->clear();
    if (json::object* object = data.if_object()) {
        // Objects keep their keys and only the lists below them are emptied:
        // `{"a":[1],"b":{"c":[2]}}` becomes `{"a":[],"b":{"c":[]}}`.
        for (auto& entry : *object) emptyLists(entry.value());
    }
}

void hugeNumbers(json::value& data) {
    // Whole numbers stay whole and fractions stay doubles, so only the size of a value changes and
    // not its kind.
    if (data.is_int64() || data.is_uint64()) {
        data = std::numeric_limits<int64_t>::max();
    } else if (data.is_double()) {
        data = 1e300;
    } else if (json::array* array = data.if_array()) {
        for (json::value& entry : *array) hugeNumbers(entry);
    } else if (json::object* object = data.if_object()) {
        for (auto& entry : *object) hugeNumbers(entry.value());
    }
}

// Damages what a successful reply carries; a reply that is no such thing passes unharmed.
Session::Fault damaging(Damage damage) {
    return [damage](const auto& proceed) {
        server::Response response = proceed();
        boost::system::error_code error;
        // With an error code the parser does not throw, so a body that is not JSON is returned as
        // it came.
        json::value envelope = json::parse(response.body, error);
        json::object* fields = error ? nullptr : envelope.if_object();
        if (!fields || !fields->contains("data")) return response;
        damage(fields->at("data"));
        response.body = json::serialize(envelope);
        return response;
    };
}

Session::Fault answering(server::Response response) {
    // The response is captured by value, so the fault can be used repeatedly and outlives the
    // caller's argument.
    return [response](const auto&) { return response; };
}

}  // namespace

const std::vector<std::string>& faultKinds() {
    // Each name needs its branch in makeFault, which throws for a name it does not know.
    static const std::vector<std::string> kinds = {"500", "cut", "code", "text", "nokey", "type", "empty", "huge"};
    return kinds;
}

Session::Fault makeFault(const std::string& kind) {
    if (kind == "500") return answering({.status = 500});
    if (kind == "cut") return answering({.status = server::kCutConnection});
    if (kind == "code")
        return answering({.body = R"({"time":0,"resultCode":"NEVER_HEARD_OF","data":null,"errorParams":{}})"});
    if (kind == "text") return answering({.body = "<html><body>502 Bad Gateway</body></html>"});
    if (kind == "nokey") return damaging(dropKey);
    if (kind == "type") return damaging(retype);
    if (kind == "empty") return damaging(emptyLists);
    if (kind == "huge") return damaging(hugeNumbers);
    throw Failure("unknown fault: " + kind);
}

}  // namespace dugout::drive
