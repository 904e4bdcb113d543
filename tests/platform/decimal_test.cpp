#include "platform/decimal.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace skarnwall {
namespace {

constexpr Decimal kLargest = "79228162514264337593543950335"_dec;

std::string Quotient(Decimal a, Decimal b) {
    try {
        return (a / b).text();
    } catch (const DecimalError&) {
        return "error";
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
        const std::vector<std::string> row{std::istream_iterator<std::string>(cells), {}};
        const Decimal a = Decimal::Parse(row.at(0));
        const Decimal b = Decimal::Parse(row.at(1));
        EXPECT_THAT(row, testing::ElementsAre(a.text(), b.text(), (a + b).text(), (a - b).text(),
                                              (a * b).text(), Quotient(a, b),
                                              std::to_string((a > b) - (a < b)), std::to_string(a.toInt()),
                                              a.textOnePlace(), a.textTwoPlaces(), a.textGrouped()));
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, DecimalTable, testing::Values("decimal.tsv", "decimal-wide.tsv"),
                         [](const auto& info) { return info.index == 0 ? "Common" : "Wide"; });

TEST(Decimal, ScaleAndTheSignOfZeroDoNotAffectValue) {
    EXPECT_EQ("9.5"_dec - "0.5"_dec, 9);
    EXPECT_EQ(fmt::format("${}", "9.5"_dec - "0.5"_dec), "$9.0");
    EXPECT_EQ(("-0.5"_dec + "0.5"_dec).text(), "0.0");
    EXPECT_EQ("-0.04"_dec.textOnePlace(), "0");
    EXPECT_EQ("-999.5"_dec.textGrouped(), "-1,000");
    EXPECT_EQ("-3.7"_dec.toFloat(), -3.7f);
}

TEST(Decimal, OverflowAndMalformedTextAreErrors) {
    EXPECT_EQ(kLargest + "0.4"_dec, kLargest);
    EXPECT_THROW(kLargest + "0.5"_dec, DecimalError);
    EXPECT_THROW(kLargest * -2, DecimalError);
    EXPECT_THROW(kLargest / "0.0000000000000000000000000001"_dec, DecimalError);
    EXPECT_EQ("-2147483648.9"_dec.toInt(), std::numeric_limits<int>::min());
    EXPECT_THROW("2147483648"_dec.toInt(), DecimalError);
    for (const char* text : {"", "-", "1.", ".5", "1.2.3", "1e3", " 1", "1,000",
                             "79228162514264337593543950336", "0.00000000000000000000000000001"}) {
        EXPECT_THROW(Decimal::Parse(text), DecimalError) << text;
    }
}

}  // namespace
}  // namespace skarnwall
