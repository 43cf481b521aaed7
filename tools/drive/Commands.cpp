/*
 * Splits a line at its first space, looks the first word up in a table and runs the entry found
 * there with the rest of the line as its text. The entries turn that text into a count, point,
 * switch or key through Call, then act on the driver, its finger or the engine. An exception from
 * an entry ends in RunCommand as an "error" field, so the caller gets a report whether or not the
 * command worked.
 */
#include "tools/drive/Commands.h"

#include <map>
#include <sstream>

#include "engine/World.h"
#include "engine/core/Utf16.h"
#include "expression/Expression.h"

namespace {
/// One command line at work: the text after the command's name, and what it adds to the answer.
struct Call {
    Driver& driver;
    std::string text;
    Json extra = Json::object();

    [[noreturn]] void Refuse(const std::string& expected) const {
        throw std::runtime_error("expected " + expected + ", not \"" + text + "\"");
    }

    template <class... Values>
    void Read(const std::string& expected, Values&... values) const {
        // The values must use up the whole text: "3" and "3 " give 3, while an empty text, "x" and
        // "3 x" are refused.
        std::istringstream words(text);
        if (std::string rest; !(words >> ... >> values) || words >> rest) Refuse(expected);
    }

    int Count() const {
        int count = 0;
        Read("a number of frames", count);
        if (count < 0) Refuse("a number of frames");
        return count;
    }

    Vec2 Point() const {
        Vec2 point;
        Read("X and Y", point.x, point.y);
        // Clamping changes a point that lies outside, so "1.2 0.5" becomes 1 and 0.5, differs and
        // is refused. Both 0 and 1 are allowed.
        if (point != glm::clamp(point, 0.f, 1.f)) Refuse("X and Y between 0 and 1");
        return point;
    }

    bool Switch() const {
        if (text != "on" && text != "off") Refuse("on or off");
        return text == "on";
    }

    Key NamedKey() const {
        const auto key = KeyNamed(text);
        if (!key) Refuse("the name of a key");
        return *key;
    }
};

void Evaluate(Call& call) {
    const Expressions::Value value = Expressions::Expression().Evaluate(call.text);
    const bool isNull = std::holds_alternative<std::monostate>(value);
    call.extra["type"] = isNull ? "null" : Expressions::TypeName(value);
    call.extra["value"] = Utf16::ToUtf8(Expressions::ToText(value));
}

const std::map<std::string, void (*)(Call&)> commands = {
    {"step", [](Call& call) { call.driver.Step(call.Count()); }},
    {"press", [](Call& call) { call.driver.finger.Press(call.Point()); }},
    {"move", [](Call& call) { call.driver.finger.Move(call.Point()); }},
    {"release", [](Call& call) { call.driver.finger.Release(); }},
    {"tap", [](Call& call) { call.driver.Tap(call.text); }},
    {"key", [](Call& call) { call.driver.PressKey(call.NamedKey()); }},
    {"type", [](Call& call) { Input::Type(call.text); }},
    {"focus", [](Call& call) { World::Current().SetFocus(call.Switch()); }},
    {"bot", [](Call& call) { call.driver.SetBot(call.Switch()); }},
    {"draw", [](Call& call) { call.driver.SetDrawing(call.Switch()); }},
    {"shot", [](Call& call) { call.driver.Shoot(call.text); }},
    {"eval", Evaluate},
};
}  // namespace

Json RunCommand(Driver& driver, const std::string& line) {
    const size_t space = line.find(' ');
    // Without a space, the count is npos and the whole line is the name. With two spaces, the
    // second one stays in the text.
    const std::string name = line.substr(0, space);
    Call call{driver, space == line.npos ? "" : line.substr(space + 1)};
    try {
        const auto command = commands.find(name);
        if (command == commands.end()) throw std::runtime_error("there is no command \"" + name + "\"");
        command->second(call);
    } catch (const std::exception& error) {
        call.extra["error"] = error.what();
    }
    // Taken after the command and outside the try block, so it shows the state that even a failed
    // command left behind, and empties the lists of events and errors.
    Json answer = driver.Report();
    answer.update(call.extra);
    return answer;
}
