/*
 * Reads literals and variable names from the start of the unread text. Each Match walks a Scanner
 * over that text, and on success stores the converted operand and returns how many UTF-16 units it
 * took. NoMatch leaves the operand alone so that another token can be tried, while text that is
 * broken inside quotes throws. Number kinds share one routine, and variables live in a map whose
 * entries are shared with the operands made from them.
 */
#include "expression/default/Literals.h"

#include <charconv>
#include <clocale>
#include <cmath>

#include "engine/core/Utf16.h"
#include "expression/Exceptions.h"

namespace Expressions::Default {
namespace {

// Used as sets of characters, so digits of other scripts do not count.
constexpr std::u16string_view Digits = u"0123456789", HexDigits = u"0123456789abcdefABCDEF";

[[noreturn]] void ThrowQuoteMismatch() { throw ParseException("Quote mismatch, missing a '\"'"); }

/// Walks along the start of the unread text.
class Scanner {
public:
    // Keeps a view, so the text must outlive the scanner.
    explicit Scanner(std::u16string_view text) : _text(text) {}

    bool AtEnd() const { return _length == _text.size(); }
    bool Sees(std::u16string_view choices) const { return !AtEnd() && choices.find(_text[_length]) != choices.npos; }
    bool SeesWordCharacter() const { return !AtEnd() && Utf16::IsWordCharacter(_text[_length]); }

    // Steps forward only on a hit, and at the end of the text it is simply false.
    bool TakeOne(std::u16string_view choices) { return Sees(choices) && (++_length, true); }
    bool TakeDigits() {
        const bool any = Sees(Digits);
        while (Sees(Digits)) ++_length;
        return any;
    }
    void TakeWord() {
        while (SeesWordCharacter()) ++_length;
    }
    /// Inside quotes, where the end of the text is an error.
    std::u16string_view TakeQuoted(size_t count) {
        // _length never passes the size, so the subtraction cannot wrap around.
        if (_text.size() - _length < count) ThrowQuoteMismatch();
        // The exchange yields the old position as the start of the piece while moving past it.
        return _text.substr(std::exchange(_length, _length + count), count);
    }

    std::u16string_view Taken() const { return _text.substr(0, _length); }
    int Length() const { return static_cast<int>(_length); }
    /// For messages.
    std::string Whole() const { return Utf16::ToUtf8(_text); }

private:
    std::u16string_view _text;
    size_t _length = 0;
};

/// False when a fraction or an exponent is begun and has no digits.
bool TakeFractionAndExponent(Scanner& scanner) {
    // "1.5" and "1" pass, "1." does not.
    if (scanner.TakeOne(u".") && !scanner.TakeDigits()) return false;
    if (!scanner.TakeOne(u"eE")) return true;
    // The sign is optional but the digits after it are not, so "1e+" fails.
    scanner.TakeOne(u"+-");
    return scanner.TakeDigits();
}

/// False for half of a two-letter suffix.
bool TakeSuffix(Kind kind, Scanner& scanner) {
    switch (kind) {
        case Kind::UInt32: scanner.TakeOne(u"uU"); break;
        case Kind::Int64: scanner.TakeOne(u"lL"); break;
        case Kind::Single: scanner.TakeOne(u"fF"); break;
        case Kind::Decimal: scanner.TakeOne(u"mM"); break;
        case Kind::UInt64:
            // Either order is accepted, so both "5UL" and "5lu" are read, while "5U" is refused
            // for this kind.
            if (scanner.TakeOne(u"uU")) return scanner.TakeOne(u"lL");
            if (scanner.TakeOne(u"lL")) return scanner.TakeOne(u"uU");
            break;
        default: break;
    }
    return true;
}

// Converts text whose form is already checked. An empty Value means that the number does not fit
// T.
template <class T>
Value ParseNumber(const std::string& text) {
    if constexpr (std::same_as<T, Decimal>) {
        const auto value = Decimal::Parse(text);
        return value ? Value(*value) : Value();
    } else if constexpr (std::floating_point<T>) {
        // Not from_chars, which refuses a tiny number just as it does a huge one.
        static const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
        // The fixed "C" locale makes the dot the decimal point whatever the program's locale is. A
        // float is parsed directly, which avoids rounding twice.
        const T value = sizeof(T) == sizeof(float) ? strtof_l(text.c_str(), nullptr, plain)
                                                   : strtod_l(text.c_str(), nullptr, plain);
        // A number that is too large becomes infinity, so "1e39" is refused as a float but can
        // still be read as a double.
        return std::isfinite(value) ? Value(value) : Value();
    } else if constexpr (std::same_as<T, char16_t>) {
        return {};
    } else {
        T value;
        // from_chars does not accept a leading plus. It also refuses a minus for unsigned types,
        // so "-5" is no Byte.
        const char* first = text.data() + text.starts_with('+');
        return std::from_chars(first, text.data() + text.size(), value).ec == std::errc() ? Value(value) : Value();
    }
}

// The check comes first because stoul would accept signs, blanks and "0x". Pass one to eight
// digits: stoul throws on none, and the cast would cut off more.
std::optional<uint32_t> ParseHex(std::u16string_view digits) {
    if (digits.find_first_not_of(HexDigits) != digits.npos) return std::nullopt;
    return static_cast<uint32_t>(std::stoul(Utf16::ToUtf8(digits), nullptr, 16));
}

// Takes one to four digits, as many as there are: "\x41g" is 0x41 followed by g, but "\x41B" is
// the single unit 0x41B.
char16_t TakeShortHex(Scanner& scanner) {
    std::u16string digits(scanner.TakeQuoted(1));
    if (!ParseHex(digits)) {
        throw ParseException("Unrecognized escape sequence '\\x" + Utf16::ToUtf8(digits) + "' for " + scanner.Whole());
    }
    while (digits.size() < 4 && scanner.Sees(HexDigits)) digits += scanner.TakeQuoted(1);
    return static_cast<char16_t>(*ParseHex(digits));
}

std::u16string TakeCodePoint(Scanner& scanner) {
    const std::u16string_view digits = scanner.TakeQuoted(8);
    const auto point = ParseHex(digits);
    // Refuses values beyond Unicode and lone surrogates, which are no characters.
    if (!point || *point > 0x10FFFF || (*point >= 0xD800 && *point <= 0xDFFF)) {
        throw ParseException("Unrecognized escape sequence '\\U" + Utf16::ToUtf8(digits) + " for " + scanner.Whole());
    }
    if (*point <= 0xFFFF) return {static_cast<char16_t>(*point)};
    // Above 0xFFFF a surrogate pair is needed. For 0x1F600 the offset is 0xF600, whose upper bits
    // 0x3D give 0xD83D and whose lower bits 0x200 give 0xDE00.
    const uint32_t offset = *point - 0x10000;
    return {static_cast<char16_t>(0xD800 + (offset >> 10)), static_cast<char16_t>(0xDC00 + (offset & 0x3FF))};
}

/// What the escape that begins with `letter` stands for; nothing for an unknown letter.
std::optional<char16_t> TakeEscape(char16_t letter, Scanner& scanner) {
    using namespace std::string_view_literals;
    // The two strings are paired by position, so they must stay equally long. The sv suffix keeps
    // the zero character in Meanings from ending it early.
    constexpr auto Letters = u"\"'\\0abfnrtv"sv, Meanings = u"\"'\\\0\a\b\f\n\r\t\v"sv;
    if (const size_t index = Letters.find(letter); index != Letters.npos) return Meanings[index];
    if (letter == u'x') return TakeShortHex(scanner);
    if (letter != u'u') return std::nullopt;
    const auto unit = ParseHex(scanner.TakeQuoted(4));
    if (!unit) throw NumberFormatException();
    return static_cast<char16_t>(*unit);
}

}  // namespace

int MatchNumber(Kind kind, std::u16string_view expression, PreviousToken previousToken, Operand& convertedToken) {
    Scanner scanner(expression);
    // A sign belongs to the number only where a unary one may stand. In "3-2" the minus is left to
    // the operator.
    if (IsUnary(previousToken)) scanner.TakeOne(u"+-");
    if (!scanner.TakeDigits()) return NoMatch;
    if ((kind == Kind::Single || kind == Kind::Double) && !TakeFractionAndExponent(scanner)) return NoMatch;
    // Copied before the suffix is taken, so that the parsers see digits alone.
    const std::string text = Utf16::ToUtf8(scanner.Taken());
    // Whatever continues the number refuses it as a whole, so "12ab" is not read as 12, nor "1.5"
    // as the integer 1.
    if (!TakeSuffix(kind, scanner) || scanner.SeesWordCharacter() || scanner.Sees(u".")) return NoMatch;

    // The 0 is a dummy: ComputeIn serves here to turn the run-time kind into the type T.
    Value value = ComputeIn(kind, 0, [&text]<class T>(const T&) { return ParseNumber<T>(text); });
    if (std::holds_alternative<std::monostate>(value)) return NoMatch;
    convertedToken = std::move(value);
    return scanner.Length();
}

int ExBoolean::Match(std::u16string_view expression, PreviousToken, Operand& convertedToken) {
    Scanner scanner(expression);
    // The whole word is taken before comparing, so "trueish" is not true.
    scanner.TakeWord();
    const std::u16string_view word = scanner.Taken();
    const bool isTrue = word == u"true" || word == u"True";
    if (!isTrue && word != u"false" && word != u"False") return NoMatch;
    convertedToken = isTrue;
    return scanner.Length();
}

int ExChar::Match(std::u16string_view expression, PreviousToken, Operand& convertedToken) {
    Scanner scanner(expression);
    if (expression.size() <= 2 || !scanner.TakeOne(u"'")) return NoMatch;
    std::optional<char16_t> character = scanner.TakeQuoted(1)[0];
    if (character == u'\\') character = TakeEscape(scanner.TakeQuoted(1)[0], scanner);
    // Just one UTF-16 unit fits between the quotes, so a character that needs a surrogate pair
    // does not match.
    if (!character || scanner.TakeQuoted(1) != u"'") return NoMatch;
    convertedToken = *character;
    return scanner.Length();
}

int ExString::Match(std::u16string_view expression, PreviousToken, Operand& convertedToken) {
    Scanner scanner(expression);
    if (expression.size() < 2 || !scanner.TakeOne(u"\"")) return NoMatch;
    std::u16string text;
    // An escaped quote is consumed inside the loop and does not end the text. At the end of the
    // input TakeOne fails and TakeQuoted then throws.
    while (!scanner.TakeOne(u"\"")) {
        const bool escaped = scanner.TakeOne(u"\\");
        const std::u16string_view next = scanner.TakeQuoted(1);
        if (!escaped) {
            text += next;
        } else if (next == u"U") {
            // Handled apart from the other escapes because it can yield two units.
            text += TakeCodePoint(scanner);
        } else if (const auto meaning = TakeEscape(next[0], scanner)) {
            text += *meaning;
        } else {
            throw ParseException("Unrecognized escape character found for '\\" + Utf16::ToUtf8(next) + "' in " +
                                 scanner.Whole());
        }
    }
    convertedToken = std::move(text);
    return scanner.Length();
}

int ExVariable::Match(std::u16string_view expression, PreviousToken, Operand& convertedToken) {
    Scanner scanner(expression);
    // Must be worked out before TakeWord moves on. The first character has to be ASCII and no
    // digit; later ones need only be word characters.
    const bool beginsName = scanner.SeesWordCharacter() && expression[0] < 0x80 && !scanner.Sees(Digits);
    scanner.TakeWord();
    // A name before one of these signs is no plain variable, so "max(" is left to other tokens.
    if (!beginsName || scanner.Sees(u".([")) return NoMatch;

    const std::string name = Utf16::ToUtf8(scanner.Taken());
    if (!_variables.contains(name) && !AutoGenerate) return NoMatch;
    // Creates the entry when the name is new. The operand shares the instance, so a value assigned
    // later is seen by what was already read.
    auto& instance = _variables[name];
    if (!instance) instance = std::make_shared<ExVariableInstance>();
    convertedToken = instance;
    return scanner.Length();
}

}  // namespace Expressions::Default
