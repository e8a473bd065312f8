/*
 * Pushes a wait cursor onto Qt's override stack and pops it on destruction, so instances may nest.
 */
#include "framework/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace korva {

WaitCursor::WaitCursor()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

WaitCursor::~WaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

} // namespace korva
