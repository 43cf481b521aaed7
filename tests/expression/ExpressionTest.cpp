/*
 * Pins down what the expression evaluator answers for a text: the value with its kind, or the
 * error message. Most tests are tables handed to Expect, which runs each text through Outcome in a
 * fresh Expression, so a variable set in one case is unknown in the next. Later tests keep an
 * Expression to try replays, copies and variables set from outside, or feed it extreme input.
 * Messages are compared word for word, so rewording one breaks its cases here.
 */
#include "expression/Expression.h"

#include <gtest/gtest.h>

#include "engine/core/Utf16.h"
#include "expression/default/Literals.h"

using namespace Expressions;
using namespace Expressions::Default;

namespace {
/// "Kind value", or the error's message.
std::string Outcome(Expression expression, const std::string& text) {
    try {
        const Value value = expression.Evaluate(text);
        // The variant's index is read as a Kind, so both must list the kinds in the same order. A
        // missing value has no text, which leaves the trailing space in the expected "Null ".
        return KindName(static_cast<Kind>(value.index())) + " " + Utf16::ToUtf8(ToText(value));
    } catch (const std::exception& error) {
        return error.what();
    }
}

void Expect(std::initializer_list<std::pair<std::string, std::string>> cases) {
    for (const auto& [text, expected] : cases) EXPECT_EQ(Outcome({}, text), expected) << text;
}

std::string Refused(const std::string& op, const std::string& left, const std::string& right) {
    return "Operator '" + op + "' cannot be applied to operands of type 'System." + left + "' and 'System." + right +
           "'";
}

const std::string NoValue = "A variable has no value.";
const std::string NoSingleResult = "Invalid output stack. Cannot resolve to a determined result.";

TEST(Expression, Literals) {
    // A whole number without a suffix takes the first kind that holds it, from Int32 through
    // UInt32, Int64, UInt64 and Decimal to Double. With a suffix it is refused when it does not
    // fit: 4294967296u is one past UInt32's end. Too small a Double becomes 0, but too large a one
    // is an error. An unknown word such as TRUE is a variable without a value.
    Expect({{"2147483647", "Int32 2147483647"},
            {"2147483648", "UInt32 2147483648"},
            {"4294967296", "Int64 4294967296"},
            {"9223372036854775808", "UInt64 9223372036854775808"},
            {"18446744073709551616", "Decimal 18446744073709551616"},
            {"100000000000000000000000000000", "Double 1E+29"},
            {"5u", "UInt32 5"},
            {"5L", "Int64 5"},
            {"5lu", "UInt64 5"},
            {"5m", "Decimal 5"},
            {"1.5f", "Single 1.5"},
            {"1e3", "Double 1000"},
            {"1e-999", "Double 0"},
            {"1e999", "Invalid token found for '1e999'"},
            {"1.5m", "Invalid token found for '1.5m'"},
            {"4294967296u", "Invalid token found for '4294967296u'"},
            {"True", "Boolean True"},
            {"TRUE", "Null "},
            // A combining mark continues a word, as the underscore does.
            {"true\u0301", "Null "},
            {"x\u203F1", "Null "},
            {"5\u0301", "Invalid token found for '5\u0301'"},
            {R"('\x41')", "Char A"},
            {R"('\'')", "Char '"},
            {R"('\q')", R"(Invalid token found for ''\q'')"},
            {R"("a\t\u0042\U0001F600")", "String a\tB😀"},
            {R"("open)", "Quote mismatch, missing a '\"'"},
            {R"("\q")", R"(Unrecognized escape character found for '\q' in "\q")"},
            {R"("\xg")", R"(Unrecognized escape sequence '\xg' for "\xg")"},
            {R"("\U0000D800")", R"(Unrecognized escape sequence '\U0000D800 for "\U0000D800")"},
            {R"("\u00g0")", "Input string was not in a correct format."}});
    // The sign counts when the kind is chosen: 128 alone would exceed SByte's 127, yet -128 fits,
    // while -129 has to move on to Int16.
    EXPECT_EQ(Outcome(Expression(DataTypes::SByte | DataTypes::Short), "-128"), "SByte -128");
    EXPECT_EQ(Outcome(Expression(DataTypes::SByte | DataTypes::Short), "-129"), "Int16 -129");
}

TEST(Expression, PrecedenceAndSyntax) {
    // In 1|2^3&5 the & binds first, then ^, then |: 3&5 is 1, 2^1 is 3, 1|3 is 3. In 1+-~5 the
    // unary signs apply from the right: ~5 is -6, negated 6, plus 1 is 7. Blanks may end an
    // expression but not precede an operator.
    Expect({{"2-3-4", "Int32 -5"},
            {"2+3*4", "Int32 14"},
            {"(2+3)*4", "Int32 20"},
            {"1+-~5", "Int32 7"},
            {"(1)-2", "Int32 -1"},
            {"5>=3&&2<10", "Boolean True"},
            {"5>>1>=2", "Boolean True"},
            {"1|2^3&5", "Int32 3"},
            {"1+2   ", "Int32 3"},
            {"", "No expression specified."},
            {"   ", NoSingleResult},
            {"(1)(2)", NoSingleResult},
            {"1(int)", NoSingleResult},
            {"1 + 2", "Invalid token found for ' + 2'"},
            {"2--3", "Invalid token found for '--3'"},
            {"1+=2", "Invalid token found for '+=2'"},
            {"1,2", "Empty stack. Invalid expression."},
            {")", "Empty stack. Invalid expression."},
            {"(1,2)", "Invalid function separator found"},
            {"(1", "Parenthesis mismatch. Too many '('"},
            {"1+", "Stack empty."},
            {"abs()", "Empty brackets without function found"},
            {"abs(int)5", "Invalid execution call. Programming error."}});
}

TEST(Expression, OperatorsPromoteAndNeverOverflow) {
    // Bytes are computed as Int32, so 200 + 100 is 300. UInt32 with Int32 goes to Int64, while
    // UInt64 with Int32 is refused. Int32 wraps round; divided by zero it gives 0, and the
    // remainder is the left operand. Its shift count keeps the low five bits: 33 becomes 1 and -1
    // becomes 31. A number may stand left of a text to be joined, but a Boolean may not.
    Expect({{"2147483647+1", "Int32 -2147483648"},
            {"(byte)200+(byte)100", "Int32 300"},
            {"5u-6u", "UInt32 4294967295"},
            {"5u-6", "Int64 -1"},
            {"5ul+1", Refused("+", "UInt64", "Int32")},
            {"1m+1.5", Refused("+", "Decimal", "Double")},
            {"1.5f+1", "Single 2.5"},
            {"-7/2", "Int32 -3"},
            {"-7%2", "Int32 -1"},
            {"7/0", "Int32 0"},
            {"7%0", "Int32 7"},
            {"(1L<<63)/-1", "Int64 -9223372036854775808"},
            {"(1<<31)%-1", "Int32 0"},
            {"-(1<<31)", "Int32 -2147483648"},
            {"7.0/0", "Double Infinity"},
            {"7.5%2", "Double 1.5"},
            {"-0.0", "Double -0"},
            {"-4294967295u", "Int64 -4294967295"},
            {"-1ul", "Operator '-' cannot be applied to operand of type 'System.UInt64'"},
            {"+'a'", "Int32 97"},
            {"~0u", "UInt32 4294967295"},
            {"1<<33", "Int32 2"},
            {"1<<-1", "Int32 -2147483648"},
            {"-16>>2", "Int32 -4"},
            {"(byte)1<<9", "Int32 512"},
            {"1<<2u", Refused("<<", "Int32", "UInt32")},
            {"-1&255u", "Int64 255"},
            {"true^true", "Boolean False"},
            {"1.0&1", Refused("&", "Double", "Int32")},
            {"1&&1", Refused("&&", "Int32", "Int32")},
            {"-1<1u", "Boolean True"},
            {"0.1f==0.1", "Boolean False"},
            {"(0.0/0)!=(0.0/0)", "Boolean True"},
            {"true==1", Refused("==", "Boolean", "Int32")},
            {R"("a"<"b")", Refused("<", "String", "String")},
            {R"(1+"a"+true+'x'+1.5)", "String 1aTruex1.5"},
            {R"(true+"a")", Refused("+", "Boolean", "String")}});
}

TEST(Expression, Decimals) {
    // The suffix m takes no fraction, so 5m/2 serves as 2.5. Halves round to the even neighbour:
    // 2.5 to 2, and 0.125 at two digits to 0.12. Unlike Int32, Decimal reports a division by zero
    // and a result out of its range, whose upper end is the number in the last case.
    Expect({{"1m/3m", "Decimal 0.3333333333333333333333333333"},
            {"-20m/3m", "Decimal -6.6666666666666666666666666667"},
            {"10m/4m", "Decimal 2.5"},
            {"(decimal)0.1+(decimal)0.2f==3m/10", "Boolean True"},
            {"-7m%2m", "Decimal -1"},
            {"1m/0m", "Attempted to divide by zero."},
            {"floor(-5m/2)", "Decimal -3"},
            {"ceiling(5m/2)", "Decimal 3"},
            {"round(5m/2)", "Decimal 2"},
            {"round(1m/8,2)", "Decimal 0.12"},
            {"79228162514264337593543950335+1", "Value was either too large or too small for a Decimal."}});
}

/// The widened value, or nothing when the kind does not widen to T, in which case the result must be T's zero.
template <class T>
std::optional<T> Widened(const Value& value) {
    // Not set here, so the zero checked after a refusal has to be written by CastImplicit.
    T result;
    if (ExOperator::CastImplicit(value, result)) return result;
    EXPECT_TRUE(result == T()) << "a refusal leaves zero";
    return std::nullopt;
}

TEST(Expression, ImplicitConversionsLookAtTheKindAlone) {
    EXPECT_EQ(Widened<int32_t>(uint16_t{65535}), 65535);
    EXPECT_EQ(Widened<int32_t>(int8_t{-1}), -1);
    EXPECT_EQ(Widened<int64_t>(uint32_t{4294967295}), 4294967295);
    // A float keeps 24 significant bits, so UInt32's largest value rounds up to 4294967296.
    // UInt64's largest does the same in a double, which keeps 53.
    EXPECT_EQ(Widened<float>(uint32_t{4294967295}), 4294967296.0f);
    EXPECT_EQ(Widened<double>(std::numeric_limits<uint64_t>::max()), 18446744073709551616.0);
    EXPECT_EQ(Widened<bool>(true), true);

    // The value 5 would fit an Int32, but a UInt32 may also hold more than that, and only the kind
    // decides.
    EXPECT_EQ(Widened<int32_t>(uint32_t{5}), std::nullopt);
    EXPECT_EQ(Widened<int16_t>(char16_t{'a'}), std::nullopt);
    EXPECT_EQ(Widened<uint16_t>(int8_t{1}), std::nullopt);
    EXPECT_EQ(Widened<uint64_t>(1), std::nullopt);
    EXPECT_EQ(Widened<bool>(1), std::nullopt);
    EXPECT_FALSE(Widened<Decimal>(1.0f) || Widened<Decimal>(1.0) || Widened<double>(Decimal(1)));
    EXPECT_EQ(Widened<double>(std::u16string(u"5")), std::nullopt);

    // Only the kinds to which nothing else widens may be asked about a variable that has no value.
    EXPECT_FALSE(Widened<bool>({}) || Widened<uint8_t>({}) || Widened<char16_t>({}) || Widened<int8_t>({}));
    EXPECT_THROW(Widened<int32_t>({}), NullValueException);
    EXPECT_THROW(Widened<Decimal>({}), NullValueException);
}

TEST(Expression, Casts) {
    // A Double loses its fraction and stops at the limit, so 3e9 becomes 2147483647, and NaN
    // becomes 0. Whole numbers keep their low bits instead: 300 as a Byte is 300 - 256 = 44, and
    // 200 as an SByte is -56. A Decimal out of range is an error.
    Expect({{"(int)-2.9", "Int32 -2"},
            {"(Int32)3e9", "Int32 2147483647"},
            {"(uint)3e9", "UInt32 2147483647"},
            {"(long)1e30", "Int64 9223372036854775807"},
            {"(int)(0.0/0)", "Int32 0"},
            {"(byte)300", "Byte 44"},
            {"(SByte)200", "SByte -56"},
            {"(char)65", "Char A"},
            {"(ulong)-1", "UInt64 18446744073709551615"},
            {"(float)1e300", "Single Infinity"},
            {"(bool)!true", "Boolean False"},
            {"(byte)300m", "Value was either too large or too small for an unsigned byte."},
            {"(decimal)1e30", "Value was either too large or too small for a Decimal."},
            {"(int)true", "Operator '(Int32)' cannot be applied to operand of type 'System.Boolean'"}});
}

TEST(Expression, Functions) {
    // Abs answers in a signed kind, so Byte goes to Int16 and UInt32 to Int64, and UInt64 is
    // refused. (sbyte)128 is -128, whose opposite exceeds 127. An Int32 widens to both Double and
    // Decimal, which makes floor(2) and round(2) ambiguous. The second argument of log is the
    // base: log(8,2) is 3. Names may be written abs or Abs, but not ABS.
    Expect({{"abs(-5)", "Int32 5"},
            {"Abs((byte)5)", "Int16 5"},
            {"abs('a')", "Int32 97"},
            {"abs(5u)", "Int64 5"},
            {"abs((sbyte)128)", "Negating the minimum value of a twos complement number is invalid."},
            {"abs(5UL)", "Function Abs() can not execute with argument of type 'System.UInt64'"},
            {"round(2.5)", "Double 2"},
            {"round(1.2345,2)", "Double 1.23"},
            {"truncate(-2.7f)", "Double -2"},
            {"round(1.5,16)", "Rounding digits must be between 0 and 15, inclusive."},
            {"round(2)", "Ambiguous call to Round() for type 'System.Int32'"},
            {"floor(2)", "The call to Floor() is ambiguous for the type 'System.Int32'"},
            {"floor(1,2)", "Invalid amount of arguments. 1 argument expected for Floor()"},
            {"log(1,2,3)", "Invalid amount of arguments. 1 or 2 arguments expected for Log()"},
            {"pow(2)", "Invalid number of arguments for Pow(). 2 arguments expected."},
            {"max(1,2u)", "Int64 2"},
            {"max('a','b')", "UInt16 98"},
            {"min((sbyte)1,(byte)2)", "Int16 1"},
            {"min(1,0.0/0)", "Double NaN"},
            {"max(1,2UL)", "Function Max() can not execute with arguments of type 'System.Int32' and 'System.UInt64'"},
            {"pow(2,max(3,10))", "Double 1024"},
            {"log(8,2)", "Double 3"},
            {"log(5,1)", "Double NaN"},
            {"atan2(0,1)", "Double 0"},
            {"sign(-3.5)", "Int32 -1"},
            {"ABS(1)", "Invalid token found for 'ABS(1)'"}});
}

TEST(Expression, Variables) {
    // Both sides of && are evaluated: in (false&&(x=true))|x the assignment still happens and x is
    // true afterwards. An assignment yields its value and groups from the right, so x=y=2 sets
    // both.
    Expect({{"x=y=2", "Int32 2"},
            {"(x)=3", "Int32 3"},
            {"5=3", "Cannot assign to a non-assignable"},
            {"=3", "Stack empty."},
            {"(false&&(x=true))|x", "Boolean True"},
            {"x+1", NoValue},
            {"x==1", NoValue},
            {"true&&x", NoValue},
            {"(int)x", NoValue},
            {"max(a,b)", NoValue}});
}

TEST(Expression, AReplayReadsVariablesAnewAndAFailureIsNotReplayed) {
    Expression expression;
    EXPECT_EQ(expression.CompiledOperationCount(), -1);
    expression.FindDataType<ExVariable>().at(0)->Variables()["x"] = std::make_shared<ExVariableInstance>(1);
    EXPECT_EQ(expression.Evaluate("x=x+1"), Value(2));

    // The copy takes over the recorded steps but shares the variable's instance: its replay raises
    // x from 2 to 3, and the original's next replay reads that 3 and gives 4.
    Expression copy = expression;
    EXPECT_EQ(copy.CompiledOperationCount(), 5);
    EXPECT_EQ(copy.Evaluate(), Value(3));
    EXPECT_EQ(expression.Evaluate(), Value(4));

    EXPECT_THROW(expression.Evaluate("1+"), EmptyStackException);
    // The failed text has replaced x=x+1, so evaluating again repeats its error instead of giving
    // 5.
    EXPECT_THROW(expression.Evaluate(), EmptyStackException);
    EXPECT_THROW(Expression(expression).Execute(), ParseException) << "a copy takes no half-recorded steps";
}

TEST(Expression, DatesFromVariablesAreComparedButNotComputedWith) {
    Expression expression;
    auto& variables = expression.FindDataType<ExVariable>().at(0)->Variables();
    variables["early"] = std::make_shared<ExVariableInstance>(DateTime());
    variables["late"] = std::make_shared<ExVariableInstance>(DateTime() + std::chrono::seconds(1));
    // Outcome works on a copy of the expression, so the variables must be reachable from a copy
    // too.
    EXPECT_EQ(Outcome(expression, "early<late&&early!=late&&late>=late"), "Boolean True");
    EXPECT_EQ(Outcome(expression, "late-early"), Refused("-", "DateTime", "DateTime"));
}

TEST(Expression, HostileTextsEndInAValueOrAnError) {
    constexpr size_t Depth = 100'000;
    // Nesting this deep could exhaust the call stack if each parenthesis cost a nested call.
    EXPECT_EQ(Outcome({}, std::string(Depth, '(') + "1" + std::string(Depth, ')')), "Int32 1");
    // A number of 100,000 digits is beyond even Double's range and must be refused, not turned
    // into infinity.
    EXPECT_THROW(Expression().Evaluate(std::string(Depth, '9')), ParseException);

    std::string doubling = "(x=\"ab\")";
    // The text in x starts with 2 characters and doubles each round, so 40 rounds would ask for
    // over two trillion. The length limit has to stop this before memory runs out.
    for (int i = 0; i < 40; ++i) doubling += "+(x=x+x)";
    EXPECT_EQ(Outcome({}, doubling), "The joined text is too long.");
}
}  // namespace
