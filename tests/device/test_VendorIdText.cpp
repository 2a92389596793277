/*
 * Checks the reading of a vendor id typed as hexadecimal text and its printing back as four
 * digits. The parser returns either a value or nothing, and reports the reason through a second
 * argument.
 */
#include "device/VendorIdText.h"

#include <gtest/gtest.h>

namespace {

TEST(VendorIdText, ParsesHexWithOrWithoutPrefix) {
    struct Case {
        const char* text;
        std::optional<uint16_t> value;
        VendorIdProblem problem;
    };
    // Accepted values run from 1 to FFFF. Leading zeros do not count against the length, and a bad
    // character outweighs size: FFFFFZ is NotHex although its digits already exceed the range.
    for (const Case& c :
         {Case{"3A7E", 0x3A7E, VendorIdProblem::None}, Case{"0x3a7e", 0x3A7E, VendorIdProblem::None},
          Case{"0X4d", 0x4D, VendorIdProblem::None}, Case{"FFFF", 0xFFFF, VendorIdProblem::None},
          Case{"00001", 1, VendorIdProblem::None}, Case{"0", std::nullopt, VendorIdProblem::OutOfRange},
          Case{"10000", std::nullopt, VendorIdProblem::OutOfRange},
          // A long run of digits must not wrap around into range.
          Case{"100000000003A7E", std::nullopt, VendorIdProblem::OutOfRange},
          Case{"", std::nullopt, VendorIdProblem::NotHex}, Case{"0x", std::nullopt, VendorIdProblem::NotHex},
          Case{"3A7G", std::nullopt, VendorIdProblem::NotHex}, Case{"FFFFFZ", std::nullopt, VendorIdProblem::NotHex},
          Case{" 3A7E", std::nullopt, VendorIdProblem::NotHex}, Case{"-1", std::nullopt, VendorIdProblem::NotHex}}) {
        // Starting from NotHex proves that a successful parse writes None itself.
        VendorIdProblem problem = VendorIdProblem::NotHex;
        EXPECT_EQ(ParseVendorIdText(c.text, &problem), c.value) << c.text;
        EXPECT_EQ(problem, c.problem) << c.text;
    }
}

TEST(VendorIdText, PrintsFourUpperCaseDigits) {
    EXPECT_EQ(HexId(0x3A7E), "3A7E");
    EXPECT_EQ(HexId(0x4D), "004D");
    EXPECT_EQ(HexId(0x1980), "1980");
}

} // namespace
