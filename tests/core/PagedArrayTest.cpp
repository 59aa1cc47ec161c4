/*
 * Checks paged snapshots, which share a page with an earlier snapshot while its bytes are equal,
 * and the change list that narrows what a capture compares. With such a list, a vertex that was
 * not reported keeps the base's value, so forgetting to report a change leaves old data in the
 * snapshot. Single vertices are compared one by one, while a range has its whole pages compared.
 */
#include "core/ChangedVertices.h"
#include "core/PagedArray.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace morvane {
namespace {

std::vector<int> sequence(std::size_t count) {
    std::vector<int> values(count);
    std::iota(values.begin(), values.end(), 0);
    return values;
}

constexpr std::size_t kPage = kSnapshotPageSize;

TEST(PagedArrayTest, CaptureSharesTheUnchangedPages) {
    // Three full pages and a fourth with only ten values, so sharing is also tested on a partly
    // filled page.
    std::vector<int> values = sequence(3 * kPage + 10);
    const auto first = PagedArray<int>::capture(values);
    EXPECT_EQ(first.pageCount(), 4u);
    EXPECT_EQ(first.toVector(), values);

    values[kPage + 5] = -1;
    const auto second = PagedArray<int>::capture(values, &first);
    EXPECT_TRUE(second.sharesPage(first, 0));
    EXPECT_FALSE(second.sharesPage(first, 1));
    EXPECT_TRUE(second.sharesPage(first, 2));
    EXPECT_TRUE(second.sharesPage(first, 3));
    EXPECT_EQ(second.toVector(), values);
    EXPECT_EQ(first.toVector()[kPage + 5], int(kPage + 5));  // the base is never written
}

TEST(PagedArrayTest, OnlyTheChangedVerticesAreCompared) {
    std::vector<int> values = sequence(3 * kPage);
    const auto base = PagedArray<int>::capture(values);
    values[0] = 100;          // not reported: taken from the base as it is
    values[kPage + 3] = 200;  // reported
    values[2 * kPage + 7] = 300;
    ChangedVertices changed;
    changed.add(std::uint32_t(kPage + 3));
    changed.add(std::uint32_t(2 * kPage + 1));  // reported, but unchanged: its page stays shared
    const auto hinted = PagedArray<int>::capture(values, &base, &changed);
    EXPECT_TRUE(hinted.sharesPage(base, 0));
    EXPECT_FALSE(hinted.sharesPage(base, 1));
    EXPECT_TRUE(hinted.sharesPage(base, 2));
    EXPECT_EQ(hinted.toVector()[kPage + 3], 200);
    EXPECT_EQ(hinted.toVector()[0], 0);

    // A range compares its pages whole.
    changed.clear();
    // The range covers a single vertex, yet all of page 2 is compared. That finds the 300 at
    // offset 7, which the previous capture missed because only offset 1 was reported.
    changed.addRange(std::uint32_t(2 * kPage), 1);
    const auto ranged = PagedArray<int>::capture(values, &hinted, &changed);
    EXPECT_FALSE(ranged.sharesPage(hinted, 2));
    EXPECT_EQ(ranged.toVector()[2 * kPage + 7], 300);

    // Nothing differs: even the page table is shared.
    const auto again = PagedArray<int>::capture(ranged.toVector(), &ranged, &changed);
    EXPECT_TRUE(again.sharesAllPages(ranged));

    // Vertices past the end are ignored.
    changed.clear();
    changed.add(std::uint32_t(3 * kPage - 1));
    const auto shorter = PagedArray<int>::capture(std::vector<int>(3 * kPage - 2, 0), &ranged, &changed);
    EXPECT_EQ(shorter.size(), 3 * kPage - 2);
}

TEST(PagedArrayTest, ASizeChangeCopiesEverything) {
    const auto base = PagedArray<int>::capture(sequence(2 * kPage));
    const auto grown = PagedArray<int>::capture(sequence(2 * kPage + 1), &base);
    // Page 0 holds the same values in both arrays, but with a different size the base is not used
    // for sharing at all.
    EXPECT_FALSE(grown.sharesPage(base, 0));
    EXPECT_EQ(grown.size(), 2 * kPage + 1);
    const auto empty = PagedArray<int>::capture({}, &base);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(empty.pageCount(), 0u);
}

TEST(PagedArrayTest, ComparisonIsBytewise) {
    std::vector<float> values(8, 0.0f);
    const auto base = PagedArray<float>::capture(values);
    values[3] = -0.0f;  // equal as a number, not as bytes
    const auto next = PagedArray<float>::capture(values, &base);
    EXPECT_FALSE(next.sharesPage(base, 0));
    EXPECT_TRUE(std::signbit(next.toVector()[3]));
}

TEST(PagedArrayTest, ReleaseAndAccounting) {
    auto array = PagedArray<double>::capture(std::vector<double>(kPage + 1, 1.0));
    std::size_t bytes = 0, pages = 0;
    array.forEachPage([&](const void*, std::size_t pageBytes) {
        bytes += pageBytes;
        ++pages;
    });
    EXPECT_EQ(pages, 2u);
    // The last page is reported with the bytes it really holds, one double here, not the size of a
    // full page.
    EXPECT_EQ(bytes, (kPage + 1) * sizeof(double));
    array.release();
    EXPECT_TRUE(array.empty());
    EXPECT_EQ(array.pageCount(), 0u);
}

TEST(ChangedVerticesTest, MarksThePagesOfTheVertices) {
    ChangedVertices changed;
    EXPECT_TRUE(changed.empty());
    changed.add(std::uint32_t(3 * kPage));
    // Two vertices starting at the last one of page 0 cross into page 1, so both pages are marked
    // whole.
    changed.addRange(std::uint32_t(kPage - 1), 2);
    const std::uint32_t more[] = {5};
    changed.add(more);
    // The single vertices mark pages 3 and 0. They do not make a page whole, so page 3 is false in
    // wholePages.
    EXPECT_EQ(changed.pages(), (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(changed.wholePages(), (std::vector<bool>{true, true, false, false}));
    // Only vertices added singly are listed, in the order they were added; those of the range are
    // not.
    EXPECT_EQ(std::vector<std::uint32_t>(changed.vertices().begin(), changed.vertices().end()),
              (std::vector<std::uint32_t>{std::uint32_t(3 * kPage), 5}));
    // An empty range marks nothing and leaves the page list at its length.
    changed.addRange(0, 0);
    EXPECT_EQ(changed.pages().size(), 4u);
}

}  // namespace
}  // namespace morvane
