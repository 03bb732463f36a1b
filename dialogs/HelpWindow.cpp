/*
 * Shows the help in a browser beside two tabs, a contents tree and a search. Both tabs lead to a
 * page by calling setSource, and the browser's sourceChanged signal leads back, removing old marks
 * and selecting the matching entry in the tree. The tree's signals are blocked during that step,
 * so the two do not drive each other in a circle. Search results are kept in the order of the
 * list's rows, so that a row number finds its topic.
 */
#include "dialogs/HelpWindow.h"

#include "dialogs/Controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>

namespace {

// The values are also the tab indexes, so the tabs must be inserted in this order.
enum Tab { kContentsTab, kSearchTab };

constexpr int kUrlRole = Qt::UserRole;
constexpr int kTabsWidth = 290;
constexpr int kPageWidth = 670;
constexpr int kWindowHeight = 660;
constexpr int kPageMargin = 16;
constexpr QColor kMatchColour(255, 226, 90);

/// Shows the help's files, on white in any desktop theme, because their colours are chosen for it.
class CHelpBrowser : public QTextBrowser {
public:
    CHelpBrowser()
    {
        QPalette colours = palette();
        colours.setColor(QPalette::Base, Qt::white);
        colours.setColor(QPalette::Text, Qt::black);
        setPalette(colours);
        document()->setDocumentMargin(kPageMargin);
    }

    // The help's own URL scheme means nothing to Qt, so pages and whatever they embed are all
    // fetched here, as raw bytes.
    QVariant loadResource(int /*type*/, const QUrl& name) override { return CHelpBook::Load(name); }
};

QWidget* Pane(QLayout* contents)
{
    auto* pane = new QWidget;
    pane->setLayout(contents);
    return pane;
}

} // namespace

CHelpWindow::CHelpWindow(QWidget* parent)
    : CToolWindow("JPEG ARDELIN ﾍﾙﾌﾟ", parent),
      m_tabs(new QTabWidget),
      m_contents(new QTreeWidget),
      m_query(new QLineEdit),
      m_resultCount(Label({})),
      m_results(new QListWidget),
      m_page(new CHelpBrowser)
{
    setWindowFlag(Qt::WindowMinMaxButtonsHint);

    FillContents();
    m_tabs->insertTab(kContentsTab, m_contents, "目次");
    m_tabs->insertTab(kSearchTab, MakeSearchPane(), "検索");

    auto* splitter = new QSplitter;
    splitter->addWidget(m_tabs);
    splitter->addWidget(MakePagePane());
    splitter->setChildrenCollapsible(false);
    // Only the page grows with the window; the tabs keep their width.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({kTabsWidth, kPageWidth});
    setLayout(Column({splitter}));
    resize(QSize(kTabsWidth + kPageWidth, kWindowHeight).boundedTo(screen()->availableSize()));

    // The first page is loaded last, when its signals are connected: they select its entry in the
    // tree and set the state of the two buttons.
    m_page->setSource(CHelpBook::FrontPageUrl());
}

void CHelpWindow::ShowContents()
{
    m_tabs->setCurrentIndex(kContentsTab);
    m_contents->setFocus();
    Present();
}

void CHelpWindow::ShowSearch()
{
    m_tabs->setCurrentIndex(kSearchTab);
    // Selecting the old query lets the user replace it simply by typing.
    m_query->selectAll();
    m_query->setFocus();
    Present();
}

Path CHelpWindow::FrontPage()
{
    return CHelpBook::FileOf(CHelpBook::FrontPageUrl());
}

void CHelpWindow::OnOK()
{
    // Enter in any other place, or with no results, does nothing.
    if (focusWidget() == m_query && !m_found.empty()) {
        // When row 0 becomes current, currentRowChanged calls ShowResult, which opens the page.
        m_results->setCurrentRow(0);
        m_results->setFocus();
    }
}

QWidget* CHelpWindow::MakeSearchPane()
{
    m_query->setObjectName("query");
    m_query->setPlaceholderText("探したい言葉");
    m_query->setClearButtonEnabled(true);
    m_results->setWordWrap(true);
    m_results->setAlternatingRowColors(true);
    m_results->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The search runs again at each change of the text, so m_found always belongs to the query
    // shown.
    connect(m_query, &QLineEdit::textChanged, this, &CHelpWindow::Search);
    connect(m_results, &QListWidget::currentRowChanged, this, &CHelpWindow::ShowResult);
    // A click on the current row leads back to it after the reader has followed a link.
    connect(m_results, &QListWidget::clicked, this,
            [this](const QModelIndex& row) { ShowResult(row.row()); });
    return Pane(Column({m_query, m_resultCount, m_results}));
}

QWidget* CHelpWindow::MakePagePane()
{
    QPushButton* back = Button("戻る", this, [this] { m_page->backward(); });
    QPushButton* forward = Button("進む", this, [this] { m_page->forward(); });
    connect(m_page, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(m_page, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
    connect(m_page, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
        // Marks hold positions in the page being left. ShowResult must therefore set its own after
        // setSource, or they would be removed here.
        m_page->setExtraSelections({});
        SelectInContents(url);
    });

    QLayout* column = Column({Row({back, forward, Stretch{}}), m_page});
    column->setContentsMargins({});
    return Pane(column);
}

void CHelpWindow::FillContents()
{
    m_contents->setHeaderHidden(true);
    QTreeWidgetItem* page = nullptr;
    for (const HelpTopic& topic : m_book.Topics()) {
        const bool isSection = topic.url.hasFragment();
        // This relies on the order of the topics: a page comes before its sections, so `page` is
        // set by the time the first section needs it.
        auto* item = new QTreeWidgetItem(isSection ? page : m_contents->invisibleRootItem(), {topic.title});
        item->setData(0, kUrlRole, topic.url);
        item->setToolTip(0, topic.title);
        if (!isSection)
            page = item;
    }
    connect(m_contents, &QTreeWidget::currentItemChanged, this, [this](const QTreeWidgetItem* item) {
        if (item)
            m_page->setSource(item->data(0, kUrlRole).toUrl());
    });
}

void CHelpWindow::SelectInContents(const QUrl& url)
{
    // Otherwise selecting the entry would call setSource again in the middle of the page change.
    const QSignalBlocker keepPage(m_contents);
    for (QTreeWidgetItemIterator item(m_contents); *item; ++item) {
        // The fragment is compared too, so a section selects its own entry. A URL that is not in
        // the tree leaves the selection as it was.
        if ((*item)->data(0, kUrlRole).toUrl() == url) {
            m_contents->setCurrentItem(*item);
            (*item)->setExpanded(true);
        }
    }
}

void CHelpWindow::Search()
{
    // Clearing the list may report row -1, which ShowResult ignores, so no row is looked up while
    // the list and m_found differ.
    m_results->clear();
    m_found = m_book.Search(m_query->text());
    for (const HelpTopic& topic : m_found)
        m_results->addItem(topic.url.hasFragment() ? topic.title + "\n　- " + topic.pageTitle : topic.title);
    // An empty query shows no count, but one of spaces alone shows that nothing was found.
    m_resultCount->setText(m_query->text().isEmpty() ? QString() : QString("%1 件").arg(m_found.size()));
}

void CHelpWindow::ShowResult(int row)
{
    if (row < 0)
        return;
    const HelpTopic& topic = m_found[row];
    // The page has to be loaded before the marks are made, because their cursors refer to
    // positions in its document.
    m_page->setSource(topic.url);

    QList<QTextEdit::ExtraSelection> marks;
    for (const TextMatch& match : CHelpBook::FindWords(topic.text, m_query->text())) {
        QTextEdit::ExtraSelection mark{QTextCursor(m_page->document()), {}};
        // Matches count from the start of the topic: with the topic at 120, a match from 4 to 7 is
        // marked from 124 to 127. KeepAnchor turns the second move into a selection.
        mark.cursor.setPosition(topic.position + match.begin);
        mark.cursor.setPosition(topic.position + match.end, QTextCursor::KeepAnchor);
        mark.format.setBackground(kMatchColour);
        marks.append(mark);
    }
    m_page->setExtraSelections(marks);

    // In a long section the first match may lie below the window.
    if (!marks.isEmpty()) {
        // Setting the cursor scrolls it into view. Without its selection, the mark's colour is not
        // covered by the selection's.
        QTextCursor first = marks.first().cursor;
        first.clearSelection();
        m_page->setTextCursor(first);
    }
}
