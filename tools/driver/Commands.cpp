/*
 * Turns a line of text into a call on the driver and its outcome into JSON. runCommand takes the
 * first word, looks it up in a table and hands the remaining words to that command, which reads
 * them from the left. A command gives back either fields for the answer or a null value, and
 * reports trouble by throwing, which becomes an answer with the error's text. The commands that
 * send raw pointer input also step the game so that it takes effect.
 */
#include "driver/Commands.h"

#include "driver/Driver.h"
#include "driver/Reports.h"
#include "platform/system/Keyboard.h"

#include <charconv>
#include <map>

namespace game {
namespace {

// Differs from the finger that Driver::tap uses, so a tap can come between a touch down and its
// up.
constexpr int kRawFinger = 0;
// Also keeps the conversion to int in frames within range.
constexpr double kLargestNumber = 1e7;

// The words of a command line, taken from the left.
class Arguments {
public:
    // Holds a view, not a copy: the line must outlive this object.
    explicit Arguments(std::string_view line) : rest_(line) {}

    std::string word() {
        // With nothing but blanks left the search gives npos, and the minimum turns that into
        // dropping the whole rest.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size()));
        const std::string_view first = rest_.substr(0, rest_.find(' '));
        if (first.empty())
            throw DriverError("an argument is missing");
        // Drops the word and a single blank after it, so further blanks stay in what rest gives:
        // "set name  Bo" leaves " Bo".
        rest_.remove_prefix(std::min(first.size() + 1, rest_.size()));
        return std::string(first);
    }

    double number(double least = -kLargestNumber) {
        const std::string text = word();
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole word must be a number, so "12px" fails. The range is tested in the negated
        // form because from_chars accepts "nan", for which every comparison is false.
        if (error != std::errc() || *end != 0 || !(value >= least && value <= kLargestNumber))
            throw DriverError(format("\"{}\" is not a number from {} to {}", text, least, kLargestNumber));
        return value;
    }

    Vec2 point() {
        const double x = number();
        return {x, number()};
    }

    // Blanks and all.
    std::string rest() const { return std::string(rest_); }

private:
    std::string_view rest_;
};

Json touch(Driver& driver, Arguments& arguments) {
    static const std::map<std::string, void (*)(int, Vec2)> phases = {
        {"down", Interface::pointerDown}, {"move", Interface::pointerMove}, {"up", Interface::pointerUp}};
    const auto phase = phases.find(arguments.word());
    if (phase == phases.end())
        throw DriverError("touch takes down, move or up");
    phase->second(kRawFinger, arguments.point());
    // Lets one frame pass so that the game sees this phase before the next command.
    driver.step();
    return {};
}

Json key(Driver&, Arguments& arguments) {
    // A key's name may hold a blank.
    const std::string text = arguments.rest();
    // Splits at the last blank: "left shift down" gives "left shift" and "down". Without a blank,
    // both parts are the whole text.
    const std::size_t blank = text.rfind(' ');
    const std::string name = text.substr(0, blank), change = text.substr(blank + 1);
    if (change != "down" && change != "up")
        throw DriverError("key takes a name, then down or up");
    if (!Keyboard::isKeyName(name))
        throw DriverError(format("no key is named \"{}\"", name));
    (change == "down" ? Keyboard::press : Keyboard::release)(name);
    return {};
}

Json wheel(Driver& driver, Arguments& arguments) {
    const Vec2 point = arguments.point();
    Interface::wheel(point, static_cast<float>(arguments.number()));
    driver.step();
    return {};
}

// The field is read in a statement of its own, because the order in which a call's arguments are
// evaluated is not fixed. The value may hold blanks.
Json set(Driver&, Arguments& arguments) {
    const std::string field = arguments.word();
    setPlayerField(field, arguments.rest());
    return {};
}

Json walkTo(Driver& driver, Arguments& arguments) {
    const Vec2 point = arguments.point();
    // The two numbers are a place on the ground, so the second becomes z and the height is 0.
    driver.walkTo({point.x, 0, point.y});
    return {};
}

Json frames(Driver& driver, Arguments& arguments) {
    // A fraction is cut off, so 2.9 draws two frames; the least value of 1 keeps the count from
    // becoming 0.
    const Driver::FrameTimes times = driver.frames(static_cast<int>(arguments.number(1)));
    return {{"median_ms", times.medianMs},
            {"p99_ms", times.p99Ms},
            {"logic_ms", times.logicMs},
            {"processor_ms", times.processorMs},
            {"main_thread_ms", times.mainThreadMs},
            {"triangles", times.triangles},
            {"draw_calls", times.drawCalls}};
}

Json app(Driver& driver, Arguments& arguments) {
    const std::string notice = arguments.word();
    if (notice == "quit")
        driver.quit();
    else if (notice == "restart")
        driver.restart();
    else if (notice == "pause" || notice == "resume")
        driver.setPaused(notice == "pause");
    else
        throw DriverError("app takes pause, resume, restart or quit");
    return {};
}

// A command whose whole argument is one text.
template <auto operation>
Json withText(Driver& driver, Arguments& arguments) {
    // rest does not use up the text, so it can be tested here and read again below.
    if (arguments.rest().empty())
        throw DriverError("an argument is missing");
    (driver.*operation)(arguments.rest());
    return {};
}

template <Json (*report)()>
Json answer(Driver&, Arguments&) {
    return report();
}

// The cast picks the overload of tap that takes a name. In wait, the comma runs the call and then
// yields a null value, as the driver gives none.
const std::map<std::string, Json (*)(Driver&, Arguments&)> kCommands = {
    {"wait", [](Driver& driver, Arguments& arguments) { return driver.wait(arguments.number(0)), Json(); }},
    {"tap", withText<static_cast<void (Driver::*)(const std::string&)>(&Driver::tap)>},
    {"touch", touch},
    {"wheel", wheel},
    {"type", withText<&Driver::type>},
    {"key", key},
    {"walk", withText<&Driver::walk>},
    {"walkto", walkTo},
    {"ui", answer<reportInterface>},
    {"state", answer<reportState>},
    {"city", answer<reportCity>},
    {"set", set},
    {"shot", withText<&Driver::shot>},
    {"frames", frames},
    {"app", app},
};

} // namespace

std::string runCommand(Driver& driver, const std::string& line) {
    Json reply = {{"ok", true}};
    try {
        Arguments arguments(line);
        const std::string name = arguments.word();
        if (!kCommands.contains(name))
            throw DriverError(format("there is no command \"{}\"", name));
        // app stays open after a quit because its restart can launch the game again.
        if (!driver.running() && name != "app")
            throw DriverError("the game has quit");
        // A null value is no object, so a command without fields leaves the plain {"ok":true}.
        if (const Json fields = kCommands.at(name)(driver, arguments); fields.is_object())
            reply.update(fields);
    } catch (const std::runtime_error& fault) {
        // Replaces the reply as a whole. DriverError is a runtime_error and ends here; exceptions
        // of other families go on to the caller.
        reply = {{"ok", false}, {"error", fault.what()}};
    }
    // An indent of -1 keeps the answer on one line, and bytes that are not valid UTF-8 are
    // replaced instead of making dump throw.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace game
