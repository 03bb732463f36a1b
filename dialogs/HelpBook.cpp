/*
 * Loads the front page and the pages it links to, and cuts each into topics that are kept for as
 * long as the book lives. A search compares folded forms of query and text, in which case, width
 * and composed marks no longer differ. Matches are mapped back to positions in the unfolded text,
 * so that a caller can mark them in the page.
 */
#include "dialogs/HelpBook.h"

#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Text.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace {

constexpr int kSectionHeadingLevel = 2;

/// A text in the form in which it is compared.
struct FoldedText {
    QString text;
    std::vector<int> sourceIndex; ///< For each character, and for the end.
};

/// Decomposing turns both "ｶﾞ" and "ガ" into "カ" and a combining mark.
FoldedText Fold(const QString& source)
{
    // Folding can lengthen the text, so each folded character remembers where it came from: "aガ"
    // becomes three characters with the source indexes 0, 1, 1, followed by 2 for the end.
    FoldedText folded;
    for (int index = 0; index < source.size(); ++index) {
        folded.text += QString(source[index]).normalized(QString::NormalizationForm_KD).toCaseFolded();
        folded.sourceIndex.resize(folded.text.size(), index);
    }
    folded.sourceIndex.push_back(static_cast<int>(source.size()));
    return folded;
}

QStringList WordsOf(const QString& query)
{
    return query.simplified().split(' ', Qt::SkipEmptyParts);
}

QList<QUrl> LinkedPages(const QTextDocument& page, const QUrl& pageUrl)
{
    QList<QUrl> pages;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        for (const QTextLayout::FormatRange& range : block.textFormats()) {
            const QString link = range.format.anchorHref();
            // Without the fragment, links to several sections of one page count as one page, and
            // links within the front page itself drop out.
            const QUrl url = pageUrl.resolved(link).adjusted(QUrl::RemoveFragment);
            if (!link.isEmpty() && url != pageUrl && !pages.contains(url))
                pages.append(url);
        }
    }
    return pages;
}

void AppendTopics(const QTextDocument& page, const QUrl& pageUrl, std::vector<HelpTopic>& topics)
{
    const QString pageTitle = page.metaInformation(QTextDocument::DocumentTitle);
    // The page's own topic comes first, so topics.back() below is one of this page's even before
    // any heading.
    topics.push_back({pageUrl, pageTitle, pageTitle, {}, 0});
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == kSectionHeadingLevel && !block.text().isEmpty()) {
            QUrl url = pageUrl;
            // The heading needs an id: without one the URL gets no fragment, and the topic then
            // looks like a page.
            url.setFragment(block.begin().fragment().charFormat().anchorNames().value(0));
            topics.push_back({url, pageTitle, block.text(), {}, block.position()});
        }
        // The newline stands for the block separator, which Qt counts as one position. An offset
        // in the text therefore plus the topic's position gives a place in the page: after the
        // heading "Setup" at 40, the next block begins at offset 6 and position 46.
        topics.back().text += block.text() + '\n';
    }
}

} // namespace

CHelpBook::CHelpBook()
{
    QTextDocument page;
    page.setHtml(Load(FrontPageUrl()));
    AppendTopics(page, FrontPageUrl(), m_topics);
    // The links are collected before the loop loads other pages into the same document. Links on
    // those pages are not followed.
    for (const QUrl& url : LinkedPages(page, FrontPageUrl())) {
        page.setHtml(Load(url));
        if (!page.isEmpty())
            AppendTopics(page, url, m_topics);
    }
}

std::vector<HelpTopic> CHelpBook::Search(const QString& query) const
{
    const QStringList words = WordsOf(query);
    std::vector<HelpTopic> found;
    for (const HelpTopic& topic : m_topics) {
        // With no words all_of would be true for each topic, hence the separate test for an empty
        // query.
        const auto occurs = [&](const QString& word) { return !FindWords(topic.text, word).empty(); };
        if (!words.isEmpty() && std::ranges::all_of(words, occurs))
            found.push_back(topic);
    }
    std::stable_partition(found.begin(), found.end(),
                          [&](const HelpTopic& topic) { return !FindWords(topic.title, query).empty(); });
    return found;
}

std::vector<TextMatch> CHelpBook::FindWords(const QString& text, const QString& query)
{
    const FoldedText folded = Fold(text);
    std::vector<TextMatch> matches;
    for (const QString& word : WordsOf(query)) {
        const QString wanted = Fold(word).text;
        // Going on by one character finds overlapping occurrences too: "aa" occurs twice in "aaa".
        for (qsizetype at = folded.text.indexOf(wanted); at >= 0; at = folded.text.indexOf(wanted, at + 1)) {
            const qsizetype end = at + wanted.size();
            // With a mark after it, the last letter is another one: "バイド" is not "バイト".
            if (end == folded.text.size() || !folded.text[end].isMark())
                matches.push_back({folded.sourceIndex[at], folded.sourceIndex[end]});
        }
    }
    std::ranges::sort(matches, {}, &TextMatch::begin);
    return matches;
}

QUrl CHelpBook::FrontPageUrl()
{
    return {"help:/index.html"};
}

Path CHelpBook::FileOf(const QUrl& url)
{
    // The URL's path starts with a slash, and joining an absolute path would discard the program
    // folder; "/index.html" must become "index.html" first.
    return platform::ProgramFolder() / "help" / platform::PathFromText(url.path()).relative_path();
}

QByteArray CHelpBook::Load(const QUrl& url)
{
    const Bytes bytes = platform::ReadFile(FileOf(url)).bytes;
    return QByteArrayView(bytes.data(), std::ssize(bytes)).toByteArray();
}
