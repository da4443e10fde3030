/*
 * Supplies the typing guide's text and keeps the place in it. The pages sit in one constant table
 * of source strings; guidePage builds a translated GuidePage from an entry at each call.
 * GuidePaging holds no text, just an index kept within the same range, so what mPage returns is a
 * valid argument for guidePage.
 */
#include "users/engine/GuidePages.h"

#include <QCoreApplication>
#include <array>

namespace users {
namespace {

// Holds untranslated literals: QT_TRANSLATE_NOOP marks them for extraction and yields them
// unchanged, since the table is built before a translator can be installed.
struct PageText {
    const char* title;
    // This 4 limits paragraphs per page and merely equals kGuidePageCount; a fifth paragraph needs
    // a larger array.
    std::array<const char*, 4> paragraphs;  // Unused entries are null.
};

// More entries than kGuidePageCount do not compile, but a missing one does and becomes a page of
// null pointers, so change the count and the table together.
const std::array<PageText, kGuidePageCount> kPages = {{
    {QT_TRANSLATE_NOOP("users::GuidePages", "타자를 할 때에는 자세를 바르게 합니다."),
     {QT_TRANSLATE_NOOP(
          "users::GuidePages",
          "타자는 손가락과 손목, 팔꿈치와 어깨가 단순한 움직임을 오랫동안 되풀이하는 일이어서 "
          "생각보다 몸을 쉽게 지치게 합니다. 바른 자세를 익혀 두면 피로가 훨씬 적습니다."),
      QT_TRANSLATE_NOOP(
          "users::GuidePages",
          "팔꿈치는 키보드와 같은 높이에 두거나 조금 더 높게 둡니다. 어깨에 힘을 빼고 팔을 "
          "자연스럽게 내리면 팔꿈치가 알맞은 자리에 옵니다."),
      QT_TRANSLATE_NOOP(
          "users::GuidePages",
          "키보드와 몸 사이에는 손목을 내려놓고 쉴 만한 여유를 둡니다. 손목을 책상 모서리에 "
          "눌러 대거나 공중에 든 채로 오래 치면 손목이 쉽게 아픕니다."),
      QT_TRANSLATE_NOOP(
          "users::GuidePages",
          "모니터는 눈높이보다 조금 낮게 놓고, 의자는 발바닥이 바닥에 가볍게 닿을 만큼의 "
          "높이로 맞춥니다. 허리를 펴고 등받이에 등을 붙여 앉습니다.")}},
    {QT_TRANSLATE_NOOP("users::GuidePages", "손가락을 모두 사용합니다."),
     {QT_TRANSLATE_NOOP(
          "users::GuidePages",
          "타자를 칠 때에는 열 손가락을 모두 씁니다. 글쇠마다 맡은 손가락이 정해져 있는데, "
          "이 약속을 지켜야 키보드를 보지 않고도 빠르게 칠 수 있습니다."),
      QT_TRANSLATE_NOOP(
          "users::GuidePages",
          "처음 배우는 사람 가운데에는 두 손가락이나 네 손가락으로 글쇠를 찾아 누르는 사람이 "
          "많습니다. 그렇게 굳은 버릇으로는 좀처럼 빨라지지 않으니, 어색하더라도 처음부터 "
          "손가락마다 정해진 글쇠를 누르도록 합니다."),
      QT_TRANSLATE_NOOP(
          "users::GuidePages",
          "가운뎃줄 한가운데에 있는 ㄹ과 ㅓ 글쇠에는 손끝으로 느낄 수 있는 작은 돌기가 "
          "있습니다. 두 검지를 이 글쇠에 올려놓고 나머지 손가락을 옆 글쇠에 차례로 놓은 "
          "모양이 기본자리입니다."),
      nullptr}},
    {QT_TRANSLATE_NOOP("users::GuidePages", "타자연습은 꾸준히 하는 것이 좋습니다."),
     {QT_TRANSLATE_NOOP(
          "users::GuidePages",
          "타자를 배우는 데에는 남다른 재주나 어려운 지식이 필요하지 않습니다. 손가락이 "
          "자판에 익숙해지기만 하면 누구나 잘 칠 수 있습니다."),
      QT_TRANSLATE_NOOP(
          "users::GuidePages",
          "타자에 익숙한 사람은 글쇠를 떠올리지 않고도 생각이나 문서를 그대로 쳐 냅니다. "
          "그래서 종이에 먼저 쓰지 않고 키보드 앞에서 바로 글을 지을 수도 있습니다."),
      QT_TRANSLATE_NOOP(
          "users::GuidePages",
          "연습은 날마다 정해진 시간에 하는 것이 가장 좋습니다. 하루 45분쯤 일주일 동안 "
          "꾸준히 연습하면 자판을 보지 않고 열 손가락으로 칠 수 있게 됩니다."),
      QT_TRANSLATE_NOOP("users::GuidePages",
                        "욕심을 내어 하루에 너무 오래 연습하면 들인 시간만큼 늘지 않고 싫증만 나기 "
                        "쉽습니다. 정해 둔 시간을 날마다 지키는 것이 가장 빠른 길입니다.")}},
    {QT_TRANSLATE_NOOP("users::GuidePages", "Kerovan의 타자연습은 이렇게 진행됩니다."),
     {QT_TRANSLATE_NOOP(
          "users::GuidePages",
          "타자 연습은 자판을 익히는 단계와 속도를 높이는 단계로 나뉩니다. Kerovan도 이 두 "
          "단계를 따라 연습을 이끌어 갑니다."),
      QT_TRANSLATE_NOOP(
          "users::GuidePages",
          "먼저 기본자리 글쇠를 익히고, 그 글쇠로 된 낱말과 짧은 문장을 치며 간단한 게임도 "
          "해 봅니다. 이때에는 연습한 양보다 정해진 시간을 지키는 것이 더 중요합니다."),
      QT_TRANSLATE_NOOP(
          "users::GuidePages",
          "글쇠의 자리를 모두 익히면 장문 연습으로 넘어갑니다. 장문 연습은 속도와 정확도를 "
          "보여 주므로 스스로 실력을 재어 보고 얼마나 늘었는지 알 수 있습니다."),
      QT_TRANSLATE_NOOP(
          "users::GuidePages",
          "게임은 여러 가지 상황에서 낱말을 치도록 꾸며져 있어 연습과 재미를 함께 줍니다. "
          "실력을 가늠해 보고 싶을 때나 연습이 지루할 때 해 보면 좋습니다.")}},
}};

}  // namespace

// join puts the separator between paragraphs only: three paragraphs get two, and an empty page
// gives an empty string.
QString GuidePage::body() const { return paragraphs.join(QStringLiteral("\r\n\r\n")); }

GuidePage guidePage(qint16 page) {
    // Must come before the cast below, which would turn a negative page into a huge index.
    if (page < 0 || page >= kGuidePageCount) return {};
    const PageText& text = kPages[static_cast<size_t>(page)];
    GuidePage result;
    // The context has to match the one in the table's markers, or the lookup falls back to the
    // source text.
    result.title = QCoreApplication::translate("users::GuidePages", text.title);
    for (const char* paragraph : text.paragraphs) {
        if (paragraph)
            result.paragraphs.append(QCoreApplication::translate("users::GuidePages", paragraph));
    }
    // Pages count from 0 and pictures from 1, so page 3 gives "Tutor_4".
    result.picture = QStringLiteral("Tutor_%1").arg(page + 1);
    return result;
}

// The last page returns before the increment, so page_ stays at 3 and a repeated call opens the
// drill again. From page 0, three calls show pages 1, 2 and 3, and the fourth gives OpenKeyDrill.
GuidePaging::Step GuidePaging::next() {
    if (page_ == kGuidePageCount - 1) return Step::OpenKeyDrill;
    ++page_;
    return Step::ShowPage;
}

void GuidePaging::previous() {
    if (page_ > 0) --page_;
}

}  // namespace users
