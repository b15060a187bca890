#pragma once
// The straight lines stroked on the pages of a PDF file, measured in points: the page
// content streams are inflated and read operator by operator (q, Q and cm for the
// transformation, m, l, re and h for the path, S and s to stroke it), every segment taken
// through the transformation in force. Lines in a printed worksheet are measured with it,
// as a ruler would measure them on the sheet.

#include <QByteArray>
#include <QFile>
#include <QLineF>
#include <QTransform>
#include <QtEndian>
#include <cctype>
#include <cstring>
#include <utility>
#include <vector>

namespace tv::test {

namespace pdfdetail {

// A stream's data inflated (empty when it is not zlib data).
inline QByteArray inflated(const QByteArray& raw)
{
    // qUncompress wants the zlib data after a four-byte size hint.
    QByteArray sized(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(std::min<qsizetype>(raw.size() * 64, 64 << 20)), sized.data());
    return qUncompress(sized + raw);
}

// The stored bytes of the stream whose keyword "stream" stands at `at`: where they start, and
// where "endstream" follows them (-1 when it does not).
inline std::pair<qsizetype, qsizetype> streamBytes(const QByteArray& file, qsizetype at)
{
    qsizetype start = at + 6;
    if (file.mid(start, 2) == "\r\n")
        start += 2;
    else if (file.mid(start, 1) == "\n")
        start += 1;
    return {start, file.indexOf("endstream", start)};
}

// The inflated data of every stream of the file that inflates (FlateDecode ones).
inline std::vector<QByteArray> inflatedStreams(const QByteArray& file)
{
    std::vector<QByteArray> out;
    qsizetype at = 0;
    while ((at = file.indexOf("stream", at)) >= 0) {
        if (at >= 3 && file.mid(at - 3, 3) == "end") {  // "endstream"
            at += 6;
            continue;
        }
        const auto [start, end] = streamBytes(file, at);
        if (end < 0)
            break;
        const QByteArray data = inflated(file.mid(start, end - start));
        if (!data.isEmpty())
            out.push_back(data);
        at = end + 9;
    }
    return out;
}

// Reads the next token: a number (isNumber true), an operator word, a name with its slash
// when `names` is set, or nothing for strings, arrays, dictionaries and (unless asked for)
// names, which are skipped. False at the end.
inline bool nextToken(const QByteArray& s, qsizetype& i, QByteArray& token, bool& isNumber, bool names = false)
{
    const qsizetype n = s.size();
    while (i < n) {
        const char c = s[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '%') {
            while (i < n && s[i] != '\n' && s[i] != '\r')
                ++i;
        } else if (c == '(') {
            int depth = 0;
            for (; i < n; ++i) {
                if (s[i] == '\\') {
                    ++i;
                } else if (s[i] == '(') {
                    ++depth;
                } else if (s[i] == ')' && --depth == 0) {
                    ++i;
                    break;
                }
            }
        } else if (c == '<' && i + 1 < n && s[i + 1] != '<') {
            while (i < n && s[i] != '>')
                ++i;
            ++i;
        } else if (c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}') {
            ++i;
        } else if (c == '/') {
            const qsizetype from = i++;
            while (i < n && !std::isspace(static_cast<unsigned char>(s[i])) && !strchr("/[]<>(){}%", s[i]))
                ++i;
            if (names) {
                token = s.mid(from, i - from);
                isNumber = false;
                return true;
            }
        } else {
            const qsizetype from = i;
            while (i < n && !std::isspace(static_cast<unsigned char>(s[i])) && !strchr("/[]<>(){}%", s[i]))
                ++i;
            if (i == from) {  // a stray delimiter (binary data of a font or picture)
                ++i;
                continue;
            }
            token = s.mid(from, i - from);
            const char f = token[0];
            isNumber = std::isdigit(static_cast<unsigned char>(f)) || f == '-' || f == '+' || f == '.';
            return true;
        }
    }
    return false;
}

// The transformation in force in a content stream, as its q, Q and cm operators change it.
struct Transformation {
    QTransform ctm;
    std::vector<QTransform> saved;

    // Applies the operator when it is one of those three (true), with its operands.
    bool apply(const QByteArray& op, const std::vector<double>& operands)
    {
        const auto arg = [&](std::size_t k) { return operands.size() >= k ? operands[operands.size() - k] : 0.0; };
        if (op == "q") {
            saved.push_back(ctm);
        } else if (op == "Q") {
            if (!saved.empty()) {
                ctm = saved.back();
                saved.pop_back();
            }
        } else if (op == "cm") {
            ctm = QTransform(arg(6), arg(5), arg(4), arg(3), arg(2), arg(1)) * ctm;
        } else {
            return false;
        }
        return true;
    }
};

}  // namespace pdfdetail

// Every segment stroked in the file's content streams, in points (PDF page space).
inline std::vector<QLineF> pdfStrokedSegments(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    std::vector<QLineF> out;
    for (const QByteArray& content : pdfdetail::inflatedStreams(f.readAll())) {
        std::vector<double> operands;
        pdfdetail::Transformation state;
        const QTransform& ctm = state.ctm;
        std::vector<QLineF> pathSegments;
        QPointF current, subpathStart;
        qsizetype i = 0;
        QByteArray token;
        bool isNumber = false;
        while (pdfdetail::nextToken(content, i, token, isNumber)) {
            if (isNumber) {
                operands.push_back(token.toDouble());
                continue;
            }
            const auto arg = [&](std::size_t k) {
                return operands.size() >= k ? operands[operands.size() - k] : 0.0;
            };
            if (state.apply(token, operands)) {
                // q, Q or cm: the transformation changed
            } else if (token == "m") {
                current = subpathStart = ctm.map(QPointF(arg(2), arg(1)));
            } else if (token == "l") {
                const QPointF to = ctm.map(QPointF(arg(2), arg(1)));
                pathSegments.emplace_back(current, to);
                current = to;
            } else if (token == "h") {
                pathSegments.emplace_back(current, subpathStart);
                current = subpathStart;
            } else if (token == "re") {
                const double x = arg(4), y = arg(3), w = arg(2), h = arg(1);
                const QPointF a = ctm.map(QPointF(x, y)), b = ctm.map(QPointF(x + w, y)),
                              c = ctm.map(QPointF(x + w, y + h)), d = ctm.map(QPointF(x, y + h));
                pathSegments.insert(pathSegments.end(), {QLineF(a, b), QLineF(b, c), QLineF(c, d), QLineF(d, a)});
                current = subpathStart = a;
            } else if (token == "S" || token == "s") {
                if (token == "s")
                    pathSegments.emplace_back(current, subpathStart);
                out.insert(out.end(), pathSegments.begin(), pathSegments.end());
                pathSegments.clear();
            } else if (token == "n" || token == "f" || token == "F" || token == "f*" || token == "B" || token == "b" ||
                       token == "B*" || token == "b*") {
                pathSegments.clear();
            }
            operands.clear();
        }
    }
    return out;
}

}  // namespace tv::test
