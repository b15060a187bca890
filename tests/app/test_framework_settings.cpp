/*
 * Checks that the parts of the worksheet settings come into being when first asked for: a getter
 * makes its part and later calls return the same one, while the has queries only look. A part
 * handed to a setter takes the place of the one there, and two settings objects share nothing.
 */
#include <gtest/gtest.h>

#include "app/WorksheetSettings.h"

TEST(FrameworkSettings, PartsAreCreatedOnFirstUseAndShared)
{
    tv::clsWorkSheetSettings ws;
    EXPECT_FALSE(ws.hasFont());
    EXPECT_TRUE(ws.Font().strName.isEmpty());
    EXPECT_TRUE(ws.hasFont());
    EXPECT_EQ(&ws.Font(), &ws.Font());
    EXPECT_FALSE(ws.hasHdrFtr());  // nobody asked for it

    ws.Page().intQuestions = 20;
    EXPECT_EQ(ws.Page().intQuestions, 20);
    const tv::clsPage& p = ws.Page();
    EXPECT_EQ(p.sngWrkSpcCenterW, 0.0f);
    EXPECT_EQ(p.intNumbering, 0);

    ws.HdrFtr().Labels(3).blnVisible = true;
    ws.HdrFtr().Labels(3).blnVisible = false;
    ws.HdrFtr().Labels(3).strCaption = "Teacher:";
    EXPECT_FALSE(ws.HdrFtr().Labels(3).blnVisible);
    EXPECT_EQ(ws.HdrFtr().Labels(3).strCaption, "Teacher:");
    // Using label 3 made that label alone; asking through Labels(4) here would create the very
    // label being checked.
    EXPECT_FALSE(ws.HdrFtr().hasLabel(4));
    EXPECT_FALSE(ws.HdrFtr().hasPicture());
    EXPECT_FALSE(ws.HdrFtr().General().blnAutoDate);
    EXPECT_TRUE(ws.HdrFtr().General().strQuoteType.isEmpty());
    EXPECT_NO_THROW(ws.HdrFtr().Labels(10));
    // Index 10 is still accepted, so 11 is the first past the end.
    EXPECT_THROW(ws.HdrFtr().Labels(11), tv::SubscriptOutOfRange);
    EXPECT_THROW(ws.HdrFtr().Labels(-1), tv::SubscriptOutOfRange);

    // A part put in by Set is the one later Gets return.
    auto font = std::make_unique<tv::clsFont>();
    font->strName = "Arial";
    ws.setFont(std::move(font));
    EXPECT_EQ(ws.Font().strName, "Arial");

    tv::clsWorkSheetSettings other;
    other.Page().intQuestions = 5;
    EXPECT_EQ(ws.Page().intQuestions, 20);
}
