#pragma once
// A PDF read back as poppler reads it: its text with the layout kept, and its
// rows of words with the page each stands on and its height on that page.

#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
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
    int page = 0;    // from 0
    double top = 0;  // points from the top of the page
    QString words;   // the row's words, one space between them
};

struct Pages {
    std::vector<QSizeF> sizes;  // in points
    std::vector<Row> rows;      // in page order, top to bottom
};

// Words standing at the same height on a page make one row.
inline Pages pages(const QString& path) {
    Pages result;
    static const QRegularExpression page(
        QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="[\d.]+" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re"));
    const QStringList lines = pdftotext({"-bbox", path, "-"}).split('\n');
    for (const QString& line : lines) {
        if (const auto m = page.match(line); m.hasMatch()) {
            result.sizes.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
            continue;
        }
        const auto m = word.match(line);
        if (!m.hasMatch() || result.sizes.empty())
            continue;
        const int onPage = static_cast<int>(result.sizes.size()) - 1;
        const double top = m.captured(1).toDouble();
        if (!result.rows.empty() && result.rows.back().page == onPage &&
            qAbs(result.rows.back().top - top) < 0.5) {
            result.rows.back().words += ' ' + m.captured(2);
        } else {
            result.rows.push_back({onPage, top, m.captured(2)});
        }
    }
    return result;
}

}  // namespace pdf_reading
