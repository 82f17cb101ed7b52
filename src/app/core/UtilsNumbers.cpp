#include "app/core/UtilsNumbers.h"

#include <cmath>
#include <iomanip>
#include <sstream>

#include "platform/base/Random.h"

namespace qb::Utils {

int getRandomInt(int min, int max) {
    return min + rng().below(max - min + 1);
}

double getRandomNumber(double min, double max) {
    return rng().between(min, max);
}

double fix2dec(double number) {
    // 0.29 x 100 falls a hair short of 29, and must not be cut to 28.
    if (std::round(number * 100) / 100 == number) return number;
    return std::trunc(number * 100) / 100;
}

std::string zeroPad(int number, int width) {
    std::ostringstream text;
    text << std::internal << std::setfill('0') << std::setw(width) << number;
    return text.str();
}

std::string formatCurrency(double n, bool commas, bool decimal, bool sign) {
    // Six decimals, or none for what is not a finite number.
    const std::string rounded = std::to_string(std::round(std::abs(n) * 100) / 100);
    const std::size_t point = rounded.find('.');
    std::string amount = rounded.substr(0, point);
    if (commas) {
        for (auto at = std::ssize(amount) - 3; at > 0; at -= 3) amount.insert(at, ",");
    }
    if (decimal && point != std::string::npos) amount += rounded.substr(point, 3);
    return std::string(n < 0 ? "-" : "") + (sign ? "$" : "") + amount;
}

}  // namespace qb::Utils
