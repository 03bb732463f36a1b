/*
 * Checks the help from its pages to its window. One test follows the links of the real pages,
 * another gives plain strings to FindWords, and the window tests run on three small pages that the
 * fixture writes. There the contents tree, the page view and the search are checked against each
 * other.
 */
#include "dialogs/HelpWindow.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "support/Windows.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

namespace {

using HelpFilesTest = CWindowTest;

TEST_F(HelpFilesTest, EveryPageIsInTheContentsAndEveryLinkAndPictureResolves)
{
    const CHelpBook book;
    QList<QUrl> topics;
    for (const HelpTopic& topic : book.Topics()) {
        EXPECT_FALSE(topic.title.isEmpty() || topics.contains(topic.url))
            << topic.url.toString().toStdString();
        topics.append(topic.url);
    }
    // Guards against an empty book, which would pass the loop above.
    ASSERT_GT(topics.size(), 1);

    // Captures the element name and the target. Only targets in double quotes are found, so a link
    // in single quotes would go unchecked.
    const QRegularExpression reference(R"re(<(\w+) [^>]*(?:href|src)="([^"]*)")re");
    for (const platform::FolderEntry& file : platform::ListFolder(CHelpWindow::FrontPage().parent_path())) {
        if (file.path.extension() != ".html")
            continue;
        const QUrl page = CHelpBook::FrontPageUrl().resolved(platform::PathText(file.path.filename()));
        // A page that lies in the folder but is missing from the contents fails here.
        EXPECT_TRUE(topics.contains(page)) << file.path;

        for (const QRegularExpressionMatch& match : reference.globalMatch(QString(CHelpBook::Load(page)))) {
            SCOPED_TRACE(file.path.filename().string() + ": " + match.captured().toStdString());
            const QUrl target = page.resolved(match.captured(2));
            if (match.captured(1) == "a")
                EXPECT_TRUE(topics.contains(target));
            else if (match.captured(1) == "img")
                EXPECT_FALSE(QImage::fromData(CHelpBook::Load(target)).isNull());
            else
                EXPECT_FALSE(CHelpBook::Load(target).isEmpty());
        }
    }
}

TEST(HelpSearchTest, MatchesAcrossWidthAndCase)
{
    // Matches are cut from the text as written: a query of three characters finds the half-width
    // form of four. They come in the order of the text, so 16 precedes JPEG although it was asked
    // for last. Voicing marks count, even where half-width writing makes them a separate
    // character, and a blank query finds nothing.
    const struct {
        QString text;
        QString query;
        QStringList matched;
    } cases[] = {
        {"ﾃﾞｰﾀとデータ", "データ", {"ﾃﾞｰﾀ", "データ"}},
        {"ﾃﾞｰﾀとデータ", "ﾃﾞｰﾀ", {"ﾃﾞｰﾀ", "データ"}},
        {"16ﾄﾞｯﾄのJPEG", "ｊｐｅｇ　１６", {"16", "JPEG"}},
        {"ﾊﾞｲﾄﾞ、ハイト、バイド", "バイト", {}},
        {"a b", " ", {}},
    };
    for (const auto& [text, query, expected] : cases) {
        QStringList matched;
        for (const TextMatch& match : CHelpBook::FindWords(text, query))
            matched.append(text.mid(match.begin, match.end - match.begin));
        EXPECT_EQ(matched, expected) << query.toStdString();
    }
}

/// Puts a small help in the place of the real one.
class CHelpWindowTest : public CWindowTest {
protected:
    CHelpWindowTest()
    {
        // The links set the order of the contents. They include a fragment that does not exist, a
        // page that does not exist and a page linked twice; none of these may add an entry.
        WritePage(
            "index.html", "表紙",
            "<a href='tools.html#gone'>道具</a> <a href='lost.html'>欠落</a> <a href='tools.html'>再び</a>"
            "<a href='basics.html'>基本</a>");
        WritePage("tools.html", "道具",
                  "<h2 id='save'>保存</h2><table><tr><td>表</td><td>候補のﾃﾞｰﾀ</td></tr></table>"
                  "<h2 id='data'>データ</h2><a href='basics.html'>比較</a>");
        WritePage("basics.html", "基本", "<p>候補</p>");

        const Path folder = CHelpWindow::FrontPage().parent_path();
        // Removes a link but not what it points to, and throws on a folder that is not empty.
        std::filesystem::remove(folder);
        std::filesystem::create_directory_symlink(PathOf(), folder);
    }

    void WritePage(const Path& name, const std::string& title, const std::string& body) const
    {
        Write(name,
              BytesOf("<html><head><title>" + title + "</title></head><body><h1>" + title + "</h1>" + body));
    }
};

TEST_F(CHelpWindowTest, TheContentsComeFromTheFilesAndFollowThePage)
{
    CHelpWindow window(nullptr);
    window.ShowContents();
    auto& contents = Child<QTreeWidget>(window);
    auto& page = Child<QTextBrowser>(window);

    QStringList titles;
    // A dash marks an entry below another, so the joined text checks order and depth at once.
    for (QTreeWidgetItemIterator item(&contents); *item; ++item)
        titles.append(((*item)->parent() ? "-" : "") + (*item)->text(0));
    ASSERT_EQ(titles.join(' '), "表紙 道具 -保存 -データ 基本");

    // Selects a heading within the page, not the page. Tab and Return then follow the link after
    // it, and the first step back must return to that heading.
    contents.setCurrentItem(contents.topLevelItem(1)->child(1));
    EXPECT_EQ(page.documentTitle(), "道具");
    QTest::keyClick(&page, Qt::Key_Tab);
    QTest::keyClick(&page, Qt::Key_Return);
    EXPECT_EQ(contents.currentItem()->text(0), "基本");
    Click(window, "戻る");
    EXPECT_EQ(contents.currentItem()->text(0), "データ");
    Click(window, "戻る");
    EXPECT_EQ(page.documentTitle(), "表紙");
}

TEST_F(CHelpWindowTest, SearchListsTheTopicsWithEveryWordAndMarksTheWords)
{
    CHelpWindow window(nullptr);
    window.ShowSearch();
    const auto& results = Child<QListWidget>(window);

    Type(window, "query", "ﾃﾞｰﾀ");
    ASSERT_EQ(results.count(), 2);
    // The topic with the word in its title comes first, although the other stands earlier on the
    // page.
    EXPECT_TRUE(results.item(0)->text().startsWith("データ"));

    // Both words must occur in the same topic: the other topics have only one of them.
    Type(window, "query", "データ 候補");
    ASSERT_EQ(results.count(), 1);
    QTest::keyClick(&Child<QLineEdit>(window, "query"), Qt::Key_Return);
    QStringList marked;
    for (const QTextEdit::ExtraSelection& mark : Child<QTextBrowser>(window).extraSelections())
        marked.append(mark.cursor.selectedText());
    // The title further down the page also matches the query, but lies outside the chosen topic
    // and is not marked.
    EXPECT_EQ(marked.join(' '), "候補 ﾃﾞｰﾀ");

    // Occurs in the page only as a tag, and markup is not searched.
    Type(window, "query", "table");
    EXPECT_EQ(results.count(), 0);
}

} // namespace
