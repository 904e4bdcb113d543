/*
 * Checks decimal arithmetic, rounding, text and errors. The tables compare each operation on many
 * pairs of numbers, digit by digit, and the two plain tests pin down single edge cases. Outcome()
 * turns a thrown error into the word that a table holds in place of a result.
 */
#include "platform/decimal.h"

#include <gmock/gmock.h>

#include <array>
#include <fstream>
#include <iterator>
#include <sstream>

namespace skarnwall {
namespace {

// 2 to the power of 96, less 1.
constexpr Decimal kLargest = "79228162514264337593543950335"_dec;

/// The table's text for an operation: the result, or how it fails, as told by what it throws. A zero divisor
/// is an "error", and any other failure an "overflow"; a whole part that an int cannot hold is "big".
template <typename Operation>
std::string Outcome(Operation operation, const char* overflow = "overflow") {
    // The operation comes as a callable so that it runs inside this try. Worked out by the caller,
    // it would throw before Outcome() began.
    try {
        return operation();
    } catch (const DecimalDivisionByZero&) {
        return "error";
    } catch (const DecimalOverflow&) {
        return overflow;
    }
}

/// Each table, from an independent implementation of the published 96-bit type, gives a row a pair.
class DecimalTable : public testing::TestWithParam<const char*> {};

TEST_P(DecimalTable, MatchesToTheDigitAndTheScale) {
    std::ifstream table(fmt::format("{}/tests/data/{}", SKARNWALL_SOURCE_DIR, GetParam()));
    std::string line;
    ASSERT_TRUE(std::getline(table, line)) << "the heading is missing";
    while (std::getline(table, line)) {
        std::istringstream cells(line);
        // Cells are split at any white space, so no cell may be empty or hold a blank.
        const std::vector<std::string> row{std::istream_iterator<std::string>(cells), {}};
        const Decimal a = Decimal::Parse(row.at(0));
        const Decimal b = Decimal::Parse(row.at(1));
        // The order here is the order of the table's columns. The first two cells check that
        // parsing and writing give back the same text, trailing zeros included. Sum and difference
        // are not wrapped, so a row where either overflows would end the test with an exception.
        EXPECT_THAT(row, testing::ElementsAre(a.text(), b.text(), (a + b).text(), (a - b).text(),
                                              Outcome([&] { return (a * b).text(); }),
                                              Outcome([&] { return (a / b).text(); }),
                                              std::to_string((a > b) - (a < b)),
                                              Outcome([&] { return std::to_string(a.toInt()); }, "big"),
                                              a.textOnePlace(), a.textTwoPlaces(), a.textGrouped()));
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, DecimalTable,
                         testing::Values("decimal.tsv", "decimal-wide.tsv", "decimal-edge.tsv"),
                         ([](const auto& info) {
                             // The names follow the order of the files above, and at() throws if a
                             // file is added without a name. The parentheses around the lambda
                             // keep the macro from splitting it at these commas.
                             return std::array{"Common", "Wide", "Edge"}.at(info.index);
                         }));

TEST(Decimal, ScaleAndTheSignOfZeroDoNotAffectValue) {
    EXPECT_EQ("9.5"_dec - "0.5"_dec, 9);
    // The value equals 9, but the one decimal place of the operands stays in the text.
    EXPECT_EQ(fmt::format("${}", "9.5"_dec - "0.5"_dec), "$9.0");
    EXPECT_EQ(("-0.5"_dec + "0.5"_dec).text(), "0.0");
    EXPECT_EQ("-0.04"_dec.textOnePlace(), "0");
    EXPECT_EQ("-999.5"_dec.textGrouped(), "-1,000");
    EXPECT_EQ("-3.7"_dec.toFloat(), -3.7f);
}

TEST(Decimal, OverflowAndMalformedTextAreErrors) {
    // There is no room for a decimal place beside 29 digits, so the sum is rounded: 0.4 falls
    // away, while 0.5 rounds up past the largest value.
    EXPECT_EQ(kLargest + "0.4"_dec, kLargest);
    EXPECT_THROW(kLargest + "0.5"_dec, DecimalOverflow);
    EXPECT_THROW(kLargest * -2, DecimalOverflow);
    EXPECT_THROW(kLargest / "0.0000000000000000000000000001"_dec, DecimalOverflow);
    // The fraction is cut off before the range is checked, so this still fits an int.
    EXPECT_EQ("-2147483648.9"_dec.toInt(), std::numeric_limits<int>::min());
    EXPECT_THROW("2147483648"_dec.toInt(), DecimalOverflow);
    // Besides malformed text, the list holds the largest value plus 1 and a number with too many
    // decimal places.
    for (const char* text : {"", "-", "1.", ".5", "1.2.3", "1e3", " 1", "1,000",
                             "79228162514264337593543950336", "0.00000000000000000000000000001"}) {
        EXPECT_THROW(Decimal::Parse(text), DecimalError) << text;
    }
}

}  // namespace
}  // namespace skarnwall
