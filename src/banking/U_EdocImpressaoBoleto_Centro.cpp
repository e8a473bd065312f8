/*
 * Connects the e-document centre to the boleto form and to the PlugBoleto service. The installed
 * factory builds one adapter per run; the adapter owns a form, takes the company and the resend
 * rule in preparar, and then hands the generation to the form. The service methods get their
 * titles as datasets from the caller, who can obtain them with the SQL built here around the laser
 * text.
 */
#include "banking/U_EdocImpressaoBoleto_Centro.h"

#include "banking/U_Duplicata.h"
#include "banking/U_EdocImpressaoBoleto.h"
#include "banking/U_EdocImpressaoBoletoSql.h"
#include "banking/U_PlugBoleto.h"
#include "db/Query.h"
#include "edoc/U_eDoc.h"
#include "edoc/actions/U_eDoc_Servicos.h"
#include "framework/U_Preview.h"

#include <QScopeGuard>

#include <memory>

using namespace Qt::StringLiterals;

namespace korva {

namespace {

// One boleto form for one run of the centre, released with it.
class BoletosDoFormulario : public BoletosCentro {
public:
    BoletosDoFormulario() : m_form(std::make_unique<TF_eDocImpressaoBoleto>(F_eDoc)) {}
    ~BoletosDoFormulario() override
    {
        // Cleared only while it still points at this form, so another run's form stays registered.
        if (F_eDocImpressaoBoleto == m_form.get())
            F_eDocImpressaoBoleto = nullptr;
    }

    void preparar(double empresa, int apenasSeNaoExistir) override
    {
        m_form->Empresa = empresa;
        m_form->EnviaBoletoApenasSeNaoExistir = apenasSeNaoExistir;
    }

    bool gerenciarGeracaoBoleto(Operacao operacao, bool enviar, bool somenteLinhaDigitavel) override
    {
        F_eDocImpressaoBoleto = m_form.get();
        // Whatever is neither Enviar nor Reenviar counts as viewing.
        const TOperacaoBoleto op = operacao == Enviar ? opEnviar : operacao == Reenviar ? opReenviar : opVisualizar;
        return m_form->GerenciarGeracaoBoleto(op, enviar, somenteLinhaDigitavel);
    }

    bool visualizarDuplicatas() override
    {
        TDuplicataPadrao duplicata;
        duplicata.Q_Duplicata->close();
        duplicata.Q_Duplicata->open();
        if (duplicata.Q_Duplicata->isEmpty())
            return false;
        F_Preview = new TF_Preview(F_eDoc);
        std::unique_ptr<TF_Preview> libera(F_Preview);
        // Declared after libera, so it runs first: F_Preview is null before the preview is
        // deleted.
        const auto esquece = qScopeGuard([] { F_Preview = nullptr; });
        F_Preview->Execute(duplicata.ppRpDuplicata);
        return true;
    }

    void enviarServico(db::Dataset& titulos, db::Dataset& observacao, QTextEdit* log) override
    {
        EnviarBoletosPlugBoleto(titulos, observacao, log);
    }
    void gravarPdfServico(db::Dataset& titulos) override
    {
        GravarPDFBoletosPlugBoleto(titulos, u"GESTAO_VENDAS"_s, u"E-DOC"_s, QString());
    }
    void imprimirLoteServico(db::Dataset& titulos) override { ImprimirLoteBoletosPlugBoleto(titulos, u"Print"_s); }
    QString sqlTitulosServico() const override { return SqlTitulosServicoCentro(); }

private:
    std::unique_ptr<TF_eDocImpressaoBoleto> m_form;
};

} // namespace

// The laser text becomes subquery q, with its parameters and criteria blocks untouched; it must
// therefore return sequencial_titulo_receber for the join.
QString SqlTitulosServicoCentro()
{
    return u"select /*PRG# 8152*/ q.*, 'Brasil'::text \"SacadoEnderecoPais\", trp.id_integracao_plugboleto,\n"
           "       trp.codigo_banco, trp.sequencial_conta_corrente seq_conta_corrente_default\n"
           "  from ("_s +
           boleto_sql::BoletoLaser() +
           u") q\n  join korva_fin.titulo_receber trp on trp.sequencial_titulo_receber = q.sequencial_titulo_receber"_s;
}

void InstalaBoletosCentro()
{
    servicosCentro().boletos = [] { return std::make_unique<BoletosDoFormulario>(); };
}

} // namespace korva
