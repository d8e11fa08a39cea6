/*
 * Constructs the window's indexed group members: each takes its object name from its group's name
 * and index through memberName. Labels also get plain, non-interactive text, the correspondence
 * lists get their column setup, and the laisse buttons are not auto-default.
 */
#include "gui/ControlGroups.h"

namespace corvane {

namespace {

void setUpLabel(QLabel* label, const QString& name, const QString& text) {
    label->setObjectName(name);
    // Texts from the data (list titles) are shown as they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    // The text cannot be selected or followed as a link.
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setText(text);
}

} // namespace

QString memberName(const QString& group, int index) {
    // memberName("ST", 5) gives "ST(5)", the form the designed places table lists its group
    // members under.
    return group + u'(' + QString::number(index) + u')';
}

ST::ST(int index, const QString& text, QWidget* parent) : QLabel(parent), index_(index) {
    setUpLabel(this, memberName(QStringLiteral("ST"), index), text);
}

MsST::MsST(int index, const QString& text, QWidget* parent) : QLabel(parent), index_(index) {
    setUpLabel(this, memberName(QStringLiteral("MsST"), index), text);
}

CorrespondanceLB::CorrespondanceLB(int index, QWidget* parent)
    : ListBox({tr("Ms."), QStringLiteral("Dravelle"), tr("Ed. Electronic")},
              {20, 40}, QAbstractItemView::SingleSelection, 1, parent),
      index_(index) {
    // List i gets the name "CorrespondanceLB(i)", by which its designed place is found.
    setObjectName(memberName(QStringLiteral("CorrespondanceLB"), index));
}

PrevNextLaisse::PrevNextLaisse(int index, const QString& caption, QWidget* parent)
    : QPushButton(caption, parent), index_(index) {
    setObjectName(memberName(QStringLiteral("PrevNextLaisse"), index));
    // The button does not become the default button when it takes the focus.
    setAutoDefault(false);
}

} // namespace corvane
