#pragma once

#include "framework/Form.h"
#include "framework/ToolBarBand.h"

namespace korva {

// Base of the older family of plain screens: the tool-bar band.
class TF_Global_Form : public Form {
    Q_OBJECT
public:
    explicit TF_Global_Form(QWidget* parent = nullptr);

    // Closes the form.
    virtual void B_SairClick(QObject* Sender);

protected:
    ToolBarBand Band;

public:
    QFrame* const Panel_ToolBar;
    QFrame* const Panel_TopToolBar;
    QToolBar* const ToolBar1;
    QFrame* const Bevel_Panel;
};

} // namespace korva
