/*
 * Checks that parameter text parsing and formatting keep a decimal point when the C numeric locale
 * or the global C++ locale uses a comma. The CommaLocale suite finds or compiles a comma locale
 * once, switches LC_NUMERIC to it in SetUp and back to "C" in TearDown, and skips each test when
 * no such locale is available. The stream test swaps the global C++ locale only around the calls
 * it checks.
 */
#include "KZ16/ParameterScales.h"
#include "KZ16/TextConversions.h"
#include "Tavo/ValueText.h"

#include "VariantTestSupport.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <locale>
#include <string>

#include <unistd.h>

using namespace ExpressionTests;

namespace {

// A C locale whose decimal point is a comma: an installed one, or one compiled for the
// test with localedef into a temporary folder. Empty when neither is possible.
std::string commaLocaleName(const std::filesystem::path& folder) {
    // setlocale returns null for a locale that is not installed; one that is found is switched
    // back to "C" at once, so only SetUp selects it.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        if (std::setlocale(LC_NUMERIC, name)) {
            std::setlocale(LC_NUMERIC, "C");
            return name;
        }
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::ofstream(folder / "comma.src") << "LC_NUMERIC\ndecimal_point \"<U002C>\"\n"
                                           "thousands_sep \"<U002E>\"\ngrouping 3;3\n"
                                           "END LC_NUMERIC\n";
    const std::string command = "localedef -c -i '" + (folder / "comma.src").string() +
                                "' -f UTF-8 '" + (folder / "kz16comma.UTF-8").string() +
                                "' >/dev/null 2>&1";
    // The exit status is ignored; success is judged by whether the compiled LC_NUMERIC file was
    // written.
    [[maybe_unused]] const int result = std::system(command.c_str());
    if (!std::filesystem::exists(folder / "kz16comma.UTF-8" / "LC_NUMERIC")) {
        return {};
    }
    ::setenv("LOCPATH", folder.c_str(), 1);
    return "kz16comma.UTF-8";
}

class CommaLocale : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps parallel test processes out of each other's folder.
        folder() = std::filesystem::temp_directory_path() /
                   ("kz16-comma-locale-" + std::to_string(::getpid()));
        name() = commaLocaleName(folder());
    }
    static void TearDownTestSuite() {
        std::error_code error;
        std::filesystem::remove_all(folder(), error);
    }

    void SetUp() override {
        // A locale that loads but lacks a comma decimal point also leads to a skip.
        if (name().empty() || !std::setlocale(LC_NUMERIC, name().c_str()) ||
            std::localeconv()->decimal_point[0] != ',') {
            std::setlocale(LC_NUMERIC, "C");
            GTEST_SKIP() << "no locale with a decimal comma can be made here";
        }
    }
    void TearDown() override { std::setlocale(LC_NUMERIC, "C"); }

private:
    // Function-local statics hold the suite state without out-of-class definitions.
    static std::filesystem::path& folder() {
        static std::filesystem::path path;
        return path;
    }
    static std::string& name() {
        static std::string text;
        return text;
    }
};

TEST_F(CommaLocale, NumbersStillUseThePoint) {
    const Tavo::TextExpressions::ScanResult scan = Tavo::TextExpressions::scanNumber("3.5dB");
    EXPECT_TRUE(scan.ok);
    EXPECT_EQ(scan.value, 3.5f);
    EXPECT_EQ(scan.rest, "dB");
    EXPECT_TRUE(sameVariant(KZ16::kz16EqGainExpr.fromText("3.5"), F(3.5f)));
    EXPECT_TRUE(sameVariant(KZ16::freq_text_conv::fromText("1.5kHz"), F(1500)));
    EXPECT_TRUE(sameVariant(KZ16::kz16PanExpr.fromText("R 12"), I(12)));
    EXPECT_EQ(KZ16::kz16EqGainExpr.toText(F(3.5f)), "3.5dB");
    EXPECT_EQ(KZ16::kz16CompRatioExpr.toText(F(4)), "4.00 : 1");
}

// A global C++ locale with a decimal comma, which streams would pick up.
struct CommaPunctuation : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(StreamLocale, GlobalCommaLocaleDoesNotChangeTexts) {
    // std::locale::global returns the locale it replaces, and the new locale owns the facet.
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaPunctuation));
    const std::string gain = KZ16::kz16EqGainExpr.toText(F(-1.5f));
    const std::string frequency = KZ16::kz16EqFreqExpr.toText(F(1060));
    const VVariant parsed = KZ16::kz16EqQExpr.fromText("0.71");
    // Restored before any check, so later tests see the previous global locale.
    std::locale::global(previous);
    EXPECT_EQ(gain, "-1.5dB");
    EXPECT_EQ(frequency, "1.06kHz");
    EXPECT_TRUE(sameVariant(parsed, F(0.71f)));
}

} // namespace
