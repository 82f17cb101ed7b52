/*
 * Reads one line of a script and plays it on a player. The first word is the command; touches and
 * waits are tried first, with their numbers parsed in full before anything is played, then the
 * commands that take free text, and last a table of fixed events. A line that none of these
 * accepts comes back as an error that quotes it.
 */
#include "drive/Script.h"

#include <cmath>
#include <ostream>
#include <sstream>

#include "drive/Player.h"
#include "platform/raster/ImageCodec.h"
#include "platform/storage/Files.h"

namespace qb {
namespace {

// Bounds coordinates and seconds alike, which keeps the later conversion to a whole number of
// frames small: 1e6 seconds at 60 frames a second would be 60 million.
constexpr double kLargestNumber = 1e6;

/// The words of a line after its command.
class Arguments {
public:
    // A `#` starts a comment wherever it stands, even in text to type: `type a#b` types only `a`.
    explicit Arguments(const std::string& line) : in_(line.substr(0, line.find('#'))) {}

    std::string word() {
        std::string text;
        in_ >> text;
        return text;
    }

    /// All that is left, without the blanks round it.
    std::string rest() {
        std::string text;
        std::getline(in_ >> std::ws, text);
        // If nothing but blanks is left, the search gives `npos`, and adding 1 wraps it to 0, so
        // the result is empty. The `\r` matters for scripts with Windows line ends.
        return text.substr(0, text.find_last_not_of(" \t\r") + 1);
    }

    /// True if the line holds exactly these, and nothing more.
    template <class... Values>
    bool read(Values&... values) {
        return (readOne(values) && ...) && word().empty();
    }

private:
    // Negative fingers are refused, which keeps scripts off the finger that `tap` and `drag` use.
    // Coordinates may be negative.
    bool readOne(int& finger) { return readWord(finger) && finger >= 0; }
    bool readOne(double& seconds) { return readNumber(seconds) && seconds >= 0; }
    bool readOne(Point& point) { return readNumber(point.x) && readNumber(point.y); }
    bool readNumber(double& number) {
        return readWord(number) && std::abs(number) <= kLargestNumber;
    }

    template <class Number>
    bool readWord(Number& number) {
        // The number must use up the whole word: `12x` fails, and so does `1.5` for a finger. A
        // missing word fails too, as there is nothing to extract.
        std::istringstream text(word());
        return text >> number && text.eof();
    }

    std::istringstream in_;
};

// Reading uses up the arguments, so the name is compared first. Other commands then find their
// words untouched, and a touch with bad arguments matches no later branch and ends as an error.
bool playTouch(Player& player, const std::string& command, Arguments& args) {
    int finger = 0;
    Point at;
    Point to;
    double seconds = 0;
    if (command == "tap" && args.read(at)) {
        player.tap(at);
    } else if (command == "drag" && args.read(at, to, seconds)) {
        player.drag(at, to, seconds);
    } else if (command == "down" && args.read(finger, at)) {
        player.down(finger, at);
    } else if (command == "move" && args.read(finger, at)) {
        player.move(finger, at);
    } else if (command == "up" && args.read(finger)) {
        player.up(finger);
    } else if (command == "wait" && args.read(seconds)) {
        player.wait(seconds);
    } else if (command == "monkey" && args.read(seconds)) {
        player.monkey(seconds);
    } else {
        return false;
    }
    return true;
}

bool playEvent(Player& player, const std::string& command, const std::string& rest) {
    // Both parts must match exactly, so `background now` is not an event.
    static const std::map<std::pair<std::string, std::string>, void (Player::*)()> kEvents{
        {{"key", "enter"}, &Player::keyEnter},     {{"key", "backspace"}, &Player::keyBackspace},
        {{"key", "back"}, &Player::keyBack},       {{"background", ""}, &Player::background},
        {{"foreground", ""}, &Player::foreground}, {{"lose-context", ""}, &Player::loseContext},
    };
    const auto event = kEvents.find({command, rest});
    if (event != kEvents.end()) (player.*event->second)();
    return event != kEvents.end();
}

Status shoot(Player& player, const std::string& file) {
    const Status written =
        writeFile(std::filesystem::absolute(file), encodePng(player.screenshot()));
    if (!written) return Error{"cannot write " + file + ": " + written.error()};
    return kOk;
}

}  // namespace

Status playLine(Player& player, const std::string& line, std::ostream& out) {
    Arguments args(line);
    const std::string command = args.word();
    if (command.empty() || playTouch(player, command, args)) return kOk;

    const std::string rest = args.rest();
    if (command == "shot" && !rest.empty()) return shoot(player, rest);
    if (command == "type" && !rest.empty()) {
        player.type(rest);
    } else if (command == "state" && rest.empty()) {
        // `std::endl` flushes, so a program reading through a pipe gets the answer before the next
        // line is played.
        out << player.drawnState().json() << std::endl;
    } else if (!playEvent(player, command, rest)) {
        return Error{"cannot understand '" + line + "'"};
    }
    return kOk;
}

}  // namespace qb
