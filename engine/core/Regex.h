/// Perl-style regular expressions over UTF-8 text. Positions and lengths are in bytes.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct RegexMatch {
    size_t index = 0;
    size_t length = 0;
    /// Group 0 is the whole match. A group that took no part in the match has no text.
    std::vector<std::optional<std::string>> groups;
    /// The named groups that took part.
    std::map<std::string, std::string, std::less<>> namedGroups;

    const std::string& Value() const { return *groups.front(); }
    std::optional<std::string> Group(std::string_view name) const;
};

/// Compiled once, immutable and cheap to copy, so a `static const Regex` is fine.
/// Bytes that are not valid UTF-8 match nothing. A search that backtracks without end throws `std::runtime_error`.
class Regex {
public:
    enum class Case { Sensitive, Ignore };

    /// Throws `std::invalid_argument` for a malformed pattern.
    explicit Regex(std::string_view pattern, Case letterCase = Case::Sensitive);

    /// The first match anywhere in the text.
    std::optional<RegexMatch> Match(std::string_view text) const;
    /// The match that starts exactly at `offset`. The text before it is not seen, so "^" matches there.
    std::optional<RegexMatch> MatchAt(std::string_view text, size_t offset = 0) const;
    /// Every match, left to right, without overlaps.
    std::vector<RegexMatch> Matches(std::string_view text) const;

    bool IsMatch(std::string_view text) const;
    bool MatchesWhole(std::string_view text) const;

    /// Puts `replacement`, taken literally, in place of every match.
    std::string Replace(std::string_view text, std::string_view replacement) const;

    /// A pattern that matches exactly this text.
    static std::string Escape(std::string_view text);

private:
    class Compiled;
    std::shared_ptr<const Compiled> _compiled;
};
