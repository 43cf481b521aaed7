/*
 * Wraps PCRE2 for UTF-8 text. The pattern is compiled once, in the constructor, and all matching
 * and replacing goes through Compiled::Find, which turns the library's result into a RegexMatch.
 * Positions and lengths count bytes, not characters.
 */
#include "engine/core/Regex.h"

// Must come before pcre2.h, which uses it to map its generic names to the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/format.h>
#include <pcre2.h>

#include <array>
#include <stdexcept>

namespace {

std::string ErrorText(int code) {
    std::array<PCRE2_UCHAR, 256> buffer{};
    pcre2_get_error_message(code, buffer.data(), buffer.size());
    return reinterpret_cast<const char*>(buffer.data());
}

/// The library refuses a null pointer, which an empty view may hold.
PCRE2_SPTR Units(std::string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data()); }

}  // namespace

class Regex::Compiled {
public:
    Compiled(std::string_view pattern, Case letterCase) {
        // With the second option a text holding invalid bytes is searched instead of refused, and
        // no match includes them.
        uint32_t options = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF;
        if (letterCase == Case::Ignore) options |= PCRE2_CASELESS;

        int error = 0;
        PCRE2_SIZE position = 0;
        _code.reset(pcre2_compile(Units(pattern), pattern.size(), options, &error, &position, nullptr));
        if (!_code) {
            throw std::invalid_argument(fmt::format("Bad pattern '{}' at {}: {}", pattern, position, ErrorText(error)));
        }
        ReadGroupNames();
    }

    std::optional<RegexMatch> Find(std::string_view text, size_t start, uint32_t options) const {
        // Each call has its own match data, so the compiled pattern is only read.
        const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
            pcre2_match_data_create_from_pattern(_code.get(), nullptr), pcre2_match_data_free);
        const int result = pcre2_match(_code.get(), Units(text), text.size(), start, options, data.get(), nullptr);
        if (result == PCRE2_ERROR_NOMATCH) return std::nullopt;
        if (result < 0) throw std::runtime_error("Pattern matching failed: " + ErrorText(result));

        const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(data.get());
        // The library steps over invalid bytes even when anchored.
        if ((options & PCRE2_ANCHORED) && bounds[0] != start) return std::nullopt;

        RegexMatch match{.index = bounds[0], .length = bounds[1] - bounds[0]};
        // `result` is one more than the highest group that took part, which may be less than the
        // number of places. For `(a)|(b)|(c)` on "b" it is 3 of 4: group 1 is skipped as unset,
        // and the loop never reaches group 3.
        match.groups.resize(pcre2_get_ovector_count(data.get()));
        for (int group = 0; group < result; ++group, bounds += 2) {
            if (bounds[0] != PCRE2_UNSET) match.groups[group] = text.substr(bounds[0], bounds[1] - bounds[0]);
        }
        for (const auto& [name, group] : _groupNames) {
            // A named group that took no part is left out of the map, so Group gives none for it.
            if (match.groups[group]) match.namedGroups.emplace(name, *match.groups[group]);
        }
        return match;
    }

private:
    /// An entry of the name table is a big-endian 16-bit group number followed by the name.
    void ReadGroupNames() {
        uint32_t count = 0;
        uint32_t entrySize = 0;
        PCRE2_SPTR entry = nullptr;
        pcre2_pattern_info(_code.get(), PCRE2_INFO_NAMECOUNT, &count);
        pcre2_pattern_info(_code.get(), PCRE2_INFO_NAMEENTRYSIZE, &entrySize);
        pcre2_pattern_info(_code.get(), PCRE2_INFO_NAMETABLE, &entry);
        for (uint32_t i = 0; i < count; ++i, entry += entrySize) {
            // Bytes 0 and 3 make group 3; the name after them ends with a zero.
            _groupNames.emplace(reinterpret_cast<const char*>(entry + 2), entry[0] << 8 | entry[1]);
        }
    }

    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> _code{nullptr, pcre2_code_free};
    std::map<std::string, int> _groupNames;
};

std::optional<std::string> RegexMatch::Group(std::string_view name) const {
    const auto found = namedGroups.find(name);
    if (found == namedGroups.end()) return std::nullopt;
    return found->second;
}

Regex::Regex(std::string_view pattern, Case letterCase) : _compiled(std::make_shared<Compiled>(pattern, letterCase)) {}

std::optional<RegexMatch> Regex::Match(std::string_view text) const { return _compiled->Find(text, 0, 0); }

std::optional<RegexMatch> Regex::MatchAt(std::string_view text, size_t offset) const {
    if (offset > text.size()) return std::nullopt;
    // The text is cut at the offset, so `^` matches there and a lookbehind cannot see what came
    // before. The index is then shifted back to fit the whole text.
    auto match = _compiled->Find(text.substr(offset), 0, PCRE2_ANCHORED);
    if (match) match->index += offset;
    return match;
}

std::vector<RegexMatch> Regex::Matches(std::string_view text) const {
    std::vector<RegexMatch> matches;
    size_t start = 0;
    uint32_t options = 0;
    while (auto match = _compiled->Find(text, start, options)) {
        start = match->index + match->length;
        // After an empty match the search resumes at the same place but may not be empty there
        // again, or it would never move on. For `a*` on "baac" this finds an empty match at 0,
        // "aa" at 1, and empty ones at 3 and 4.
        options = match->length == 0 ? PCRE2_NOTEMPTY_ATSTART : 0;
        matches.push_back(std::move(*match));
    }
    return matches;
}

bool Regex::IsMatch(std::string_view text) const { return Match(text).has_value(); }

bool Regex::MatchesWhole(std::string_view text) const {
    // Anchoring the end makes the library try further alternatives: for `a|ab` on "ab" it goes on
    // to "ab", where a plain match would settle for "a".
    const auto match = _compiled->Find(text, 0, PCRE2_ANCHORED | PCRE2_ENDANCHORED);
    return match && match->length == text.size();
}

// The replacement goes in literally, so "$1" in it does not stand for a group.
std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    std::string result;
    size_t copied = 0;
    for (const RegexMatch& match : Matches(text)) {
        result.append(text.substr(copied, match.index - copied)).append(replacement);
        copied = match.index + match.length;
    }
    return result.append(text.substr(copied));
}

std::string Regex::Escape(std::string_view text) {
    // PCRE2 takes a backslash before any punctuation as that character itself, so "1+1" becomes
    // `1\+1`. The hyphen matters inside a character class, and the hash in extended patterns.
    constexpr std::string_view Special = R"(\^$.|?*+()[]{}-#)";
    std::string pattern;
    for (const char c : text) {
        if (Special.find(c) != std::string_view::npos) pattern += '\\';
        pattern += c;
    }
    return pattern;
}
