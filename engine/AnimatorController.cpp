/*
 * Turns a controller's JSON document into an AnimatorController whose names are resolved to
 * indices, and keeps the parsed results for the running engine. Load finds the asset by resource
 * name, FromAsset passes it to the engine's ControllerLibrary, and the library calls FromJson when
 * it holds no result for that asset. FromJson reads parameters, clips, states and transitions in
 * that order, because later sections refer to earlier ones by name. The read helpers share one
 * ControllerReader for the error text and the warnings, and a false from a helper travels up until
 * FromJson returns null. The Find lookups serve both the half-built controller during the read and
 * the finished one.
 */
#include "engine/AnimatorController.h"

#include <cmath>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {
namespace {

using json = nlohmann::json;

// Reads one controller document; the first fault ends the read with `error` set.
class ControllerReader {
public:
    explicit ControllerReader(std::string& error) : error_(error) {}

    // Returns false so that a helper can report and leave in one statement. A second call would
    // overwrite the first message, so callers must return as soon as they see false.
    bool Fail(const std::string& where, const std::string& what) {
        error_ = where + ": " + what;
        return false;
    }

    // Unknown keys only warn: an old file with an extra key still plays.
    void WarnUnknownKeys(const json& object, std::initializer_list<std::string_view> known, const std::string& where) {
        // The iterator's key() is only valid on a JSON object, so callers check is_object() before
        // they come here.
        for (auto it = object.begin(); it != object.end(); ++it) {
            bool found = false;
            for (std::string_view k : known) found = found || it.key() == k;
            if (!found) warnings_.push_back(where + ": unknown key '" + it.key() + "'");
        }
    }

    // Reads a required key: absent, of another type and empty all fail with the same message, and
    // `out` is then left as it was. The type test must come before get_ref, which throws on a
    // value that is not a string.
    bool String(const json& object, const char* key, std::string& out, const std::string& where) {
        auto it = object.find(key);
        if (it == object.end() || !it->is_string() || it->get_ref<const std::string&>().empty())
            return Fail(where, std::string("'") + key + "' must be a non-empty string");
        out = it->get<std::string>();
        return true;
    }

    // An optional finite number; `present` tells whether it was given.
    bool Number(const json& object, const char* key, float& out, const std::string& where, bool* present = nullptr) {
        auto it = object.find(key);
        if (present) *present = it != object.end();
        // An absent key is a success that leaves `out` untouched, so the field keeps the default
        // it was built with. A caller that requires the number has to pass `present` and test it.
        if (it == object.end()) return true;
        if (!it->is_number() || !std::isfinite(it->get<double>()))
            return Fail(where, std::string("'") + key + "' must be a number");
        out = static_cast<float>(it->get<double>());
        return true;
    }

    bool Bool(const json& object, const char* key, bool& out, const std::string& where) {
        auto it = object.find(key);
        if (it == object.end()) return true;
        if (!it->is_boolean()) return Fail(where, std::string("'") + key + "' must be true or false");
        out = it->get<bool>();
        return true;
    }

    // An optional array; null when absent.
    bool Array(const json& object, const char* key, const json*& out, const std::string& where) {
        auto it = object.find(key);
        out = nullptr;
        if (it == object.end()) return true;
        if (!it->is_array()) return Fail(where, std::string("'") + key + "' must be a list");
        // Points into the document itself, so the list can be used only while that document is
        // alive and unchanged.
        out = &*it;
        return true;
    }

    // Collected here and logged by FromJson only once the whole document has been accepted; a
    // refused controller reports just its error.
    std::vector<std::string> warnings_;

private:
    // The string belongs to the caller of FromJson and must outlive the reader.
    std::string& error_;
};

// Matching is exact and case-sensitive, so "Float" is refused. On false `out` keeps its old value.
bool ParseParamType(const std::string& text, AnimParamType& out) {
    if (text == "float") out = AnimParamType::Float;
    else if (text == "int") out = AnimParamType::Int;
    else if (text == "bool") out = AnimParamType::Bool;
    else if (text == "trigger") out = AnimParamType::Trigger;
    else return false;
    return true;
}

// There is no ">=" or "<=": for an int parameter, "at least 3" is written as op ">" with value 2.
// The words trigger, true and false are complete tests by themselves, and ReadCondition refuses a
// value beside them.
bool ParseOp(const std::string& text, AnimConditionOp& out) {
    if (text == "trigger") out = AnimConditionOp::Trigger;
    else if (text == "==") out = AnimConditionOp::Equal;
    else if (text == "!=") out = AnimConditionOp::NotEqual;
    else if (text == "<") out = AnimConditionOp::Less;
    else if (text == ">") out = AnimConditionOp::Greater;
    else if (text == "true") out = AnimConditionOp::True;
    else if (text == "false") out = AnimConditionOp::False;
    else return false;
    return true;
}

// Keeps a condition's op in line with the type of the parameter it reads. Floats get only < and >,
// so "==" on a float parameter is refused at load, while the same op on an int passes.
bool OpSuits(AnimParamType type, AnimConditionOp op) {
    switch (type) {
        case AnimParamType::Trigger: return op == AnimConditionOp::Trigger;
        case AnimParamType::Int:
            return op == AnimConditionOp::Equal || op == AnimConditionOp::NotEqual || op == AnimConditionOp::Less ||
                   op == AnimConditionOp::Greater;
        case AnimParamType::Float: return op == AnimConditionOp::Less || op == AnimConditionOp::Greater;
        case AnimParamType::Bool: return op == AnimConditionOp::True || op == AnimConditionOp::False;
    }
    return false;
}

// Parsed controllers of one engine. Entries are never freed before the engine: animators keep
// plain pointers, and a reloaded asset gets a fresh entry beside the old one.
class ControllerLibrary {
public:
    // Looks up by name, then compares the asset pointer: the same name with a different asset
    // object means a reload, and the document is parsed again.
    const AnimatorController* Get(const ControllerAsset* asset) {
        auto it = byName_.find(asset->Name());
        if (it != byName_.end() && it->second.asset == asset) return it->second.controller;
        std::string error;
        std::unique_ptr<AnimatorController> parsed = AnimatorController::FromJson(asset->Name(), asset->Json(), error);
        // Taken before the move below empties `parsed`. The pointer stays good while all_ grows,
        // since the vector moves its unique_ptrs and not the controllers they own.
        const AnimatorController* result = parsed.get();
        if (parsed)
            all_.push_back(std::move(parsed));
        else
            Log::Error("Animator controller '" + asset->Name() + "' refused: " + error);
        // A refusal is stored as well, with a null controller, so asking again for the same broken
        // asset returns null without parsing or logging a second time. After a reload this
        // replaces the entry, while the earlier controller stays in all_ for those who still point
        // to it.
        byName_[asset->Name()] = Entry{asset, result};
        return result;
    }

private:
    struct Entry {
        const ControllerAsset* asset;
        const AnimatorController* controller;  // null: refused (logged once)
    };
    std::map<std::string, Entry, std::less<>> byName_;
    std::vector<std::unique_ptr<AnimatorController>> all_;
};

// Gives TransitionsFrom something to return by reference when the state index is out of range.
const std::vector<int> kNoTransitions;

// Keys [time, x, y, z] with rising normalized times; false with `error` set.
bool ReadKeys(ControllerReader& r, const json& track, const char* key, std::vector<AnimKey>& out,
              const std::string& where) {
    const json* list = nullptr;
    if (!r.Array(track, key, list, where)) return false;
    // Leaving the key out is allowed and keeps `out` empty; ReadClip then checks that the track
    // has at least one of its two lists. A list that is present but empty is an error.
    if (!list) return true;
    const std::string keysWhere = where + " " + key;
    if (list->empty()) return r.Fail(keysWhere, "must list at least one key");
    for (const json& k : *list) {
        // `numbers` also guards the loop: when k is not an array of four it is false at the start,
        // and k[i] is not touched.
        bool numbers = k.is_array() && k.size() == 4;
        for (std::size_t i = 0; numbers && i < 4; ++i)
            numbers = k[i].is_number() && std::isfinite(k[i].get<double>());
        if (!numbers) return r.Fail(keysWhere, "each key must be [time, x, y, z]");
        AnimKey animKey;
        animKey.time = k[0].get<float>();
        animKey.value = Vec3(k[1].get<float>(), k[2].get<float>(), k[3].get<float>());
        if (animKey.time < 0 || animKey.time > 1) return r.Fail(keysWhere, "key times must lie in [0, 1]");
        // Times must rise strictly, because SampleKeys divides by the gap between neighbours. The
        // test uses the stored floats, so two times that differ in the file but round to the same
        // float are refused too. The first key need not be at 0, nor the last at 1.
        if (!out.empty() && !(animKey.time > out.back().time)) return r.Fail(keysWhere, "key times must rise");
        out.push_back(animKey);
    }
    return true;
}

// Fills `clip` from one entry of 'clips'. It does not see the other clips, so FromJson checks for
// a repeated name after it returns.
bool ReadClip(ControllerReader& r, const json& c, AnimClip& clip, const std::string& at) {
    std::string where = at;
    if (!c.is_object()) return r.Fail(where, "must be an object");
    if (!r.String(c, "name", clip.name, where)) return false;
    where += " '" + clip.name + "'";
    r.WarnUnknownKeys(c, {"name", "tracks"}, where);
    const json* tracks = nullptr;
    if (!r.Array(c, "tracks", tracks, where)) return false;
    // Array treats an absent list as success, so a required one needs this second test. An empty
    // list passes and gives a clip that moves nothing.
    if (!tracks) return r.Fail(where, "'tracks' must be a list");
    for (std::size_t i = 0; i < tracks->size(); ++i) {
        const json& t = (*tracks)[i];
        std::string trackWhere = where + " track " + std::to_string(i);
        if (!t.is_object()) return r.Fail(trackWhere, "must be an object");
        AnimTrack track;
        // The animator's own object is the role's to move: a clip poses only what hangs below it.
        if (!r.String(t, "path", track.path, trackWhere)) return false;
        trackWhere += " '" + track.path + "'";
        r.WarnUnknownKeys(t, {"path", "position", "rotation"}, trackWhere);
        if (!ReadKeys(r, t, "position", track.position, trackWhere) ||
            !ReadKeys(r, t, "rotation", track.rotation, trackWhere))
            return false;
        if (track.position.empty() && track.rotation.empty())
            return r.Fail(trackWhere, "needs 'position' or 'rotation' keys");
        // A path may appear once per clip, so position and rotation keys for one object belong in
        // the same track. Paths are compared as plain text.
        for (const AnimTrack& other : clip.tracks)
            if (other.path == track.path) return r.Fail(trackWhere, "is given twice");
        clip.tracks.push_back(std::move(track));
    }
    return true;
}

// `c` holds only the parameters read before this one, because FromJson adds each after its read
// succeeds. That is what lets the FindParameter test below catch a repeated name without matching
// the entry itself. Names are unique across types: a float and a bool cannot share one.
bool ReadParameter(ControllerReader& r, const json& p, std::size_t i, const AnimatorController& c,
                   AnimParameter& param) {
    std::string where = "parameter " + std::to_string(i);
    if (!p.is_object()) return r.Fail(where, "must be an object");
    if (!r.String(p, "name", param.name, where)) return false;
    where += " '" + param.name + "'";
    r.WarnUnknownKeys(p, {"name", "type", "default"}, where);
    std::string type;
    if (!r.String(p, "type", type, where)) return false;
    if (!ParseParamType(type, param.type))
        return r.Fail(where, "type '" + type + "' is not float, int, bool or trigger");
    if (c.FindParameter(param.name) >= 0) return r.Fail(where, "declared twice");
    if (auto d = p.find("default"); d != p.end()) {
        switch (param.type) {
            case AnimParamType::Float:
                // Whole numbers pass here too, so a float may have the default 1. The reverse
                // fails: an int parameter with the default 1.0 is refused, because JSON stores
                // that as a floating-point number.
                if (!d->is_number()) return r.Fail(where, "default must be a number");
                param.defaultFloat = static_cast<float>(d->get<double>());
                break;
            case AnimParamType::Int:
                if (!d->is_number_integer()) return r.Fail(where, "default must be an integer");
                param.defaultInt = static_cast<int>(d->get<long long>());
                break;
            case AnimParamType::Bool:
            case AnimParamType::Trigger:
                // A trigger takes a default like a bool, so a controller can start with one
                // already set.
                if (!d->is_boolean()) return r.Fail(where, "default must be true or false");
                param.defaultBool = d->get<bool>();
                break;
        }
    }
    return true;
}

bool ReadEvent(ControllerReader& r, const json& ev, const std::string& evWhere, AnimEvent& event) {
    if (!ev.is_object()) return r.Fail(evWhere, "must be an object");
    r.WarnUnknownKeys(ev, {"time", "name"}, evWhere);
    bool hasTime = false;
    if (!r.Number(ev, "time", event.time, evWhere, &hasTime)) return false;
    // Number accepts a missing key, so hasTime is what makes the time required. Both ends of the
    // range are allowed.
    if (!hasTime || event.time < 0 || event.time > 1)
        return r.Fail(evWhere, "'time' must be a normalized time in [0, 1]");
    if (!r.String(ev, "name", event.name, evWhere)) return false;
    return true;
}

bool ReadVariant(ControllerReader& r, const json& vj, const std::string& vWhere, const AnimatorController& c,
                 AnimClipVariant& variant) {
    if (!vj.is_object()) return r.Fail(vWhere, "must be an object");
    r.WarnUnknownKeys(vj, {"param", "above", "below", "clip"}, vWhere);
    std::string paramName;
    std::string clipName;
    if (!r.String(vj, "param", paramName, vWhere) || !r.String(vj, "clip", clipName, vWhere)) return false;
    // Stored as an index into the parameters, as the clip below is into the clips; both lists are
    // complete before the first state is read.
    variant.parameter = c.FindParameter(paramName);
    if (variant.parameter < 0) return r.Fail(vWhere, "'" + paramName + "' is not a parameter");
    const AnimParamType type = c.Parameters()[static_cast<std::size_t>(variant.parameter)].type;
    // The bounds are numeric, so a bool or trigger cannot choose a variant.
    if (type != AnimParamType::Float && type != AnimParamType::Int)
        return r.Fail(vWhere, "'" + paramName + "' must be a float or int parameter");
    variant.clip = c.FindClip(clipName);
    if (variant.clip < 0) return r.Fail(vWhere, "clip '" + clipName + "' is not in 'clips'");
    float bound = 0;
    bool has = false;
    if (!r.Number(vj, "above", bound, vWhere, &has)) return false;
    // Set only when the key was given, so a bound of 0 is a real bound and not a missing one.
    // Number rewrites `has` on each call, which lets the second bound reuse it.
    if (has) variant.above = bound;
    if (!r.Number(vj, "below", bound, vWhere, &has)) return false;
    if (has) variant.below = bound;
    if (!variant.above && !variant.below) return r.Fail(vWhere, "needs 'above' or 'below'");
    return true;
}

bool ReadState(ControllerReader& r, const json& s, std::size_t i, const AnimatorController& c, AnimState& state) {
    std::string where = "state " + std::to_string(i);
    if (!s.is_object()) return r.Fail(where, "must be an object");
    if (!r.String(s, "name", state.name, where)) return false;
    where += " '" + state.name + "'";
    r.WarnUnknownKeys(s, {"name", "length", "loop", "speed", "events", "clip", "variants"}, where);
    bool hasLength = false;
    if (!r.Number(s, "length", state.length, where, &hasLength)) return false;
    // Normalized time is time divided by length, so zero must never get through. The test is on
    // the float, which also refuses a positive number so small that it rounds to 0.
    if (!hasLength || !(state.length > 0)) return r.Fail(where, "'length' must be a number of seconds > 0");
    if (!r.Bool(s, "loop", state.loop, where)) return false;
    if (!r.Number(s, "speed", state.speed, where)) return false;
    // Zero is allowed and holds the state at its time; a negative speed would run it backwards.
    if (state.speed < 0) return r.Fail(where, "'speed' must be >= 0");
    state.hash = AnimHash(state.name);
    // Play and the state infos identify a state by hash, and FindStateByHash returns the first
    // match, so two states with one hash could not be told apart. Equal names also give equal
    // hashes, so the name is tested first to give the plainer message.
    for (const AnimState& other : c.States()) {
        if (other.name == state.name) return r.Fail(where, "declared twice");
        if (other.hash == state.hash)
            return r.Fail(where, "name hash equals that of state '" + other.name + "'");
    }
    const json* events = nullptr;
    if (!r.Array(s, "events", events, where)) return false;
    if (events) {
        for (std::size_t e = 0; e < events->size(); ++e) {
            AnimEvent event;
            if (!ReadEvent(r, (*events)[e], where + " event " + std::to_string(e), event)) return false;
            state.events.push_back(std::move(event));
        }
    }
    // Clips are all or nothing: once the controller lists any, each state must name one. A state
    // that has 'clip' or 'variants' in a controller without clips enters here too and fails,
    // either for lack of a 'clip' or because the name is not found. With none of these present, a
    // state is pure timing data.
    if (!c.Clips().empty() || s.contains("clip") || s.contains("variants")) {
        std::string clipName;
        if (!s.contains("clip")) return r.Fail(where, "has no clip");
        if (!r.String(s, "clip", clipName, where)) return false;
        state.clip = c.FindClip(clipName);
        if (state.clip < 0) return r.Fail(where, "clip '" + clipName + "' is not in 'clips'");
    }
    const json* variants = nullptr;
    if (!r.Array(s, "variants", variants, where)) return false;
    if (variants) {
        for (std::size_t v = 0; v < variants->size(); ++v) {
            AnimClipVariant variant;
            if (!ReadVariant(r, (*variants)[v], where + " variant " + std::to_string(v), c, variant)) return false;
            // Kept in file order, which matters because the first variant that holds is the one
            // played.
            state.variants.push_back(variant);
        }
    }
    return true;
}

// The parameter is resolved first, since its type decides both which ops are allowed and what
// 'value' must be. For example, op ">" with value 2.5 is accepted for a float parameter and
// refused for an int one, which needs an integer.
bool ReadCondition(ControllerReader& r, const json& cj, const std::string& cWhere, const AnimatorController& c,
                   AnimCondition& cond) {
    if (!cj.is_object()) return r.Fail(cWhere, "must be an object");
    r.WarnUnknownKeys(cj, {"param", "op", "value"}, cWhere);
    std::string paramName;
    std::string opText;
    if (!r.String(cj, "param", paramName, cWhere) || !r.String(cj, "op", opText, cWhere)) return false;
    cond.parameter = c.FindParameter(paramName);
    if (cond.parameter < 0) return r.Fail(cWhere, "'" + paramName + "' is not a parameter");
    if (!ParseOp(opText, cond.op)) return r.Fail(cWhere, "unknown op '" + opText + "'");
    const AnimParamType type = c.Parameters()[static_cast<std::size_t>(cond.parameter)].type;
    if (!OpSuits(type, cond.op))
        return r.Fail(cWhere, "op '" + opText + "' does not suit parameter '" + paramName + "'");
    auto v = cj.find("value");
    if (type == AnimParamType::Int) {
        if (v == cj.end() || !v->is_number_integer())
            return r.Fail(cWhere, "'value' must be an integer");
        cond.intValue = static_cast<int>(v->get<long long>());
    } else if (type == AnimParamType::Float) {
        if (v == cj.end() || !v->is_number() || !std::isfinite(v->get<double>()))
            return r.Fail(cWhere, "'value' must be a number");
        cond.floatValue = static_cast<float>(v->get<double>());
    } else if (v != cj.end()) {
        // Refused rather than ignored: "op": "true" with "value": false would otherwise read as
        // its own opposite.
        return r.Fail(cWhere, "op '" + opText + "' takes no value");
    }
    return true;
}

bool ReadTransition(ControllerReader& r, const json& t, std::size_t i, const AnimatorController& c,
                    AnimTransition& tr) {
    std::string where = "transition " + std::to_string(i);
    if (!t.is_object()) return r.Fail(where, "must be an object");
    std::string from;
    std::string to;
    if (!r.String(t, "from", from, where) || !r.String(t, "to", to, where)) return false;
    where += " (" + from + " -> " + to + ")";
    r.WarnUnknownKeys(t, {"from", "to", "conditions", "duration", "exitTime", "canSelf"}, where);
    // "any" is taken as the any-state marker before state names are looked up, so a state of that
    // name cannot be the source of a transition, though it can be a target.
    tr.from = from == "any" ? kAnyState : c.FindState(from);
    if (from != "any" && tr.from < 0) return r.Fail(where, "'" + from + "' is not a state");
    tr.to = c.FindState(to);
    if (tr.to < 0) return r.Fail(where, "'" + to + "' is not a state");
    if (!r.Number(t, "duration", tr.duration, where)) return false;
    if (tr.duration < 0) return r.Fail(where, "'duration' must be >= 0");
    float exitTime = 0;
    bool hasExit = false;
    if (!r.Number(t, "exitTime", exitTime, where, &hasExit)) return false;
    // Written only when the key is present, so an exit time of 0 stays distinct from having none.
    // There is no upper limit, because normalized time grows past 1: 2.5 means halfway through the
    // third loop.
    if (hasExit) {
        if (exitTime < 0) return r.Fail(where, "'exitTime' must be >= 0");
        tr.exitTime = exitTime;
    }
    // Tests for the key and not its value, so even "canSelf": false is refused on a transition
    // from a named state.
    if (t.contains("canSelf") && tr.from != kAnyState)
        return r.Fail(where, "'canSelf' is only for transitions from \"any\"");
    if (!r.Bool(t, "canSelf", tr.canSelf, where)) return false;

    const json* conditions = nullptr;
    if (!r.Array(t, "conditions", conditions, where)) return false;
    if (conditions) {
        for (std::size_t k = 0; k < conditions->size(); ++k) {
            AnimCondition cond;
            if (!ReadCondition(r, (*conditions)[k], where + " condition " + std::to_string(k), c, cond)) return false;
            tr.conditions.push_back(cond);
        }
    }
    return true;
}

}  // namespace

// Linear between the two keys around t, and held at the first or last value outside them. With
// keys at 0.2 and 0.6, t = 0.3 gives (0.3 - 0.2) / (0.6 - 0.2) = 0.25, a quarter of the way. The
// first key whose time is not below t ends the search, so the keys must be sorted by time.
Vec3 SampleKeys(const std::vector<AnimKey>& keys, float t) {
    if (keys.empty()) return Vec3();
    if (t <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const AnimKey& a = keys[i - 1];
            const AnimKey& b = keys[i];
            return Vec3::LerpUnclamped(a.value, b.value, (t - a.time) / (b.time - a.time));
        }
    }
    return keys.back().value;
}

std::unique_ptr<AnimatorController> AnimatorController::FromJson(std::string name, const json& doc, std::string& error) {
    // Clears what an earlier call left, so the string stays empty when the read succeeds.
    error.clear();
    ControllerReader r(error);
    std::unique_ptr<AnimatorController> c(new AnimatorController());
    c->name_ = std::move(name);

    // The comma runs Fail for its message, drops its false and returns the null pointer; the same
    // form is used for the other checks made directly in this function.
    if (!doc.is_object()) return r.Fail("controller", "must be a JSON object"), nullptr;
    r.WarnUnknownKeys(doc, {"defaultState", "parameters", "states", "transitions", "clips"}, "controller");

    // --- parameters ---
    const json* params = nullptr;
    if (!r.Array(doc, "parameters", params, "controller")) return nullptr;
    if (params) {
        for (std::size_t i = 0; i < params->size(); ++i) {
            AnimParameter param;
            if (!ReadParameter(r, (*params)[i], i, *c, param)) return nullptr;
            c->parameters_.push_back(std::move(param));
        }
    }

    // --- clips ---
    const json* clips = nullptr;
    if (!r.Array(doc, "clips", clips, "controller")) return nullptr;
    if (clips) {
        // To have no clips the key must be left out; an empty list is refused.
        if (clips->empty()) return r.Fail("controller", "'clips' must list at least one clip"), nullptr;
        for (std::size_t i = 0; i < clips->size(); ++i) {
            AnimClip clip;
            if (!ReadClip(r, (*clips)[i], clip, "clip " + std::to_string(i))) return nullptr;
            if (c->FindClip(clip.name) >= 0) return r.Fail("clip '" + clip.name + "'", "declared twice"), nullptr;
            c->clips_.push_back(std::move(clip));
        }
    }

    // --- states ---
    const json* states = nullptr;
    if (!r.Array(doc, "states", states, "controller")) return nullptr;
    if (!states || states->empty()) return r.Fail("controller", "'states' must list at least one state"), nullptr;
    for (std::size_t i = 0; i < states->size(); ++i) {
        AnimState state;
        if (!ReadState(r, (*states)[i], i, *c, state)) return nullptr;
        c->states_.push_back(std::move(state));
    }
    // One list per state, made once the number of states is final, so that each resolved `from`
    // index below is in range. States without outgoing transitions keep an empty list.
    c->stateTransitions_.resize(c->states_.size());

    // Optional: without the key defaultState_ keeps its initial value. It can be resolved only now
    // that the states are read.
    if (auto d = doc.find("defaultState"); d != doc.end()) {
        if (!d->is_string()) return r.Fail("controller", "'defaultState' must be a state name"), nullptr;
        c->defaultState_ = c->FindState(d->get<std::string>());
        if (c->defaultState_ < 0)
            return r.Fail("controller", "default state '" + d->get<std::string>() + "' is not a state"), nullptr;
    }

    // --- transitions ---
    const json* transitions = nullptr;
    if (!r.Array(doc, "transitions", transitions, "controller")) return nullptr;
    if (transitions) {
        for (std::size_t i = 0; i < transitions->size(); ++i) {
            AnimTransition tr;
            if (!ReadTransition(r, (*transitions)[i], i, *c, tr)) return nullptr;
            // The position this transition is about to take in transitions_. The lists hold such
            // indices in file order, which is also the order of priority: for any -> Hit, Idle ->
            // Run, any -> Die, anyTransitions_ becomes {0, 2} and Idle's list {1}.
            const int index = static_cast<int>(c->transitions_.size());
            if (tr.from == kAnyState)
                c->anyTransitions_.push_back(index);
            else
                c->stateTransitions_[static_cast<std::size_t>(tr.from)].push_back(index);
            c->transitions_.push_back(std::move(tr));
        }
    }

    for (const std::string& w : r.warnings_) Log::Warning("Animator controller '" + c->name_ + "': " + w);
    return c;
}

// A null asset gives null without a message; Load has already reported a name it could not find.
const AnimatorController* AnimatorController::FromAsset(const ControllerAsset* asset) {
    if (!asset) return nullptr;
    Engine* engine = Engine::Current();
    if (!engine) {
        Log::Error("Animator controller '" + asset->Name() + "': no engine is running.");
        return nullptr;
    }
    ControllerLibrary* library = engine->GetService<ControllerLibrary>();
    // Made on first use and held by the engine as a service, so the controllers handed out last as
    // long as that engine and callers must not delete them.
    if (!library) library = &engine->AddService(std::make_shared<ControllerLibrary>());
    return library->Get(asset);
}

// Null can mean no engine, no such asset or a refused document, and each is logged where it is
// found. Repeated calls for one unchanged asset return the same pointer.
const AnimatorController* AnimatorController::Load(std::string_view name) {
    Engine* engine = Engine::Current();
    if (!engine) {
        Log::Error("Animator controller '" + std::string(name) + "': no engine is running.");
        return nullptr;
    }
    const ControllerAsset* asset = engine->GetResources().Load<ControllerAsset>(name);
    if (!asset) {
        Log::Error("Animator controller '" + std::string(name) + "' not found.");
        return nullptr;
    }
    return FromAsset(asset);
}

// Indices into the transitions in file order, without the any-state ones, which are kept apart. An
// index out of range, such as the -1 of a playhead with no state, gives an empty list, so callers
// can loop without checking first.
const std::vector<int>& AnimatorController::TransitionsFrom(int state) const {
    if (state < 0 || state >= static_cast<int>(stateTransitions_.size())) return kNoTransitions;
    return stateTransitions_[static_cast<std::size_t>(state)];
}

int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

// At most one state can match, because ReadState refuses a second state with the same hash.
int AnimatorController::FindStateByHash(int hash) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].hash == hash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindClip(std::string_view name) const {
    for (std::size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Tells nothing about the type: a caller that needs a float or a trigger must check the type of
// the parameter at the returned index, and test for -1 before using it.
int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
