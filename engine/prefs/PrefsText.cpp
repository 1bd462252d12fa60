/*
 * Turns a map of preferences into line-based text and back. Writing emits the version line, the
 * entries in key order and the end line. Reading walks the text line by line, hands each entry to
 * a parser that splits it into type, key and value, and collects the results in a local map that
 * reaches the caller only once the whole text has passed. Both directions share the same quoting
 * rules, so a change to the escapes on one side needs its match on the other.
 */
#include "engine/prefs/PrefsText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

constexpr std::string_view kVersionLine = "restaurant-prefs 1";
constexpr std::string_view kVersionWord = "restaurant-prefs";
constexpr std::string_view kEndLine = "end";

// Escaping line breaks keeps each entry on one line, which the reader relies on when it splits the
// text at '\n' before looking at quotes. Bytes from 0x80 up pass through unchanged, so UTF-8 text
// stays readable.
void appendQuoted(std::string& out, std::string_view s) {
    out += '"';
    for (const char ch : s) {
        // Where char is signed, a byte such as 0xC3 is negative and would pass the test for
        // control bytes below; as unsigned it does not.
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    // Room for the backslash, the x, two digits and the terminator.
                    char buf[5];
                    std::snprintf(buf, sizeof buf, "\\x%02x", c);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads a quoted string at the front of `s` and moves past it.
bool readQuoted(std::string_view& s, std::string& out) {
    // On failure `s` has not moved, but `out` may already hold the part read so far.
    if (s.empty() || s.front() != '"') return false;
    out.clear();
    std::size_t i = 1;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '"') {
            s.remove_prefix(i + 1);
            return true;
        }
        if (static_cast<unsigned char>(c) < 0x20) return false;  // raw control bytes are never written
        if (c != '\\') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 >= s.size()) return false;
        switch (s[i + 1]) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'x': {
                if (i + 3 >= s.size()) return false;
                const int hi = hexDigit(s[i + 2]), lo = hexDigit(s[i + 3]);
                if (hi < 0 || lo < 0) return false;
                out += static_cast<char>(hi * 16 + lo);
                // With the shared step of 2 below, this skips all four characters of an escape
                // such as \x1f, whose digits give 1 * 16 + 15 = 31.
                i += 2;
                break;
            }
            default: return false;
        }
        i += 2;
    }
    return false;  // no closing quote
}

// from_chars ignores the locale and skips no spaces, and the check on `end` refuses leftovers, so
// "12a" and "12 " both fail. An int out of range fails through `ec`. For floats it does accept
// "inf" and "nan", which ParsePrefsText filters out later.
template <class T>
bool readNumber(std::string_view s, T& out) {
    if (s.empty() || s.front() == '+') return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

std::string lineFault(std::size_t number, std::string_view what) {
    return "line " + std::to_string(number) + ": " + std::string(what);
}

// One value line: type, quoted key, value.
bool parseValueLine(std::string_view line, std::string& key, PreferenceStore::Value& value, std::string& what) {
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) {
        what = "does not parse";
        return false;
    }
    const std::string_view type = line.substr(0, space);
    std::string_view rest = line.substr(space + 1);
    if (type != "int" && type != "float" && type != "string") {
        what = "unknown type \"" + std::string(type) + "\"";
        return false;
    }
    if (!readQuoted(rest, key)) {
        what = "the key is not a well-formed quoted text";
        return false;
    }
    if (rest.empty() || rest.front() != ' ') {
        what = "no value after the key";
        return false;
    }
    rest.remove_prefix(1);
    if (type == "int") {
        int v;
        if (!readNumber(rest, v)) {
            what = "value of \"" + key + "\" is not a 32-bit int";
            return false;
        }
        value = v;
    } else if (type == "float") {
        float v;
        if (!readNumber(rest, v)) {
            what = "value of \"" + key + "\" is not a float";
            return false;
        }
        value = v;
    } else {
        std::string v;
        // Text after the closing quote makes the line malformed, just as trailing characters do
        // for numbers.
        if (!readQuoted(rest, v) || !rest.empty()) {
            what = "value of \"" + key + "\" is not a well-formed quoted text";
            return false;
        }
        value = std::move(v);
    }
    return true;
}

}  // namespace

std::string FormatPrefsText(const PrefValues& values) {
    std::string out;
    // Only an estimate to save reallocations; longer entries still fit because the string grows.
    out.reserve(32 + values.size() * 48);
    out += kVersionLine;
    out += '\n';
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) {
            out += "int ";
            appendQuoted(out, key);
            out += ' ';
            out += std::to_string(*i);
        } else if (const float* f = std::get_if<float>(&value)) {
            out += "float ";
            appendQuoted(out, key);
            out += ' ';
            char buf[32];
            // Like from_chars on the reading side, to_chars uses no locale, so the decimal sign is
            // a point on every system.
            const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, *f);
            out.append(buf, ec == std::errc() ? end : buf);
        } else if (const std::string* s = std::get_if<std::string>(&value)) {
            out += "string ";
            appendQuoted(out, key);
            out += ' ';
            appendQuoted(out, *s);
        }
        out += '\n';
    }
    out += kEndLine;
    out += '\n';
    return out;
}

bool ParsePrefsText(std::string_view text, PrefValues& out, std::string& fault, std::vector<std::string>* damaged) {
    if (text.empty()) {
        fault = "the file is empty";
        return false;
    }
    // The writer turns a NUL inside a key or string into \x00, so a raw one cannot come from a
    // save.
    if (text.find('\0') != std::string_view::npos) {
        fault = "the file holds NUL bytes";
        return false;
    }
    // PrefsFile::Load passes the same map for the main file and then the backup, so a failed parse
    // must not leave half its entries in `out`.
    PrefValues values;
    std::vector<std::string> damagedHere;
    bool ended = false;
    std::size_t number = 0;
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        // The last line may lack its '\n'; the whole remainder is then taken, which also ends the
        // loop.
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // edited on another system
        if (number == 1) {
            if (line == kVersionLine) continue;
            // The prefix compared includes the space, so "restaurant-prefs 2" reports unknown
            // version "2", while "restaurant-prefs2" reports no version line.
            fault = line.substr(0, kVersionWord.size() + 1) == std::string(kVersionWord) + " "
                        ? "unknown version \"" + std::string(line.substr(kVersionWord.size() + 1)) + "\""
                        : "no version line";
            return false;
        }
        if (ended) {
            if (line.empty()) continue;
            fault = lineFault(number, "text after the end line");
            return false;
        }
        // Blank lines are allowed but were counted above, so the numbers in fault texts match
        // those an editor shows.
        if (line.empty()) continue;
        if (line == kEndLine) {
            ended = true;
            continue;
        }
        std::string key, what;
        PreferenceStore::Value value;
        if (!parseValueLine(line, key, value, what)) {
            fault = lineFault(number, what);
            return false;
        }
        // A float that is no number makes every comparison with it false and every sum
        // the same; its reader's default is the safe value.
        if (const float* f = std::get_if<float>(&value); f && !std::isfinite(*f)) {
            damagedHere.push_back(lineFault(number, "\"" + key + "\" is not a finite number"));
            continue;
        }
        // emplace does not replace an existing key, so a repeat is noticed here. It fails the
        // whole text rather than choosing one of the two values.
        if (!values.emplace(std::move(key), std::move(value)).second) {
            fault = lineFault(number, "a key appears twice");
            return false;
        }
    }
    // Without this check, a file cut exactly between two entries would pass as complete with the
    // later keys silently gone.
    if (!ended) {
        fault = "no end line (the file is cut off)";
        return false;
    }
    out = std::move(values);
    if (damaged) *damaged = std::move(damagedHere);
    return true;
}

}  // namespace engine
