#pragma once
// The pictures of pixels in a PDF file, as a small reader finds them: the image objects the
// file stores, and on each page every place one of them is drawn (the `Do` operators of the
// page's content with the transformation in force). A picture printed once is one image
// object drawn once; the same picture painted twice shows as one object drawn twice, or as
// two objects of the same pixels.

#include "pdf_segments.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <map>

namespace tv::test {

namespace pdfdetail {

// One object of the file: its dictionary (or value) and its stream's bytes, as stored.
struct PdfObject {
    QByteArray dict;
    QByteArray stream;
};

// Every object of the file by number ("N 0 obj ... endobj").
inline std::map<int, PdfObject> pdfObjects(const QByteArray& file)
{
    std::map<int, PdfObject> objects;
    static const QRegularExpression head(QStringLiteral("(?:^|[\\r\\n])(\\d+) 0 obj\\b"));
    const QString text = QString::fromLatin1(file);  // one character for each byte
    qsizetype at = 0;
    QRegularExpressionMatch m;
    while ((m = head.match(text, at)).hasMatch()) {
        const qsizetype bodyStart = m.capturedEnd(0);
        const qsizetype endobj = file.indexOf("endobj", bodyStart);
        if (endobj < 0)
            break;
        PdfObject o;
        const qsizetype stream = file.indexOf("stream", bodyStart);
        if (stream >= 0 && stream < endobj) {
            o.dict = file.mid(bodyStart, stream - bodyStart);
            const auto [start, end] = streamBytes(file, stream);
            if (end < 0)
                break;
            o.stream = file.mid(start, end - start);
            at = file.indexOf("endobj", end);
        } else {
            o.dict = file.mid(bodyStart, endobj - bodyStart);
            at = endobj;
        }
        objects[m.captured(1).toInt()] = std::move(o);
        if (at < 0)
            break;
    }
    return objects;
}

// The object a key of a dictionary refers to ("/Key N 0 R"); -1 when it refers to none.
inline int referenceOf(const QByteArray& dict, const char* key)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("/%1\\s+(\\d+)\\s+0\\s+R").arg(QLatin1String(key))).match(QString::fromLatin1(dict));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

inline bool isImage(const PdfObject& o) { return o.dict.contains("/Subtype /Image") || o.dict.contains("/Subtype/Image"); }

}  // namespace pdfdetail

// One drawing of a picture of pixels on a page: the image object and where it was drawn.
struct PdfPicturePlacement {
    int object = 0;
    QTransform at;  // maps the unit square onto the page (points)
};

struct PdfPictures {
    bool read = false;  // the file could be read
    // The image objects drawn on pages (masks not counted), by object number: their pixels
    // as stored, and their mask's after them.
    std::map<int, QByteArray> images;
    // For each page in order, every picture it draws, in drawing order.
    std::vector<std::vector<PdfPicturePlacement>> pages;
};

inline PdfPictures pdfPictures(const QString& path)
{
    using namespace pdfdetail;
    PdfPictures out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    const std::map<int, PdfObject> objects = pdfObjects(f.readAll());
    auto object = [&](int n) -> const PdfObject* {
        const auto it = objects.find(n);
        return it == objects.end() ? nullptr : &it->second;
    };
    // The pages in their order: the kids of the page tree's root.
    std::vector<int> pageNumbers;
    for (const auto& [n, o] : objects) {
        if (!o.dict.contains("/Type /Pages"))
            continue;
        const qsizetype kids = o.dict.indexOf("/Kids");
        const QString list = QString::fromLatin1(o.dict.mid(kids, o.dict.indexOf(']', kids) - kids));
        for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("(\\d+)\\s+0\\s+R")).globalMatch(list))
            pageNumbers.push_back(m.captured(1).toInt());
    }
    for (int pageNumber : pageNumbers) {
        std::vector<PdfPicturePlacement>& placements = out.pages.emplace_back();
        const PdfObject* page = object(pageNumber);
        if (!page)
            continue;
        // The page's named pictures ("/Im10 10 0 R" in its resources' /XObject).
        std::map<QByteArray, int> named;
        const PdfObject* resources = object(referenceOf(page->dict, "Resources"));
        const QByteArray& resourceDict = resources ? resources->dict : page->dict;
        const qsizetype x = resourceDict.indexOf("/XObject");
        if (x >= 0) {
            const QString list = QString::fromLatin1(resourceDict.mid(x + 8, resourceDict.indexOf(">>", x) - x - 8));
            for (const QRegularExpressionMatch& m :
                 QRegularExpression(QStringLiteral("/(\\S+)\\s+(\\d+)\\s+0\\s+R")).globalMatch(list))
                named['/' + m.captured(1).toLatin1()] = m.captured(2).toInt();
        }
        const PdfObject* contents = object(referenceOf(page->dict, "Contents"));
        if (!contents)
            continue;
        const QByteArray content = inflated(contents->stream);
        Transformation state;
        std::vector<double> operands;
        QByteArray token, name;
        bool isNumber = false;
        qsizetype i = 0;
        while (nextToken(content, i, token, isNumber, true)) {
            if (isNumber) {
                operands.push_back(token.toDouble());
            } else if (token.startsWith('/')) {
                name = token;
            } else {
                if (!state.apply(token, operands) && token == "Do" && named.count(name)) {
                    const int n = named[name];
                    const PdfObject* image = object(n);
                    if (image && isImage(*image)) {
                        placements.push_back({n, state.ctm});
                        const PdfObject* mask = object(referenceOf(image->dict, "SMask"));
                        out.images[n] = image->stream + (mask ? "|mask|" + mask->stream : QByteArray());
                    }
                }
                operands.clear();
            }
        }
    }
    out.read = !pageNumbers.empty();
    return out;
}

// What is wrong with the file's pictures when each is to be stored once and drawn once on a
// page: a picture drawn twice on one page, or two image objects of the same pixels. Empty
// when nothing is.
inline QStringList pdfPicturesDrawnTwice(const QString& path)
{
    QStringList faults;
    const PdfPictures pictures = pdfPictures(path);
    if (!pictures.read)
        return {QStringLiteral("%1 could not be read").arg(path)};
    for (std::size_t p = 0; p < pictures.pages.size(); ++p) {
        std::map<int, int> times;
        for (const PdfPicturePlacement& placed : pictures.pages[p])
            ++times[placed.object];
        for (const auto& [n, count] : times)
            if (count > 1)
                faults << QStringLiteral("page %1 draws image object %2 %3 times").arg(p + 1).arg(n).arg(count);
    }
    std::map<QByteArray, int> stored;
    for (const auto& [n, pixels] : pictures.images) {
        const auto [it, first] = stored.emplace(pixels, n);
        if (!first)
            faults << QStringLiteral("image objects %1 and %2 hold the same pixels").arg(it->second).arg(n);
    }
    return faults;
}

}  // namespace tv::test
