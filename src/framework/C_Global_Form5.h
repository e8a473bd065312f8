#pragma once

#include "framework/Form.h"
#include "framework/ToolBarBand.h"

namespace korva {

// Base of the newer family of plain screens: the tool-bar band with a
// separator panel under it.
class TF_Global_Form5 : public Form {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);

protected:
    ToolBarBand Band;

public:
    QFrame* const Panel_ToolBar;
    QFrame* const Panel_TopToolBar;
    QToolBar* const ToolBar1;
    QFrame* const Bevel_Panel;
};

} // namespace korva
