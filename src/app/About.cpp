/*
 * Builds the modal About dialog in its constructor: a panel with the logo beside a column of
 * title, version and description, and an OK button below it. The version label gets its text from
 * AboutVersionText and is kept in m_version, which is what lblVersion() hands out.
 */
#include "app/About.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Icons.h"
#include "lib/Version.h"

namespace tv {

// The padding only widens the revision and never cuts it: 57 becomes 0057, while 12345 keeps its
// five digits.
QString AboutVersionText()
{
    return QStringLiteral("Version  %1.%2.%3")
        .arg(kVersionMajor)
        .arg(kVersionMinor)
        .arg(kVersionRevision, 4, 10, QLatin1Char('0'));
}

frmAbout::frmAbout(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Dodarorevav Tallyvale 3.0"));
    setModal(true);

    auto* picture1 = new QWidget(this);
    picture1->setObjectName(QStringLiteral("Picture1"));
    auto* logo = new QLabel(picture1);
    logo->setPixmap(IconPixmap(QStringLiteral("tallyvale"), 64));
    logo->setAlignment(Qt::AlignTop);
    auto* title = new QLabel(QStringLiteral("Dodarorevav Tallyvale 3"), picture1);
    QFont f = title->font();
    f.setBold(true);
    // The size is relative to the label's own font, so a 10 point font gives a 14 point title.
    f.setPointSizeF(f.pointSizeF() * 1.4);
    title->setFont(f);
    auto* description = new QLabel(
        QStringLiteral("Printable mathematics worksheets for the classroom: 61 worksheet types in 13 "
                       "categories, with answer keys, headers and footers.\n\n"
                       "Copyright \u00A9 Brindlecote. All rights reserved."),
        picture1);
    description->setObjectName(QStringLiteral("lblDescription1"));
    description->setWordWrap(true);
    m_version = new QLabel(AboutVersionText(), picture1);
    m_version->setObjectName(QStringLiteral("lblVersion"));
    auto* text = new QVBoxLayout;
    text->addWidget(title);
    text->addWidget(m_version);
    text->addSpacing(8);
    // The stretch gives the description the spare height, which keeps title and version together
    // at the top.
    text->addWidget(description, 1);
    auto* pictureLayout = new QHBoxLayout(picture1);
    pictureLayout->addWidget(logo);
    pictureLayout->addLayout(text, 1);

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    // As the default button, OK also answers the Enter key.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture1, 1);
    layout->addLayout(row);
    resize(440, 230);
}

}  // namespace tv
