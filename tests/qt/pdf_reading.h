#pragma once
// A PDF read back as poppler reads it: its text with the layout kept, and its
// rows of words with the page each stands on and its height on that page.

#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <string>
#include <vector>

namespace pdf_reading {

inline QString pdftotext(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text, the layout kept.
inline QString text(const QString& path) {
    return pdftotext({"-layout", path, "-"});
}

struct Row {
    int page = 0;       // from 0
    double top = 0;     // points from the top of the page
    std::string words;  // the row's words, one space between them
    // For fixed-width text: the row's characters in their columns, counted from
    // the leftmost character of the document.
    std::string columns;
};

struct Pages {
    std::vector<QSizeF> sizes;  // in points
    std::vector<Row> rows;      // in page order, top to bottom
};

// Words standing at the same height on a page make one row. poppler lists the
// words in its reading order; the rows are sorted top to bottom, left to right.
inline Pages pages(const QString& path) {
    struct Word {
        int page;
        double top, left, right;
        QString text;
    };
    std::vector<Word> words;
    Pages result;
    static const QRegularExpression page(
        QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)"[^>]*>([^<]*)</word>)re"));
    const QStringList lines = pdftotext({"-bbox", path, "-"}).split('\n');
    for (const QString& line : lines) {
        if (const auto m = page.match(line); m.hasMatch()) {
            result.sizes.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
        } else if (const auto w = word.match(line); w.hasMatch() && !result.sizes.empty()) {
            words.push_back({static_cast<int>(result.sizes.size()) - 1, w.captured(2).toDouble(),
                             w.captured(1).toDouble(), w.captured(3).toDouble(), w.captured(4)});
        }
    }
    // Heights within half a point count as the same row.
    std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
        if (a.page != b.page)
            return a.page < b.page;
        if (qAbs(a.top - b.top) >= 0.5)
            return a.top < b.top;
        return a.left < b.left;
    });
    double leftEdge = 0, width = 0, characters = 0;
    for (const Word& w : words) {
        leftEdge = characters == 0 ? w.left : std::min(leftEdge, w.left);
        width += w.right - w.left;
        characters += w.text.size();
    }
    const double characterWidth = characters > 0 ? width / characters : 1;
    QString laidOut;
    for (const Word& w : words) {
        Row* last = result.rows.empty() ? nullptr : &result.rows.back();
        if (last && last->page == w.page && qAbs(last->top - w.top) < 0.5) {
            last->words += ' ' + w.text.toStdString();
        } else {
            result.rows.push_back({w.page, w.top, w.text.toStdString(), {}});
            laidOut.clear();
        }
        const auto column = static_cast<qsizetype>(qRound((w.left - leftEdge) / characterWidth));
        laidOut = laidOut.leftJustified(column, ' ', true) + w.text;
        result.rows.back().columns = laidOut.toStdString();
    }
    return result;
}

}  // namespace pdf_reading
