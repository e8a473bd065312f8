#pragma once

#include "framework/C_Filter.h"
#include "print/PageReport.h"

namespace korva {

namespace db {
class Query;
}

// The divergences of the last approval check, as a Letter report in the
// screen preview. The boleto service creates it, calls it and frees it.
class TF_Rel_DivergenciaHomologacao : public TFilter {
    Q_OBJECT
public:
    explicit TF_Rel_DivergenciaHomologacao(QWidget* parent = nullptr);
    ~TF_Rel_DivergenciaHomologacao() override;

    db::Query* Q_DivergenciaHomologacaoBoleto;
    print::PageReport ppReport;

    void Pr_ImprimeDivergenciaHomologacao();

private:
    void montaRelatorio();
};

extern TF_Rel_DivergenciaHomologacao* F_Rel_DivergenciaHomologacao;

} // namespace korva
