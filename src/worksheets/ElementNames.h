#pragma once
// Names that many worksheet types share: element arrays of the page templates, the tag that
// gives an element the answer colour, and the tag value "True". Included by sources only, so
// that each name has one definition the types agree on.

#include <QString>

namespace tv {

inline const QString kTrue = QStringLiteral("True");
inline const QString kAnswerColor = QStringLiteral("AnswerColor");

inline const QString kAnswer = QStringLiteral("lblAnswer");
inline const QString kNumber = QStringLiteral("lblNumber");
inline const QString kQuestion = QStringLiteral("lblQuestion");
inline const QString kFirst = QStringLiteral("lblFirstNum");
inline const QString kSecond = QStringLiteral("lblSecondNum");
inline const QString kAnswerLine = QStringLiteral("linAnswer");
inline const QString kALine = QStringLiteral("ALine");

}  // namespace tv
