/*
 * Pins the results of free helper functions with small worked cases: digit fields, partitions,
 * sorts, searches, guarded calls, strings and constant lookups. Each test builds its own inputs
 * and needs no fixture. Several helpers count positions from 1, which the expected numbers make
 * visible. The last test also writes a global maximum, which outlasts the test body.
 */
#include "app/global/BitUtility.h"
#include "app/global/GlobaVar.h"
#include "app/utils/function_utils_algorithm.h"
#include "app/utils/function_utils_common.h"
#include "app/utils/function_utils_string.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

namespace algo = function_utils_algorithm;
namespace common = function_utils_common;

TEST(BitFields, DigitRuns) {
    // Digits are counted from 1 at the lowest, and the run includes both ends. 13 is 1101 in base
    // 2, so digits 2 to 3 read 10, which is 2; writing 1 there gives 1011, which is 11. In base
    // 10, digits 2 to 3 of 456 read 45, and writing 7 fills them as 07, giving 76.
    struct Case {
        std::int64_t value;
        std::int64_t field;
        int from;
        int to;
        std::int64_t base;
        std::int64_t get;
        std::int64_t set;
    };
    const Case cases[] = {
        {13, 1, 2, 3, 2, 2, 11},
        {13, 5, 2, 3, 2, 2, 11},  // 5 loses its third digit
        {456, 7, 2, 3, 10, 45, 76},
        {0, 1, 32, 32, 2, 0, 1LL << 31},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetBitValue(c.value, c.from, c.to, c.base), c.get) << c.value;
        EXPECT_EQ(SetBitValue(c.value, c.field, c.from, c.to, c.base), c.set)
            << c.value << " field " << c.field;
    }
    EXPECT_EQ(GetBitValue(13, 3, 2), 0) << "a reversed run is refused";
}

TEST(UtilityLibrary, Partition) {
    std::vector<int> values{0, 23, 456, 213, 67, 2, 6, 89, 3, 1, 7, 3, 8};
    // Six values match, and the result 7 is the position, counted from 1, of the first that does
    // not. Order is not kept: 0 changes places with 8, and 2 with 89.
    EXPECT_EQ(algo::partial(values, [](int v) { return v > 7; }), 7u);
    EXPECT_EQ(values, (std::vector<int>{8, 23, 456, 213, 67, 89, 6, 2, 3, 1, 7, 3, 0}));
    std::vector<int> one{5};
    EXPECT_EQ(algo::partial(one, [](int) { return true; }), std::nullopt);
    std::vector<int> stable{1, 12, 3, 14, 5};
    // Three values match, so the result is 4, again counted from 1; both groups keep their order.
    EXPECT_EQ(algo::stable_partial(stable, [](int v) { return v < 10; }), 4u);
    EXPECT_EQ(stable, (std::vector<int>{1, 3, 5, 12, 14}));
}

TEST(UtilityLibrary, SortsAndShuffle) {
    std::vector<int> sorted(33);
    std::iota(sorted.begin(), sorted.end(), 1);
    for (int round = 0; round < 5; ++round) {
        std::vector<int> a = sorted;
        algo::shuffle(a);
        // The copies are taken before any sort runs, so all three sorts get the same shuffled
        // input.
        std::vector<int> b = a;
        std::vector<int> c = a;
        algo::sort(a, std::less<int>());
        algo::merge_sort(b, std::less<int>());
        algo::straight_insertion_sort(c, std::less<int>());
        EXPECT_EQ(a, sorted);
        EXPECT_EQ(b, sorted);
        EXPECT_EQ(c, sorted);
    }
    std::vector<std::pair<int, int>> pairs;
    for (int i = 0; i < 40; ++i) {
        pairs.push_back({i % 3, i});
    }
    algo::stable_sort(pairs, [](const auto& x, const auto& y) { return x.first < y.first; });
    // Comparing whole pairs also checks the second numbers, which rose in the input; two equal
    // keys out of order would fail here although the sort looks at the first number only.
    EXPECT_TRUE(std::is_sorted(pairs.begin(), pairs.end())) << "stable_sort keeps the order of equal keys";
}

TEST(UtilityLibrary, SearchFilterDelete) {
    const std::vector<int> values{1, 2, 1, 3};
    // A miss is told in two ways: -1 from the algorithm helper, an empty optional from the common
    // one.
    EXPECT_EQ(algo::find_if(values, [](int v) { return v > 5; }), -1);
    EXPECT_FALSE(common::array_find_if(values, [](int v) { return v > 5; }).has_value());
    // The value 3 is the last of four, so this index counts from 1.
    EXPECT_EQ(common::array_find(values, 3)->index, 4u);
    EXPECT_EQ(common::array_find_all(values, 1).size(), 2u);
    // The filter drops the values equal to its argument and returns the rest; array_delete_all_if
    // below changes its vector in place, hence the copy.
    EXPECT_EQ(common::array_filter(values, 1), (std::vector<int>{2, 3}));
    std::vector<int> deleting = values;
    common::array_delete_all_if(deleting, [](int v) { return v == 1; });
    EXPECT_EQ(deleting, (std::vector<int>{2, 3}));
    std::string printed;
    common::simple_print_array([&](const std::string& s) { printed += s; }, std::vector<int>{});
    EXPECT_EQ(printed, "[]\n");
}

TEST(UtilityLibrary, TryCatchFinally) {
    std::vector<std::string> steps;
    function_utils_exceptions::try_([] { throw std::runtime_error("body"); },
                                    [&](const std::string& what) { steps.push_back("catch " + what); },
                                    [&] { steps.push_back("finally"); });
    EXPECT_EQ(steps, (std::vector<std::string>{"catch body", "finally"}))
        << "the body's failure is not raised again";
    // A failure raised by the catch handler itself does reach the caller. The finally step may be
    // left out.
    EXPECT_THROW(function_utils_exceptions::try_([] { throw std::runtime_error("body"); },
                                                 [](const std::string&) { throw std::logic_error("catch"); }),
                 std::logic_error);
}

TEST(UtilityLibrary, Strings) {
    // The accented letter is two bytes in UTF-8 and each is escaped by itself, so this source must
    // stay saved as UTF-8. A space becomes %20, not a plus sign.
    EXPECT_EQ(function_utils_string::urlEncode("a b&c=d/é"), "a%20b%26c%3Dd%2F%C3%A9");
    // An empty piece between two separators is kept, and a text without a separator comes back
    // whole.
    EXPECT_EQ(function_utils_string::splitString("12::30", ':'), (std::vector<std::string>{"12", "", "30"}));
    EXPECT_EQ(function_utils_string::splitString("abc", ':'), (std::vector<std::string>{"abc"}));
}

TEST(GlobalConstants, LookupsByNumber) {
    EXPECT_EQ(GlobaVar::qualityName(1), "白色");
    EXPECT_EQ(GlobaVar::qualityName(8), "七彩");
    // A number past the last quality gives an empty name, while an unknown link below gives a null
    // pointer.
    EXPECT_EQ(GlobaVar::qualityName(9), "");
    EXPECT_EQ(GlobaVar::qualityColor(7), GlobaVar::qualityColor(8))
        << "seven-colour text uses the gold colour";
    EXPECT_EQ(GlobaVar::goodsLink("link-13-6")->gameUI, 5401);
    EXPECT_EQ(GlobaVar::goodsLink("none"), nullptr);
    EXPECT_EQ(GlobaVar::equipSlotText("gridle"), "【腰带】");
    GlobaVar::setCountedMaxima(15, 10);
    EXPECT_EQ(GlobaVar::kGlobalVar_MaxVipLevel(), 15);
}

}  // namespace
