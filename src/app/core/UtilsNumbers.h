#pragma once

#include <string>
#include <vector>

/// Numbers: drawn by lot, shifted, cut and written out.
namespace qb::Utils {

/// Both ends included.
int getRandomInt(int min, int max);
double getRandomNumber(double min, double max);

template <class T>
std::vector<T> adjustArray(std::vector<T> array, std::type_identity_t<T> amount = -1) {
    for (T& element : array) element += amount;
    return array;
}

/// Cuts towards zero after the second decimal.
double fix2dec(double number);

/// Zeros go between the sign and the digits.
std::string zeroPad(int number, int width);

/// Such as "-$1,234.50"; `sign` is the dollar sign. Cents are rounded even when they are not shown.
std::string formatCurrency(double n, bool commas = true, bool decimal = true, bool sign = true);

}  // namespace qb::Utils
