/*
 * Checks the guide's pages as plain data and then the paging that walks through them. The table
 * fixes title and paragraph count for each page, while rules on form, such as no stray line
 * breaks, apply to every paragraph alike.
 */
#include <gtest/gtest.h>

#include "users/engine/GuidePages.h"

namespace users {
namespace {

QString utf16(const char16_t* text) { return QString::fromUtf16(text); }

// Pages count from 0, and the title is compared in full.
struct PageCase {
    qint16 page;
    const char16_t* title;
    int paragraphs;
};

const PageCase kPageCases[] = {
    {0, u"타자를 할 때에는 자세를 바르게 합니다.", 4},
    {1, u"손가락을 모두 사용합니다.", 3},
    {2, u"타자연습은 꾸준히 하는 것이 좋습니다.", 4},
    {3, u"Kerovan의 타자연습은 이렇게 진행됩니다.", 4},
};

class Pages : public ::testing::TestWithParam<PageCase> {};

TEST_P(Pages, TitlePictureAndParagraphs) {
    const PageCase& c = GetParam();
    const GuidePage page = guidePage(c.page);
    EXPECT_EQ(page.title, utf16(c.title));
    // Pictures are numbered from 1, so page 0 shows Tutor_1 and page 3 shows Tutor_4.
    EXPECT_EQ(page.picture, QStringLiteral("Tutor_%1").arg(c.page + 1));
    ASSERT_EQ(page.paragraphs.size(), c.paragraphs);
    // Paragraphs are joined by an empty line; the body neither starts nor ends with one.
    EXPECT_EQ(page.body().split(QStringLiteral("\r\n\r\n")), page.paragraphs);
    EXPECT_FALSE(page.body().endsWith(u'\n'));
    for (const QString& paragraph : page.paragraphs) {
        EXPECT_FALSE(paragraph.contains(u'\n'));
        EXPECT_EQ(paragraph.trimmed(), paragraph);
        // A few whole sentences each.
        EXPECT_GE(paragraph.count(QStringLiteral("다.")), 2) << paragraph.toStdString();
        EXPECT_TRUE(paragraph.endsWith(u'.'));
    }
}

INSTANTIATE_TEST_SUITE_P(Guide, Pages, ::testing::ValuesIn(kPageCases),
                         [](const auto& info) { return "page" + std::to_string(info.param.page); });

TEST(Guide, LastPageNamesTheProgramAndOutOfRangeIsEmpty) {
    EXPECT_TRUE(guidePage(3).title.contains(QStringLiteral("Kerovan")));
    // Numbers just outside 0 to 3 give an empty page, with no failure.
    EXPECT_TRUE(guidePage(4).title.isEmpty());
    EXPECT_TRUE(guidePage(-1).paragraphs.isEmpty());
}

TEST(Guide, PagingForwardEndsInTheKeyDrill) {
    GuidePaging paging;
    EXPECT_EQ(paging.mPage(), 0);
    EXPECT_FALSE(paging.canGoBack());
    paging.previous();  // Nothing before the first page.
    EXPECT_EQ(paging.mPage(), 0);
    for (qint16 expected = 1; expected <= 3; ++expected) {
        EXPECT_EQ(paging.next(), GuidePaging::Step::ShowPage);
        EXPECT_EQ(paging.mPage(), expected);
        EXPECT_TRUE(paging.canGoBack());
    }
    // Going on from the last page changes the answer but not the page number. It stays at 3, which
    // is why one step back leads to 2.
    EXPECT_EQ(paging.next(), GuidePaging::Step::OpenKeyDrill);
    EXPECT_EQ(paging.mPage(), 3);
    paging.previous();
    EXPECT_EQ(paging.mPage(), 2);
}

}  // namespace
}  // namespace users
