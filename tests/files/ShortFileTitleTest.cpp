/*
 * Checks that paths up to 16 characters stand whole in the brackets and longer ones as three dots
 * and their last 16 characters.
 */
#include "files/ShortFileTitle.h"

#include <gtest/gtest.h>

TEST(ShortFileTitle, ShowsShortPathsWholeAndLongOnesByTheirEnd)
{
    EXPECT_EQ(ShortFileTitle(""), "[]");
    EXPECT_EQ(ShortFileTitle("/tmp/a/slab4.vlm"), "[/tmp/a/slab4.vlm]");            // 16 characters
    EXPECT_EQ(ShortFileTitle("/tmp/ab/slab4.vlm"), "[...tmp/ab/slab4.vlm]");          // 17: the first dropped
    // Characters, not bytes: "ä" is one.
    EXPECT_EQ(ShortFileTitle("/home/pää/ä.vlm"), "[/home/pää/ä.vlm]");
    EXPECT_EQ(ShortFileTitle("/home/jää/laatta/kenttä.vlm"), "[...aatta/kenttä.vlm]");
}
