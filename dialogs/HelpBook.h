#pragma once

#include "platform/Types.h"

#include <QUrl>

/// A page's opening, or one of its sections: from a heading up to the next.
struct HelpTopic {
    QUrl url; ///< A section's has a fragment, which is the id of its heading.
    QString pageTitle;
    QString title;
    QString text;
    int position = 0; ///< Where the text begins in the page's text.
};

struct TextMatch {
    int begin = 0;
    int end = 0;
};

/// The topics of the help, read from its files: the front page and the pages that it links to, in the order
/// of the links, each cut into sections at its h2 headings.
class CHelpBook {
public:
    CHelpBook();

    const std::vector<HelpTopic>& Topics() const { return m_topics; }
    /// The topics that hold every word of the query; those with a word in their title come first.
    std::vector<HelpTopic> Search(const QString& query) const;

    /// Where the words of the query occur, in text order. Case and character width do not matter.
    static std::vector<TextMatch> FindWords(const QString& text, const QString& query);

    /// The help has a scheme of its own, because the program folder's name need not survive in a URL.
    static QUrl FrontPageUrl();
    static Path FileOf(const QUrl& url);
    /// Empty when the file cannot be read.
    static QByteArray Load(const QUrl& url);

private:
    std::vector<HelpTopic> m_topics;
};
