/*
 * Converts moments to calendar fields and back, and formats and parses them without consulting a
 * locale. Fields become a moment only through one range check, which FromCivil turns into an
 * exception and Parse into an empty result. Parsing runs straight through with a Scanner that
 * records a failure instead of stopping, so the values read mean nothing until ReadWhole has been
 * asked at the end.
 */
#include "engine/time/Calendar.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Calendar {
namespace {

namespace chrono = std::chrono;

constexpr size_t MicrosecondDigits = 6;

bool Within(int value, int low, int high) { return value >= low && value <= high; }

std::optional<DateTime> TryFromCivil(const CivilTime& fields) {
    // The date's own check knows nothing of the clock or of the limit on years, while these ranges
    // let 30 February through, so both are needed.
    const bool inRange = Within(fields.year, 1, 9999) && Within(fields.month, 1, 12) && Within(fields.day, 1, 31) &&
                         Within(fields.hour, 0, 23) && Within(fields.minute, 0, 59) && Within(fields.second, 0, 59) &&
                         Within(fields.microsecond, 0, 999'999);
    const auto date = chrono::year(fields.year) / fields.month / fields.day;
    if (!inRange || !date.ok()) return std::nullopt;
    return chrono::sys_days(date) + chrono::hours(fields.hour) + chrono::minutes(fields.minute) +
           chrono::seconds(fields.second) + chrono::microseconds(fields.microsecond);
}

std::string FormatRun(const CivilTime& fields, char letter, size_t length) {
    // The length is a minimum: "M" writes December as "12", and "MMM" as "012".
    const auto padded = [length](int value) { return fmt::format("{:0{}}", value, length); };
    switch (letter) {
        // A single y drops the century just as "yy" does: 2021 gives "21".
        case 'y': return padded(length <= 2 ? fields.year % 100 : fields.year);
        case 'M': return padded(fields.month);
        case 'd': return padded(fields.day);
        case 'H': return padded(fields.hour);
        case 'm': return padded(fields.minute);
        case 's': return padded(fields.second);
        case 'f': {
            // Padded to six digits first, then cut without rounding or extended with zeros: 1234
            // microseconds are "001234", so "fff" gives "001".
            std::string decimals = fmt::format("{:0{}}", fields.microsecond, MicrosecondDigits);
            decimals.resize(length, '0');
            return decimals;
        }
        default: return std::string(length, letter);
    }
}

/// Reads a text from left to right, and remembers whether anything it was asked for was missing.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool Accept(char c) {
        if (!_rest.starts_with(c)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    void Expect(char c) { _failed |= !Accept(c); }

    // Takes exactly this many digits. A missing one counts as 0, marks the failure and consumes
    // nothing.
    int Number(size_t digits) {
        int value = 0;
        for (size_t i = 0; i < digits; ++i) {
            _failed |= !AtDigit();
            value = value * 10 + TakeDigit();
        }
        return value;
    }

    /// The digits after a decimal point, in millionths.
    int Fraction() {
        _failed |= !AtDigit();
        int value = 0;
        // Digits past the end read as 0, which scales the value: ".9" becomes 900000. Those after
        // the sixth are skipped, not rounded.
        for (size_t i = 0; i < MicrosecondDigits; ++i) value = value * 10 + TakeDigit();
        while (AtDigit()) TakeDigit();
        return value;
    }

    bool AtDigit() const { return !_rest.empty() && Within(_rest.front(), '0', '9'); }
    bool ReadWhole() const { return !_failed && _rest.empty(); }

private:
    int TakeDigit() {
        if (!AtDigit()) return 0;
        const int digit = _rest.front() - '0';
        _rest.remove_prefix(1);
        return digit;
    }

    std::string_view _rest;
    bool _failed = false;
};

// Seconds are optional, and a fraction is read only after them. Fields that are left out keep
// their zeros.
void ReadClock(Scanner& scanner, CivilTime& fields) {
    fields.hour = scanner.Number(2);
    scanner.Expect(':');
    fields.minute = scanner.Number(2);
    if (!scanner.Accept(':')) return;
    fields.second = scanner.Number(2);
    if (scanner.Accept('.')) fields.microsecond = scanner.Fraction();
}

// Accepts "+03:00", "+0300" and "+03". Without a sign or "Z" it consumes nothing, and whatever is
// left over makes ReadWhole fail.
chrono::minutes ReadZone(Scanner& scanner) {
    if (scanner.Accept('Z')) return {};
    const bool west = scanner.Accept('-');
    if (!west && !scanner.Accept('+')) return {};
    chrono::minutes offset = chrono::hours(scanner.Number(2));
    if (scanner.Accept(':') || scanner.AtDigit()) offset += chrono::minutes(scanner.Number(2));
    return west ? -offset : offset;
}

}  // namespace

CivilTime ToCivil(DateTime time) {
    // Rounds towards the past, so the clock part is never negative: one microsecond before 1970 is
    // 23:59:59.999999 on 31 December 1969.
    const auto midnight = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss clock(time - midnight);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(clock.hours().count()),
            .minute = static_cast<int>(clock.minutes().count()),
            .second = static_cast<int>(clock.seconds().count()),
            .microsecond = static_cast<int>(clock.subseconds().count())};
}

DateTime FromCivil(const CivilTime& fields) {
    if (const auto time = TryFromCivil(fields)) return *time;
    throw std::out_of_range("The calendar has no such date or time");
}

DateTime StartOfDay(DateTime time) { return chrono::floor<chrono::days>(time); }

int DayOfWeek(DateTime time) {
    return static_cast<int>(chrono::weekday(chrono::floor<chrono::days>(time)).c_encoding());
}

std::string Format(DateTime time, std::string_view pattern) {
    const CivilTime fields = ToCivil(time);
    std::string text;
    while (!pattern.empty()) {
        // Length of the run of equal characters. The search finds nothing when the run reaches the
        // pattern's end, and the minimum then gives what remains.
        const size_t length = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        text += FormatRun(fields, pattern.front(), length);
        pattern.remove_prefix(length);
    }
    return text;
}

std::optional<DateTime> Parse(std::string_view text) {
    Scanner scanner(text);
    CivilTime fields;
    fields.year = scanner.Number(4);
    scanner.Expect('-');
    fields.month = scanner.Number(2);
    scanner.Expect('-');
    fields.day = scanner.Number(2);

    chrono::minutes zone{};
    if (scanner.Accept('T') || scanner.Accept(' ')) {
        ReadClock(scanner, fields);
        zone = ReadZone(scanner);
    }

    const auto local = TryFromCivil(fields);
    if (!scanner.ReadWhole() || !local) return std::nullopt;
    // A zone ahead of UTC is subtracted: 05:06+03:00 is 02:06 UTC.
    const DateTime utc = *local - zone;
    // The zone can push a valid local time out of range: midnight on the first day of year 1 at
    // +01:00 falls before Earliest.
    if (utc < Earliest || utc > Latest) return std::nullopt;
    return utc;
}

}  // namespace Calendar
