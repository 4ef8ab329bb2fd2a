#pragma once
// What the lesson pages show, element by element, for the tests that the page an edit leaves is
// the page its lesson file gives, and that a lesson shows the same page whatever was open before:
// every shown element of the full-text page's and the text-recall page's per-sentence arrays and
// tokens with its text, place, size, colours and font size (hidden elements are left out: a
// shorter lesson leaves elements above it hidden with their old content), the hidden sentence
// records, the counts and the current sentence.

#include <gtest/gtest.h>

#include <QString>
#include <vector>

namespace sundrel {
class App;
}

namespace sundrel::testing {

// One line for each element, in a fixed order.
std::vector<QString> PageSnapshot(App& app);

// Success when both snapshots are the same; otherwise the first line where they differ.
::testing::AssertionResult SamePage(const std::vector<QString>& shown, const std::vector<QString>& expected);

// The page as the loaded lesson's file gives it now: the lesson opened again (the loader reads the
// file), at the same sentence.
std::vector<QString> PageFromFile(App& app);

}  // namespace sundrel::testing
