/*
 * Stores an integer on a QObject as a dynamic property; an unset one is an invalid QVariant, which
 * toInt reads as 0.
 */
#include "ui/Tag.h"

#include <QObject>
#include <QVariant>

namespace korva::ui {

namespace {

constexpr const char* Propriedade = "Tag";

} // namespace

int tag(const QObject* control) { return control->property(Propriedade).toInt(); }

void setTag(QObject* control, int value) { control->setProperty(Propriedade, value); }

} // namespace korva::ui
